#include "Twips.h"

#include "ChildWindow.h"

#include <QMdiSubWindow>

#include <cmath>

int twipsToPixels(double twips) {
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
    QMdiSubWindow* sub = subWindowOf(child);
    QWidget* window = sub ? static_cast<QWidget*>(sub) : child;
    window->move(twipsToPoint(leftTwips, topTwips));
}

void setClientSizeTwips(QWidget* child, double widthTwips, double heightTwips) {
    resizeClient(child, twipsToSize(widthTwips, heightTwips));
}
