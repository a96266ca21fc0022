#pragma once

// Ends the program cleanly on SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C, the session ending):
// the application quits as if its frame were closed, so every window closes without asking,
// rolls back what it had open and closes its connection, and the program exits with status 0.
//
// A signal handler may do next to nothing safely, and the Firebird client library installs
// handlers of its own for SIGTERM and SIGINT that keep the program running. So the signals are
// blocked in every thread, and the event loop reads them from a signalfd instead.
namespace QuitOnSignals {

// Blocks the signals. Call first thing in main(), before any thread starts and before the
// Firebird client loads: threads inherit the mask, so no thread ever runs a handler for them.
// A program started from this one inherits the mask as well.
void blockSignals();

// Once the application object exists: a blocked signal that arrives (or arrived already) quits
// the application when its event loop runs.
void quitOnSignals();

} // namespace QuitOnSignals
