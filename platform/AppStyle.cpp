#include "platform/AppStyle.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLayout>

void applyAppStyle(QApplication& app) {
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    QApplication::setFont(font);
    // A group's border runs along its top edge and the caption sits inside it, so the controls
    // that the layouts place right below the caption never cross the border or the caption.
    app.setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 0px; }"
        "QGroupBox::title { subcontrol-origin: border; subcontrol-position: top left;"
        " left: 6px; top: 1px; padding: 0px 2px; }"));
}

void keepBelowCaption(QGroupBox* group, QLayout* layout) {
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(margins.left(), group->fontMetrics().height() + 4, margins.right(),
                               margins.bottom());
}
