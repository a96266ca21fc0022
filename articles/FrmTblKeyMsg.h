#pragma once

#include "articles/AssessmentStore.h"
#include "common/HandOver.h"
#include "db/Db.h"
#include "platform/EntrySave.h"

#include <QWidget>

class DataGrid;
class QToolButton;

// What the key-message picker lists and where it attaches the pick.
struct KeyMessagePick {
    qint32 companyKey = 0;
    KeyMessagePolarity polarity = KeyMessagePolarity::Positive;
    qint32 articleKey = 0;
};

// The key-message picker ("View Key Messages"): lists a company's key messages of one polarity;
// a double-click attaches the message to the assessment of the dialog that opened it
// (handOver.ownerKey), rebinds that dialog's list and closes. Once that dialog is closed it
// attaches nothing.
class FrmTblKeyMsg : public QWidget {
    Q_OBJECT
public:
    static inline const QString WindowName = QStringLiteral("FrmTblKeyMsg");

    FrmTblKeyMsg(const KeyMessagePick& pick, HandOver handOver, QWidget* parent = nullptr);

public slots:
    void DGKeyMsg_DblClick(int row);
    void cmdClose_Click();

private:
    void Form_Load();

    const KeyMessagePick m_pick;
    Db m_db;
    EntrySave m_save;
    AssessmentStore m_store{m_db};
    DataGrid* DGKeyMsg = nullptr;
    QToolButton* cmdClose = nullptr;
};
