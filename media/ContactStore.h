#pragma once

#include "db/Rows.h"
#include "db/Statement.h"
#include "db/StatementBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Db;

// One of a journalist's two lists (working histories, selected works) as read and written.
struct JournalistListTable {
    QString table;        // as read
    QString writtenTable; // as the statements that write it spell it
    QString keyColumn;
    QStringList listedColumns; // the list's, the key first
};

// The reads and writes of the press contacts - journalists (JOUR, with their working histories
// and selected works) and persons (PER): rows and statements, no widgets. The windows bind their
// boxes to columns and hand the store the columns and what the user typed, in the same order.
class ContactStore {
public:
    static ContactStore journalists(Db& db);
    static ContactStore persons(Db& db);

    static const JournalistListTable& workingHistories();
    static const JournalistListTable& selectedWorks();
    // The rows of one journalist's list, the key first (one bound value, the journalist's key).
    static QString listQuery(const JournalistListTable& list);

    const QString& table() const { return m_spelling.table; }
    const QString& keyColumn() const { return m_spelling.keyColumn; }
    const QString& nameColumn() const { return m_spelling.nameColumn; }

    // Every record (key and name), by name.
    Rows entries() const;
    Statement insertStatement(qint32 key, const QStringList& columns,
                              const QVariantList& texts) const;
    Statement updateStatement(qint32 key, const QStringList& columns,
                              const QVariantList& texts) const;
    // What belongs to the record (a journalist's histories and selected works), then the record.
    QList<Statement> deleteStatements(qint32 key) const;

    Statement insertListRow(const JournalistListTable& list, qint32 key, qint32 journalist,
                            const QStringList& columns, const QVariantList& texts) const;
    // The row's ID_JOUR is written back as it was read.
    Statement updateListRow(const JournalistListTable& list, qint32 key, const QVariant& journalist,
                            const QStringList& columns, const QVariantList& texts) const;

private:
    // How the statements of one kind of contact spell its table.
    struct Spelling {
        QString table, keyColumn, nameColumn; // as read
        QString writtenTable, writtenKey;
        InsertSpelling insertSpelling;
        QList<const JournalistListTable*> dependents; // deleted with the record
    };

    ContactStore(Db& db, Spelling spelling)
        : m_db(db)
        , m_spelling(std::move(spelling)) {}

    Db& m_db;
    Spelling m_spelling;
};
