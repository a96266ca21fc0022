#pragma once

#include "db/Rows.h"
#include "db/Statement.h"
#include "lookups/VocabularyDescription.h"

class Db;

// The reads and writes of one vocabulary's table: rows and statements, no widgets. The window
// binds its boxes and hands the store what the user typed.
class VocabularyStore {
public:
    VocabularyStore(Db& db, const VocabularyDescription& description)
        : m_db(db)
        , m_description(description) {}

    // Every entry, key first, then the name, in key order (the search list).
    Rows entries() const;

    Statement insertStatement(qint32 key, const QString& name) const;
    Statement updateStatement(qint32 key, const QString& name) const;
    Statement deleteStatement(qint32 key) const;

private:
    Db& m_db;
    const VocabularyDescription& m_description;
};
