#pragma once

#include <QDate>
#include <QString>

#include <memory>

class Db;

// What a generation wrote.
struct GenerationSummary {
    int articles = 0;
    int assessments = 0;
    int keyMessages = 0;
    int companyMentions = 0;
    int brandMentions = 0;
    int journalistMentions = 0;
    int personMentions = 0;
    qint64 milliseconds = 0;
};

// The busiest dates of a generated database, for the report benchmarks.
struct ReportTargets {
    // The key-in date with the most published articles, and the company with the most report
    // lines (published articles with its assessment) on that date.
    QDate keyInDay;
    int keyInDayArticles = 0;
    qint32 dayCompany = 0;
    QString dayCompanyName;
    int dayCompanyLines = 0;
    // The media month with the most articles, and the company with the most lines in it.
    int year = 0;
    int month = 0;
    int monthArticles = 0;
    qint32 monthCompany = 0;
    QString monthCompanyName;
    int monthCompanyLines = 0;
};

// Fills a fresh database (schema only) with the master data and articles of a press-monitoring
// service: vocabularies, 12 industries with issues and brand segments, 40 client companies
// with their "File Under" headings, originations, key messages, divisions and brands, 300
// media outlets with sections, 2,000 journalists, 3,000 persons, and the articles over the
// years 2023 and 2024 with their assessments, key messages, mentions, journalists and persons.
// One article in a hundred falls on the crisis day of one client, which makes a daily report of
// about a thousand lines. Summaries and headlines are as long as real ones: one summary in fifty
// runs to thousands of characters, one headline in a hundred to 250.
// The same seed and article count give the same database.
class DatabaseGenerator {
public:
    // Raised whenever the rows a seed gives change, so cached databases are made again.
    static constexpr int version = 2;

    DatabaseGenerator(Db& db, quint64 seed);
    ~DatabaseGenerator();
    DatabaseGenerator(const DatabaseGenerator&) = delete;
    DatabaseGenerator& operator=(const DatabaseGenerator&) = delete;

    // Throws DbError when a row is refused.
    GenerationSummary generate(int articles);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Reads the busiest key-in day and media month (and their busiest companies) from a database.
ReportTargets findReportTargets(Db& db);
