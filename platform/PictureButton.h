#pragma once

#include "platform/ToolIcons.h"

class QIcon;
class QString;
class QToolButton;
class QWidget;

// A command button that shows a picture and no caption: its tooltip is its only text, and also
// its accessible name (a button without a tooltip is named `accessibleName`).
QToolButton* makePictureButton(const QIcon& picture, const QString& name, const QString& toolTip,
                               QWidget* parent, const QString& accessibleName = {});
// The same with one of the program's own pictures, drawn at toolbar size.
QToolButton* makePictureButton(ToolIcon icon, const QString& name, const QString& toolTip,
                               QWidget* parent);
