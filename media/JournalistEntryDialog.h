#pragma once

#include "common/HandOver.h"
#include "db/Db.h"
#include "media/ContactStore.h"
#include "platform/EntrySave.h"

#include <QVariant>
#include <QWidget>

#include <memory>

class QLineEdit;
class QToolButton;
class TextFieldSet;
class WindowRegistry;
struct JournalistList;

// The entry dialog of a journalist's working history (FrmSubJourHis) or selected work
// (FrmSubJourSel): adds a row for the journalist it was opened for, or changes the row it was
// opened with, then refreshes the journalist window's list and closes.
class JournalistEntryDialog : public QWidget {
    Q_OBJECT
public:
    JournalistEntryDialog(const JournalistList& kind, HandOver handOver, QWidget* parent = nullptr);
    ~JournalistEntryDialog() override;

    // Shows the list's dialog for the journalist window (`opener`): a new one takes the
    // hand-over; an open one comes to the front keeping the journalist, mode and row it took
    // when it opened.
    static JournalistEntryDialog* open(WindowRegistry& windows, QWidget* opener,
                                       const JournalistList& kind, const HandOver& handOver);

    const HandOver& handOver() const { return m_save.handOver(); }

private:
    void buildControls();
    void Form_Load();
    void CmdSave_Click();
    void CmdCancel_Click();

    const JournalistList& m_kind;
    Db m_db;
    ContactStore m_store = ContactStore::journalists(m_db);
    EntrySave m_save;
    std::unique_ptr<TextFieldSet> m_fields;
    QVariant m_journalistOfRow; // the row's ID_JOUR, written back as it was

    QLineEdit* TxtJourId = nullptr;
    QToolButton* CmdSave = nullptr;
    QToolButton* CmdCancel = nullptr;
};
