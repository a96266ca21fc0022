#pragma once

#include "articles/ArticleForDialogs.h"
#include "articles/AssessmentStore.h"
#include "common/HandOver.h"
#include "db/Db.h"
#include "db/Reservation.h"
#include "platform/EntrySave.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class DataGrid;
class QCheckBox;
class PickList;
class QGroupBox;
class QToolButton;
class WindowRegistry;

// The client-specific assessment dialog ("Client Specific"): how the article in hand
// (handOver.ownerKey) concerns one client company, with the company's key
// messages found in it and, for a new assessment, its reference number. In add mode the key is
// reserved when the dialog opens and the row inserted by Save; the key messages attached
// meanwhile belong to the reservation and go again when the dialog closes without that Save.
class FrmTblClientSpec : public QWidget {
    Q_OBJECT
public:
    static inline const QString WindowName = QStringLiteral("FrmTblClientSpec");

    // The owner of `handOver` is the article's entry; its recordKey the assessment to edit.
    FrmTblClientSpec(WindowRegistry& windows, HandOver handOver, ArticleForDialogs article,
                     QWidget* parent = nullptr);

public slots:
    void CmbCom_Click();
    void CmdAddKeyPos_Click();
    void CmdAddKeyNeg_Click();
    void CmdDelKeyPos_Click();
    void CmdDelKeyNeg_Click();
    void CmdClientSp_Click();
    void CmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QGroupBox* buildKeyMessageFrame(KeyMessagePolarity polarity, double left, double gridTop);
    void Form_Load();
    void fillLists();
    void Default_add();
    void Default_edit();
    void Simpan_add();
    void Simpan_edit();
    qint32 requireKey() const;
    void showHotTopicFor(const QString& companyName);
    void fillFocusAndOrigination(qint32 companyKey, HeadingOrder order);
    // Binds the list of the assessment's key messages of one polarity.
    void bindKeyMessages(KeyMessagePolarity polarity);
    void openKeyMessages(KeyMessagePolarity polarity);
    void deleteKeyMessage(KeyMessagePolarity polarity);
    // What the lists and the check box hold; a text that is no entry stops the save.
    AssessmentChoice chosen() const;
    void discardUnsavedKeyMessages();

    WindowRegistry& m_windows;
    const ArticleForDialogs m_article;
    Db m_db;
    EntrySave m_save;
    // This assessment in hand, for the key-message picker: ends with the dialog, with the
    // article's entry, and once the assessment was found gone.
    QPointer<QObject> m_entry;
    AssessmentStore m_store{m_db};
    // The assessment in hand: the one edited, or the key reserved for a new one.
    std::optional<qint32> m_key;
    // A new assessment's key and the key messages filed under it until Save.
    QPointer<Reservation> m_reservation;
    bool m_saved = false;

    PickList* CmbCom = nullptr;
    QCheckBox* chkHotTopic = nullptr;
    PickList* CmbFoc = nullptr;
    PickList* CmbOri = nullptr;
    PickList* CmbTone = nullptr;
    PickList* CmbFlag = nullptr;
    QGroupBox* FrKeyMsgPos = nullptr;
    DataGrid* DGKeyPos = nullptr;
    QToolButton* CmdAddKeyPos = nullptr;
    QToolButton* CmdDelKeyPos = nullptr;
    QGroupBox* FrKeyMsgNeg = nullptr;
    DataGrid* DGKeyNeg = nullptr;
    QToolButton* CmdAddKeyNeg = nullptr;
    QToolButton* CmdDelKeyNeg = nullptr;
    QToolButton* CmdClientSp = nullptr;
    QToolButton* CmdCancel = nullptr;
};
