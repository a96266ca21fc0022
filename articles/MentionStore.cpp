/*
 * Gives the mention dialogs their SQL for both kinds: tableOf picks one of two function-local
 * MentionTable values by kind, and every method reads its query texts and column names from the
 * one m_kind selects. Reads run through m_db.query with bound values; the insert and update come
 * back as Statements from StatementBuilder for the caller to run, and picked names the chosen row
 * the caller's write checks for.
 */
#include "articles/MentionStore.h"

#include "articles/StoredEntry.h"
#include "db/Db.h"
#include "db/StatementBuilder.h"

namespace {

// Where one kind of mention is chosen from and written.
struct MentionTable {
    QString choices;     // one bound value, the industry key
    QString chosenEntry; // one bound value, the chosen key
    QString table;
    QString rowKeyColumn;
    // Holds the chosen key both in the mention table and in chosenTable.
    QString chosenColumn;
    QString chosenTable;
    // The word that names the chosen row alongside its key.
    QString what;
};

const MentionTable& tableOf(MentionKind kind) {
    static const MentionTable companies{
        .choices = QStringLiteral("SELECT ID_COM,COM_NAME FROM COM WHERE ID_IND = ? "
                                  "ORDER BY COM_NAME"),
        .chosenEntry = QStringLiteral("SELECT ID_COM,COM_NAME FROM COM WHERE ID_COM = ?"),
        .table = QStringLiteral("MENCLIENT"),
        .rowKeyColumn = QStringLiteral("ID_MENCLIENT"),
        .chosenColumn = QStringLiteral("ID_COM"),
        .chosenTable = QStringLiteral("COM"),
        .what = QStringLiteral("company")};
    // Brands are offered only where their company row exists, and, unlike companies, in no set
    // order.
    static const MentionTable brands{
        .choices =
            QStringLiteral("SELECT ID_COM_BRA,BRA_NAME FROM COMBRA WHERE ID_IND = ? "
                           "AND EXISTS (SELECT 1 FROM COM WHERE COM.ID_COM = COMBRA.ID_COM)"),
        .chosenEntry =
            QStringLiteral("SELECT ID_COM_BRA,BRA_NAME FROM COMBRA WHERE ID_COM_BRA = ?"),
        .table = QStringLiteral("MENBRAND"),
        .rowKeyColumn = QStringLiteral("ID_MENBRAND"),
        .chosenColumn = QStringLiteral("ID_COM_BRA"),
        .chosenTable = QStringLiteral("COMBRA"),
        .what = QStringLiteral("brand")};
    // Every kind other than Company gets the brand table.
    return kind == MentionKind::Company ? companies : brands;
}

} // namespace

Rows MentionStore::choices(qint32 industryKey) const {
    return m_db.query(tableOf(m_kind).choices, {industryKey});
}

StoredMention MentionStore::mention(const Rows& row) const {
    const MentionTable& t = tableOf(m_kind);
    // The company shows even when it is not among the industry's.
    const QVariant chosen = row.value(0, t.chosenColumn);
    return StoredMention{chosen, storedEntry(m_db, t.chosenEntry, chosen),
                         row.value(0, "MENTIONED"), row.value(0, "QUOTED")};
}

QString MentionStore::table() const {
    return tableOf(m_kind).table;
}

Statement MentionStore::insertStatement(qint32 key, qint32 articleKey,
                                        const Mention& mention) const {
    const MentionTable& t = tableOf(m_kind);
    // Writes the new row key, the article and the chosen key with both mention values.
    return StatementBuilder::insertInto(t.table,
                                        {{t.rowKeyColumn, key},
                                         {QStringLiteral("ID_ART"), articleKey},
                                         {t.chosenColumn, mention.chosen},
                                         {QStringLiteral("MENTIONED"), mention.mentioned},
                                         {QStringLiteral("QUOTED"), mention.quoted}},
                                        {.blankAfterTable = true, .aroundValues = Blanks::Around});
}

Statement MentionStore::updateStatement(qint32 key, const Mention& mention) const {
    const MentionTable& t = tableOf(m_kind);
    // Rewrites the chosen key and both values of the row with that key; the article column is left
    // as it is.
    return StatementBuilder::update(t.table,
                                    {{t.chosenColumn, mention.chosen},
                                     {QStringLiteral("MENTIONED"), mention.mentioned},
                                     {QStringLiteral("QUOTED"), mention.quoted}},
                                    {{t.rowKeyColumn, key}},
                                    {.blankAfterCommas = true, .aroundEquals = Blanks::Around});
}

QList<PickedRow> MentionStore::picked(const Mention& mention) const {
    // A stored choice left as shown, or key 0, yields no row, so a company or brand deleted since
    // does not stop the save; QVariant::toInt also gives 0 for a value that is no number.
    if (mention.chosenAsStored || mention.chosen.toInt() == 0)
        return {};
    const MentionTable& t = tableOf(m_kind);
    return {{RowKey::of(t.chosenTable, t.chosenColumn, mention.chosen), t.what}};
}
