#pragma once

#include "platform/ReportProgress.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class Db;
class QProgressDialog;
class QWidget;
class WorkerConnection;

// How one action's long work is getting on, in one box from the action's start to its end: modal
// over the window's frame (the frame takes no input while it shows), titled, with Cancel, shown
// only once the work has taken a moment. The work runs on a worker's connection, which the
// windows wait for while they go on, or in steps on this thread, between which they repaint now
// and then. Until the box shows, no input reaches the windows either: no other action starts
// while this one is halfway.
//
// Cancel stops the work at once, and so does the program's end (db/Ending.h): the wait or step
// under way throws ActionAbandoned, as does every one after it. The box goes with the object (or
// at close()) without cancelling anything.
class ProgressBox {
public:
    ProgressBox(QWidget* parent, const QString& title);
    ~ProgressBox();
    ProgressBox(const ProgressBox&) = delete;
    ProgressBox& operator=(const ProgressBox&) = delete;

    // Runs the work on the worker's connection and waits for it, the box saying `label` and
    // showing no length; rethrows what stopped the work.
    void waitFor(WorkerConnection& worker, const std::function<void(Db&)>& work,
                 const QString& label);
    // A step of the work on this thread, `percent` of the way.
    void step(const QString& label, int percent);
    // The steps as a report build tells them.
    ReportProgress steps();
    // Before the work's result shows: lets the input that came while the box was not shown yet
    // (held back until now) reach the windows as they were when it was typed, so that a close of
    // the window stops the work as Cancel does, instead of closing what the result opens.
    void letHeldInputThrough();
    // Stops the work as Cancel does.
    void cancel();
    // Takes the box away for good, cancelling nothing: the work has ended.
    void close();

private:
    void throwIfStopped() const;

    std::unique_ptr<QProgressDialog> m_box;
    QElapsedTimer m_sinceEvents;
};
