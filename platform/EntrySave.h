#pragma once

#include "common/HandOver.h"
#include "db/Statement.h"
#include "platform/ActionGuard.h"

#include <QList>
#include <QString>

#include <functional>

class Db;

// What a dialog says when the row it is to change is gone.
QString recordNotFound();

// The texts of an entry dialog's boxes after a save.
struct EntryTexts {
    QString title = QStringLiteral("Infomation");
    QString saved = QStringLiteral("Data Saved");
    QString updated = QStringLiteral("Data Updated");
};

// The one save of every entry dialog (a row of a list that belongs to a record of its owner
// window): the row added under its table's next free key or changed under the key the dialog
// edits, with the statements that go with it and their change-log rows, in one transaction; then
// "Data Saved" or "Data Updated". A dialog whose owner's entry has ended saves nothing. Every
// action of the dialog runs through its guard.
class EntrySave {
public:
    using Statements = std::function<QList<Statement>(qint32 key)>;

    EntrySave(Db& db, HandOver handOver, QString table, QString keyColumn, EntryTexts texts = {});

    const HandOver& handOver() const { return m_handOver; }
    EntryMode mode() const { return m_handOver.mode; }

    // Names a column's box for the message about a text too long for it.
    void setFieldCaption(const QString& column, const QString& caption) {
        m_guard.setFieldCaption(column, caption);
    }
    void setFieldCaptions(const QHash<QString, QString>& captionsByColumn) {
        m_guard.setFieldCaptions(captionsByColumn);
    }
    // Runs one action of the dialog (ActionGuard); returns whether it ran to its end.
    bool guard(const std::function<void()>& action) const { return m_guard.run(action); }

    // Inserts (Add) or updates (Edit: the first statement must change the row), then says so.
    // Returns the key of the row written.
    qint32 save(const Statements& insert, const Statements& update);
    qint32 save(const std::function<Statement(qint32 key)>& insert,
                const std::function<Statement(qint32 key)>& update);
    // Save, then the owner's list rebound, as one guarded action; returns whether the save ran.
    // Once the row is written, a list that cannot be shown afresh only says so.
    bool saveAndRefresh(const Statements& insert, const Statements& update);
    bool saveAndRefresh(const std::function<Statement(qint32 key)>& insert,
                        const std::function<Statement(qint32 key)>& update);
    // Rebinds the owner's list (guarded), as a dialog does when it is cancelled.
    void refreshOwner();

private:
    Db& m_db;
    HandOver m_handOver;
    QString m_table;
    QString m_keyColumn;
    EntryTexts m_texts;
    ActionGuard m_guard;
};
