#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

class DataGrid;
class DatePicker;
class PickList;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The pieces every window is built from: its controls, made and named the same way everywhere,
// their captions, a dialog's designed size, the toolbar over the window's body, and the Save and
// Cancel buttons of an entry dialog. Places and sizes are in twips.

// --- Controls, named as the window names them ---
QLineEdit* makeLineBox(const QString& name, QWidget* parent, int typingLimit = 0);
// An editable pick list (a drop-down one when `editable` is false).
PickList* makePickList(const QString& name, QWidget* parent, const QString& toolTip = {},
                       bool editable = true);
DatePicker* makeDateBox(const QString& name, QWidget* parent);
QCheckBox* makeCheckBox(const QString& name, const QString& caption, QWidget* parent);
QRadioButton* makeOption(const QString& name, const QString& caption, QWidget* parent);
// A frame; its caption, if any, is drawn inside its top border (the program's style).
QGroupBox* makeFrame(const QString& name, const QString& caption, QWidget* parent);
// A grid; `accessibleName` tells a screen reader what it lists.
DataGrid* makeGrid(const QString& name, const QString& accessibleName, QWidget* parent);
// The bold italic hint under a picker's list; at least `width` wide, wider when its text needs.
QLabel* makeHint(const QString& text, QWidget* parent, double left, double top, double width);
// A blue caption for the box it names, named as the window names it; the window places it.
QLabel* makeCaption(const QString& name, const QString& caption, QWidget* box, QWidget* parent);
// A blue caption placed for the box it names.
QLabel* placeLabel(const QString& caption, QWidget* box, QWidget* parent, double left, double top,
                   double width, double height = 315);

// --- A window's size and place ---
// Gives a window its designed outer size. The design counts a smaller title bar and border than
// the frame draws, so the client area is the outer size less the designed frame.
void sizeAsDesigned(QWidget* window, double width, double height);
// A dialog's fixed designed size, without the title bar's buttons; and its place in the frame.
void sizeDialog(QWidget* dialog, double width, double height);
void placeDialog(QWidget* dialog, double left, double top, double width, double height);

// --- The toolbar over the body ---
// A window's toolbar across its top; returns the body's layout below it, for the window's parts.
QVBoxLayout* toolbarOverBody(QWidget* window, QToolBar* toolbar);
// The same with the body's parts, the last one taking the height left.
void stackUnderToolbar(QWidget* window, QToolBar* toolbar, const QList<QWidget*>& parts);
// A list column's width before the list is first bound, when its captions alone show.
constexpr double unboundColumnWidth = 1514.83;

// --- The Save and Cancel buttons of an entry dialog ---
// A picture each, the word as tooltip. In a control array the index tells them apart.
enum DialogButton { SaveButton = 0, CancelButton = 1 };
QToolButton* makeDialogButton(DialogButton which, const QString& name, QWidget* parent);
// A control array of the two buttons, named `arrayName(0)` and `arrayName(1)`, side by side from
// a place, made in the given order (their tab order). A click calls `clicked` with the index.
void placeButtonArray(QWidget* dialog, const QString& arrayName,
                      std::initializer_list<DialogButton> order, double leftTwips, double topTwips,
                      const std::function<void(int index)>& clicked);
