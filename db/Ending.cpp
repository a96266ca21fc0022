/*
 * Keeps the program's ending as one atomic phase that only moves forward: Running to Stopping in
 * begin(), then Stopping to ClosingUp in closeUp(). The queries read that phase from any thread.
 */
#include "db/Ending.h"

#include "db/CallWatch.h"
#include "db/Cancellation.h"
#include "db/DbError.h"

#include <atomic>

namespace Ending {
namespace {

enum class Phase { Running, Stopping, ClosingUp };
std::atomic<Phase> phase{Phase::Running};

} // namespace

void begin() {
    Phase running = Phase::Running;
    // Only the first call moves the phase and cuts off the calls; a repeated call does nothing.
    if (phase.compare_exchange_strong(running, Phase::Stopping))
        CallWatch::endSoon();
}

bool underway() {
    return phase != Phase::Running;
}

bool stopping() {
    return phase == Phase::Stopping;
}

bool stopsHere() {
    const Cancellation* cancellation = Cancellation::current();
    return stopping() || (cancellation && cancellation->isCancelled());
}

void checkpoint() {
    if (stopsHere())
        throw ActionAbandoned();
}

void closeUp() {
    Phase stopping = Phase::Stopping;
    phase.compare_exchange_strong(stopping, Phase::ClosingUp);
}

} // namespace Ending
