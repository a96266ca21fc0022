#pragma once

#include "articles/ArticleStore.h"
#include "db/Rows.h"

class Db;

// The journalists (JOUR) and persons (PER) an article names, in JOURMEN and PERMEN.
enum class ContactKind { Journalist, Person };

// The reads and writes of the journalist and person pickers: rows, no widgets.
class ContactMentionStore {
public:
    ContactMentionStore(Db& db, ContactKind kind)
        : m_db(db)
        , m_kind(kind)
        , m_articles(db) {}

    // Every journalist or person, by name.
    Rows all() const;
    // Those whose column begins with the prefix (bound: a quote is a character like any other),
    // ordered by that column.
    Rows startingWith(const QString& column, const QString& prefix) const;
    // Names the journalist or person in an article (ArticleStore::attachRow).
    qint32 attach(qint32 articleKey, const QVariant& contactKey) const;

private:
    Db& m_db;
    ContactKind m_kind;
    ArticleStore m_articles;
};
