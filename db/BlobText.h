#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Rows;

// What binding values for a table's columns needs to know of them, by name.
struct TableColumns {
    // Of the CHAR and VARCHAR columns: their lengths in characters.
    QHash<QString, int> textLengths;
    QSet<QString> blobs;
};

// The texts of BLOB columns without the round trips of a BLOB. Written or read as a BLOB, a text
// costs round trips of its own to a server (the BLOB is opened, its parts go, it is closed); as a
// VARCHAR it travels with its statement or its row. A VARCHAR is as wide as its type whatever it
// holds, though, and a statement whose parameters or columns come to more than 64 KB runs many
// times slower on every engine: a text goes as a VARCHAR only while it is short, the rest as a
// BLOB.
namespace BlobText {

// The placeholders of a statement's values, given the columns they fill (none for a value that
// fills no column): "CAST(? AS VARCHAR(...))" for a short text of a BLOB column while the
// statement's parameters stay within that width, else "?".
QStringList placeholders(const TableColumns& columns, const QStringList& filledColumns,
                         const QVariantList& values);

// The select list items that read a BLOB text under `name`: the text as a VARCHAR when it is
// short, else the BLOB (as `name`_WHOLE).
QString selected(const QString& expression, const QString& name);
// The text a row read so holds under `name`; a NULL reads as the empty text.
QString text(const Rows& rows, int row, const QString& name);

} // namespace BlobText
