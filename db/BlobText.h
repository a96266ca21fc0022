#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

// What binding values for a table's columns needs to know of them, by name.
struct TableColumns {
    // Of the CHAR and VARCHAR columns: their lengths in characters.
    QHash<QString, int> textLengths;
    QSet<QString> blobs;
};

// A text bound as a BLOB costs round trips of its own to a server (the BLOB is made, written and
// closed before the statement runs). Bound as a VARCHAR, it travels with the statement and the
// server makes the BLOB from it. A parameter is as wide as its type whatever it holds, though,
// and a statement whose parameters come to more than 64 KB runs many times slower on every
// engine: a text goes as a VARCHAR only while it is short and the statement's parameters stay
// within that.
//
// The placeholders of a statement's values, given the columns they fill (none for a value that
// fills no column): "CAST(? AS VARCHAR(...))" for a text so bound, else "?".
QStringList blobTextPlaceholders(const TableColumns& columns, const QStringList& filledColumns,
                                 const QVariantList& values);
