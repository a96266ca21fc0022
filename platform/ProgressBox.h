#pragma once

#include <QString>

#include <functional>
#include <memory>

class Db;
class QProgressDialog;
class QWidget;
class WorkerConnection;

// The box that shows how long work is getting on: modal over the window's frame (the frame takes
// no input while it shows), titled, with Cancel, shown only once the work has taken a moment.
// With a maximum of 0 it shows work whose length is not known.
std::unique_ptr<QProgressDialog> makeProgressBox(QWidget* parent, const QString& title,
                                                 const QString& label, int maximum);

// Runs the work on the worker's connection and waits for it while the windows go on: they
// repaint and the frame's clock goes on, but they take no input. Once the work has taken a
// moment, the progress box offers Cancel, which stops it at once; the program's end stops it as
// well. Returns once the work has ended, rethrowing what stopped it (ActionAbandoned when it was
// cancelled).
void runOnWorker(WorkerConnection& worker, const std::function<void(Db&)>& work, QWidget* window,
                 const QString& title);
