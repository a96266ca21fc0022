#include "companies/MasterListStore.h"

#include "db/Db.h"

namespace {

QString quotedPlaceholders(qsizetype count) {
    return QStringList(count, QStringLiteral("'?'")).join(QLatin1Char(','));
}

} // namespace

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

Rows MasterListStore::rows(qint32 parentKey, const QString& polarity) const {
    const QStringList selected = QStringList{m_description.keyColumn} + fieldColumns();
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                      .arg(selected.join(QLatin1Char(',')), m_description.table,
                           m_description.parentColumn());
    QVariantList values{parentKey};
    if (m_description.byPolarity()) {
        sql += QStringLiteral(" AND POSNEG=?");
        values << polarity;
    }
    return m_db.query(sql, values);
}

Statement MasterListStore::insertStatement(qint32 key, qint32 parentKey, const QString& polarity,
                                           const QVariantList& texts) const {
    QStringList columns{m_description.keyColumn, m_description.parentColumn()};
    QVariantList values{key, parentKey};
    if (m_description.byPolarity()) {
        columns << QStringLiteral("POSNEG");
        values << polarity;
    }
    columns << fieldColumns();
    values << texts;
    return {QStringLiteral("INSERT INTO %1 (%2) VALUES%3(%4)")
                .arg(m_description.table, columns.join(QLatin1Char(',')),
                     m_description.blankInValues ? QStringLiteral(" ") : QString(),
                     quotedPlaceholders(values.size())),
            values};
}

Statement MasterListStore::updateStatement(qint32 key, const QVariantList& texts) const {
    QStringList assignments;
    for (const QString& column : fieldColumns())
        assignments << column + QStringLiteral(" ='?'");
    QVariantList values = texts;
    values << key;
    return {QStringLiteral("UPDATE %1 SET %2 WHERE %3 = '?'")
                .arg(m_description.table, assignments.join(QStringLiteral(", ")),
                     m_description.keyColumn),
            values};
}

Statement MasterListStore::deleteStatement(qint32 key) const {
    return {QStringLiteral("DELETE FROM %1 WHERE %2='?'")
                .arg(m_description.table, m_description.keyColumn),
            {key}};
}
