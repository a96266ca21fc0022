#include "platform/LostFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QObject>
#include <QWidget>

namespace {

// The window a control belongs to: its frame child window, or its top-level window.
const QWidget* windowOf(const QWidget* control) {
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
        if (event->type() == QEvent::FocusOut && movesWithinTheWindow(event))
            m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    bool movesWithinTheWindow(QEvent* event) const {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        // The control that takes the focus is known by now.
        const QWidget* next = QApplication::focusWidget();
        return next && next != m_control && windowOf(next) == windowOf(m_control);
    }

    QWidget* m_control;
    std::function<void()> m_handler;
};

} // namespace

void onLostFocus(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new LostFocusFilter(control, std::move(handler)));
}
