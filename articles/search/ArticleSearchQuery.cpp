#include "articles/search/ArticleSearchQuery.h"

#include "db/Statement.h"

#include <array>

namespace {

// Firebird chooses the join order from index statistics, which a database filled by the
// program never refreshes: left to itself it may read every assessment to find a day's few.
// An outer join whose inner side must match fixes the order, so the search starts from the
// filter that narrows it most. An article's own filters (dates, title) narrow it most; without
// them a company does (its assessments, by their index); else the industry (its articles).
bool startsFromAssessments(const ArticleSearchFilters& f) {
    return f.company && !f.keyInDates && !f.mediaDates && !f.titlePrefix;
}

class Conditions {
public:
    void add(const char* condition, const QVariant& value) {
        m_text += QLatin1String(condition);
        m_values << value;
    }
    template <typename T> void addIf(const std::optional<T>& value, const char* condition) {
        if (value)
            add(condition, *value);
    }
    void addRange(const char* condition, const QVariant& from, const QVariant& to) {
        m_text += QLatin1String(condition);
        m_values << from << to;
    }
    const QString& text() const { return m_text; }
    const QVariantList& values() const { return m_values; }

private:
    QString m_text;
    QVariantList m_values;
};

Conditions conditions(const ArticleSearchFilters& f, bool fromAssessments) {
    Conditions c;
    c.add(" WHERE A.ID_IND = ?", f.industry);
    // Starting from the articles, each article's assessments are found by the article's key;
    // the company index would make every article read all the company's assessments.
    c.addIf(f.company, fromAssessments ? " AND C.ID_COM = ?" : " AND C.ID_COM + 0 = ?");
    c.addIf(f.focus, " AND C.ID_FOCUS = ?");
    c.addIf(f.origination, " AND C.ID_ORIGINATION = ?");
    // The outlet is checked on the article, before its assessments are read.
    c.addIf(f.coverage, " AND EXISTS (SELECT 1 FROM MED M WHERE M.ID_MEDIA = A.ID_MEDIA"
                        " AND M.ID_MEDIA_DIS = ?)");
    c.addIf(f.tone, " AND C.ID_TONE = ?");
    c.addIf(f.media, " AND A.ID_MEDIA = ?");
    if (f.keyInDates)
        // Key-in dates are stored as "yyyy-MM-dd" texts, which sort as the dates do.
        c.addRange(" AND A.KEY_IN_DATE BETWEEN ? AND ?",
                   f.keyInDates->from.toString(SqlValue::DateFormat),
                   f.keyInDates->to.toString(SqlValue::DateFormat));
    if (f.mediaDates)
        c.addRange(" AND A.MEDIA_DATE BETWEEN ? AND ?", f.mediaDates->from, f.mediaDates->to);
    c.addIf(f.titlePrefix, " AND A.TITLE STARTING WITH ?");
    return c;
}

QString sortColumn(ArticleSort sort, bool fromAssessments) {
    switch (sort) {
    case ArticleSort::RefNo:
        // The article key; the assessments' copy of it keeps their index order.
        return fromAssessments ? QStringLiteral("C.ID_ART") : QStringLiteral("A.ID_ART");
    case ArticleSort::MediaDate:
        return QStringLiteral("A.MEDIA_DATE");
    case ArticleSort::Title:
        return QStringLiteral("A.TITLE");
    case ArticleSort::Status:
        break;
    }
    return QStringLiteral("A.STATUS");
}

} // namespace

const QStringList& articleSortTexts() {
    static const QStringList texts{QStringLiteral("Ref No."), QStringLiteral("Media Date"),
                                   QStringLiteral("Title"), QStringLiteral("Status")};
    return texts;
}

std::optional<ArticleSort> articleSortFromText(const QString& text) {
    static constexpr std::array orders{ArticleSort::RefNo, ArticleSort::MediaDate,
                                       ArticleSort::Title, ArticleSort::Status};
    const qsizetype index = articleSortTexts().indexOf(text);
    if (index < 0)
        return std::nullopt;
    return orders[index];
}

ArticleSearchQuery::ArticleSearchQuery(const ArticleSearchFilters& filters) {
    const bool fromAssessments = startsFromAssessments(filters);
    const QString from = fromAssessments
                             ? QStringLiteral(" FROM CLIENTSPEC C LEFT JOIN ART A ON A.ID_ART = "
                                              "C.ID_ART")
                             : QStringLiteral(" FROM ART A LEFT JOIN CLIENTSPEC C ON C.ID_ART = "
                                              "A.ID_ART");
    const Conditions c = conditions(filters, fromAssessments);
    const QString matched = fromAssessments ? QStringLiteral(" AND A.ID_ART IS NOT NULL")
                                            : QStringLiteral(" AND C.ID_ART IS NOT NULL");
    const QString where = c.text() + matched;
    m_count = {QStringLiteral("SELECT COUNT(*)") + from + where, c.values()};
    m_list = {QStringLiteral("SELECT C.REGNO, A.MEDIA_DATE, A.TITLE, A.STATUS, A.ID_ART") + from +
                  where + QStringLiteral(" ORDER BY ") + sortColumn(filters.sort, fromAssessments),
              c.values()};
}
