/*
 * Builds the article window's reads of ART and its pick tables, and the statements that write ART
 * and the rows filed under it. The pick lists are single queries. found gathers one article's row,
 * its resolved entries, its dependent pick lists and all five child lists inside one transaction,
 * and throws if the row is missing. The add, save and remove methods only build Statement values;
 * running them is left to the caller.
 */
#include "articles/ArticleStore.h"

#include "articles/StoredEntry.h"
#include "db/Db.h"
#include "db/DbError.h"
#include "db/StatementBuilder.h"
#include "db/TableKeys.h"

Rows ArticleStore::industries() const {
    return m_db.query(QStringLiteral("SELECT ID_IND,IND_NAME FROM IND ORDER BY IND_NAME"));
}

// Only the issues of the given industry are returned; a key with no issues gives an empty Rows.
Rows ArticleStore::issuesOf(qint32 industryKey) const {
    return m_db.query(QStringLiteral("SELECT ID_ISSUE,ISSUE_NAME FROM ISS "
                                     "WHERE ID_IND = ? ORDER BY ISSUE_NAME"),
                      {industryKey});
}

Rows ArticleStore::articleTypes() const {
    return m_db.query(QStringLiteral("SELECT ID_ART_TP,TP_NAME FROM ARTTP ORDER BY ID_ART_TP"));
}

Rows ArticleStore::media() const {
    return m_db.query(QStringLiteral("SELECT ID_MEDIA,MEDIA_NAME FROM MED ORDER BY MEDIA_NAME"));
}

// Only the sections of the given outlet are returned, ordered by name.
Rows ArticleStore::sectionsOf(qint32 mediaKey) const {
    return m_db.query(QStringLiteral("SELECT ID_MEDIA_SEC,SEC_NAME FROM MEDSEC "
                                     "WHERE ID_MEDIA = ? ORDER BY SEC_NAME"),
                      {mediaKey});
}

// Reads everything inside one transaction that is committed only after the last read. If a read
// throws, commit is never reached.
FoundArticle ArticleStore::found(qint32 articleKey) const {
    FoundArticle found;
    found.key = articleKey;
    // The row first, whole: everything after it is read for the row as it was then, all of it as
    // the database stood at one moment.
    Transaction snapshot(m_db);
    // An empty result means no ART row has this key.
    found.article = m_db.readRow(row(articleKey));
    if (found.article.isEmpty())
        throw DbError(QStringLiteral("The article was not found; it may have been deleted."));
    // Reads a column of the article's single row (row 0).
    const auto stored = [&](const char* column) { return found.article.value(0, column); };
    // Pairs each key column of ART with the query that turns the stored key into its entry.
    // found.entries is filled under the same column name.
    const std::pair<const char*, const char*> entryQueries[] = {
        {"ID_IND", "SELECT ID_IND, IND_NAME FROM IND Where ID_IND = ?"},
        {"ID_ISSUE", "SELECT ID_ISSUE, ISSUE_NAME FROM ISS Where ID_ISSUE = ?"},
        {"ID_ART_TP", "SELECT ID_ART_TP, TP_NAME FROM ARTTP Where ID_ART_TP = ?"},
        {"ID_MEDIA", "SELECT ID_MEDIA, MEDIA_NAME FROM MED Where ID_MEDIA = ?"},
        {"ID_MEDIA_SEC", "SELECT ID_MEDIA_SEC, SEC_NAME FROM MEDSEC Where ID_MEDIA_SEC = ?"}};
    for (const auto& [column, query] : entryQueries)
        found.entries.insert(QLatin1String(column),
                             storedEntry(m_db, QLatin1String(query), stored(column)));
    // A NULL key converts to 0 through QVariant::toInt, so the query then asks for industry 0.
    found.issues = issuesOf(stored("ID_IND").toInt());
    found.sections = sectionsOf(stored("ID_MEDIA").toInt());
    // Every list in All is read under the same article key, so found.lists holds all five.
    for (ArticleList list : ArticleLists::All)
        found.lists[list] = ArticleLists::of(list).rows(m_db, articleKey);
    snapshot.commit();
    return found;
}

// A missing row counts as not published. trimmed() lets a padded STATUS such as "2 " still match
// Published.
bool ArticleStore::isPublished(qint32 articleKey) const {
    const Rows stored =
        m_db.query(QStringLiteral("SELECT STATUS FROM ART WHERE ID_ART = ?"), {articleKey});
    return !stored.isEmpty() && stored.text(0, "STATUS").trimmed() == Published;
}

// Only the key column is written; every other column is left to the first Save.
Statement ArticleStore::addStatement(qint32 articleKey) const {
    return StatementBuilder::insertInto(QStringLiteral("ART"),
                                        {{QStringLiteral("ID_ART"), articleKey}},
                                        {.blankAfterTable = true, .aroundValues = Blanks::Around});
}

// Columns are set in a fixed order: keys and dates, then PUBLISH_DATE when given, then the texts.
// A nullopt leaves PUBLISH_DATE out of the SET list, so a stored date is not overwritten.
Statement ArticleStore::saveStatement(qint32 articleKey, const QVariantMap& values,
                                      const std::optional<QString>& publishDate) const {
    // The publishing date, when written, stands after the dates.
    static const QStringList keysAndDates{"ID_IND",    "ID_MEDIA",    "ID_MEDIA_SEC", "ID_ISSUE",
                                          "ID_ART_TP", "KEY_IN_DATE", "MEDIA_DATE"};
    static const QStringList texts{"TITLE", "SUMMARY", "SIZES",      "COMMENT", "QUOTES",
                                   "LOGO",  "PICTURE", "MEDIA_PAGE", "STATUS",  "MEDIA_COLUMN"};
    ColumnValues set = StatementBuilder::columnValues(keysAndDates, values);
    if (publishDate)
        set << ColumnValue{QStringLiteral("PUBLISH_DATE"), *publishDate};
    set << StatementBuilder::columnValues(texts, values);
    // The blank settings shape only the statement text. STATUS and ID_ART take a blank only before
    // their equals sign.
    return StatementBuilder::update(
        QStringLiteral("ART"), set, {{QStringLiteral("ID_ART"), articleKey}},
        {.blankAfterCommas = true,
         .aroundEquals = Blanks::Around,
         .ownBlanksAroundEquals = {{QStringLiteral("STATUS"), Blanks::Before},
                                   {QStringLiteral("ID_ART"), Blanks::Before}}});
}

// Seven deletes, each by ID_ART, in the listed order with ART first. CLIENTKEYMSG is matched by
// ID_ART too, which keyMessageInsert stores for this purpose.
QList<Statement> ArticleStore::removeStatements(qint32 articleKey) const {
    QList<Statement> statements;
    for (const char* table :
         {"ART", "PERMEN", "JOURMEN", "CLIENTSPEC", "CLIENTKEYMSG", "MENCLIENT", "MENBRAND"})
        statements << StatementBuilder::deleteRows(
            RowKey::of(QLatin1String(table), QStringLiteral("ID_ART"), articleKey));
    return statements;
}

// The key rule of ART turns the article key into the RowKey that found reads and the child lists
// are filed under.
RowKey ArticleStore::row(qint32 articleKey) {
    return tableKey(QStringLiteral("ART")).row(articleKey);
}
