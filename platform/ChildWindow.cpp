#include "platform/ChildWindow.h"

#include <QMdiSubWindow>

namespace {

const char* const ToolWindowProperty = "kavoltaToolWindow";

} // namespace

QMdiSubWindow* subWindowOf(const QWidget* child) {
    return qobject_cast<QMdiSubWindow*>(child->parentWidget());
}

void fixSize(QWidget* child) {
    const QSize size = child->size();
    child->setFixedSize(size);
    if (QMdiSubWindow* sub = subWindowOf(child)) {
        removeMaximizeButton(sub);
        resizeClient(child, size);
    }
}

void fixToolWindowSize(QWidget* child) {
    child->setProperty(ToolWindowProperty, true);
    fixSize(child);
}

bool hasFixedSize(const QWidget* child) {
    return child->minimumSize() == child->maximumSize();
}

void removeMaximizeButton(QMdiSubWindow* sub) {
    const bool visible = sub->isVisible();
    const bool toolWindow = sub->widget() && sub->widget()->property(ToolWindowProperty).toBool();
    sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        (toolWindow ? Qt::WindowFlags() : Qt::WindowMinimizeButtonHint) |
                        Qt::WindowCloseButtonHint);
    // Changing the flags hides a widget.
    if (visible)
        sub->show();
}

void resizeClient(QWidget* child, const QSize& size) {
    const bool fixed = hasFixedSize(child);
    fixed ? child->setFixedSize(size) : child->resize(size);
    QMdiSubWindow* sub = subWindowOf(child);
    if (!sub)
        return;
    const QSize outer = size.grownBy(sub->contentsMargins());
    fixed ? sub->setFixedSize(outer) : sub->resize(outer);
}

bool closeChild(QWidget* child) {
    QMdiSubWindow* sub = subWindowOf(child);
    return sub ? sub->close() : child->close();
}
