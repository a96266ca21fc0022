/*
 * Reads the data the report builds take for one selection, each kind with one statement whose
 * condition the selection supplies. A Selection carries a condition over ART A and CLIENTSPEC C
 * with its positional values, so every statement puts the condition's placeholders before its own;
 * articlesBefore narrows one. readAssessedLines fetches the assessment lines with their looked-up
 * names and sorts them in memory. The mention readers join the selection's distinct articles to
 * each list and group the rows per article key, in the order the statement returns them.
 */
#include "reports/ReportSource.h"

#include "db/BlobText.h"
#include "db/Db.h"

#include <algorithm>
#include <tuple>

namespace {

// The assessed articles, read from the articles: Firebird never starts an outer join from its
// inner side, and the selection's condition on C keeps only the assessed articles.
const QString AssessedArticles =
    QStringLiteral("ART A LEFT JOIN CLIENTSPEC C ON C.ID_ART = A.ID_ART");

// The selection's articles, each once, as a derived table S: the mention lists join it, so
// every list is read through its index on ID_ART.
QString selectedArticles(const Selection& selection) {
    // DISTINCT keeps an article with two assessments for the company from being joined twice,
    // which would double each of its persons, journalists, messages and mentions; the condition
    // holds the derived table's only placeholders, so the selection's values bind first.
    return QStringLiteral("(SELECT DISTINCT A.ID_ART FROM ") + AssessedArticles +
           QStringLiteral(" WHERE ") + selection.condition + QStringLiteral(") S");
}

// Runs a per-article list (first column ID_ART) and hands each row to `add`.
template <typename Add>
void forEachArticleRow(Db& db, const QString& sql, const QVariantList& values, Add&& add) {
    // All rows are read before any is handed on; each call gets the whole result and the row's
    // index, so `add` can read the columns its statement selected, and rows reach it in the
    // statement's ORDER BY.
    const Rows rows = db.query(sql, values);
    for (int row = 0; row < rows.size(); ++row)
        add(rows.value(row, "ID_ART").toInt(), rows, row);
}

// True when the column is not NULL: the readers pass the looked-up table's own key (FOUND_ISSUE,
// FOUND_BRAND, FOUND_COMPANY), which a LEFT JOIN leaves NULL when no row matches, while the
// referencing key keeps its stored value.
bool isFound(const Rows& rows, int row, const char* column) {
    return !rows.value(row, column).isNull();
}

} // namespace

// The selections find the day's or the month's articles through the index on the date, and
// their assessments through the article's key. Firebird weighs indexes by statistics that a
// database the program fills keeps from when it was empty: "+ 0" and "|| ''" keep it from
// reading the company's assessments of every day, or nearly every article (the published ones).
Selection dailySelection(qint32 company, const QDate& keyInDate) {
    // The day is bound as text in SqlValue::DateFormat; the values follow the condition's two
    // placeholders in order.
    return {QStringLiteral("A.KEY_IN_DATE = ? AND A.STATUS || '' = '2' AND C.ID_COM + 0 = ?"),
            {keyInDate.toString(SqlValue::DateFormat), company},
            company};
}

Selection clippingSelection(qint32 company, const QDate& keyInDate) {
    return {QStringLiteral("A.KEY_IN_DATE = ? AND C.ID_COM + 0 = ?"),
            {keyInDate.toString(SqlValue::DateFormat), company},
            company};
}

// The month is the half-open range from its first day up to the first day of the next: for month
// 12, the 1st of December up to, not including, the 1st of January of the following year.
Selection monthlySelection(qint32 company, int year, int month) {
    const QDate first(year, month, 1);
    return {QStringLiteral("A.MEDIA_DATE >= ? AND A.MEDIA_DATE < ? AND C.ID_COM + 0 = ?"),
            {first, first.addMonths(1), company},
            company};
}

// The selection comes by value and its copy is returned; the new placeholder ends the condition,
// so its value is appended after the others to keep the positional binding.
Selection articlesBefore(Selection selection, qint32 article) {
    selection.condition += QStringLiteral(" AND A.ID_ART < ?");
    selection.values << article;
    return selection;
}

// The lines come unsorted and are put in order by their keys here: Firebird would sort the
// whole wide rows (titles, summaries, all the names), which costs more than reading them.
QList<AssessedLine> readAssessedLines(Db& db, const Selection& selection, Quotes quotes) {
    // Without quotes the QUOTES column is left out of the statement and line.quotes stays empty.
    const bool withQuotes = quotes == Quotes::Read;
    const Rows rows = db.query(
        QStringLiteral(
            "SELECT A.ID_ART, C.ID_CLIENTSPEC, A.ID_MEDIA, A.MEDIA_DATE, A.MEDIA_PAGE, A.TITLE, ") +
            BlobText::selected(QStringLiteral("A.SUMMARY"), QStringLiteral("SUMMARY")) +
            QStringLiteral(", ") +
            (withQuotes ? BlobText::selected(QStringLiteral("A.QUOTES"), QStringLiteral("QUOTES")) +
                              QStringLiteral(", ")
                        : QString()) +
            QStringLiteral(
                "A.MEDIA_COLUMN, A.LOGO, A.PICTURE, "
                "C.REGNO, C.RED_FLAG, C.ID_ORIGINATION, "
                "M.MEDIA_NAME, M.CIRCULATION, FR.FRE_NAME, G.GEN_NAME, D.DIS_NAME, "
                "F.FOC_NAME, F.FOC_SORT, T.DESCRIP AS TONE_NAME, O.DESCRIP AS ORIGINATION_NAME, "
                "I.ID_ISSUE AS FOUND_ISSUE, I.ISSUE_NAME, CO.COM_NAME FROM ") +
            AssessedArticles +
            QStringLiteral(" LEFT JOIN MED M ON M.ID_MEDIA = A.ID_MEDIA "
                           "LEFT JOIN MEDFRE FR ON FR.ID_MEDIA_FRE = M.ID_MEDIA_FRE "
                           "LEFT JOIN MEDGEN G ON G.ID_MEDIA_GEN = M.ID_MEDIA_GEN "
                           "LEFT JOIN MEDDIS D ON D.ID_MEDIA_DIS = M.ID_MEDIA_DIS "
                           "LEFT JOIN FOC F ON F.ID_FOCUS = C.ID_FOCUS "
                           "LEFT JOIN TONE T ON T.ID_TONE = C.ID_TONE "
                           "LEFT JOIN ORI O ON O.ID_ORIGINATION = C.ID_ORIGINATION "
                           "LEFT JOIN ISS I ON I.ID_ISSUE = A.ID_ISSUE "
                           "LEFT JOIN COM CO ON CO.ID_COM = C.ID_COM WHERE ") +
            selection.condition,
        selection.values);
    QList<AssessedLine> lines;
    lines.reserve(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        AssessedLine line;
        line.article = rows.value(row, "ID_ART").toInt();
        line.assessment = rows.value(row, "ID_CLIENTSPEC").toInt();
        // Kept as the stored variant so hasMedia reads NULL and 0 alike: a null QVariant gives 0
        // from toLongLong.
        line.mediaKey = rows.value(row, "ID_MEDIA");
        line.mediaDate = rows.value(row, "MEDIA_DATE").toDate();
        line.mediaPage = rows.text(row, "MEDIA_PAGE");
        line.title = rows.text(row, "TITLE");
        line.summary = BlobText::text(rows, row, QStringLiteral("SUMMARY"));
        if (withQuotes)
            line.quotes = BlobText::text(rows, row, QStringLiteral("QUOTES"));
        line.mediaColumn = rows.text(row, "MEDIA_COLUMN");
        line.logo = rows.text(row, "LOGO");
        line.picture = rows.text(row, "PICTURE");
        // Taken from the issue table's key, so an issue row with an empty name is still told apart
        // from an article whose issue key finds no row.
        line.issueFound = isFound(rows, row, "FOUND_ISSUE");
        line.issue = rows.text(row, "ISSUE_NAME");
        line.regNo = rows.text(row, "REGNO");
        line.redFlag = rows.text(row, "RED_FLAG");
        line.originationKey = rows.value(row, "ID_ORIGINATION");
        line.mediaName = rows.text(row, "MEDIA_NAME");
        line.circulation = rows.text(row, "CIRCULATION");
        line.frequency = rows.text(row, "FRE_NAME");
        line.genre = rows.text(row, "GEN_NAME");
        line.distribution = rows.text(row, "DIS_NAME");
        line.focus = rows.text(row, "FOC_NAME");
        line.focusSort = rows.text(row, "FOC_SORT");
        line.tone = rows.text(row, "TONE_NAME");
        line.origination = rows.text(row, "ORIGINATION_NAME");
        line.company = rows.text(row, "COM_NAME");
        lines << line;
    }
    // Sorted by article and then assessment key, so an article's assessments sit together, lowest
    // key first: (5, 12), (7, 3), (7, 9).
    std::sort(lines.begin(), lines.end(), [](const AssessedLine& a, const AssessedLine& b) {
        return std::tie(a.article, a.assessment) < std::tie(b.article, b.assessment);
    });
    return lines;
}

QHash<qint32, QStringList> personLines(Db& db, const Selection& selection) {
    QHash<qint32, QStringList> persons;
    forEachArticleRow(db,
                      QStringLiteral("SELECT PM.ID_ART, P.PER_NAME, P.PER_TITLE, P.PER_ORG FROM ") +
                          selectedArticles(selection) +
                          QStringLiteral(" JOIN PERMEN PM ON PM.ID_ART = S.ID_ART "
                                         "JOIN PER P ON P.ID_PER = PM.ID_PER "
                                         "ORDER BY PM.ID_ART, PM.ID_PER, PM.ID_PER_MEN"),
                      selection.values, [&](qint32 article, const Rows& rows, int row) {
                          // operator[] creates the article's list on its first row, so an article
                          // with no named person has no entry at all; a person named twice in one
                          // article yields two lines, since PERMEN rows stay apart by ID_PER_MEN.
                          persons[article] << QStringLiteral("- %1, %2, %3")
                                                  .arg(rows.text(row, "PER_NAME").trimmed(),
                                                       rows.text(row, "PER_TITLE").trimmed(),
                                                       rows.text(row, "PER_ORG").trimmed());
                      });
    return persons;
}

QHash<qint32, QStringList> journalistCodes(Db& db, const Selection& selection) {
    QHash<qint32, QStringList> codes;
    forEachArticleRow(db,
                      QStringLiteral("SELECT JM.ID_ART, J.JOUR_CODE FROM ") +
                          selectedArticles(selection) +
                          QStringLiteral(" JOIN JOURMEN JM ON JM.ID_ART = S.ID_ART "
                                         "JOIN JOUR J ON J.ID_JOUR = JM.ID_JOUR "
                                         "ORDER BY JM.ID_ART, JM.ID_JOUR, JM.ID_JOUR_MEN"),
                      selection.values, [&](qint32 article, const Rows& rows, int row) {
                          // Each code is trimmed; an article without a journalist whose row exists
                          // gets no entry.
                          codes[article] << rows.text(row, "JOUR_CODE").trimmed();
                      });
    return codes;
}

QHash<qint32, QStringList> keyMessageLines(Db& db, const Selection& selection) {
    QHash<qint32, QStringList> messages;
    // The company's placeholder comes after the derived table's, so its value is appended behind
    // the selection's values; key messages of other companies on the same article are filtered
    // out.
    forEachArticleRow(
        db,
        QStringLiteral("SELECT K.ID_ART, KM.DESCRIP, KM.POSNEG FROM ") +
            selectedArticles(selection) +
            QStringLiteral(" JOIN CLIENTKEYMSG K ON K.ID_ART = S.ID_ART "
                           "JOIN KEYMSG KM ON KM.ID_KEYMSG = K.ID_KEYMSG "
                           "WHERE KM.ID_COM = ? ORDER BY K.ID_ART, K.ID_CLIENTKEYMSG"),
        selection.values + QVariantList{selection.company},
        [&](qint32 article, const Rows& rows, int row) {
            messages[article] << QStringLiteral("- %1 (%2)")
                                     .arg(rows.text(row, "DESCRIP").trimmed(),
                                          rows.text(row, "POSNEG").trimmed());
        });
    return messages;
}

QHash<qint32, QList<BrandMention>> brandMentions(Db& db, const Selection& selection) {
    QHash<qint32, QList<BrandMention>> mentions;
    // LEFT JOINs keep a mention whose brand row is missing: found is then false, and as its
    // company is joined through the brand's ID_COM, companyFound is false too; a brand pointing to
    // a missing company has found true and companyFound false.
    forEachArticleRow(
        db,
        QStringLiteral("SELECT MB.ID_ART, MB.ID_COM_BRA, B.ID_COM_BRA AS FOUND_BRAND, B.BRA_NAME, "
                       "B.ID_COM AS BRAND_COMPANY, BC.ID_COM AS FOUND_COMPANY, BC.COM_NAME FROM ") +
            selectedArticles(selection) +
            QStringLiteral(" JOIN MENBRAND MB ON MB.ID_ART = S.ID_ART "
                           "LEFT JOIN COMBRA B ON B.ID_COM_BRA = MB.ID_COM_BRA "
                           "LEFT JOIN COM BC ON BC.ID_COM = B.ID_COM "
                           "ORDER BY MB.ID_ART, MB.ID_MENBRAND"),
        selection.values, [&](qint32 article, const Rows& rows, int row) {
            // The values follow BrandMention's member order: stored key, found, brand name,
            // brand's company key, company found, company name.
            mentions[article] << BrandMention{
                rows.value(row, "ID_COM_BRA"),       isFound(rows, row, "FOUND_BRAND"),
                rows.text(row, "BRA_NAME"),          rows.value(row, "BRAND_COMPANY"),
                isFound(rows, row, "FOUND_COMPANY"), rows.text(row, "COM_NAME")};
        });
    return mentions;
}

QHash<qint32, QList<CompanyMention>> companyMentions(Db& db, const Selection& selection) {
    QHash<qint32, QList<CompanyMention>> mentions;
    forEachArticleRow(db,
                      QStringLiteral("SELECT MC.ID_ART, MC.ID_COM, CO.ID_COM AS FOUND_COMPANY, "
                                     "CO.COM_NAME FROM ") +
                          selectedArticles(selection) +
                          QStringLiteral(" JOIN MENCLIENT MC ON MC.ID_ART = S.ID_ART "
                                         "LEFT JOIN COM CO ON CO.ID_COM = MC.ID_COM "
                                         "ORDER BY MC.ID_ART, MC.ID_MENCLIENT"),
                      selection.values, [&](qint32 article, const Rows& rows, int row) {
                          // A mention whose company row is gone keeps its stored ID_COM with found
                          // false.
                          mentions[article] << CompanyMention{rows.value(row, "ID_COM"),
                                                              isFound(rows, row, "FOUND_COMPANY"),
                                                              rows.text(row, "COM_NAME")};
                      });
    return mentions;
}

std::optional<QString> hotTopicTitle(Db& db, const Selection& selection) {
    // FIRST 1 with ORDER BY A.ID_ART takes the hot topic with the lowest article key; the
    // selection's values bind alone, as its condition holds the only placeholders.
    const Rows rows = db.query(QStringLiteral("SELECT FIRST 1 A.TITLE FROM ") + AssessedArticles +
                                   QStringLiteral(" WHERE ") + selection.condition +
                                   QStringLiteral(" AND C.IS_HOT_TOPIC = 1 ORDER BY A.ID_ART"),
                               selection.values);
    // No hot-topic assessment in the selection gives nothing rather than an empty title.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.text(0, "TITLE");
}
