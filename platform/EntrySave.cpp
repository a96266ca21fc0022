#include "platform/EntrySave.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/Db.h"

namespace {

EntrySave::Statements listOf(const std::function<Statement(qint32 key)>& one) {
    return [one](qint32 key) { return QList<Statement>{one(key)}; };
}

} // namespace

QString recordNotFound() {
    return QStringLiteral("The record was not found (another desk may have deleted it "
                          "meanwhile).");
}

EntrySave::EntrySave(Db& db, HandOver handOver, QString table, QString keyColumn, EntryTexts texts)
    : m_db(db)
    , m_handOver(std::move(handOver))
    , m_table(std::move(table))
    , m_keyColumn(std::move(keyColumn))
    , m_texts(std::move(texts))
    , m_guard(db) {}

qint32 EntrySave::save(const Statements& insert, const Statements& update) {
    m_handOver.requireOwnerOpen();
    if (m_handOver.mode == EntryMode::Edit) {
        const qint32 key = m_handOver.recordKey.value_or(0);
        QList<Statement> statements = update(key);
        statements.first() = mustChangeRow(statements.first());
        m_db.executeLogged(statements);
        Messages::information(m_texts.updated, m_texts.title);
        return key;
    }
    const qint32 key = m_db.insertUnderNextKey(m_table, m_keyColumn, insert);
    Messages::information(m_texts.saved, m_texts.title);
    return key;
}

qint32 EntrySave::save(const std::function<Statement(qint32 key)>& insert,
                       const std::function<Statement(qint32 key)>& update) {
    return save(listOf(insert), listOf(update));
}

bool EntrySave::saveAndRefresh(const Statements& insert, const Statements& update) {
    if (!guard([&] { save(insert, update); }))
        return false;
    refreshOwner();
    return true;
}

bool EntrySave::saveAndRefresh(const std::function<Statement(qint32 key)>& insert,
                               const std::function<Statement(qint32 key)>& update) {
    return saveAndRefresh(listOf(insert), listOf(update));
}

void EntrySave::refreshOwner() {
    guard([this] { m_handOver.refresh(); });
}
