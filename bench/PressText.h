#pragma once

#include "bench/Random.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The fixed names of a press-monitoring service's master data and the made-up press texts of
// its articles: what a realistic database holds, without any real person or company.
namespace PressCatalogue {

struct Industry {
    QString name;
    QStringList issues;
    QStringList brandSegments;
    QStringList topics; // what articles about the industry are about
};

struct Client {
    QString name;
    QString shortName;
    int industry; // index into industries()
};

const QList<Industry>& industries();
const QList<Client>& clients();

extern const QStringList mediaTypes;
extern const QStringList mediaGenres;
extern const QStringList mediaDistributions;
extern const QStringList mediaFrequencies;
extern const QStringList sectionTypes;
extern const QStringList tones; // Positive, Neutral, Negative
extern const QStringList articleTypes;
extern const QStringList focusHeadings; // "File Under": the first four every client has
extern const QStringList originations;  // of every client
extern const QStringList cities;
extern const QStringList divisionNames;

} // namespace PressCatalogue

// Names and press texts, all drawn from one Random so a seed gives the same texts.
class PressText {
public:
    explicit PressText(Random& random)
        : m_random(random) {}

    QString personName();
    QString personTitle();
    QString organisation();
    QString mediaName(int typeIndex, int serial);
    QString brandName();
    QString keyMessage(bool positive, const QString& client, int industry);

    // The longest headline the entry form takes.
    static constexpr int LongTitle = 250;

    // A headline of 40 to 200 characters about a client of an industry; one in a hundred
    // runs to LongTitle.
    QString title(const QString& client, int industry);
    // Three to nine sentences; one in fifty is a text of 3,000 to 6,000 characters in
    // paragraphs.
    QString summary(const QString& client, int industry, const QDate& date);
    QString comment();
    QString quote(const QString& speaker);

private:
    QString longSummary(const QString& client, int industry, const QDate& date);
    QString sentence(const QString& client, int industry, const QDate& date);
    // Fills the {tags} of a template; weekday and year come from the date (summaries only).
    QString fill(QString text, const QString& client, int industry, const QDate& date);

    Random& m_random;
};
