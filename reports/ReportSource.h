#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

class Db;

// What the report builds read: the assessments a report takes (ART A joined with CLIENTSPEC C),
// each with everything it shows from the master data, and the persons, journalists, key messages
// and mentions of all those articles, each read with one statement for the whole selection.

// Which assessments a report takes: a condition on ART A and CLIENTSPEC C and its values.
struct Selection {
    QString condition;
    QVariantList values;
    qint32 company = 0;
};

// The published articles keyed in on the day, with an assessment for the company.
Selection dailySelection(qint32 company, const QDate& keyInDate);
// The articles of either status keyed in on the day, with an assessment for the company.
Selection clippingSelection(qint32 company, const QDate& keyInDate);
// The articles of either status whose media date lies in the month, with an assessment for the
// company.
Selection monthlySelection(qint32 company, int year, int month);
// Those of the selection's articles whose keys lie below `article`.
Selection articlesBefore(Selection selection, qint32 article);

// One assessment of the selection with the values of its article, the article's media outlet
// and vocabularies, and the assessment's own focus, tone and origination. A look-up that finds
// no row leaves its text empty.
struct AssessedLine {
    qint32 article = 0;
    qint32 assessment = 0;
    QVariant mediaKey; // as stored: NULL or 0 when no media outlet was chosen
    QDate mediaDate;
    QString mediaPage;
    QString title;
    QString summary;
    QString quotes;
    QString mediaColumn;
    QString logo;
    QString picture;
    bool issueFound = false;
    QString issue;
    QString regNo;
    QString redFlag;
    QVariant originationKey;
    QString mediaName;
    QString circulation;
    QString frequency;
    QString genre;
    QString distribution;
    QString focus;
    QString focusSort;
    QString tone;
    QString origination;
    QString company;

    bool hasMedia() const { return mediaKey.toLongLong() != 0; }
};

// Whether the article's quotes are read (only the clippings show them; they are long texts).
enum class Quotes { Skip, Read };

// The assessments of the selection in article order (an article with two assessments for the
// company comes twice).
QList<AssessedLine> readAssessedLines(Db& db, const Selection& selection,
                                      Quotes quotes = Quotes::Skip);

// Per article: one "- name, title, organisation" per named person that exists, in the order of
// the persons' keys.
QHash<qint32, QStringList> personLines(Db& db, const Selection& selection);
// Per article: the codes of the named journalists that exist, in the order of their keys.
QHash<qint32, QStringList> journalistCodes(Db& db, const Selection& selection);
// Per article: one "- message (Positive)" per key message of the selection's company attached to
// the article, in the order they were attached.
QHash<qint32, QStringList> keyMessageLines(Db& db, const Selection& selection);

// A brand mentioned in an article; the keys are missing when the row is not found.
struct BrandMention {
    QVariant storedKey;
    bool found = false;
    QString brand;
    QVariant companyKey;
    bool companyFound = false;
    QString company;
};
QHash<qint32, QList<BrandMention>> brandMentions(Db& db, const Selection& selection);

// A company mentioned in an article.
struct CompanyMention {
    QVariant storedKey;
    bool found = false;
    QString company;
};
QHash<qint32, QList<CompanyMention>> companyMentions(Db& db, const Selection& selection);

// The title of the hot topic among the selection's assessments with the lowest article key,
// or nothing.
std::optional<QString> hotTopicTitle(Db& db, const Selection& selection);
