#pragma once

#include <QString>

class QApplication;
class QFont;
class QGroupBox;
class QLayout;

// The face the windows' twip layouts were drawn for, with Helvetica's (and so Arial's) widths.
// Debian's fonts-urw-base35 carries it; in another face of the same size captions overlap their
// boxes or do not fit.
inline const QString ProgramFontFamily = QStringLiteral("Nimbus Sans");

// The program's 8-point dialog font in that face.
QFont programFont();
// The face the font is drawn in, without the foundry that tells apart two files of one family
// ("Nimbus Sans [urw]").
QString drawnFace(const QFont& font);

// The program's look: the program's font, also for windows that ask for Arial by name, and
// framed groups that draw their caption inside their border, above the controls placed in them.
void applyAppStyle(QApplication& app);

// Keeps the controls a group's layout places below the group's caption.
void keepBelowCaption(QGroupBox* group, QLayout* layout);
