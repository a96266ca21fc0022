#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The four sort orders of the article search, by the text of its sort box.
enum class ArticleSort { RefNo, MediaDate, Title, Status };

// "Ref No.", "Media Date", "Title", "Status".
const QStringList& articleSortTexts();
// The order whose text this is exactly (letter case included), if any.
std::optional<ArticleSort> articleSortFromText(const QString& text);

// What the ticked filters of the article search hold; a filter left unset is not ticked.
struct ArticleSearchFilters {
    // Both ends included.
    struct Range {
        QDate from;
        QDate to;
    };

    qint32 industry = 0;
    std::optional<qint32> company;
    std::optional<qint32> focus;
    std::optional<qint32> origination;
    std::optional<qint32> coverage; // the outlet's distribution
    std::optional<qint32> tone;
    std::optional<qint32> media;
    std::optional<Range> keyInDates;
    std::optional<Range> mediaDates;
    std::optional<QString> titlePrefix; // as typed: letter case counts
    ArticleSort sort = ArticleSort::RefNo;
};

// A query with ? placeholders and the values bound to them.
struct SearchStatement {
    QString sql;
    QVariantList values;
};

// The two statements of an article search: the number of assessments found and the list, one
// row per assessment of a matching article (C.REGNO, A.MEDIA_DATE, A.TITLE, A.STATUS, A.ID_ART).
class ArticleSearchQuery {
public:
    explicit ArticleSearchQuery(const ArticleSearchFilters& filters);

    const SearchStatement& count() const { return m_count; }
    const SearchStatement& list() const { return m_list; }

private:
    SearchStatement m_count;
    SearchStatement m_list;
};
