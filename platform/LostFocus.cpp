/*
 * Detects a control losing the focus to another control of its own window. onLostFocus() installs
 * an event filter, parented to the control so it goes with it. The filter checks each FocusOut
 * with leavesWithinItsWindow() and then calls the handler.
 */
#include "platform/LostFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QObject>
#include <QWidget>

namespace {

// The window a control belongs to: its frame child window, or its top-level window.
const QWidget* windowOf(const QWidget* control) {
    // The nearest ancestor that is a top-level window or an MDI child window; a control inside an
    // MDI child gets that child, not the main window.
    for (const QWidget* widget = control; widget; widget = widget->parentWidget())
        if (widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget))
            return widget;
    return nullptr;
}

class LostFocusFilter : public QObject {
public:
    LostFocusFilter(QWidget* control, std::function<void()> handler)
        : QObject(control)
        , m_control(control)
        , m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut &&
            leavesWithinItsWindow(m_control, static_cast<QFocusEvent*>(event)))
            m_handler();
        // The event always goes on to the control; the filter never swallows it.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_control;
    std::function<void()> m_handler;
};

} // namespace

bool leavesWithinItsWindow(const QWidget* control, const QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return false;
    const QWidget* next = QApplication::focusWidget();
    // A null focus widget or the control itself counts as no leaving, and so does focus moving to
    // another MDI child window.
    return next && next != control && windowOf(next) == windowOf(control);
}

void onLostFocus(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new LostFocusFilter(control, std::move(handler)));
}
