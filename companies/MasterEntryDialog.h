#pragma once

#include "common/HandOver.h"
#include "companies/MasterListDescription.h"
#include "companies/MasterListStore.h"
#include "db/Db.h"
#include "platform/EntrySave.h"

#include <QList>
#include <QWidget>

class QLineEdit;
class QToolButton;

// What the dialog's locked boxes show of the company (or industry) the row belongs to.
struct MasterOwner {
    QString entry;    // its pick-list entry, "name - key"
    QString polarity; // key messages only
};

// The entry dialog of a master list: adds a row under the company (or industry) its list window
// shows, or changes the row chosen in the list window's grid; then lists the rows again.
class MasterEntryDialog : public QWidget {
    Q_OBJECT
public:
    MasterEntryDialog(const MasterListDescription& description, HandOver handOver,
                      MasterOwner owner, QWidget* parent = nullptr);

public slots:
    void CmdSave_Click();
    void CmdCancel_Click();

private:
    void buildControls();
    void Form_Load();
    void showRow();
    QVariantList fieldTexts() const;

    const MasterListDescription& m_description;
    const MasterOwner m_owner;
    Db m_db;
    MasterListStore m_store{m_db, m_description};
    EntrySave m_save;

    QLineEdit* m_parentBox = nullptr;
    QLineEdit* m_polarityBox = nullptr;
    QList<QLineEdit*> m_fieldBoxes;
    QToolButton* CmdSave = nullptr;
    QToolButton* CmdCancel = nullptr;
};
