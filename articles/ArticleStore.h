#pragma once

#include "articles/ArticleLists.h"
#include "db/LoadedRow.h"
#include "db/RowKey.h"
#include "db/Rows.h"
#include "db/Statement.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class Db;

// Everything the article window shows of a stored article, read before any of it is shown, so
// that a failure while reading leaves the window as it was.
struct FoundArticle {
    qint32 key = 0;
    Rows article; // the article's whole row, read once: what an Edit is checked against
    // The entries of its stored keys, by the key's column; empty for a key that is gone.
    QHash<QString, QString> entries;
    Rows issues;   // the issues of its industry
    Rows sections; // the sections of its outlet
    QMap<ArticleList, ListedRows> lists;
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
    // The article's columns as the window hands them over, with the publishing date when the
    // article is published afresh (one published before keeps its date).
    Statement saveStatement(qint32 articleKey, const QVariantMap& values,
                            const std::optional<QString>& publishDate) const;
    // The article and every row attached to it (Delete, and Cancel of a new article).
    QList<Statement> removeStatements(qint32 articleKey) const;

    // The article's row, which the rows of its lists are filed under.
    static RowKey row(qint32 articleKey);

private:
    Db& m_db;
};
