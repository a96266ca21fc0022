#include "db/Cancellation.h"

#include "db/CallWatch.h"

namespace {

thread_local const Cancellation* currentCancellation = nullptr;

} // namespace

void Cancellation::cancel() {
    if (!m_cancelled.exchange(true))
        CallWatch::stopSoon(this);
}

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
