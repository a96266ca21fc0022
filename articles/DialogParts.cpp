/*
 * Small builders that create named widgets, plus helpers that size and place dialogs in twips. The
 * sizing helpers stack. placeDialog calls sizeDialog, which sets the designed size, fixes it and
 * removes the title-bar buttons. Only then is the dialog placed inside its parent frame.
 */
#include "articles/DialogParts.h"

#include "common/Messages.h"
#include "db/Db.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/FieldLabel.h"
#include "platform/PickList.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>

namespace DialogParts {

QGroupBox* makeFrame(const QString& name, const QString& caption, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

PickList* makePickBox(const QString& name, QWidget* parent) {
    return new PickList(name, parent);
}

DataGrid* makeGrid(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* grid = new DataGrid(parent);
    grid->setObjectName(name);
    grid->setAccessibleName(accessibleName);
    return grid;
}

QLabel* placeLabel(const QString& caption, QWidget* box, QWidget* parent, double left, double top,
                   double width, double height) {
    QLabel* label = makeFieldLabel(caption, box, parent);
    label->setGeometry(twipsToRect(left, top, width, height));
    return label;
}

QLabel* makeHint(const QString& text, QWidget* parent, double left, double top, double width) {
    auto* hint = new QLabel(text, parent);
    // Every hint gets the same object name, Label1.
    hint->setObjectName(QStringLiteral("Label1"));
    QFont font = hint->font();
    font.setBold(true);
    font.setItalic(true);
    hint->setFont(font);
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 64));
    hint->setPalette(palette);
    QRect place = twipsToRect(left, top, width, 285);
    // The hint is never narrower than its text. If the text needs more than the width passed in
    // twips, sizeHint's width is used instead.
    place.setWidth(std::max(place.width(), hint->sizeHint().width()));
    hint->setGeometry(place);
    return hint;
}

void sizeAsDesigned(QWidget* window, double width, double height) {
    // The title bar and border of a designed dialog.
    constexpr double DesignedFrameWidth = 90;
    constexpr double DesignedFrameHeight = 375;
    // Example: an outer design of 5940 by 7050 twips gets a client area of 5850 by 6675 twips.
    setClientSizeTwips(window, width - DesignedFrameWidth, height - DesignedFrameHeight);
}

void sizeDialog(QWidget* dialog, double width, double height) {
    sizeAsDesigned(dialog, width, height);
    fixSize(dialog);
    removeTitleBarButtons(dialog);
}

void placeDialog(QWidget* dialog, double left, double top, double width, double height) {
    sizeDialog(dialog, width, height);
    placeChild(dialog, left, top);
}

} // namespace DialogParts
