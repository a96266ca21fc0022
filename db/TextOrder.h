#pragma once

#include <QStringView>

// Two texts compared as the database compares its texts (the UTF8 character set in its own
// collation): character by character by their code points, the shorter one as if filled up with
// blanks, so that trailing blanks make no difference. Negative, 0 or positive.
int compareAsDatabase(QStringView a, QStringView b);
