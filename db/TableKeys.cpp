/*
 * Holds one key rule per table in a lookup that is built once, on first use, from a fixed list. It
 * answers two questions from that lookup: the rule for a named table, and which Reserved table, if
 * any, a given table's rows are attached under. plain and reserved build the list entries, and
 * keys() owns the shared hash that every lookup reads. Names are upper-cased in tableKey and
 * compared case-insensitively in filedUnder, so callers may pass any case.
 */
#include "db/TableKeys.h"

#include "db/DbError.h"

#include <QHash>

#include <algorithm>

namespace {

// A highest-plus-one table attaches nothing, so its attached list stays empty; only the referrers
// given here are recorded.
TableKey plain(const char* table, const char* column, QStringList referrers = {}) {
    return {table, column, KeySource::HighestPlusOne, {}, std::move(referrers)};
}

// The attached tables refer to the record too; `others` are the rest of its referrers.
TableKey reserved(const char* table, const char* column, QList<AttachedTable> attached,
                  QStringList others = {}) {
    // The attached tables come first among the referrers and `others` follow them: MED's
    // referrers, for example, are MEDDIV, MEDSEC, MEDJOUR, ART.
    QStringList referrers;
    for (const AttachedTable& filed : attached)
        referrers << filed.table;
    return {table, column, KeySource::Reserved, std::move(attached), referrers + others};
}

// SQL_LOG is the only Sequence entry, and it has no referrers. QHash::insert replaces an earlier
// value, so a table listed twice would keep only its later entry.
QHash<QString, TableKey> makeKeys() {
    const QList<TableKey> keys{
        plain("MEDTP", "ID_MEDIA_TP", {"MED"}),
        plain("MEDGEN", "ID_MEDIA_GEN", {"MED"}),
        plain("MEDDIS", "ID_MEDIA_DIS", {"MED"}),
        plain("MEDFRE", "ID_MEDIA_FRE", {"MED"}),
        plain("MEDSECTP", "ID_MEDIA_SEC_TP", {"MEDSEC"}),
        plain("TONE", "ID_TONE", {"CLIENTSPEC"}),
        plain("ARTTP", "ID_ART_TP", {"ART"}),
        plain("IND", "ID_IND", {"ISS", "BRASEG", "COM", "COMBRA", "ART"}),
        plain("ISS", "ID_ISSUE", {"ART"}),
        plain("BRASEG", "ID_BRA_SEG", {"COMBRA"}),
        reserved("MED", "ID_MEDIA", {{"MEDDIV", "ID_MEDIA_DIV"}, {"MEDSEC", "ID_MEDIA_SEC"}},
                 {"MEDJOUR", "ART"}),
        plain("MEDDIV", "ID_MEDIA_DIV"),
        plain("MEDSEC", "ID_MEDIA_SEC", {"MEDJOUR", "ART"}),
        plain("MEDJOUR", "ID_MEDIA_JOUR"),
        plain("JOUR", "ID_JOUR", {"JOURHIS", "JOURSEL", "MEDJOUR", "JOURMEN"}),
        plain("JOURHIS", "ID_JOUR_HIS"),
        plain("JOURSEL", "ID_JOUR_SEL"),
        plain("PER", "ID_PER", {"PERMEN"}),
        reserved("COM", "ID_COM",
                 {{"COMDIV", "ID_COM_DIV"}, {"COMBRA", "ID_COM_BRA"}, {"COMPRO", "ID_COM_PRO"}},
                 {"FOC", "ORI", "KEYMSG", "CLIENTSPEC", "MENCLIENT", "USERS", "REMREP"}),
        plain("COMDIV", "ID_COM_DIV"),
        plain("COMBRA", "ID_COM_BRA", {"MENBRAND"}),
        plain("COMPRO", "ID_COM_PRO"),
        plain("FOC", "ID_FOCUS", {"CLIENTSPEC"}),
        plain("ORI", "ID_ORIGINATION", {"CLIENTSPEC"}),
        plain("KEYMSG", "ID_KEYMSG", {"CLIENTKEYMSG"}),
        plain("ART", "ID_ART",
              {"CLIENTSPEC", "CLIENTKEYMSG", "MENCLIENT", "MENBRAND", "JOURMEN", "PERMEN"}),
        reserved("CLIENTSPEC", "ID_CLIENTSPEC", {{"CLIENTKEYMSG", "ID_CLIENTKEYMSG"}}),
        plain("CLIENTKEYMSG", "ID_CLIENTKEYMSG"),
        plain("MENCLIENT", "ID_MENCLIENT"),
        plain("MENBRAND", "ID_MENBRAND"),
        plain("JOURMEN", "ID_JOUR_MEN"),
        plain("PERMEN", "ID_PER_MEN"),
        plain("ASAL", "ID_ASAL"),
        plain("USERS", "ID_USER"),
        {"SQL_LOG", "ID", KeySource::Sequence, {}, {}},
    };
    QHash<QString, TableKey> byTable;
    for (const TableKey& key : keys)
        byTable.insert(key.table, key);
    return byTable;
}

const QHash<QString, TableKey>& keys() {
    // A function-local static is initialised once, even when threads call this together, and then
    // shared by every later call. The references that tableKey returns point into it for the rest
    // of the program.
    static const QHash<QString, TableKey> keys = makeKeys();
    return keys;
}

} // namespace

bool TableKey::attaches(const QString& other) const {
    // The match ignores case, so MED's key attaches "meddiv" as well as "MEDDIV". Keys built by
    // plain, and the SQL_LOG entry, have an empty attached list and so attach nothing.
    return std::any_of(attached.cbegin(), attached.cend(), [&](const AttachedTable& filed) {
        return filed.table.compare(other, Qt::CaseInsensitive) == 0;
    });
}

const TableKey& tableKey(const QString& table) {
    // Keys are stored under their upper-case names, so "med" and "Med" both find MED.
    const auto found = keys().constFind(table.toUpper());
    if (found == keys().constEnd())
        throw ProgrammingError(QStringLiteral("Not a table with a key of its own: %1").arg(table));
    return *found;
}

// Scans every rule in hash order and returns a copy of the first one that attaches the table. In
// the list above, each attached table sits under exactly one Reserved table (COMBRA under COM,
// CLIENTKEYMSG under CLIENTSPEC), so the scan order does not change the answer.
std::optional<TableKey> filedUnder(const QString& table) {
    for (const TableKey& key : keys())
        if (key.attaches(table))
            return key;
    return std::nullopt;
}
