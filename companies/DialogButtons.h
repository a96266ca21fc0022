#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QToolButton;
class QWidget;

// The Save and Cancel buttons of an entry dialog: a picture each, the word as tooltip. In a
// control array the index tells them apart.
enum DialogButton { SaveButton = 0, CancelButton = 1 };

QToolButton* makeDialogButton(DialogButton which, const QString& name, QWidget* parent);

// A control array of the two buttons, named `arrayName(0)` and `arrayName(1)`, side by side from
// a place in twips, made in the given order (their tab order). A click calls `clicked` with the
// button's index.
void placeButtonArray(QWidget* dialog, const QString& arrayName,
                      std::initializer_list<DialogButton> order, double leftTwips, double topTwips,
                      const std::function<void(int index)>& clicked);
