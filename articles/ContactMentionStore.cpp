/*
 * Builds the queries and the insert behind the journalist and person pickers from one table of
 * names per contact kind. Each method looks up the ContactTable for the store's kind, so the same
 * code reads JOUR or PER and writes JOURMEN or PERMEN. all and startingWith feed the picker's
 * list. table, picked and insertStatement give a save what it needs to write one mention row that
 * links an article key (ID_ART) to the chosen contact key.
 */
#include "articles/ContactMentionStore.h"

#include "db/Db.h"
#include "db/StatementBuilder.h"

namespace {

// Where one kind of contact is listed and named.
struct ContactTable {
    QString select; // the listed columns and the table
    QString nameColumn;
    QString table;
    QString rowKeyColumn;
    QString contactColumn;
    QString contactTable;
    QString what;
};

// Any kind other than Journalist gets the person table. Both tables are built once, on the first
// call, and the returned reference stays valid for the rest of the program.
const ContactTable& tableOf(ContactKind kind) {
    static const ContactTable journalists{
        .select = QStringLiteral("SELECT ID_JOUR,JOUR_NAME,JOUR_CODE FROM JOUR"),
        .nameColumn = QStringLiteral("JOUR_NAME"),
        .table = QStringLiteral("JOURMEN"),
        .rowKeyColumn = QStringLiteral("ID_JOUR_MEN"),
        .contactColumn = QStringLiteral("ID_JOUR"),
        .contactTable = QStringLiteral("JOUR"),
        .what = QStringLiteral("journalist")};
    static const ContactTable persons{
        .select = QStringLiteral("SELECT ID_PER,PER_NAME,PER_TITLE,PER_ORG FROM PER"),
        .nameColumn = QStringLiteral("PER_NAME"),
        .table = QStringLiteral("PERMEN"),
        .rowKeyColumn = QStringLiteral("ID_PER_MEN"),
        .contactColumn = QStringLiteral("ID_PER"),
        .contactTable = QStringLiteral("PER"),
        .what = QStringLiteral("person")};
    return kind == ContactKind::Journalist ? journalists : persons;
}

} // namespace

Rows ContactMentionStore::all() const {
    const ContactTable& t = tableOf(m_kind);
    return m_db.query(t.select + QStringLiteral(" ORDER BY ") + t.nameColumn);
}

Rows ContactMentionStore::startingWith(const QString& column, const QString& prefix) const {
    const ContactTable& t = tableOf(m_kind);
    // A prefix longer than the column starts no stored value: the list shows none.
    if (!m_db.fitsColumn(t.contactTable, column, prefix))
        return m_db.query(t.select + QStringLiteral(" WHERE 1 = 0"));
    // Only the prefix is bound; the column name is spliced into the SQL text, so it must be a real
    // column of the contact table. Example: column PER_NAME and prefix Ab give "... WHERE PER_NAME
    // STARTING WITH ? ORDER BY PER_NAME" with Ab bound.
    return m_db.query(
        t.select + QStringLiteral(" WHERE %1 STARTING WITH ? ORDER BY %1").arg(column), {prefix});
}

QString ContactMentionStore::table() const {
    return tableOf(m_kind).table;
}

PickedRow ContactMentionStore::picked(const QVariant& contactKey) const {
    const ContactTable& t = tableOf(m_kind);
    return {RowKey::of(t.contactTable, t.contactColumn, contactKey), t.what};
}

Statement ContactMentionStore::insertStatement(qint32 key, qint32 articleKey,
                                               const QVariant& contactKey) const {
    const ContactTable& t = tableOf(m_kind);
    // The caller supplies the key of the mention row itself; ID_ART is the same column name for
    // both kinds.
    return StatementBuilder::insertInto(t.table,
                                        {{t.rowKeyColumn, key},
                                         {QStringLiteral("ID_ART"), articleKey},
                                         {t.contactColumn, contactKey}},
                                        {.blankAfterTable = true, .aroundValues = Blanks::Around});
}
