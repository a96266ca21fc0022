/*
 * Acts on a child widget's QMdiSubWindow when the widget sits in one, else on the widget itself. A
 * dialog without title-bar buttons is marked by a dynamic property. removeMaximizeButton reads
 * that mark each time it resets a sub-window's flags, so a mark set before the sub-window exists
 * still holds.
 */
#include "platform/ChildWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

QMdiSubWindow* subWindowOf(const QWidget* child) {
    return qobject_cast<QMdiSubWindow*>(child->parentWidget());
}

void fixSize(QWidget* child) {
    const QSize size = child->size();
    // Equal minimum and maximum sizes are exactly what hasFixedSize tests later.
    child->setFixedSize(size);
    if (QMdiSubWindow* sub = subWindowOf(child)) {
        removeMaximizeButton(sub);
        resizeClient(child, size);
    }
}

bool hasFixedSize(const QWidget* child) {
    return child->minimumSize() == child->maximumSize();
}

namespace {
const char* const noTitleBarButtons = "kavoltaNoTitleBarButtons";
}

void removeMaximizeButton(QMdiSubWindow* sub) {
    const bool visible = sub->isVisible();
    Qt::WindowFlags flags =
        Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A sub-window that holds no widget also keeps its minimise button.
    if (!sub->widget() || hasTitleBarButtons(sub->widget()))
        flags |= Qt::WindowMinimizeButtonHint;
    sub->setWindowFlags(flags);
    // Changing the flags hides a widget.
    if (visible)
        sub->show();
}

void removeTitleBarButtons(QWidget* child) {
    child->setProperty(noTitleBarButtons, true);
    if (QMdiSubWindow* sub = subWindowOf(child))
        removeMaximizeButton(sub);
}

bool hasTitleBarButtons(const QWidget* child) {
    return !child->property(noTitleBarButtons).toBool();
}

void placeInsideWorkspace(QMdiSubWindow* sub, const QPoint& place) {
    const QMdiArea* area = sub->mdiArea();
    if (!area || !area->isVisible()) {
        sub->move(place);
        return;
    }
    const QSize room = area->viewport()->size();
    // For example, with a place x of 500, a viewport 800 wide and a sub-window 400 wide, min(500,
    // 400) moves it to 400. A sub-window wider than the viewport gives a negative result, which is
    // clamped to 0.
    sub->move(std::max(0, std::min(place.x(), room.width() - sub->width())),
              std::max(0, std::min(place.y(), room.height() - sub->height())));
}

void resizeClient(QWidget* child, const QSize& size) {
    const bool fixed = hasFixedSize(child);
    fixed ? child->setFixedSize(size) : child->resize(size);
    QMdiSubWindow* sub = subWindowOf(child);
    if (!sub)
        return;
    // The outer size is the client size grown by the sub-window's frame margins. A fixed child
    // makes a fixed sub-window.
    const QSize outer = size.grownBy(sub->contentsMargins());
    fixed ? sub->setFixedSize(outer) : sub->resize(outer);
}

bool closeChild(QWidget* child) {
    QMdiSubWindow* sub = subWindowOf(child);
    return sub ? sub->close() : child->close();
}
