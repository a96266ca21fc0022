/*
 * Wraps a dialog's save in platform/ActionGuard's guarded action. guard passes the dialog's field
 * captions, while guardOn passes none. save first requires the owner to be open, then either
 * updates the edited key (changing no row fails) or has the database insert under the table's next
 * key. saveAndRefresh runs save and the owner's rebind as one guarded action, so a failed save
 * skips the rebind.
 */
#include "companies/EntrySave.h"

#include "platform/ActionGuard.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/Db.h"

namespace {
const QString messageTitle = QStringLiteral("Infomation");
}

bool guardOn(Db& db, const std::function<void()>& action) {
    return guardAction(db, {}, action);
}

QString recordNotFound() {
    return QStringLiteral("The record was not found (another desk may have deleted it "
                          "meanwhile).");
}

EntrySave::EntrySave(Db& db, HandOver handOver, QString table, QString keyColumn)
    : m_db(db)
    , m_handOver(std::move(handOver))
    , m_table(std::move(table))
    , m_keyColumn(std::move(keyColumn)) {}

void EntrySave::setFieldCaption(const QString& column, const QString& caption) {
    // Keys are stored upper-cased and captions trimmed. A second caption for the same column
    // replaces the first.
    m_fieldCaptions.insert(column.toUpper(), caption.trimmed());
}

bool EntrySave::guard(const std::function<void()>& action) {
    return guardAction(m_db, m_fieldCaptions, action);
}

qint32 EntrySave::save(const std::function<Statement(qint32 key)>& insert,
                       const std::function<Statement(qint32 key)>& update) {
    m_handOver.requireOwnerOpen();
    if (m_handOver.mode == EntryMode::Edit) {
        // An Edit hand-over without a key updates key 0. mustChangeRow then fails the action when
        // no such row exists.
        const qint32 key = m_handOver.recordKey.value_or(0);
        m_db.executeLogged(mustChangeRow(update(key)));
        Messages::information(QStringLiteral("Data Updated"), messageTitle);
        return key;
    }
    const qint32 key = m_db.insertUnderNextKey(m_table, m_keyColumn,
                                               [&](qint32 next) { return QList{insert(next)}; });
    Messages::information(QStringLiteral("Data Saved"), messageTitle);
    return key;
}

bool EntrySave::saveAndRefresh(const std::function<Statement(qint32 key)>& insert,
                               const std::function<Statement(qint32 key)>& update) {
    return guard([&] {
        save(insert, update);
        m_handOver.refresh();
    });
}

void EntrySave::refreshOwner() {
    guard([this] { m_handOver.refresh(); });
}
