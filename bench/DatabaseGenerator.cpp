/*
 * Fills an empty database with press-monitoring data. Reference tables, industry sectors, client
 * companies, media outlets and contacts go in first, in one transaction. Articles with their
 * assessments, key messages and mentions follow, in transactions of a fixed size. Every table is
 * written through a TableWriter whose keys count from 1 in insert order, so list index i becomes
 * key i + 1. The in-memory Sector, Company and Outlet records keep the keys that later rows point
 * to. All draws come from one Random made from the seed. findReportTargets reads back the busiest
 * day and month for the reports.
 */
#include "bench/DatabaseGenerator.h"

#include "bench/PressText.h"
#include "bench/Random.h"
#include "db/Db.h"
#include "db/DbError.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

using namespace PressCatalogue;

namespace {

// These counts also bound keys drawn later: journalist keys run from 1 to kJournalists, and person
// keys from 1 to kPersons.
constexpr int kMediaOutlets = 300;
constexpr int kJournalists = 2000;
constexpr int kPersons = 3000;
// Articles per transaction: about ten thousand rows with their attached rows.
constexpr int kArticlesPerCommit = 1000;
// One article in this many is about the crisis of one client on one day.
constexpr int kCrisisShare = 100;
// Articles are spread over the days from kFirstDay to kLastDay, both included.
const QDate kFirstDay(2023, 1, 1);
const QDate kLastDay(2024, 12, 31);

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QVariant noText() {
    // A null QVariant of string type, so the driver binds NULL for a text column.
    return QVariant(QMetaType(QMetaType::QString));
}

QString yesNo(bool yes) {
    return yes ? QStringLiteral("Yes") : QStringLiteral("No");
}

// One table's insert, prepared once per transaction and run for every row; keys count up
// from 1.
class TableWriter {
public:
    // Example: table "TONE" with columns ID_TONE and DESCRIP gives "INSERT INTO
    // TONE(ID_TONE,DESCRIP) VALUES(?,?)". The key column must come first, since add binds the key
    // before the values.
    TableWriter(const QSqlDatabase& database, const QString& table, const QStringList& columns)
        : m_query(database)
        , m_table(table) {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        m_sql = QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                    .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        prepare();
    }

    // The driver ties a prepared statement to the transaction it was prepared in.
    void prepare() {
        if (!m_query.prepare(m_sql))
            throw DbError(m_table + QStringLiteral(": ") + m_query.lastError().text());
    }

    // Inserts a row under the next key (the first column); returns the key.
    qint32 add(const QVariantList& values) {
        // values must hold one value for each column after the key.
        const qint32 key = m_nextKey++;
        m_query.addBindValue(key);
        for (const QVariant& value : values)
            m_query.addBindValue(value);
        if (!m_query.exec())
            throw DbError(m_table + QStringLiteral(": ") + m_query.lastError().text());
        return key;
    }

private:
    QSqlQuery m_query;
    QString m_table;
    QString m_sql;
    // The counter belongs to the writer, so each table has to be filled through a single writer to
    // keep its keys distinct.
    qint32 m_nextKey = 1;
};

// Keeps the keys of one client's rows, so articles can point at its focus headings, originations,
// key messages and brands without reading them back.
struct Company {
    qint32 id = 0;
    int industry = 0;
    QString name;
    QString shortName;
    QList<qint32> focus;
    // Picks an index into focus.
    WeightedPick focusPick;
    QList<qint32> originations;
    QList<qint32> positiveMessages;
    QList<qint32> negativeMessages;
    QList<qint32> brands;
    // The reference-number counter runs per company and key-in month.
    int counterMonth = 0;
    // The last reference number handed out in counterMonth; see regNo.
    int counter = 0;
};

struct Outlet {
    qint32 id = 0;
    QList<qint32> sections;
    QList<qint32> journalists;
};

// The keys grouped for one industry; its index in sectorList is the industry's index, which is its
// key minus 1.
struct Sector {
    QList<qint32> issues;
    QList<qint32> segments;
    QList<int> companies; // indexes into companyList
    QList<qint32> brands;
};

// How much a focus heading is used: the generic ones most.
double focusWeight(const QString& heading) {
    if (heading == QLatin1String("Corporate"))
        return 30;
    if (heading == QLatin1String("Industry"))
        return 15;
    if (heading == QLatin1String("Brands"))
        return 12;
    if (heading == QLatin1String("Competitor"))
        return 10;
    // Any heading not named above gets weight 5.
    return 5;
}

} // namespace

struct DatabaseGenerator::Impl {
    // random is declared before text, so it is built first and can be handed to text.
    Impl(Db& database, quint64 seed)
        : db(database)
        , random(seed)
        , text(random) {}

    void vocabularies();
    void sectors();
    void companies();
    void media();
    void contacts();
    void articles(int count, GenerationSummary& summary);
    void article(const QDate& day, Company& lead, GenerationSummary& summary);
    void assessment(qint32 article, Company& company, const QDate& keyIn, const QDate& mediaDate,
                    GenerationSummary& summary);
    void mentions(qint32 article, const Sector& sector, const Outlet& outlet,
                  GenerationSummary& summary);
    QString regNo(Company& company, const QDate& keyIn, const QDate& mediaDate);
    QList<int> articlesPerDay(int count);
    QDate crisisDay();

    // Returned by value; the statement is prepared in whatever transaction is open.
    TableWriter writer(const QString& table, const QStringList& columns) {
        return TableWriter(db.database(), table, columns);
    }
    // Keys follow the list: the entry at index i gets the key i + 1.
    void vocabulary(const QString& table, const QString& keyColumn, const QString& nameColumn,
                    const QStringList& names) {
        // Example: names at list indexes 0, 1 and 2 get keys 1, 2 and 3, which is why industry + 1
        // serves as ID_IND elsewhere.
        TableWriter rows = writer(table, {keyColumn, nameColumn});
        for (const QString& name : names)
            rows.add({name});
    }
    QString phone() {
        // Three digits from 500 to 899 and four from 1000 to 9999 follow the fixed prefix.
        return QStringLiteral("(021) %1 %2")
            .arg(random.between(500, 899))
            .arg(random.between(1000, 9999));
    }
    QString address() {
        static const QStringList streets{"Sudirman",   "Thamrin",    "Gatot Subroto", "Rasuna Said",
                                         "Diponegoro", "Gajah Mada", "Ahmad Yani",    "Pemuda"};
        return QStringLiteral("Jl. %1 No. %2")
            .arg(random.pick(streets))
            .arg(random.between(1, 250));
    }
    QString zip() { return QString::number(random.between(10110, 99999)); }

    Db& db;
    Random random;
    PressText text;
    QList<Sector> sectorList;
    QList<Company> companyList;
    WeightedPick companyPick;
    QList<Outlet> outlets;
    WeightedPick outletPick;
    WeightedPick personPick;
    // Weights by index; the picked index plus 1 is the key in the matching vocabulary table.
    const WeightedPick articleTypePick{{60, 12, 4, 6, 8, 2, 4, 2, 2}};
    const WeightedPick tonePick{{35, 45, 20}};
    // How many rows an article or assessment gets: 0, 1, 2, ...
    const WeightedPick extraAssessments{{60, 30, 10}};
    const WeightedPick keyMessageCount{{40, 30, 20, 10}};
    const WeightedPick journalistCount{{35, 50, 15}};
    const WeightedPick personCount{{35, 35, 20, 10}};
    // Made in articles() once its first transaction has begun, and kept here so article,
    // assessment and mentions can reach them.
    std::unique_ptr<TableWriter> art, clientSpec, clientKeyMsg, menClient, menBrand, jourMen,
        perMen;
};

void DatabaseGenerator::Impl::vocabularies() {
    // Runs first: later tables refer to these keys as list index plus 1.
    vocabulary("MEDTP", "ID_MEDIA_TP", "TP_NAME", mediaTypes);
    vocabulary("MEDGEN", "ID_MEDIA_GEN", "GEN_NAME", mediaGenres);
    vocabulary("MEDDIS", "ID_MEDIA_DIS", "DIS_NAME", mediaDistributions);
    vocabulary("MEDFRE", "ID_MEDIA_FRE", "FRE_NAME", mediaFrequencies);
    vocabulary("MEDSECTP", "ID_MEDIA_SEC_TP", "SEC_TP_NAME", sectionTypes);
    vocabulary("TONE", "ID_TONE", "DESCRIP", tones);
    vocabulary("ARTTP", "ID_ART_TP", "TP_NAME", articleTypes);
    QStringList names;
    for (const Industry& industry : industries())
        names << industry.name;
    // Industry names go in in industries() order, matching the index that each Client and Sector
    // uses.
    vocabulary("IND", "ID_IND", "IND_NAME", names);
}

void DatabaseGenerator::Impl::sectors() {
    TableWriter issues = writer("ISS", {"ID_ISSUE", "ID_IND", "ISSUE_NAME"});
    TableWriter segments = writer("BRASEG", {"ID_BRA_SEG", "ID_IND", "SEG_NAME"});
    static const QStringList commonIssues{"Tax policy",           "Labour dispute",
                                          "Foreign investment",   "Corporate governance",
                                          "Environmental impact", "Mergers and acquisitions",
                                          "Price regulation"};
    // Sector i is appended at index i, so sectorList[industry] lines up with industry key industry
    // + 1.
    for (int i = 0; i < industries().size(); ++i) {
        const Industry& industry = industries()[i];
        Sector sector;
        QStringList names = industry.issues;
        // Each industry gets its own issues plus three distinct common ones.
        for (int common : random.distinct(int(commonIssues.size()), 3))
            names << commonIssues[common];
        for (const QString& name : names)
            sector.issues << issues.add({i + 1, name});
        for (const QString& name : industry.brandSegments)
            sector.segments << segments.add({i + 1, name});
        sectorList << sector;
    }
}

void DatabaseGenerator::Impl::companies() {
    TableWriter com =
        writer("COM", {"ID_COM", "ID_IND", "COM_NAME", "COM_ADD", "COM_CITY", "COM_ZIP",
                       "COM_PHONE", "COM_FAX", "COM_WEBSITE", "COM_MAIL", "COM_NOTE", "START_DATE",
                       "END_DATE", "COM_SHORTNAME", "COM_STS"});
    TableWriter foc = writer("FOC", {"ID_FOCUS", "ID_COM", "FOC_NAME", "FOC_SORT"});
    TableWriter ori = writer("ORI", {"ID_ORIGINATION", "ID_COM", "DESCRIP"});
    TableWriter keyMsg = writer("KEYMSG", {"ID_KEYMSG", "ID_COM", "POSNEG", "DESCRIP"});
    TableWriter division =
        writer("COMDIV", {"ID_COM_DIV", "ID_COM", "DIV_NAME", "DIV_CONT", "DIV_ADD", "DIV_CITY",
                          "DIV_ZIP", "DIV_PHONE", "DIV_FAX", "DIV_MAIL", "DIV_WEB"});
    TableWriter brand =
        writer("COMBRA", {"ID_COM_BRA", "ID_COM", "ID_IND", "ID_BRA_SEG", "BRA_NAME"});
    for (const Client& client : clients()) {
        Company company;
        company.industry = client.industry;
        company.name = client.name;
        company.shortName = client.shortName;
        const QString domain = client.shortName.toLower() + QStringLiteral(".co.id");
        const QString city = random.pick(cities);
        company.id =
            com.add({client.industry + 1, client.name, address(), city, zip(), phone(), phone(),
                     QStringLiteral("www.") + domain, QStringLiteral("info@") + domain, QString(),
                     dateText(QDate(random.between(2015, 2022), random.between(1, 12), 1)),
                     QString(), client.shortName, QStringLiteral("ACTIVE")});
        // Every client files under the first four headings, and under a few more of its own.
        QList<int> headings{0, 1, 2, 3};
        // Extras are drawn from the headings after the first four: between 1 and 6 distinct
        // indexes, each shifted by 4.
        for (int extra : random.distinct(int(focusHeadings.size()) - 4, random.between(1, 6)))
            headings << extra + 4;
        QVector<double> weights;
        for (int i = 0; i < headings.size(); ++i) {
            const QString& heading = focusHeadings[headings[i]];
            // FOC_SORT is the heading's position as text, "1" for the first.
            company.focus << foc.add({company.id, heading, QString::number(i + 1)});
            weights << focusWeight(heading);
        }
        company.focusPick = WeightedPick(weights);
        for (int i : random.distinct(int(originations.size()), random.between(4, 7)))
            company.originations << ori.add({company.id, originations[i]});
        // At least 4 positive and 3 negative key messages, so neither list is empty when
        // assessment picks from it.
        for (int i = random.between(4, 8); i > 0; --i)
            company.positiveMessages
                << keyMsg.add({company.id, QStringLiteral("Positive"),
                               text.keyMessage(true, client.name, client.industry)});
        for (int i = random.between(3, 6); i > 0; --i)
            company.negativeMessages
                << keyMsg.add({company.id, QStringLiteral("Negative"),
                               text.keyMessage(false, client.name, client.industry)});
        for (int i : random.distinct(int(divisionNames.size()), random.between(1, 4)))
            division.add({company.id, divisionNames[i], text.personName(), address(), city, zip(),
                          phone(), phone(),
                          divisionNames[i].section(QLatin1Char(' '), 0, 0).toLower() +
                              QStringLiteral("@") + domain,
                          QStringLiteral("www.") + domain});
        // Brands go into both the company and its sector, because mentions pick brands by sector.
        Sector& sector = sectorList[client.industry];
        for (int i = random.between(2, 6); i > 0; --i) {
            company.brands << brand.add(
                {company.id, client.industry + 1, random.pick(sector.segments), text.brandName()});
            sector.brands << company.brands.last();
        }
        // The company's index in companyList, taken before it is appended.
        sector.companies << int(companyList.size());
        companyList << company;
    }
    // A few big clients bring most of the articles; which ones is up to the seed.
    const QList<int> order = random.distinct(int(companyList.size()), int(companyList.size()));
    QVector<double> weights(companyList.size());
    for (int rank = 0; rank < order.size(); ++rank)
        weights[order[rank]] = 1.0 / std::pow(rank + 1, 0.8);
    companyPick = WeightedPick(weights);
}

void DatabaseGenerator::Impl::media() {
    TableWriter med =
        writer("MED", {"ID_MEDIA", "ID_MEDIA_TP", "ID_MEDIA_GEN", "ID_MEDIA_DIS", "ID_MEDIA_FRE",
                       "MEDIA_NAME", "CIRCULATION", "READERSHIP", "ADDRESS", "PHONE", "FAX",
                       "WEBSITE", "MAIL", "NOTE", "CITY", "ZIPCODE"});
    TableWriter section =
        writer("MEDSEC", {"ID_MEDIA_SEC", "ID_MEDIA", "ID_MEDIA_SEC_TP", "SEC_NAME"});
    TableWriter division =
        writer("MEDDIV", {"ID_MEDIA_DIV", "ID_MEDIA", "DIV_NAME", "DIV_CONT", "DIV_ADD", "DIV_CITY",
                          "DIV_ZIP", "DIV_PHONE", "DIV_FAX", "DIV_MAIL", "DIV_WEB"});
    const WeightedPick typePick({40, 25, 15, 5, 10, 5});
    // Frequencies that suit each media type, in media-type order.
    const QList<QList<int>> frequencies{{0}, {4}, {1, 2, 3}, {1, 2}, {0}, {0}};
    for (int i = 1; i <= kMediaOutlets; ++i) {
        const int type = typePick.pick(random);
        const QString name = text.mediaName(type, i);
        const QString slug = name.toLower().remove(QLatin1Char(' '));
        // From 5,000 to 600,000 in steps of 1,000; readership is 2 to 5 times that.
        const int circulation = random.between(5, 600) * 1000;
        // Six outlets in ten are placed in Jakarta.
        const QString city = random.chance(0.6) ? QStringLiteral("Jakarta") : random.pick(cities);
        Outlet outlet;
        outlet.id =
            med.add({type + 1, random.between(1, int(mediaGenres.size())),
                     random.between(1, int(mediaDistributions.size())),
                     random.pick(frequencies[type]) + 1, name, QLocale::c().toString(circulation),
                     QLocale::c().toString(circulation * random.between(2, 5)), address(), phone(),
                     phone(), QStringLiteral("www.") + slug + ".com",
                     QStringLiteral("redaksi@") + slug + ".com", QString(), city, zip()});
        // At least 3 distinct section types per outlet, so articles and journalists always find a
        // section to pick.
        for (int s : random.distinct(int(sectionTypes.size()), random.between(3, 8)))
            outlet.sections << section.add({outlet.id, s + 1, sectionTypes[s]});
        division.add({outlet.id, QStringLiteral("Editorial"), text.personName(), address(), city,
                      zip(), phone(), phone(), QStringLiteral("redaksi@") + slug + ".com",
                      QStringLiteral("www.") + slug + ".com"});
        outlets << outlet;
    }
    // Indexes into outlets, drawn again for journalists and for articles.
    outletPick = WeightedPick::zipf(kMediaOutlets, 0.9);
}

void DatabaseGenerator::Impl::contacts() {
    TableWriter jour =
        writer("JOUR", {"ID_JOUR", "JOUR_NAME", "JOUR_CODE", "JOUR_ADD", "JOUR_CITY", "JOUR_ZIP",
                        "JOUR_BIRTHDAY", "JOUR_PHONE", "JOUR_HP", "JOUR_MAIL", "JOUR_NOTE"});
    TableWriter medJour =
        writer("MEDJOUR", {"ID_MEDIA_JOUR", "ID_JOUR", "ID_MEDIA_SEC", "ID_MEDIA"});
    QHash<QString, int> codesUsed;
    for (int i = 0; i < kJournalists; ++i) {
        const QString name = text.personName();
        QString code;
        // The initials of each word: two words starting with B and S give "BS". The second such
        // journalist gets "BS2", the third "BS3".
        for (const QString& word : name.split(QLatin1Char(' ')))
            code += word.at(0);
        const int used = codesUsed[code]++;
        if (used > 0)
            code += QString::number(used + 1);
        const qint32 id =
            jour.add({name, code, address(), random.pick(cities), zip(),
                      dateText(QDate(random.between(1960, 1998), random.between(1, 12),
                                     random.between(1, 28))),
                      phone(), QStringLiteral("08%1").arg(random.between(110000000, 999999999)),
                      name.toLower().replace(QLatin1Char(' '), QLatin1Char('.')) + "@mail.co.id",
                      QString()});
        // Each journalist works for one outlet and one of its sections; outlets never drawn keep
        // an empty journalists list.
        Outlet& outlet = outlets[outletPick.pick(random)];
        medJour.add({id, random.pick(outlet.sections), outlet.id});
        outlet.journalists << id;
    }
    TableWriter per = writer("PER", {"ID_PER", "PER_NAME", "PER_TITLE", "PER_ORG", "PER_ADD",
                                     "PER_CITY", "PER_ZIP", "PER_PHONE", "PER_HP", "PER_MAIL"});
    for (int i = 0; i < kPersons; ++i)
        per.add({text.personName(), text.personTitle(), text.organisation(), address(),
                 random.pick(cities), zip(), phone(),
                 QStringLiteral("08%1").arg(random.between(110000000, 999999999)), QString()});
    // The pick counts from 0, hence the + 1 where it becomes a PER key.
    personPick = WeightedPick::zipf(kPersons, 0.7);
}

// Weekdays bring most articles, weekends few; some days are busy (a crisis, a results season).
QList<int> DatabaseGenerator::Impl::articlesPerDay(int count) {
    QVector<double> weights;
    for (QDate day = kFirstDay; day <= kLastDay; day = day.addDays(1)) {
        const int weekday = day.dayOfWeek();
        // Qt numbers Saturday 6 and Sunday 7.
        double weight = weekday == 7 ? 0.2 : weekday == 6 ? 0.35 : 1.0;
        // Each day's weight is scaled by 0.7 plus up to 0.6 times a random fraction.
        weight *= 0.7 + 0.6 * random.unit();
        if (random.chance(0.01))
            weight *= 2.5;
        weights << weight;
    }
    double total = 0;
    for (double weight : weights)
        total += weight;
    QList<int> perDay;
    double cumulative = 0;
    qint64 given = 0;
    for (double weight : weights) {
        cumulative += weight;
        // Rounding the running total, not each day, keeps the sum exactly count. Weights 1, 1, 1
        // and count 10 round to 3, 7 and 10, giving 3, 4 and 3.
        const qint64 upTo = qRound64(count * cumulative / total);
        perDay << int(upTo - given);
        given = upTo;
    }
    return perDay;
}

// A working day well inside the two years, away from the recent days still being edited.
QDate DatabaseGenerator::Impl::crisisDay() {
    // Drawn at least 60 days inside each end. A Saturday moves on to Monday, and so does a Sunday.
    QDate day = kFirstDay.addDays(random.between(60, int(kFirstDay.daysTo(kLastDay)) - 60));
    while (day.dayOfWeek() > 5)
        day = day.addDays(1);
    return day;
}

QString DatabaseGenerator::Impl::regNo(Company& company, const QDate& keyIn,
                                       const QDate& mediaDate) {
    // Only the month is compared: the counter restarts whenever this company's key-in month
    // differs from its previous call.
    if (company.counterMonth != keyIn.month()) {
        company.counterMonth = keyIn.month();
        company.counter = 0;
    }
    // Wraps from 9999 to 0. Example: short name "AB", key-in in March, media year ending in 24 and
    // seventh number give "AB03240007".
    company.counter = (company.counter + 1) % 10000;
    return company.shortName + QStringLiteral("%1%2%3")
                                   .arg(keyIn.month(), 2, 10, QLatin1Char('0'))
                                   .arg(mediaDate.year() % 100, 2, 10, QLatin1Char('0'))
                                   .arg(company.counter, 4, 10, QLatin1Char('0'));
}

void DatabaseGenerator::Impl::assessment(qint32 article, Company& company, const QDate& keyIn,
                                         const QDate& mediaDate, GenerationSummary& summary) {
    const int tone = tonePick.pick(random); // 0 Positive, 1 Neutral, 2 Negative
    // Red flags go on 30% of negative assessments and 3% of the others.
    const bool redFlag = random.chance(tone == 2 ? 0.3 : 0.03);
    const bool hotTopic = company.name == QLatin1String("Delmara") && random.chance(0.05);
    // tone + 1 is the TONE key; the focus and origination keys come from this company's own rows.
    const qint32 assessmentKey =
        clientSpec->add({article, company.id, company.focus[company.focusPick.pick(random)],
                         random.pick(company.originations), yesNo(redFlag), tone + 1,
                         regNo(company, keyIn, mediaDate), hotTopic ? 1 : 0});
    ++summary.assessments;
    const int messages = keyMessageCount.pick(random);
    for (int i = 0; i < messages; ++i) {
        // A positive tone takes positive messages, a negative tone negative ones, and a neutral
        // tone either with even odds.
        const bool positive = tone == 0 || (tone == 1 && random.chance(0.5));
        clientKeyMsg->add(
            {assessmentKey, article,
             random.pick(positive ? company.positiveMessages : company.negativeMessages)});
        ++summary.keyMessages;
    }
}

void DatabaseGenerator::Impl::mentions(qint32 article, const Sector& sector, const Outlet& outlet,
                                       GenerationSummary& summary) {
    // Zero to two company mentions. Eight in ten come from the article's sector, the rest from any
    // company, which may be the lead itself.
    for (int i = random.below(3); i > 0; --i) {
        const Company& mentioned =
            companyList[random.chance(0.8) ? random.pick(sector.companies)
                                           : random.below(int(companyList.size()))];
        menClient->add({article, mentioned.id, QStringLiteral("Yes"), yesNo(random.chance(0.3))});
        ++summary.companyMentions;
    }
    for (int i = random.below(3); i > 0; --i) {
        menBrand->add({article, random.pick(sector.brands), QStringLiteral("Yes"),
                       yesNo(random.chance(0.2))});
        ++summary.brandMentions;
    }
    const QList<qint32>& writers = outlet.journalists;
    // Journalists come from the outlet's staff; an outlet with none falls back to any key from 1
    // to kJournalists.
    for (int i = journalistCount.pick(random); i > 0; --i) {
        jourMen->add(
            {article, writers.isEmpty() ? random.between(1, kJournalists) : random.pick(writers)});
        ++summary.journalistMentions;
    }
    for (int i = personCount.pick(random); i > 0; --i) {
        perMen->add({article, personPick.pick(random) + 1});
        ++summary.personMentions;
    }
}

void DatabaseGenerator::Impl::article(const QDate& day, Company& lead, GenerationSummary& summary) {
    const Sector& sector = sectorList[lead.industry];
    const Outlet& outlet = outlets[outletPick.pick(random)];
    // Ten of the twenty entries are 0, seven are 1, two are 2 and one is 3, so the media date is
    // at most three days before key-in.
    static const int mediaDelay[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3};
    const QDate mediaDate = day.addDays(-mediaDelay[random.below(20)]);
    // Recent articles are more often still being edited.
    const bool published = random.chance(day.daysTo(kLastDay) < 10 ? 0.6 : 0.96);
    const bool quoted = random.chance(0.5);
    // ID_ISSUE is 0 for about one article in twenty. Published articles get a publish date and
    // STATUS "2", the others a null date and "1"; findReportTargets counts only STATUS "2".
    const qint32 id = art->add(
        {lead.industry + 1, outlet.id, random.pick(outlet.sections),
         random.chance(0.05) ? 0 : random.pick(sector.issues), articleTypePick.pick(random) + 1,
         dateText(day), mediaDate, published ? QVariant(dateText(day)) : noText(),
         QString::number(random.between(1, 40)), text.title(lead.name, lead.industry),
         text.summary(lead.name, lead.industry, mediaDate),
         QStringLiteral("%1 mmk").arg(random.between(20, 900)),
         random.chance(0.4) ? QVariant(text.comment()) : noText(),
         quoted ? QVariant(text.quote(text.personName())) : noText(), yesNo(random.chance(0.3)),
         yesNo(random.chance(0.45)), QString::fromLatin1(published ? "2" : "1"),
         QString::number(random.between(1, 7))});
    ++summary.articles;
    // Assessments are for clients of the article's industry, the lead client first.
    QList<int> others;
    // The other clients of the same sector, compared by address so the lead itself is left out.
    for (int index : sector.companies)
        if (&companyList[index] != &lead)
            others << index;
    // Capped by how many others there are, so distinct never asks for more indexes than exist.
    const int extra = qMin(extraAssessments.pick(random), int(others.size()));
    assessment(id, lead, day, mediaDate, summary);
    for (int pick : random.distinct(int(others.size()), extra))
        assessment(id, companyList[others[pick]], day, mediaDate, summary);
    mentions(id, sector, outlet, summary);
}

void DatabaseGenerator::Impl::articles(int count, GenerationSummary& summary) {
    // Held by pointer, so a committed transaction can be replaced by a new one.
    auto transaction = std::make_unique<Transaction>(db);
    art = std::make_unique<TableWriter>(writer(
        "ART", {"ID_ART", "ID_IND", "ID_MEDIA", "ID_MEDIA_SEC", "ID_ISSUE", "ID_ART_TP",
                "KEY_IN_DATE", "MEDIA_DATE", "PUBLISH_DATE", "MEDIA_PAGE", "TITLE", "SUMMARY",
                "SIZES", "COMMENT", "QUOTES", "LOGO", "PICTURE", "STATUS", "MEDIA_COLUMN"}));
    clientSpec = std::make_unique<TableWriter>(
        writer("CLIENTSPEC", {"ID_CLIENTSPEC", "ID_ART", "ID_COM", "ID_FOCUS", "ID_ORIGINATION",
                              "RED_FLAG", "ID_TONE", "REGNO", "IS_HOT_TOPIC"}));
    clientKeyMsg = std::make_unique<TableWriter>(
        writer("CLIENTKEYMSG", {"ID_CLIENTKEYMSG", "ID_CLIENTSPEC", "ID_ART", "ID_KEYMSG"}));
    menClient = std::make_unique<TableWriter>(
        writer("MENCLIENT", {"ID_MENCLIENT", "ID_ART", "ID_COM", "MENTIONED", "QUOTED"}));
    menBrand = std::make_unique<TableWriter>(
        writer("MENBRAND", {"ID_MENBRAND", "ID_ART", "ID_COM_BRA", "MENTIONED", "QUOTED"}));
    jourMen =
        std::make_unique<TableWriter>(writer("JOURMEN", {"ID_JOUR_MEN", "ID_ART", "ID_JOUR"}));
    perMen = std::make_unique<TableWriter>(writer("PERMEN", {"ID_PER_MEN", "ID_ART", "ID_PER"}));

    // Every writer that must be prepared again after a commit has to be listed here.
    const QList<TableWriter*> writers{art.get(),       clientSpec.get(), clientKeyMsg.get(),
                                      menClient.get(), menBrand.get(),   jourMen.get(),
                                      perMen.get()};
    // One client has a crisis on one day: the press writes about it all day long.
    const int crisisArticles = count / kCrisisShare;
    const QDate crisis = crisisDay();
    // The crisis client is drawn with the same weights as other leads, so a big client is
    // likelier.
    Company& crisisClient = companyList[companyPick.pick(random)];
    const QList<int> perDay = articlesPerDay(count - crisisArticles);
    int inTransaction = 0;
    const auto add = [&](const QDate& day, Company& lead) {
        article(day, lead, summary);
        // After the commit, the new transaction is opened before the writers prepare again.
        if (++inTransaction == kArticlesPerCommit) {
            transaction->commit();
            transaction = std::make_unique<Transaction>(db);
            for (TableWriter* writer : writers)
                writer->prepare();
            inTransaction = 0;
        }
    };
    QDate day = kFirstDay;
    for (int articlesOfDay : perDay) {
        for (int i = 0; i < articlesOfDay; ++i)
            add(day, companyList[companyPick.pick(random)]);
        // The crisis articles follow that day's ordinary ones.
        if (day == crisis)
            for (int i = 0; i < crisisArticles; ++i)
                add(day, crisisClient);
        day = day.addDays(1);
    }
    // Commits the last, partial batch; when count is a multiple of kArticlesPerCommit this
    // transaction holds no rows.
    transaction->commit();
}

DatabaseGenerator::DatabaseGenerator(Db& db, quint64 seed)
    : m_impl(std::make_unique<Impl>(db, seed)) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
DatabaseGenerator::~DatabaseGenerator() = default;

GenerationSummary DatabaseGenerator::generate(int articles) {
    QElapsedTimer timer;
    timer.start();
    GenerationSummary summary;
    {
        // The order matters. Sectors need the industries. Companies fill each sector's companies
        // and brands. Contacts need the outlets made by media. Articles need all of it.
        Transaction transaction(m_impl->db);
        m_impl->vocabularies();
        m_impl->sectors();
        m_impl->companies();
        m_impl->media();
        m_impl->contacts();
        transaction.commit();
    }
    m_impl->articles(articles, summary);
    // The time covers both phases, reference data and articles.
    summary.milliseconds = timer.elapsed();
    return summary;
}

namespace {

// The company with the most report lines among the assessments of the given articles.
void busiestCompany(Db& db, const QString& articleCondition, const QVariantList& values,
                    qint32& company, QString& name, int& lines) {
    // Ties go to the lower company key, and FIRST 1 keeps one row. MAX of the name only satisfies
    // GROUP BY, since each key has one name.
    const Rows rows = db.query(
        QStringLiteral("SELECT FIRST 1 C.ID_COM, MAX(CO.COM_NAME) AS COM_NAME, COUNT(*) AS LINES "
                       "FROM ART A JOIN CLIENTSPEC C ON C.ID_ART = A.ID_ART "
                       "JOIN COM CO ON CO.ID_COM = C.ID_COM WHERE ") +
            articleCondition + QStringLiteral(" GROUP BY C.ID_COM ORDER BY 3 DESC, 1"),
        values);
    // When nothing matches, the outputs keep the values they had.
    if (rows.isEmpty())
        return;
    company = rows.value(0, "ID_COM").toInt();
    name = rows.text(0, "COM_NAME");
    lines = rows.value(0, "LINES").toInt();
}

} // namespace

ReportTargets findReportTargets(Db& db) {
    ReportTargets targets;
    // The key-in day with the most published articles, with ties going to the first day in sort
    // order; the date is read back as yyyy-MM-dd text.
    const Rows day =
        db.query(QStringLiteral("SELECT FIRST 1 KEY_IN_DATE, COUNT(*) AS ARTICLES FROM ART "
                                "WHERE STATUS = '2' GROUP BY KEY_IN_DATE ORDER BY 2 DESC, 1"));
    if (!day.isEmpty()) {
        targets.keyInDay =
            QDate::fromString(day.text(0, "KEY_IN_DATE"), QStringLiteral("yyyy-MM-dd"));
        targets.keyInDayArticles = day.value(0, "ARTICLES").toInt();
        // The day is bound as the same text it was read as.
        busiestCompany(db, QStringLiteral("A.STATUS = '2' AND A.KEY_IN_DATE = ?"),
                       {day.text(0, "KEY_IN_DATE")}, targets.dayCompany, targets.dayCompanyName,
                       targets.dayCompanyLines);
    }
    // The month with the most articles by media date; ties go to the earliest year, then the
    // earliest month.
    const Rows month = db.query(QStringLiteral(
        "SELECT FIRST 1 EXTRACT(YEAR FROM MEDIA_DATE) AS Y, EXTRACT(MONTH FROM MEDIA_DATE) AS M, "
        "COUNT(*) AS ARTICLES FROM ART WHERE MEDIA_DATE IS NOT NULL "
        "GROUP BY 1, 2 ORDER BY 3 DESC, 1, 2"));
    if (!month.isEmpty()) {
        targets.year = month.value(0, "Y").toInt();
        targets.month = month.value(0, "M").toInt();
        targets.monthArticles = month.value(0, "ARTICLES").toInt();
        const QDate first(targets.year, targets.month, 1);
        // The month's last day is one month on and one day back, so February of a leap year ends
        // on the 29th.
        busiestCompany(db, QStringLiteral("A.MEDIA_DATE BETWEEN ? AND ?"),
                       {first, first.addMonths(1).addDays(-1)}, targets.monthCompany,
                       targets.monthCompanyName, targets.monthCompanyLines);
    }
    return targets;
}
