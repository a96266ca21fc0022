#pragma once

#include <QString>

class QWidget;

// Closing a dialog (or picker) as its user does, and where that leaves the user: back in the
// window that opened it, with the focus where it was.

enum class DialogClose {
    Button,   // its Cancel or Close button, or its Save where that closes it
    TitleBar, // the close button on its title bar
};

// The user turns to another window while the dialog is open, then back to the dialog.
void turnAwayAndBack(QWidget* other, QWidget* dialog);

// Closes the dialog with a click on its button of that name, or on its title bar's close button;
// false when it is still open afterwards.
bool closeDialog(QWidget* dialog, DialogClose how, const QString& button);

// Whether `opener` is the active window of its workspace with the focus on `control` (or inside
// it), also once the closed window is gone; says what it found otherwise.
bool isBackIn(QWidget* opener, QWidget* control);
