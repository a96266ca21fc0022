#include "platform/ProgressBox.h"

#include "db/DbError.h"
#include "db/Ending.h"
#include "db/WorkerConnection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QProgressDialog>

namespace {

// Work that takes longer than this shows its progress.
constexpr int ProgressDelayMs = 400;
// How often work on this thread lets the windows repaint and the user cancel: now and then, not
// at every step, so that the previews lay out their pages meanwhile in time the work would
// otherwise wait for.
constexpr int EventsEveryMs = 100;
constexpr int WholeWay = 100;

QEventLoop::ProcessEventsFlags inputWhile(const QProgressDialog& box) {
    // Once shown, the window-modal box keeps the user out of the frame itself; until then no
    // input may reach the windows, where it could start another action while this one is halfway.
    return box.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
}

} // namespace

ProgressBox::ProgressBox(QWidget* parent, const QString& title)
    : m_box(std::make_unique<QProgressDialog>(QString(), QStringLiteral("Cancel"), 0, WholeWay,
                                              parent)) {
    m_box->setWindowTitle(title);
    m_box->setWindowModality(Qt::WindowModal);
    m_box->setMinimumDuration(ProgressDelayMs);
    m_box->setAutoClose(false);
    m_box->setAutoReset(false);
    // The moment starts now (at the least value): shown after it, or at once when it has passed.
    m_box->setValue(0);
}

ProgressBox::~ProgressBox() = default;

void ProgressBox::waitFor(WorkerConnection& worker, const std::function<void(Db&)>& work,
                          const QString& label) {
    throwIfStopped();
    m_box->setLabelText(label);
    m_box->setRange(0, 0);
    QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
    const auto job = worker.start(work, [events] { events->wakeUp(); });
    // The work waits for the connection to open, when it is still opening: both stop.
    const QMetaObject::Connection stops =
        QObject::connect(m_box.get(), &QProgressDialog::canceled, [&worker] { worker.cancel(); });
    while (!job->isDone())
        QCoreApplication::processEvents(inputWhile(*m_box) | QEventLoop::WaitForMoreEvents);
    QObject::disconnect(stops);
    // A Cancel that came as the work ended stops what follows it.
    throwIfStopped();
    job->rethrow();
}

void ProgressBox::step(const QString& label, int percent) {
    throwIfStopped();
    // A step of another kind shows at once, the same kind now and then.
    if (label == m_box->labelText() && m_sinceEvents.isValid() &&
        !m_sinceEvents.hasExpired(EventsEveryMs))
        return;
    m_sinceEvents.start();
    m_box->setLabelText(label);
    m_box->setRange(0, WholeWay);
    // Before the box shows, its least value would start its moment again.
    if (m_box->isVisible())
        m_box->setValue(percent);
    QCoreApplication::processEvents(inputWhile(*m_box));
    throwIfStopped();
}

ReportProgress ProgressBox::steps() {
    return [this](const QString& label, int percent) { step(label, percent); };
}

void ProgressBox::letHeldInputThrough() {
    throwIfStopped();
    QCoreApplication::processEvents();
    throwIfStopped();
}

void ProgressBox::cancel() {
    // As its Cancel button does: the box notes it, and the work waited for stops.
    if (m_box)
        emit m_box->canceled();
}

void ProgressBox::close() {
    // Gone at once and for good: a box not shown yet would still show once its moment passed.
    m_box.reset();
}

void ProgressBox::throwIfStopped() const {
    Ending::checkpoint();
    if (m_box && m_box->wasCanceled())
        throw ActionAbandoned();
}
