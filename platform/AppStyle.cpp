#include "platform/AppStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QLayout>

QFont programFont() {
    QFont font(ProgramFontFamily);
    font.setPointSizeF(8);
    return font;
}

QString drawnFace(const QFont& font) {
    const QString family = QFontInfo(font).family();
    return family.left(family.indexOf(QStringLiteral(" ["))).trimmed();
}

void applyAppStyle(QApplication& app) {
    const QFont font = programFont();
    if (drawnFace(font) != ProgramFontFamily)
        qWarning("The font %s is not installed (Debian package fonts-urw-base35): the windows' "
                 "captions may not fit.",
                 qPrintable(ProgramFontFamily));
    QApplication::setFont(font);
    // Where Arial itself is missing, its metric twin.
    QFont::insertSubstitution(QStringLiteral("Arial"), ProgramFontFamily);
    // A group's border runs along its top edge and the caption sits inside it, so the controls
    // that the layouts place right below the caption never cross the border or the caption.
    app.setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 0px; }"
        "QGroupBox::title { subcontrol-origin: border; subcontrol-position: top left;"
        " left: 6px; top: 0px; padding: 0px 2px; }"));
}

void keepBelowCaption(QGroupBox* group, QLayout* layout) {
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(margins.left(), group->fontMetrics().height() + 4, margins.right(),
                               margins.bottom());
}
