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

    // The name as the window's box gives it back: a stored NULL left untouched stays NULL.
    Statement insertStatement(qint32 key, const QVariant& name) const;
    Statement updateStatement(qint32 key, const QVariant& name) const;
    Statement deleteStatement(qint32 key) const;

private:
    Db& m_db;
    const VocabularyDescription& m_description;
};
