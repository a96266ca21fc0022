#pragma once

class QWidget;

// Ends the program cleanly on SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C, the session ending), at
// once and with status 0, even in the middle of an action.
//
// A signal handler may do next to nothing safely, and the Firebird client library installs
// handlers of its own for SIGTERM and SIGINT that keep the program running. So the signals are
// blocked in every thread, and a thread of their own waits for them: the user-interface thread
// may itself be waiting for a database call. On a signal that thread ends the work under way
// (db/Ending.h): a running statement is cancelled, a server that does not answer is cut off, and
// long work stops as Cancel stops it. Every event loop of the user-interface thread ends as well
// (a nested one at once), so QApplication::exec() returns as soon as no handler runs any more.
// Only then do the windows close (closeWindows): a window is never deleted under a handler of its
// own that still runs.
namespace QuitOnSignals {

// Blocks the signals. Call first thing in main(), before any thread starts and before the
// Firebird client loads: threads inherit the mask, so no thread ever runs a handler for them.
// A program started from this one inherits the mask as well.
void blockSignals();

// Once the application object exists: a blocked signal that arrives (or arrived already) ends
// the program as above.
void quitOnSignals();

// After QApplication::exec() has returned on a signal: closes the window (the frame, and with it
// every window in it) without asking; the windows roll back what they held and close their
// connections.
void closeWindows(QWidget& window);

} // namespace QuitOnSignals
