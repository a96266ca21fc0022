#pragma once

#include "db/PickedRow.h"
#include "db/Rows.h"
#include "db/Statement.h"

#include <QString>
#include <QVariant>

class Db;

// The journalists (JOUR) and persons (PER) an article names, in JOURMEN and PERMEN.
enum class ContactKind { Journalist, Person };

// The reads and writes of the journalist and person pickers: rows, no widgets.
class ContactMentionStore {
public:
    ContactMentionStore(Db& db, ContactKind kind)
        : m_db(db)
        , m_kind(kind) {}

    // Every journalist or person, by name.
    Rows all() const;
    // Those whose column begins with the prefix (bound: a quote is a character like any other),
    // ordered by that column.
    Rows startingWith(const QString& column, const QString& prefix) const;
    // The table that names them in articles, and a new row of it under a key.
    QString table() const;
    // The journalist or person picked, as the row written must find it.
    PickedRow picked(const QVariant& contactKey) const;
    Statement insertStatement(qint32 key, qint32 articleKey, const QVariant& contactKey) const;

private:
    Db& m_db;
    ContactKind m_kind;
};
