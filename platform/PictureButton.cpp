/*
 * Builds caption-less tool buttons that show only a picture. The icon overload calls the general
 * one and then raises its 24-pixel picture size to 32, so toolbar pictures draw larger.
 */
#include "platform/PictureButton.h"

#include <QToolButton>

QToolButton* makePictureButton(const QIcon& picture, const QString& name, const QString& toolTip,
                               QWidget* parent, const QString& accessibleName) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(picture);
    button->setIconSize(QSize(24, 24));
    button->setToolTip(toolTip);
    // An empty tooltip leaves the button named by accessibleName; otherwise the tooltip serves as
    // both hover text and accessible name.
    button->setAccessibleName(toolTip.isEmpty() ? accessibleName : toolTip);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QToolButton* makePictureButton(ToolIcon icon, const QString& name, const QString& toolTip,
                               QWidget* parent) {
    QToolButton* button = makePictureButton(toolIcon(icon), name, toolTip, parent);
    // Replaces the 24-pixel size just set by the general overload.
    button->setIconSize(QSize(32, 32));
    return button;
}
