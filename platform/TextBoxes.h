#pragma once

#include <QString>

class QWidget;

// The text boxes of the entry windows: a line (QLineEdit) or several lines (LimitedTextEdit);
// showing and reading a text also serves a pick list.
//
// A limit applies to what the user types, pastes or drops; it counts characters as the database
// counts them (a character outside the Basic Multilingual Plane, two UTF-16 units, counts once).
// A text the program shows is never cut: a stored text longer than the limit shows whole, and
// while it is in the box the box takes that much, so a Save writes it back unchanged unless the
// user changed it.

// Limits what the user puts into the box to `characters`; 0 means no limit.
void setTypingLimit(QWidget* box, int characters);
int typingLimit(const QWidget* box);

// Shows a text the program chose (a stored value, an empty box), whole; a pick list shows it as
// PickList::showText does.
void showStoredText(QWidget* box, const QString& text);
// What the box (or pick list) holds.
QString boxText(const QWidget* box);
