#pragma once

#include "common/HandOver.h"
#include "companies/MasterListDescription.h"
#include "companies/MasterListStore.h"
#include "db/Db.h"
#include "platform/ActionGuard.h"

#include <QWidget>

#include <functional>
#include <optional>

class DataGrid;
class PickList;
class QGroupBox;
class RecordToolbar;
class WindowRegistry;

// The company or industry whose rows a master list shows, as the window loaded them: Add files
// new rows under it, whatever has been typed into the pick lists since.
struct ShownParent {
    qint32 key = 0;
    QString entry;    // the pick-list entry, "name - key"
    QString polarity; // key messages: "Positive" or "Negative"
};

// The list window of one master list: pick a company (or industry) to list its rows; add, change
// or delete a row through the entry dialog.
class MasterListWindow : public QWidget {
    Q_OBJECT
public:
    MasterListWindow(const MasterListDescription& description, WindowRegistry& windows,
                     QWidget* parent = nullptr);

    // Makes the window of the master list whose window has that name (for the frame's menu).
    static std::function<QWidget*(WindowRegistry&)> factory(const QString& windowName);

public slots:
    void tlbr_ButtonClick(int index);
    void CmbParent_Click();
    void CmbPosNeg_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void showFirstGrid();
    void listParent();
    // Lists the rows of the company (or industry) in the pick list, which becomes the one shown.
    void viewdata();
    // Lists the rows of the one shown again.
    void rebind();
    void DisableRowButtons();
    void EnableRowButtons();
    void openDialog(EntryMode mode);
    // The list window the dialog works on: this one, or one opened afresh once this one has
    // closed.
    static MasterListWindow* reach(WindowRegistry& windows,
                                   const MasterListDescription& description);
    // Lists the rows of the one shown again after a dialog's save; a window that shows none
    // (opened afresh) shows the dialog's company (or industry) as if it had been picked.
    void relist(const ShownParent& dialogParent);
    void deleteRow();

    const MasterListDescription& m_description;
    WindowRegistry& m_windows;
    Db m_db;
    MasterListStore m_store{m_db, m_description};
    ActionGuard m_guard{m_db};
    std::optional<ShownParent> m_shown;
    bool m_placedOnActivate = false;

    RecordToolbar* tlbr = nullptr;
    QGroupBox* Frame1 = nullptr;
    PickList* m_parentList = nullptr;
    PickList* CmbPosNeg = nullptr;
    DataGrid* m_grid = nullptr;
};
