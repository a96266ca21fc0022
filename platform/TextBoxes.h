#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QLineEdit;
class QObject;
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

// Shows a text the program chose (an empty box, a text it made up), whole; a pick list shows it
// as PickList::showText does. A stored value the box showed is forgotten.
void showStoredText(QWidget* box, const QString& text);
// Shows a stored value (a NULL as an empty box) and keeps it: until the user or the program
// changes the box, valueToSave hands it back exactly as stored - a NULL stays NULL, and a Windows
// line break (CR LF), which a box of several lines shows and reads back as LF, stays CR LF.
void showStoredValue(QWidget* box, const QVariant& value);
// What a Save writes of the box: the stored value while the box shows it untouched, else what
// the box holds, the lines of a box of several lines ended by CR LF (a pick list: its word, as
// PickList::wordToSave).
QVariant valueToSave(const QWidget* box);
// Whether the box shows the stored value it was given, untouched.
bool showsStoredValue(const QWidget* box);
// What the box (or pick list) holds.
QString boxText(const QWidget* box);
// Runs `changed` with the box's text whenever it changes, once its typing limit has had its
// say: a paste past the limit arrives cut. (Qt's own textChanged goes on to report the text as it
// was pasted after the cut; a search on it would pass the database a text too long.)
void onTextChanged(QLineEdit* box, QObject* context,
                   const std::function<void(const QString&)>& changed);
