#pragma once

class QMdiSubWindow;
class QPoint;
class QSize;
class QWidget;

// The frame's child windows are widgets inside a QMdiSubWindow. These helpers act on the
// sub-window when there is one, else on the widget, so a window can use them in its constructor,
// before the window registry has put it into its sub-window.

// The sub-window that holds the child, or nullptr when it is not in an MDI area (yet).
QMdiSubWindow* subWindowOf(const QWidget* child);

// Keeps the child window at its present size: it cannot be resized or maximised.
void fixSize(QWidget* child);
bool hasFixedSize(const QWidget* child);
// Takes the maximise button away from a sub-window (and the minimise button too from the
// sub-window of a dialog without title-bar buttons).
void removeMaximizeButton(QMdiSubWindow* sub);
// A dialog's title bar: neither a minimise nor a maximise button, now or once the window
// registry has put the child into its sub-window. The child may still be resizable.
void removeTitleBarButtons(QWidget* child);
bool hasTitleBarButtons(const QWidget* child);

// Moves the sub-window to `place` in its workspace, but no farther right or down than keeps it
// whole inside the workspace as it is shown now, so that its buttons can all be reached (never
// past the top left corner). A workspace not yet shown takes the place as it is.
void placeInsideWorkspace(QMdiSubWindow* sub, const QPoint& place);

// Sizes the child's client area, and its sub-window around it.
void resizeClient(QWidget* child, const QSize& size);

// Closes the child's sub-window (which deletes it), or the widget itself outside an MDI area.
// Closing only the inner widget would leave an empty sub-window behind.
bool closeChild(QWidget* child);
