/*
 * Defines the Save and Cancel picture buttons and their button array as companies/Controls.cpp
 * does, without the toolbar layout. It hands makePictureButton the ToolIcon value itself rather
 * than going through toolIcon.
 */
#include "companies/DialogButtons.h"

#include "platform/PictureButton.h"
#include "platform/Twips.h"

#include <QToolButton>

namespace {
constexpr double buttonTwips = 540;
constexpr double buttonGapTwips = 90;
} // namespace

QToolButton* makeDialogButton(DialogButton which, const QString& name, QWidget* parent) {
    return which == SaveButton
               ? makePictureButton(ToolIcon::Save, name, QStringLiteral("Save"), parent)
               : makePictureButton(ToolIcon::Cancel, name, QStringLiteral("Cancel"), parent);
}

void placeButtonArray(QWidget* dialog, const QString& arrayName,
                      std::initializer_list<DialogButton> order, double leftTwips, double topTwips,
                      const std::function<void(int index)>& clicked) {
    double left = leftTwips;
    for (DialogButton which : order) {
        QToolButton* button = makeDialogButton(
            which, QStringLiteral("%1(%2)").arg(arrayName).arg(int(which)), dialog);
        // The button is square, 540 twips a side, at the running left edge and the given top.
        button->setGeometry(twipsToRect(left, topTwips, buttonTwips, buttonTwips));
        QObject::connect(button, &QToolButton::clicked, dialog,
                         [clicked, which] { clicked(int(which)); });
        left += buttonTwips + buttonGapTwips;
    }
}
