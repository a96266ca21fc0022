/*
 * Builds the company windows' shared controls: picture buttons for Save and Cancel, a row of them
 * placed in twips, and a layout that puts a toolbar above a stack of parts. placeButtonArray names
 * each button after its array and its enum value. It places each button at a running left edge and
 * connects its click to the callback with that value.
 */
#include "companies/Controls.h"

#include "platform/PictureButton.h"
#include "platform/Twips.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr double buttonTwips = 540;
constexpr double buttonGapTwips = 90;
} // namespace

QToolButton* makeDialogButton(DialogButton which, const QString& name, QWidget* parent) {
    return which == SaveButton
               ? makePictureButton(toolIcon(ToolIcon::Save), name, QStringLiteral("Save"), parent)
               : makePictureButton(toolIcon(ToolIcon::Cancel), name, QStringLiteral("Cancel"),
                                   parent);
}

void placeButtonArray(QWidget* dialog, const QString& arrayName,
                      std::initializer_list<DialogButton> order, double leftTwips, double topTwips,
                      const std::function<void(int index)>& clicked) {
    double left = leftTwips;
    for (DialogButton which : order) {
        QToolButton* button = makeDialogButton(
            which, QStringLiteral("%1(%2)").arg(arrayName).arg(int(which)), dialog);
        button->setGeometry(twipsToRect(left, topTwips, buttonTwips, buttonTwips));
        QObject::connect(button, &QToolButton::clicked, dialog,
                         [clicked, which] { clicked(int(which)); });
        // Each next button starts 540 + 90 = 630 twips to the right of the previous one.
        left += buttonTwips + buttonGapTwips;
    }
}

void stackUnderToolbar(QWidget* window, QToolBar* toolbar, const QList<QWidget*>& parts) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(toolbar);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(6, 0, 6, 6);
    for (QWidget* part : parts)
        body->addWidget(part, part == parts.last() ? 1 : 0);
    layout->addLayout(body, 1);
}
