#pragma once

#include "platform/ToolIcons.h"

#include <QString>

class QToolButton;
class QWidget;

// A command button that shows a picture only; its tool tip is also its accessible name.
QToolButton* makePictureButton(ToolIcon icon, const QString& name, const QString& toolTip,
                               QWidget* parent);
