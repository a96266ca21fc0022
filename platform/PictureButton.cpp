#include "platform/PictureButton.h"

#include <QToolButton>

QToolButton* makePictureButton(ToolIcon icon, const QString& name, const QString& toolTip,
                               QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(toolIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}
