#pragma once

#include <QString>

class DataGrid;
class PickList;
class QGroupBox;
class QLabel;
class QWidget;

// Pieces the article window and its dialogs are built from.
namespace DialogParts {

// A frame; its caption, if any, is drawn inside its top border (the program's style).
QGroupBox* makeFrame(const QString& name, const QString& caption, QWidget* parent);
// An editable pick list.
PickList* makePickBox(const QString& name, QWidget* parent);
// A grid; `accessibleName` tells a screen reader what it lists.
DataGrid* makeGrid(const QString& name, const QString& accessibleName, QWidget* parent);
// A blue caption placed for the box it names.
QLabel* placeLabel(const QString& caption, QWidget* box, QWidget* parent, double left, double top,
                   double width, double height = 315);
// The bold italic hint under a picker's list; at least `width` wide, wider when its text needs.
QLabel* makeHint(const QString& text, QWidget* parent, double left, double top, double width);
// Gives a window its designed outer size, in twips. The design counts a smaller title bar and
// border than the frame draws, so the client area is the outer size less the designed frame.
void sizeAsDesigned(QWidget* window, double width, double height);
// A dialog's place inside the frame and its fixed designed size, in twips.
void placeDialog(QWidget* dialog, double left, double top, double width, double height);
void sizeDialog(QWidget* dialog, double width, double height);

} // namespace DialogParts
