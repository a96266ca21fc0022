/*
 * Builds the SQL of one master list from its description: the query of companies or industries,
 * the rows of one of them, and its insert, update and delete statements. Field columns come from
 * the description's fields in order, so the texts passed in must follow that order.
 */
#include "companies/MasterListStore.h"

#include "db/Db.h"
#include "db/StatementBuilder.h"

QStringList MasterListStore::fieldColumns() const {
    QStringList columns;
    for (const MasterField& field : m_description.fields)
        columns << field.column;
    return columns;
}

Rows MasterListStore::parents() const {
    return m_db.query(
        m_description.parent == ListParent::Company
            ? QStringLiteral("SELECT ID_COM,COM_NAME FROM COM ORDER BY COM_NAME ASC")
            : QStringLiteral("SELECT ID_IND,IND_NAME FROM IND ORDER BY IND_NAME ASC"));
}

ListedRows MasterListStore::rows(qint32 parentKey, const QString& polarity) const {
    // The key column comes first, then the fields, matching the grid's columns, which list the key
    // first.
    const QStringList selected = QStringList{m_description.keyColumn} + fieldColumns();
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                      .arg(selected.join(QLatin1Char(',')), m_description.table,
                           m_description.parentColumn());
    QVariantList values{parentKey};
    // Only key messages add the POSNEG filter; for other lists the polarity argument is ignored.
    if (m_description.byPolarity()) {
        sql += QStringLiteral(" AND POSNEG=?");
        values << polarity;
    }
    return ListedRows::read(m_db, m_description.table, sql, values);
}

Statement MasterListStore::insertStatement(qint32 key, qint32 parentKey, const QString& polarity,
                                           const QVariantList& texts) const {
    ColumnValues values{{m_description.keyColumn, key}, {m_description.parentColumn(), parentKey}};
    if (m_description.byPolarity())
        values << ColumnValue{QStringLiteral("POSNEG"), polarity};
    // columnValues pairs each field column with the text at the same index.
    values << StatementBuilder::columnValues(fieldColumns(), texts);
    return StatementBuilder::insertInto(
        m_description.table, values,
        {.blankAfterTable = true,
         .aroundValues = m_description.blankInValues ? Blanks::Around : Blanks::Before});
}

// The key appears only in the WHERE part, so the parent column and POSNEG stay as the insert wrote
// them.
Statement MasterListStore::updateStatement(qint32 key, const QVariantList& texts) const {
    return StatementBuilder::update(
        m_description.table, StatementBuilder::columnValues(fieldColumns(), texts),
        {{m_description.keyColumn, key}},
        {.blankAfterCommas = true,
         .aroundEquals = Blanks::Before,
         .ownBlanksAroundEquals = {{m_description.keyColumn, Blanks::Around}}});
}

Statement MasterListStore::deleteStatement(qint32 key) const {
    return StatementBuilder::deleteRows(
        RowKey::of(m_description.table, m_description.keyColumn, key));
}
