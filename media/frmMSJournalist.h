#pragma once

#include "common/HandOver.h"
#include "db/Db.h"

#include <QWidget>

#include <memory>
#include <optional>

class ContactCycle;
class DataGrid;
class PickList;
class QGroupBox;
class QTabWidget;
class QToolButton;
class RecordToolbar;
class TextFieldSet;
class WindowRegistry;
struct ContactSteps;
struct JournalistList;

// The journalist window ("Master Journalist"): pick a journalist, change the personal data at
// once and save it with Edit, add and delete journalists, and keep the picked journalist's
// working histories and selected works through their entry dialogs.
class frmMSJournalist : public QWidget {
    Q_OBJECT
public:
    static inline const QString WindowName = QStringLiteral("frmMSJournalist");

    explicit frmMSJournalist(WindowRegistry& windows, QWidget* parent = nullptr);
    ~frmMSJournalist() override;

    // The journalist Edit, Delete and the two lists act on: the one picked, while it is shown.
    std::optional<qint32> currentJournalist() const;

private:
    // One of the two list pages.
    struct ListPage {
        const JournalistList* kind = nullptr;
        QWidget* page = nullptr;
        DataGrid* grid = nullptr;
    };

    void buildControls();
    QWidget* buildPersonalPage();
    ListPage buildListPage(const JournalistList& kind);
    ContactSteps steps();

    void Form_Load();
    // Reads and shows the lists of a picked journalist.
    void showLists(qint32 journalist);
    void clearLists();

    void CbCariJurnalist_Click();
    void CmdPrint_Click();
    void CmdAdd_Click(const ListPage& list);
    void CmdDelete_Click(const ListPage& list);
    void CmdRefresh_Click(const ListPage& list);
    void Grid_DblClick(const ListPage& list, int row);
    void openEntry(const ListPage& list, EntryMode mode, std::optional<qint32> row);
    // The journalist window the dialog of that list works on: this one, or one opened afresh
    // once this one has closed.
    static frmMSJournalist* reach(WindowRegistry& windows, const JournalistList& kind);
    // A dialog's rows of that journalist shown afresh, where the lists show that journalist or
    // none.
    void relist(const JournalistList& kind, qint32 journalist);

    WindowRegistry& m_windows;
    Db m_db;
    std::unique_ptr<TextFieldSet> m_fields;
    std::unique_ptr<ContactCycle> m_cycle;
    std::optional<qint32> m_listed; // the journalist whose lists are shown
    ListPage m_histories;
    ListPage m_works;

    RecordToolbar* tlbr = nullptr;
    QGroupBox* FrCari = nullptr;
    PickList* CbCariJurnalist = nullptr;
    QToolButton* CmdPrint = nullptr;
    QTabWidget* SSTab = nullptr;
};
