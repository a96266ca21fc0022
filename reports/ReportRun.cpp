#include "reports/ReportRun.h"

#include "platform/ReportControl.h"

QMap<QString, QString> ReportRun::formulaValues() const {
    QMap<QString, QString> values;
    for (const Formula& formula : formulas)
        values.insert(formula.name, formula.value);
    return values;
}

ReportRunner previewRunner(WindowRegistry& windows) {
    return [&windows](Db& db, const ReportRun& run) {
        ReportControl(db, windows).run(run.reportFile, run.formulaValues(), run.title, run.lines);
    };
}
