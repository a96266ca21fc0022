#pragma once

#include "reports/ReportWindow.h"

class DatePicker;
class QRadioButton;

// The article clippings ("Article Clippings."): every assessment of a company on the articles
// keyed in on one day, shown through the template of the chosen option.
class frmArticleClippings : public ReportWindow {
    Q_OBJECT
public:
    explicit frmArticleClippings(WindowRegistry& windows, QWidget* parent = nullptr);

protected:
    bool checkInput() override;
    BuildReader reader() override;
    QString workTable() const override { return QStringLiteral("TMP_CLIPPING"); }
    QString emptyReportTitle() const override { return QStringLiteral("Empty Report"); }
    QList<ReportRun> reportRuns() override;

private:
    void buildControls();
    void Form_Load();

    DatePicker* dtDaily = nullptr;
    QRadioButton* rbuttonTemplate1 = nullptr;
    QRadioButton* rbuttonTemplate2 = nullptr;
    QRadioButton* rbuttonTemplate3 = nullptr;
};
