/*
 * Gives a run's formula values by name and makes the preview runner, which builds each report
 * document at once and hands back a step that shows it later.
 */
#include "reports/ReportRun.h"

#include "platform/ReportControl.h"
#include "platform/ReportDocument.h"

#include <memory>

QMap<QString, QString> ReportRun::values() const {
    QMap<QString, QString> values;
    for (const Formula& formula : formulas)
        values.insert(formula.name, formula.value);
    if (!period.isEmpty())
        values.insert(QStringLiteral("period"), period);
    return values;
}

ReportRunner previewRunner(WindowRegistry& windows, QWidget* opener) {
    // The registry is captured by reference, so it must outlive the runner and every show it
    // returns.
    return [&windows, opener](Db& db, const ReportRun& run) -> ReportShow {
        ReportControl control(db, windows, opener);
        // Held where a copy of the function can still hand it on.
        auto document = std::make_shared<std::unique_ptr<ReportDocument>>(
            control.build(run.reportFile, run.values(), run.title, run.progress, run.lines));
        return [control, document]() mutable { control.show(std::move(*document)); };
    };
}
