#pragma once

class QApplication;
class QGroupBox;
class QLayout;

// The program's look: the 8-point dialog font the twip layouts were drawn for, and framed groups
// that draw their caption inside their border, above the controls placed in them.
void applyAppStyle(QApplication& app);

// Keeps the controls a group's layout places below the group's caption.
void keepBelowCaption(QGroupBox* group, QLayout* layout);
