/*
 * Runs the reads of the article search on the connection it is given. Each filter list comes from
 * one ordered query: companies are bound to an industry key, and focuses and originations to a
 * company key. count and rows run the two statements an ArticleSearchQuery built, binding its
 * values to its ? placeholders in order.
 */
#include "articles/search/ArticleSearchStore.h"

#include "articles/search/ArticleSearchQuery.h"
#include "db/Db.h"

// Industries come in key order. Every other list comes in name or description order.
Rows ArticleSearchStore::industries() const {
    return m_db.query(QStringLiteral("SELECT IND_NAME,ID_IND FROM IND ORDER BY ID_IND"));
}

Rows ArticleSearchStore::media() const {
    return m_db.query(QStringLiteral("SELECT ID_MEDIA,MEDIA_NAME FROM MED ORDER BY MEDIA_NAME"));
}

Rows ArticleSearchStore::coverages() const {
    return m_db.query(QStringLiteral("SELECT ID_MEDIA_DIS,DIS_NAME FROM MEDDIS ORDER BY DIS_NAME"));
}

Rows ArticleSearchStore::tones() const {
    return m_db.query(QStringLiteral("SELECT ID_TONE,DESCRIP FROM TONE ORDER BY DESCRIP"));
}

Rows ArticleSearchStore::companiesOf(qint32 industryKey) const {
    return m_db.query(
        QStringLiteral("SELECT COM_NAME,ID_COM FROM COM WHERE ID_IND=? ORDER BY COM_NAME"),
        {industryKey});
}

Rows ArticleSearchStore::focusesOf(qint32 companyKey) const {
    return m_db.query(
        QStringLiteral("SELECT ID_FOCUS,FOC_NAME FROM FOC WHERE ID_COM=? ORDER BY FOC_NAME"),
        {companyKey});
}

Rows ArticleSearchStore::originationsOf(qint32 companyKey) const {
    return m_db.query(QStringLiteral("SELECT ID_ORIGINATION,DESCRIP FROM ORI WHERE ID_COM=? "
                                     "ORDER BY DESCRIP"),
                      {companyKey});
}

// The count query is read at once and handed back as text, which the window shows as it is.
QString ArticleSearchStore::count(const ArticleSearchQuery& query) const {
    return m_db.query(query.count().sql, query.count().values).text(0, 0);
}

// The list is not read here. The cursor is returned open, and its reader takes the rows from it.
RowCursor ArticleSearchStore::rows(const ArticleSearchQuery& query) const {
    return m_db.cursor(query.list().sql, query.list().values);
}
