#pragma once

#include "db/RowKey.h"
#include "db/Rows.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class Db;

// A stored row as a window read it to show it, so that a change is written only over that row.
// The one check of every Edit (record windows, entry dialogs, the assessment and mention dialogs,
// users, upload settings, defaults): if another desk changed or deleted the row meanwhile,
// nothing is written and the user is told.
class LoadedRow {
public:
    // Reads the whole row now and keeps it; returns it (no rows when it is gone).
    const Rows& read(Db& db, const RowKey& key);
    // Keeps a whole row the window has read already (SELECT * by the key), as it was read.
    void keep(const RowKey& key, Rows row);
    void forget();
    // The row read, when one was.
    const std::optional<RowKey>& key() const { return m_key; }
    const Rows& row() const { return m_row; }
    // Whether the row as read now holds what it held when it was kept.
    bool isAsRead(const Rows& now) const;

    // Inside the writing transaction: locks the row against other desks' writes until the
    // transaction ends, and requires it as it was read. Throws NoRowChanged when it is gone and
    // ChangedMeanwhile when another desk changed it.
    void requireUnchanged(Db& db) const;
    // Writes a change over the row in one transaction: requires it unchanged, runs `write`, and
    // keeps the row as it then is, for a window that stays on it.
    void writeOver(Db& db, const std::function<void()>& write);

private:
    std::optional<RowKey> m_key;
    Rows m_row;
};

// The rows a list shows, each with its whole row (every column of its own table) as it was when
// the list was read, so that a delete from the list acts only on a row as it was listed, however
// few of its columns the list shows.
class ListedRows {
public:
    ListedRows() = default;
    // Runs the list's query, whose first column holds the key of a row of `table`, and reads the
    // whole rows it lists in the same transaction, so both see the database at one moment: one
    // statement more for every thousand rows listed, not one a row.
    static ListedRows read(Db& db, const QString& table, const QString& sql,
                           const QVariantList& values = {});

    // The rows as the list shows them.
    const Rows& shown() const { return m_shown; }
    // The whole row with that key as it was listed (no row when the list did not hold it).
    LoadedRow loaded(qint32 key) const;

private:
    QString m_table;
    Rows m_shown;
    Rows m_whole;
};
