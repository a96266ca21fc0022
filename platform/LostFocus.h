#pragma once

#include <functional>

class QFocusEvent;
class QWidget;

// Runs `handler` whenever the control loses the focus to another control of its window, as a
// user leaves a box with Tab or a click. Opening the control's own drop-down list, turning to
// another window or to another program is no leaving.
void onLostFocus(QWidget* control, std::function<void()> handler);

// Whether a focus-out event of the control is such a leaving: the focus moves to another
// control of its window (the one taking it is known by the time the event arrives).
bool leavesWithinItsWindow(const QWidget* control, const QFocusEvent* event);
