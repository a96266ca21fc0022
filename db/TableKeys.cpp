#include "db/TableKeys.h"

#include "db/DbError.h"

#include <QHash>

namespace {

TableKey plain(const char* table, const char* column) {
    return {table, column, KeySource::HighestPlusOne, {}};
}

TableKey reserved(const char* table, const char* column, QList<AttachedTable> attached) {
    return {table, column, KeySource::Reserved, std::move(attached)};
}

QHash<QString, TableKey> makeKeys() {
    const QList<TableKey> keys{
        plain("MEDTP", "ID_MEDIA_TP"),
        plain("MEDGEN", "ID_MEDIA_GEN"),
        plain("MEDDIS", "ID_MEDIA_DIS"),
        plain("MEDFRE", "ID_MEDIA_FRE"),
        plain("MEDSECTP", "ID_MEDIA_SEC_TP"),
        plain("TONE", "ID_TONE"),
        plain("ARTTP", "ID_ART_TP"),
        plain("IND", "ID_IND"),
        plain("ISS", "ID_ISSUE"),
        plain("BRASEG", "ID_BRA_SEG"),
        reserved("MED", "ID_MEDIA", {{"MEDDIV", "ID_MEDIA_DIV"}, {"MEDSEC", "ID_MEDIA_SEC"}}),
        plain("MEDDIV", "ID_MEDIA_DIV"),
        plain("MEDSEC", "ID_MEDIA_SEC"),
        plain("MEDJOUR", "ID_MEDIA_JOUR"),
        plain("JOUR", "ID_JOUR"),
        plain("JOURHIS", "ID_JOUR_HIS"),
        plain("JOURSEL", "ID_JOUR_SEL"),
        plain("PER", "ID_PER"),
        reserved("COM", "ID_COM",
                 {{"COMDIV", "ID_COM_DIV"}, {"COMBRA", "ID_COM_BRA"}, {"COMPRO", "ID_COM_PRO"}}),
        plain("COMDIV", "ID_COM_DIV"),
        plain("COMBRA", "ID_COM_BRA"),
        plain("COMPRO", "ID_COM_PRO"),
        plain("FOC", "ID_FOCUS"),
        plain("ORI", "ID_ORIGINATION"),
        plain("KEYMSG", "ID_KEYMSG"),
        plain("ART", "ID_ART"),
        reserved("CLIENTSPEC", "ID_CLIENTSPEC", {{"CLIENTKEYMSG", "ID_CLIENTKEYMSG"}}),
        plain("CLIENTKEYMSG", "ID_CLIENTKEYMSG"),
        plain("MENCLIENT", "ID_MENCLIENT"),
        plain("MENBRAND", "ID_MENBRAND"),
        plain("JOURMEN", "ID_JOUR_MEN"),
        plain("PERMEN", "ID_PER_MEN"),
        plain("ASAL", "ID_ASAL"),
        plain("USERS", "ID_USER"),
        plain("SQL_LOG", "ID"),
    };
    QHash<QString, TableKey> byTable;
    for (const TableKey& key : keys)
        byTable.insert(key.table, key);
    return byTable;
}

} // namespace

const TableKey& tableKey(const QString& table) {
    static const QHash<QString, TableKey> keys = makeKeys();
    const auto found = keys.constFind(table.toUpper());
    if (found == keys.constEnd())
        throw DbError(QStringLiteral("Not a table with a key of its own: %1").arg(table));
    return *found;
}
