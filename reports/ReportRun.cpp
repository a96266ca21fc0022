#include "reports/ReportRun.h"

#include "db/DbError.h"

QMap<QString, QString> ReportRun::formulaValues() const {
    QMap<QString, QString> values;
    for (const Formula& formula : formulas)
        values.insert(formula.name, formula.value);
    return values;
}

ReportRunner previewRunner(WindowRegistry&) {
    return [](Db&, const ReportRun& run) {
        throw DbError(QStringLiteral("The report %1 cannot be shown yet.").arg(run.reportFile));
    };
}
