/*
 * Builds one vocabulary table's query and its insert, update and delete statements from the
 * description's table and column names. The read goes through the Db given at construction, and
 * the statements through StatementBuilder.
 */
#include "lookups/VocabularyStore.h"

#include "db/Db.h"
#include "db/StatementBuilder.h"

namespace {

// How the window's insert is spelt in the change log.
Blanks aroundValues(InsertForm form) {
    // BlankBeforeValues, and any value outside the listed ones, falls through to Blanks::Before.
    // Listing every enumerator lets the compiler warn when one is added.
    switch (form) {
    case InsertForm::NoBlank:
        return Blanks::None;
    case InsertForm::BlanksAroundValues:
        return Blanks::Around;
    case InsertForm::BlankBeforeValues:
        break;
    }
    return Blanks::Before;
}

} // namespace

Rows VocabularyStore::entries() const {
    // Example: a description with keyColumn ID_TONE, nameColumn N and table TONE gives SELECT
    // ID_TONE,N FROM TONE ORDER BY ID_TONE ASC.
    return m_db.query(
        QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY %1 ASC")
            .arg(m_description.keyColumn, m_description.nameColumn, m_description.table));
}

Statement VocabularyStore::insertStatement(qint32 key, const QVariant& name) const {
    return StatementBuilder::insertInto(
        m_description.table, {{m_description.keyColumn, key}, {m_description.nameColumn, name}},
        {.aroundValues = aroundValues(m_description.insertForm)});
}

Statement VocabularyStore::updateStatement(qint32 key, const QVariant& name) const {
    return StatementBuilder::update(m_description.table, {{m_description.nameColumn, name}},
                                    {{m_description.keyColumn, key}});
}

Statement VocabularyStore::deleteStatement(qint32 key) const {
    return StatementBuilder::deleteRows(
        RowKey::of(m_description.table, m_description.keyColumn, key));
}
