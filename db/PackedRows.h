#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// Rows of one insert written many to a call (Db::executeMany). Firebird 3 has no batch interface,
// and over the network every call is a round trip: a row per call costs as many round trips as
// there are rows. So the rows' values travel packed into one parameter of octets, and an
// EXECUTE BLOCK unpacks them and inserts row after row. Each value is packed as its length in
// bytes (five digits) followed by its UTF-8 text, a NULL as "-0001"; the block takes each text into
// a variable of its column's type, which converts it as the column would.
namespace PackedRows {

// The values of a row packed, or none when they are too long for one call (the row then goes on
// its own, with its long text bound as a BLOB).
std::optional<QByteArray> pack(const QVariantList& values);
// Whether rows packed into `bytes` fit one call.
bool fitsOneCall(qsizetype bytes);
// Whether these rows all go in one call: a failed call is then undone whole by the engine.
bool inOneCall(const QList<QVariantList>& rows);
// The EXECUTE BLOCK that inserts packed rows into these columns of the table; its one parameter
// takes the packed rows of one call.
QString insertBlock(const QString& table, const QStringList& columns);

} // namespace PackedRows
