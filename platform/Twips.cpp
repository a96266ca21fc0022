/*
 * Turns twips into pixels at 15 to the pixel, rounded to the nearest, and places and sizes child
 * windows with them. Window sizes lose the sub-window's frame, which is measured once when no
 * sub-window exists yet.
 */
#include "platform/Twips.h"

#include "platform/ChildWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>

int twipsToPixels(double twips) {
    // 3000 twips give 200 pixels; 7.5 gives 0.5, which lround takes up to 1.
    return int(std::lround(twips / TwipsPerPixel));
}

QPoint twipsToPoint(double left, double top) {
    return {twipsToPixels(left), twipsToPixels(top)};
}

QSize twipsToSize(double width, double height) {
    return {twipsToPixels(width), twipsToPixels(height)};
}

QRect twipsToRect(double left, double top, double width, double height) {
    return {twipsToPoint(left, top), twipsToSize(width, height)};
}

void placeChild(QWidget* child, double leftTwips, double topTwips) {
    // An already wrapped child is placed through its sub-window; otherwise the widget itself
    // moves.
    if (QMdiSubWindow* sub = subWindowOf(child))
        placeInsideWorkspace(sub, twipsToPoint(leftTwips, topTwips));
    else
        child->move(twipsToPoint(leftTwips, topTwips));
}

void setClientSizeTwips(QWidget* child, double widthTwips, double heightTwips) {
    resizeClient(child, twipsToSize(widthTwips, heightTwips));
}

namespace {

// The title bar and border a sub-window puts around its window, for windows sized before they
// are in one. The sub-window measured is laid out but never shown on screen.
QMargins subWindowFrame() {
    // Measured once: the probe is shown off screen so that its frame is laid out, and the area
    // deletes it on leaving scope.
    static const QMargins frame = [] {
        QMdiArea area;
        area.setAttribute(Qt::WA_DontShowOnScreen);
        QMdiSubWindow* probe = area.addSubWindow(new QWidget);
        area.show();
        probe->show();
        return probe->contentsMargins();
    }();
    return frame;
}

} // namespace

void setWindowSizeTwips(QWidget* child, double widthTwips, double heightTwips) {
    const QMdiSubWindow* sub = subWindowOf(child);
    const QMargins frame = sub ? sub->contentsMargins() : subWindowFrame();
    resizeClient(child, twipsToSize(widthTwips, heightTwips).shrunkBy(frame));
}
