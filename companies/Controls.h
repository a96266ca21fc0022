#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

class QToolBar;
class QToolButton;
class QWidget;

// Small pieces the company windows and dialogs share.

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

// A window's toolbar across its top and its parts below it, the last one taking the height left.
void stackUnderToolbar(QWidget* window, QToolBar* toolbar, const QList<QWidget*>& parts);

// A list column's width in twips before the list is first bound, when its captions alone show.
constexpr double unboundColumnWidth = 1514.83;
