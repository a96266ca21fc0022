#include "reports/ReportRun.h"

#include "platform/ReportControl.h"

QMap<QString, QString> ReportRun::values() const {
    QMap<QString, QString> values;
    for (const Formula& formula : formulas)
        values.insert(formula.name, formula.value);
    if (!period.isEmpty())
        values.insert(QStringLiteral("period"), period);
    return values;
}

ReportRunner previewRunner(WindowRegistry& windows, QWidget* opener) {
    return [&windows, opener](Db& db, const ReportRun& run) {
        ReportControl(db, windows, opener).run(run.reportFile, run.values(), run.title, run.lines);
    };
}
