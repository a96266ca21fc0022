#pragma once

#include "articles/ArticleLists.h"
#include "db/RowKey.h"
#include "db/Rows.h"
#include "db/Statement.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

class Db;

// Everything the article window shows of a stored article, read before any of it is shown, so
// that a failure while reading leaves the window as it was.
struct FoundArticle {
    qint32 key = 0;
    Rows article;     // the article's row
    QString industry; // the entries of its stored keys; empty for a key that is gone
    QString issue;
    QString type;
    QString media;
    QString section;
    Rows issues; // the issues of its industry
    QMap<ArticleList, Rows> lists;
};

// What Save writes over the article's row: the keys of the entries chosen, the texts as they
// stand in the window.
struct ArticleFields {
    qint32 industry = 0;
    qint32 media = 0;
    qint32 section = 0;
    qint32 issue = 0;
    qint32 type = 0;
    QString keyInDate;
    QDate mediaDate;
    // Only when the article is published afresh: an article published before keeps its date.
    std::optional<QString> publishDate;
    // The texts as their boxes hand them back (a value left untouched as it was stored).
    QVariant title;
    QVariant summary;
    QVariant size;
    QVariant comment;
    QVariant quotes;
    QVariant logo;
    QVariant picture;
    QVariant mediaPage;
    QString status;
    QVariant mediaColumn;
};

// The reads and writes of the article tables: the article's row and the rows attached to it,
// rows and statements, no widgets. The article window and its dialogs bind their boxes and hand
// the store what the user chose.
class ArticleStore {
public:
    // The article's STATUS.
    static inline const QString Ready = QStringLiteral("1");
    static inline const QString Published = QStringLiteral("2");

    explicit ArticleStore(Db& db)
        : m_db(db) {}

    // The pick lists of the article window.
    Rows industries() const;
    Rows issuesOf(qint32 industryKey) const;
    Rows articleTypes() const;
    Rows media() const;
    Rows sectionsOf(qint32 mediaKey) const;

    // The article with its entries and its five lists; throws DbError when it is gone.
    FoundArticle found(qint32 articleKey) const;
    // Whether the stored article is published already.
    bool isPublished(qint32 articleKey) const;

    // Add inserts the bare row, so that dialogs can attach rows to it before the first Save.
    Statement addStatement(qint32 articleKey) const;
    Statement saveStatement(qint32 articleKey, const ArticleFields& fields) const;
    // The article and every row attached to it (Delete, and Cancel of a new article).
    QList<Statement> removeStatements(qint32 articleKey) const;
    // The table of a list's rows.
    static QString listTable(ArticleList list);
    // One row of a list (an assessment with its key messages), by the key of the row.
    QList<Statement> rowDeletes(ArticleList list, const QVariant& rowKey) const;

    // The article's row, which the rows of its lists are filed under.
    static RowKey row(qint32 articleKey);

private:
    Db& m_db;
};
