/*
 * Builds queries and statements for journalists and persons from a spelling record. That record
 * names the table as it is read and as it is written, the key columns, the insert's spelling and
 * the list tables that depend on it. Journalists have two list tables, from workingHistories and
 * selectedWorks, each with its own key column and tied to its journalist by ID_JOUR; persons have
 * none. deleteStatements removes a record's list rows before the record itself. The list
 * descriptions are function-local statics, so the dependents pointers that each store keeps go on
 * referring to live objects.
 */
#include "media/ContactStore.h"

#include "db/Db.h"
#include "db/StatementBuilder.h"

ContactStore ContactStore::journalists(Db& db) {
    // Reads use JOUR and ID_JOUR, while updates and deletes name Jour and match on id_jour.
    // insertSpelling keeps its defaults.
    return {db,
            {.table = QStringLiteral("JOUR"),
             .keyColumn = QStringLiteral("ID_JOUR"),
             .nameColumn = QStringLiteral("JOUR_NAME"),
             .writtenTable = QStringLiteral("Jour"),
             .writtenKey = QStringLiteral("id_jour"),
             .insertSpelling = {},
             .dependents = {&workingHistories(), &selectedWorks()}}};
}

ContactStore ContactStore::persons(Db& db) {
    // The person insert is spelt with a blank after the table name, blanks around VALUES, and
    // blanks before PER_TITLE and PER_PHONE. With no dependents, a delete is a single statement.
    return {db,
            {.table = QStringLiteral("PER"),
             .keyColumn = QStringLiteral("ID_PER"),
             .nameColumn = QStringLiteral("PER_NAME"),
             .writtenTable = QStringLiteral("PER"),
             .writtenKey = QStringLiteral("ID_PER"),
             .insertSpelling = {.blankAfterTable = true,
                                .aroundValues = Blanks::Around,
                                .blankBeforeColumns = {QStringLiteral("PER_TITLE"),
                                                       QStringLiteral("PER_PHONE")}},
             .dependents = {}}};
}

const JournalistListTable& ContactStore::workingHistories() {
    // Built on the first call and returned by reference after that, so the pointer that
    // journalists() stores always names this same object.
    static const JournalistListTable list{
        .table = QStringLiteral("JOURHIS"),
        .writtenTable = QStringLiteral("Jourhis"),
        .keyColumn = QStringLiteral("ID_JOUR_HIS"),
        .listedColumns = {QStringLiteral("ID_JOUR_HIS"), QStringLiteral("HIS_ORG"),
                          QStringLiteral("HIS_TITLE"), QStringLiteral("HIS_START"),
                          QStringLiteral("HIS_END")},
    };
    return list;
}

const JournalistListTable& ContactStore::selectedWorks() {
    static const JournalistListTable list{
        .table = QStringLiteral("JOURSEL"),
        .writtenTable = QStringLiteral("Joursel"),
        .keyColumn = QStringLiteral("ID_JOUR_SEL"),
        .listedColumns = {QStringLiteral("ID_JOUR_SEL"), QStringLiteral("SEL_NAME"),
                          QStringLiteral("SEL_DATE")},
    };
    return list;
}

QString ContactStore::listQuery(const JournalistListTable& list) {
    // Columns are joined by commas, for example SELECT ID_JOUR_SEL,SEL_NAME,SEL_DATE FROM JOURSEL
    // WHERE ID_JOUR=?; the caller binds the journalist's key to the single placeholder.
    return QStringLiteral("SELECT %1 FROM %2 WHERE ID_JOUR=?")
        .arg(list.listedColumns.join(QLatin1Char(',')), list.table);
}

Rows ContactStore::entries() const {
    // Ordered by name, unlike VocabularyStore::entries, which orders by key. Table and columns use
    // the read spellings.
    return m_db.query(QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY %2")
                          .arg(m_spelling.keyColumn, m_spelling.nameColumn, m_spelling.table));
}

Statement ContactStore::insertStatement(qint32 key, const QStringList& columns,
                                        const QVariantList& texts) const {
    // The key pair comes first, followed by the pairs that columnValues makes from columns and
    // texts, then the store's insert spelling.
    return StatementBuilder::insertInto(m_spelling.writtenTable,
                                        ColumnValues{{m_spelling.keyColumn, key}} +
                                            StatementBuilder::columnValues(columns, texts),
                                        m_spelling.insertSpelling);
}

Statement ContactStore::updateStatement(qint32 key, const QStringList& columns,
                                        const QVariantList& texts) const {
    // Only the given columns are set; the row is found by writtenKey, and the key itself is left
    // unchanged.
    return StatementBuilder::update(m_spelling.writtenTable,
                                    StatementBuilder::columnValues(columns, texts),
                                    {{m_spelling.writtenKey, key}});
}

QList<Statement> ContactStore::deleteStatements(qint32 key) const {
    QList<Statement> statements;
    // For a journalist, this yields deletes from Jourhis, then Joursel, then Jour, each matched on
    // id_jour, so the journalist's own row goes last.
    for (const JournalistListTable* list : m_spelling.dependents)
        statements << StatementBuilder::deleteRows(
            RowKey::of(list->writtenTable, m_spelling.writtenKey, key));
    statements << StatementBuilder::deleteRows(
        RowKey::of(m_spelling.writtenTable, m_spelling.writtenKey, key));
    return statements;
}

Statement ContactStore::insertListRow(const JournalistListTable& list, qint32 key,
                                      qint32 journalist, const QStringList& columns,
                                      const QVariantList& texts) const {
    // A list row carries its own key, then its journalist's key in ID_JOUR, then the typed
    // columns, with the default insert spelling.
    return StatementBuilder::insertInto(
        list.writtenTable,
        ColumnValues{{list.keyColumn, key}, {QStringLiteral("ID_JOUR"), journalist}} +
            StatementBuilder::columnValues(columns, texts));
}

Statement ContactStore::updateListRow(const JournalistListTable& list, qint32 key,
                                      const QVariant& journalist, const QStringList& columns,
                                      const QVariantList& texts) const {
    // The journalist arrives as a QVariant rather than a qint32, and ID_JOUR is rewritten along
    // with the typed columns; the row is found by its own key alone.
    return StatementBuilder::update(list.writtenTable,
                                    ColumnValues{{QStringLiteral("ID_JOUR"), journalist}} +
                                        StatementBuilder::columnValues(columns, texts),
                                    {{list.keyColumn, key}});
}
