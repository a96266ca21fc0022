/*
 * Builds the controls and window framing that the forms share. Each maker creates a Qt widget
 * under its parent, gives it the object name the window looks it up by, and applies its one extra
 * setting. Places and sizes are in twips and become pixels through twipsToRect and
 * setClientSizeTwips. sizeDialog and placeDialog build on sizeAsDesigned, and placeButtonArray
 * builds on makeDialogButton, laying the buttons out left to right.
 */
#include "platform/FormParts.h"

#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/DatePicker.h"
#include "platform/FieldLabel.h"
#include "platform/PickList.h"
#include "platform/PictureButton.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The side of each square Save or Cancel button, in twips.
constexpr double dialogButtonTwips = 540;
// With the button side, each next button starts 540 + 90 = 630 twips right of the one before.
constexpr double dialogButtonGapTwips = 90;

} // namespace

QLineEdit* makeLineBox(const QString& name, QWidget* parent, int typingLimit) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // The default of 0, or any negative limit, leaves the box without a typing limit.
    if (typingLimit > 0)
        setTypingLimit(box, typingLimit);
    return box;
}

PickList* makePickList(const QString& name, QWidget* parent, const QString& toolTip,
                       bool editable) {
    auto* list = new PickList(name, parent, editable);
    // An empty tooltip sets none, so the list keeps whatever tooltip it had.
    if (!toolTip.isEmpty())
        list->setToolTip(toolTip);
    return list;
}

DatePicker* makeDateBox(const QString& name, QWidget* parent) {
    auto* date = new DatePicker(parent);
    date->setObjectName(name);
    return date;
}

QCheckBox* makeCheckBox(const QString& name, const QString& caption, QWidget* parent) {
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

QRadioButton* makeOption(const QString& name, const QString& caption, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QGroupBox* makeFrame(const QString& name, const QString& caption, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

DataGrid* makeGrid(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* grid = new DataGrid(parent);
    grid->setObjectName(name);
    grid->setAccessibleName(accessibleName);
    return grid;
}

QLabel* makeHint(const QString& text, QWidget* parent, double left, double top, double width) {
    auto* hint = new QLabel(text, parent);
    hint->setObjectName(QStringLiteral("Label1"));
    QFont font = hint->font();
    font.setBold(true);
    font.setItalic(true);
    hint->setFont(font);
    QPalette palette = hint->palette();
    // The hint text is drawn in a dark blue.
    palette.setColor(QPalette::WindowText, QColor(0, 0, 64));
    hint->setPalette(palette);
    // The hint is a fixed 285 twips high. Its width is only ever widened, to the text's size hint,
    // so a long hint is never cut off.
    QRect place = twipsToRect(left, top, width, 285);
    place.setWidth(std::max(place.width(), hint->sizeHint().width()));
    hint->setGeometry(place);
    return hint;
}

QLabel* makeCaption(const QString& name, const QString& caption, QWidget* box, QWidget* parent) {
    QLabel* label = makeFieldLabel(caption, box, parent);
    label->setObjectName(name);
    return label;
}

QLabel* placeLabel(const QString& caption, QWidget* box, QWidget* parent, double left, double top,
                   double width, double height) {
    QLabel* label = makeFieldLabel(caption, box, parent);
    label->setGeometry(twipsToRect(left, top, width, height));
    return label;
}

void sizeAsDesigned(QWidget* window, double width, double height) {
    // The title bar and border of a designed window.
    constexpr double DesignedFrameWidth = 90;
    constexpr double DesignedFrameHeight = 375;
    // For example, a window designed 4800 by 3600 twips gets a client area of 4710 by 3225.
    setClientSizeTwips(window, width - DesignedFrameWidth, height - DesignedFrameHeight);
}

void sizeDialog(QWidget* dialog, double width, double height) {
    sizeAsDesigned(dialog, width, height);
    // The size is set before it is fixed, so the fixed size is the designed one.
    fixSize(dialog);
    removeTitleBarButtons(dialog);
}

void placeDialog(QWidget* dialog, double left, double top, double width, double height) {
    // Sized before it is placed.
    sizeDialog(dialog, width, height);
    placeChild(dialog, left, top);
}

QVBoxLayout* toolbarOverBody(QWidget* window, QToolBar* toolbar) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The toolbar runs flush to the window's edges. The body below is inset 6 pixels at the sides
    // and bottom, and its stretch of 1 gives it all the height under the toolbar.
    layout->setSpacing(4);
    layout->addWidget(toolbar);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(6, 0, 6, 6);
    layout->addLayout(body, 1);
    return body;
}

void stackUnderToolbar(QWidget* window, QToolBar* toolbar, const QList<QWidget*>& parts) {
    QVBoxLayout* body = toolbarOverBody(window, toolbar);
    // Parts are matched by pointer. Only the last part gets stretch 1; every part before it keeps
    // its own height. An empty list adds nothing.
    for (QWidget* part : parts)
        body->addWidget(part, part == parts.last() ? 1 : 0);
}

QToolButton* makeDialogButton(DialogButton which, const QString& name, QWidget* parent) {
    // Any value other than SaveButton makes a Cancel button.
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
        button->setGeometry(twipsToRect(left, topTwips, dialogButtonTwips, dialogButtonTwips));
        // `clicked` is captured by copy, so it outlives this call. With the dialog as context, the
        // connection goes when the dialog does.
        QObject::connect(button, &QToolButton::clicked, dialog,
                         [clicked, which] { clicked(int(which)); });
        left += dialogButtonTwips + dialogButtonGapTwips;
    }
}
