#include "lookups/VocabularyStore.h"

#include "db/Db.h"

namespace {

// How the window's insert is spelt in the change log.
QString valuesJoint(InsertForm form) {
    switch (form) {
    case InsertForm::NoBlank:
        return QStringLiteral("VALUES(");
    case InsertForm::BlanksAroundValues:
        return QStringLiteral(" VALUES (");
    case InsertForm::BlankBeforeValues:
        break;
    }
    return QStringLiteral(" VALUES(");
}

} // namespace

Rows VocabularyStore::entries() const {
    return m_db.query(
        QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY %1 ASC")
            .arg(m_description.keyColumn, m_description.nameColumn, m_description.table));
}

std::optional<QString> VocabularyStore::name(qint32 key) const {
    const Rows rows = m_db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                                     .arg(m_description.nameColumn, m_description.table,
                                          m_description.keyColumn),
                                 {key});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.text(0, 0);
}

Statement VocabularyStore::insertStatement(qint32 key, const QString& name) const {
    return {QStringLiteral("INSERT INTO %1(%2,%3)%4'?','?')")
                .arg(m_description.table, m_description.keyColumn, m_description.nameColumn,
                     valuesJoint(m_description.insertForm)),
            {key, name}};
}

Statement VocabularyStore::updateStatement(qint32 key, const QString& name) const {
    return {QStringLiteral("UPDATE %1 SET %2='?' WHERE %3='?'")
                .arg(m_description.table, m_description.nameColumn, m_description.keyColumn),
            {name, key}};
}

Statement VocabularyStore::deleteStatement(qint32 key) const {
    return {QStringLiteral("DELETE FROM %1 WHERE %2='?'")
                .arg(m_description.table, m_description.keyColumn),
            {key}};
}
