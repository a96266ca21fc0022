/*
 * Reads a stored key's row and formats its name and key as a pick-list entry.
 */
#include "articles/StoredEntry.h"

#include "common/ModVell.h"
#include "db/Db.h"

QString storedEntry(Db& db, const QString& query, const QVariant& key) {
    if (key.isNull())
        return {};
    const Rows rows = db.query(query, {key});
    return rows.isEmpty() ? QString() : ModVell::EntryText(rows.text(0, 1), rows.value(0, 0));
}
