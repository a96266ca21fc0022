#pragma once

#include "platform/ReportLines.h"
#include "platform/ReportProgress.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class Db;
class QWidget;
class WindowRegistry;

// A named value the report template shows, e.g. vDate='09 September 2004'.
struct Formula {
    QString name;
    QString value;

    // The formula as the report control takes it: name='value'.
    QString text() const { return name + QStringLiteral("='") + value + QLatin1Char('\''); }
    bool operator==(const Formula&) const = default;
};

// One run of the report control: the template (a literal such as "\rDaily.rpt": a backslash and
// the file name), its formula values in order, the preview window's title, the period its
// headings name (the month and year of a monthly report; none when a formula value names the
// day), the lines of the work tables as the window built them, which the report is laid out
// from, and what hears how far the layout has come (it may stop the run by throwing).
struct ReportRun {
    QString reportFile;
    QList<Formula> formulas;
    QString title;
    QString period = {};
    WorkTableLines lines = {};
    ReportProgress progress = {};

    // The formula values by their names, and the period as "period".
    QMap<QString, QString> values() const;
};

// Shows a report laid out already; empty for nothing to show.
using ReportShow = std::function<void()>;
// Lays a run out over the window's connection, inside the transaction that holds the work
// table's lines, and returns how to show it: a window shows its runs once they are all laid out,
// so that a View stopped halfway shows none of them.
using ReportRunner = std::function<ReportShow(Db& db, const ReportRun& run)>;

// Lays the report out for a preview window of the frame that goes back to `opener` (the report
// window) as it closes.
ReportRunner previewRunner(WindowRegistry& windows, QWidget* opener);
