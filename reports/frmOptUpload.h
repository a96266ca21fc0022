#pragma once

#include "db/Db.h"
#include "platform/FormFields.h"
#include "platform/RecordController.h"
#include "reports/ReportWindowStore.h"
#include "reports/UploadSettingStore.h"

#include <QWidget>

class PickList;
class QLineEdit;
class RecordToolbar;

// The upload settings ("Upload Report Option"): per client company and report kind the FTP
// server, user, password and folder, and the local report file that Upload sends.
//
// A setting is picked through the two search lists; its fields can then be changed at once and
// Edit saves them into the row of the company and report the fields show (over that row as it
// was picked, when it is the one picked); Add starts a new setting from what the fields show.
class frmOptUpload : public QWidget {
    Q_OBJECT
public:
    explicit frmOptUpload(QWidget* parent = nullptr);

    RecordToolbar* toolbar() const { return tlbr; }

    void disable_fields();
    void enable_fields();
    void bersih_fields();

private:
    void buildControls();
    void describeFields();
    RecordHooks hooks();
    void Form_Load();
    void fillLists();
    void CmbCariCom_Click();
    void CmbCariRep_Click();

    // Tells the user and abandons the action unless the fields show a picked setting (what was
    // not done).
    void requireLoaded(const QString& nothingDone) const;
    // Edit changes the setting of the company and report the fields show: there must be one.
    void requireShownSetting();
    // The company and report the fields show; a report that is none of the two is refused.
    UploadSettingKey shownKey() const;
    // What a Save writes of the boxes, by column. A Local File Name typed that is no plain file
    // name (ReportUpload::localFileNameProblem) is refused with a message; one stored earlier and
    // left as shown is written back as it stands, as every box is (Upload refuses it).
    QVariantMap shownTexts() const;

    Db m_db;
    ReportWindowStore m_companies{m_db};
    UploadSettingStore m_settings{m_db};
    RecordController* m_record = nullptr;
    // The boxes by their columns.
    FormFields m_fields;

    RecordToolbar* tlbr = nullptr;
    PickList* CmbCariCom = nullptr;
    PickList* CmbCariRep = nullptr;
    PickList* cmbCompany = nullptr;
    PickList* CmbReport = nullptr;
    QLineEdit* TxtServerName = nullptr;
    QLineEdit* TxtUserName = nullptr;
    QLineEdit* TxtUserPassword = nullptr;
    QLineEdit* TxtRemotePath = nullptr;
    QLineEdit* TxtLocalPath = nullptr;
    QLineEdit* TxtFileName = nullptr;
};
