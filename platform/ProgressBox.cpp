#include "platform/ProgressBox.h"

#include "db/WorkerConnection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QProgressDialog>

namespace {

// Work that takes longer than this shows its progress.
constexpr int ProgressDelayMs = 400;

} // namespace

std::unique_ptr<QProgressDialog> makeProgressBox(QWidget* parent, const QString& title,
                                                 const QString& label, int maximum) {
    auto box =
        std::make_unique<QProgressDialog>(label, QStringLiteral("Cancel"), 0, maximum, parent);
    box->setWindowTitle(title);
    box->setWindowModality(Qt::WindowModal);
    box->setMinimumDuration(ProgressDelayMs);
    box->setAutoClose(false);
    box->setAutoReset(false);
    // The moment starts now (at the least value): shown after it, or at once when it has passed.
    box->setValue(0);
    return box;
}

void runOnWorker(WorkerConnection& worker, const std::function<void(Db&)>& work, QWidget* window,
                 const QString& title) {
    QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
    const auto job = worker.start(work, [events] { events->wakeUp(); });
    const std::unique_ptr<QProgressDialog> box =
        makeProgressBox(window, title, QStringLiteral("Reading the report's data"), 0);
    // The work waits for the connection to open, when it is still opening: both stop.
    QObject::connect(box.get(), &QProgressDialog::canceled, [&worker] { worker.cancel(); });
    while (!job->isDone()) {
        // Until the box shows, no input could reach it: none reaches the windows either, so no
        // other action starts while this one is halfway.
        const QEventLoop::ProcessEventsFlags input =
            box->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        QCoreApplication::processEvents(input | QEventLoop::WaitForMoreEvents);
    }
    box->close();
    job->rethrow();
}
