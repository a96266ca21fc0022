#include "db/TextOrder.h"

namespace {

// The code point at `i`, moving past it; a blank past the end.
char32_t nextCodePoint(QStringView text, qsizetype& i) {
    if (i >= text.size())
        return U' ';
    const QChar first = text[i++];
    if (first.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[i++]);
    return first.unicode();
}

} // namespace

int compareAsDatabase(QStringView a, QStringView b) {
    for (qsizetype i = 0, j = 0; i < a.size() || j < b.size();) {
        const char32_t x = nextCodePoint(a, i);
        const char32_t y = nextCodePoint(b, j);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}
