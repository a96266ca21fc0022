/*
 * Checks user-given text for control characters by Unicode category and tests whether a name stays
 * inside a single folder.
 */
#include "platform/FileNames.h"

#include <algorithm>

bool hasControlCharacter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !hasControlCharacter(name);
}
