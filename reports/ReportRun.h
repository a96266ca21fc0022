#pragma once

#include "platform/ReportLines.h"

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
// day), and the lines of the work tables as the window built them, which the report is laid out
// from.
struct ReportRun {
    QString reportFile;
    QList<Formula> formulas;
    QString title;
    QString period = {};
    WorkTableLines lines = {};

    // The formula values by their names, and the period as "period".
    QMap<QString, QString> values() const;
};

// Performs a run over the window's connection, inside the transaction that holds the work
// table's lines: the report is laid out before the function returns.
using ReportRunner = std::function<void(Db& db, const ReportRun& run)>;

// Runs the report into a preview window of the frame that goes back to `opener` (the report
// window) as it closes.
ReportRunner previewRunner(WindowRegistry& windows, QWidget* opener);
