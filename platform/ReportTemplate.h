#pragma once

#include "db/Rows.h"
#include "platform/ReportProgress.h"

#include <QList>
#include <QMap>
#include <QPageLayout>
#include <QString>

class Db;

// A date and time as the reports print them: a DATETIME value and the printed-at stamp.
inline const QString ReportDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm");

// A report template: HTML with Mustache tags, opened by a declaration block that names the
// queries whose rows the template shows (see reports/templates/README.md):
//
//   <!-- report
//   query rows:
//       SELECT FOCUS, HEADLINE FROM TMP_DAILY ORDER BY FOC_SORT, ID_ART
//   group rows by FOCUS as focuses
//   page landscape
//   -->
//
// Every failure (a file that cannot be read, a wrong declaration, a Mustache syntax error, a
// query that fails) is thrown as DbError naming the file and what is wrong.
class ReportTemplate {
public:
    // Reads and checks the template file.
    static ReportTemplate load(const QString& path);

    QString path() const { return m_path; }
    QPageLayout::Orientation orientation() const { return m_orientation; }

    // Runs the queries over the connection (inside its open transaction, if any) and renders
    // the HTML with their rows and the named values.
    QString render(Db& db, const QMap<QString, QString>& values,
                   const ReportProgress& progress = {}) const;

private:
    struct Query {
        QString name;
        QString sql;
        int line = 0;
    };
    struct Group {
        QString query;
        QString column;
        QString name;
        int line = 0;
    };

    explicit ReportTemplate(const QString& path);
    void parseDeclarations(const QString& block, int firstLine);
    // Returns whether the line opens a query (indented lines below carry on its SQL).
    bool parseDeclaration(const QString& line, int lineNumber);
    void checkDeclarations() const;
    Rows run(Db& db, const Query& query) const;
    void checkNotAValue(const QMap<QString, QString>& values, const QString& name, int line) const;
    [[noreturn]] void fail(const QString& what) const;
    [[noreturn]] void fail(int line, const QString& what) const;

    QString m_path;
    QString m_body;
    QList<Query> m_queries;
    QList<Group> m_groups;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
};
