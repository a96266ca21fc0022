#pragma once

#include <QString>

// Whether the text holds a control character (a line break, a tab, DEL, ...).
bool hasControlCharacter(const QString& text);

// Whether the text is a file's name alone, which names a file inside a given folder and
// nowhere else: not empty, not "." or "..", and without a folder separator ("/" or "\") or a
// control character.
bool isPlainFileName(const QString& name);
