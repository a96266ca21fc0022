#pragma once

#include "reports/ReportWindow.h"

class DatePicker;
class QRadioButton;

// The daily report ("Daily Report."): the published articles a company's assessments name,
// keyed in on one day, shown through the template of the chosen option.
class frmDailyReport : public ReportWindow {
    Q_OBJECT
public:
    explicit frmDailyReport(WindowRegistry& windows, QWidget* parent = nullptr);

protected:
    bool checkInput() override;
    BuildReader reader() override;
    QString workTable() const override { return QStringLiteral("TMP_DAILY"); }
    QString emptyReportTitle() const override { return QStringLiteral("None Report"); }
    QList<ReportRun> reportRuns() override;

private:
    void buildControls();
    void Form_Load();
    void cmdUpload_Click();
    // vDate='09 September 2004'
    Formula dateFormula() const;

    DatePicker* dtDaily = nullptr;
    QRadioButton* rbuttonDefault = nullptr;
    QRadioButton* rbuttonQelt = nullptr;
    QRadioButton* rbuttonCorvane = nullptr;
};
