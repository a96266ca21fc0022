#pragma once

#include "db/Rows.h"
#include "platform/ReportLines.h"
#include "platform/ReportProgress.h"

#include <QList>
#include <QMap>
#include <QPageLayout>
#include <QString>

class Db;

// A date and time as the reports print them: a DATETIME value and the printed-at stamp.
inline const QString ReportDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm");

// A report template: HTML with Mustache tags, opened by a declaration block that names the
// queries whose rows the template shows, or the work table whose lines it shows, and how they are
// ordered (see reports/templates/README.md):
//
//   <!-- report
//   query persons:
//       SELECT PER_NAME, PER_ORG FROM PER ORDER BY PER_NAME
//   lines lines: TMP_DAILY by FOC_SORT as number, FOCUS, ID_ART
//   mark lines where RED_FLAG is Yes as FLAGGED
//   group lines by FOCUS as focuses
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
    // the HTML with their rows and the named values. The lines of a work table are those given,
    // else those the connection's transaction holds.
    QString render(Db& db, const QMap<QString, QString>& values,
                   const ReportProgress& progress = {}, const WorkTableLines& lines = {}) const;

private:
    // A query, or the lines of a work table (no SQL) in their order.
    struct Query {
        QString name;
        QString sql;
        QString table;
        QList<LineOrderKey> order;
        int line = 0;
    };
    // A section the template opens and the sections around it.
    struct Section {
        QString name;
        QStringList within;
    };
    // Rows of a query whose column holds the value are marked with the flag.
    struct Mark {
        QString query;
        QString column;
        QString value;
        QString flag;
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
    void parseLines(const QString& name, const QString& table, const QString& order,
                    int lineNumber);
    void checkDeclarations() const;
    Rows rowsOf(Db& db, const Query& query, const WorkTableLines& lines) const;
    Rows run(Db& db, const QString& sql, const Query& query) const;
    // Fails naming `what` (a group, a mark, the order) unless the rows have the column.
    void requireColumn(const Rows& rows, const Query& query, const QString& column,
                       const QString& what, int line) const;
    // The sections the body opens ({{#NAME}} and {{^NAME}}), in order.
    static QList<Section> sectionsOf(const QString& body);
    // Whether the template opens a section of that name (else it shows no more than its count).
    bool shows(const QString& name) const;
    // Whether it shows the query's rows: in the group given, or at the top (none given).
    bool showsRows(const QString& query, const QString& group) const;
    void checkNotAValue(const QMap<QString, QString>& values, const QString& name, int line) const;
    [[noreturn]] void fail(const QString& what) const;
    [[noreturn]] void fail(int line, const QString& what) const;

    QString m_path;
    QString m_body;
    QList<Query> m_queries;
    QList<Group> m_groups;
    QList<Mark> m_marks;
    QList<Section> m_sections;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
};
