#pragma once

class PickList;

#include "reports/ReportWindow.h"

class QLineEdit;

// The monthly report ("Montly Report"): a company's articles of one media month, and their
// summary per heading, shown through two templates.
class frmMontlyReport : public ReportWindow {
    Q_OBJECT
public:
    explicit frmMontlyReport(WindowRegistry& windows, QWidget* parent = nullptr);

protected:
    bool checkInput() override;
    BuildReader reader() override;
    QString workTable() const override { return QStringLiteral("TMP_MONTLY"); }
    QString emptyReportTitle() const override { return QStringLiteral("Empty Report"); }
    QList<ReportRun> reportRuns() override;
    int progressBeforeBuild() const override { return 25; }

private:
    void buildControls();
    void Form_Load();
    void cmdUpload_Click();
    void cmbMonth_Click();

    PickList* cmbMonth = nullptr;
    QLineEdit* txtYear = nullptr;
};
