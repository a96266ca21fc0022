#pragma once

#include "db/Rows.h"

#include <QString>

class ArticleSearchQuery;
class Db;
class RowCursor;

// The reads of the article search: its lists to filter by and the rows a search finds, no
// widgets.
class ArticleSearchStore {
public:
    explicit ArticleSearchStore(Db& db)
        : m_db(db) {}

    // The lists of the filters.
    Rows industries() const;
    Rows media() const;
    Rows coverages() const;
    Rows tones() const;
    Rows companiesOf(qint32 industryKey) const;
    Rows focusesOf(qint32 companyKey) const;
    Rows originationsOf(qint32 companyKey) const;

    // The number of assessments the search finds, as text.
    QString count(const ArticleSearchQuery& query) const;
    // The rows it finds, read as they are shown.
    RowCursor rows(const ArticleSearchQuery& query) const;

private:
    Db& m_db;
};
