#include "platform/EnterToTab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Turns Enter into a move to the next field; every other key passes.
class EnterToTabFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto* box = qobject_cast<QWidget*>(watched);
        if (QWidget* parent = box ? box->parentWidget() : nullptr) {
            // The parent's Tab handling walks the focus chain from the focused box.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(parent, &tab);
        }
        return true;
    }
};

EnterToTabFilter* enterToTabFilter() {
    static auto* filter = new EnterToTabFilter(qApp);
    return filter;
}

} // namespace

void EnterToTab(QWidget* box) {
    box->installEventFilter(enterToTabFilter());
}
