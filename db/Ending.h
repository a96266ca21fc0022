#pragma once

// The program ends on a signal even while an action runs (app/QuitOnSignals): the action stops as
// Cancel stops it, and only once no handler runs any more do the windows close.
namespace Ending {

// From any thread: the program is to end. The statements running now are cancelled, a server
// that does not answer is cut off within moments, and from now on an action's transaction
// neither begins, nor runs another statement, nor commits (ActionAbandoned): the actions under
// way stop and roll back.
void begin();
// Whether the program is ending: no box is shown any more (nobody is there to answer it).
bool underway();
// Whether the actions under way are to stop (from begin() until closeUp()).
bool stopping();
// Whether the calling thread's work is to stop: the actions are, or the work's cancellation was
// cancelled (db/Cancellation.h).
bool stopsHere();
// Throws ActionAbandoned when it is: long work (a report build, a PDF, a print) calls it at each
// step.
void checkpoint();
// Once the actions have stopped: the windows close, and what they do as they close (rolling
// back, discarding what was never saved) runs again, each call given a moment only to answer.
void closeUp();

} // namespace Ending
