#include "platform/LostFocus.h"

#include <QFocusEvent>
#include <QObject>
#include <QWidget>

namespace {

class LostFocusFilter : public QObject {
public:
    LostFocusFilter(QWidget* control, std::function<void()> handler)
        : QObject(control)
        , m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                m_handler();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void onLostFocus(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new LostFocusFilter(control, std::move(handler)));
}
