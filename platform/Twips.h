#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Positions and sizes of the windows are given in twips, 15 to the pixel.
constexpr double TwipsPerPixel = 15.0;

int twipsToPixels(double twips);
QPoint twipsToPoint(double left, double top);
QSize twipsToSize(double width, double height);
QRect twipsToRect(double left, double top, double width, double height);

// Moves a frame's child window to a place inside the frame's client area, kept inside it as far
// as the window's size allows (see placeInsideWorkspace). Works in the window's constructor too:
// the window registry carries the place over to the window's sub-window.
void placeChild(QWidget* child, double leftTwips, double topTwips);
// Gives a child window the size of its client area (the window without its title bar and frame).
// setWindowSizeTwips gives the outer size, title bar and frame included.
void setClientSizeTwips(QWidget* child, double widthTwips, double heightTwips);
void setWindowSizeTwips(QWidget* child, double widthTwips, double heightTwips);
