/*
 * A thread-local pointer holds each thread's current cancellation; Scopes set it and restore the
 * outer one when they end, so they nest.
 */
#include "db/Cancellation.h"

namespace {

thread_local const Cancellation* currentCancellation = nullptr;

} // namespace

Cancellation::Scope::Scope(const Cancellation& cancellation)
    : m_outer(currentCancellation) {
    currentCancellation = &cancellation;
}

Cancellation::Scope::~Scope() {
    currentCancellation = m_outer;
}

const Cancellation* Cancellation::current() {
    return currentCancellation;
}
