/*
 * Runs one master list's window: a search frame with a pick list of companies or industries, and
 * for key messages one of polarities, above a grid of their rows, and a toolbar that adds,
 * changes, deletes or closes. A pick lists rows through viewdata, which records it in m_shown;
 * rebind then reads rows for m_shown alone, so later typing in the pick lists does not change
 * where dialogs file rows. The entry dialog gets a HandOver whose refresh reaches this window, or
 * a new one if it has closed, and relists. Toolbar actions run under m_guard.
 */
#include "companies/MasterListWindow.h"

#include "companies/MasterEntryDialog.h"
#include "companies/MasterLists.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "platform/ActionGuard.h"
#include "platform/AppStyle.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/FieldLabel.h"
#include "platform/FormParts.h"
#include "platform/PickList.h"
#include "platform/RecordToolbar.h"
#include "platform/RowDelete.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>

namespace {

// The two polarity words offered in CmbPosNeg and matched against POSNEG.
const QString positive = QStringLiteral("Positive");
const QString negative = QStringLiteral("Negative");

} // namespace

MasterListWindow::MasterListWindow(const MasterListDescription& description,
                                   WindowRegistry& windows, QWidget* parent)
    : QWidget(parent)
    , m_description(description)
    , m_windows(windows) {
    setObjectName(description.windowName);
    setWindowTitle(description.caption);
    buildControls();
    Form_Load();
}

// The name is looked up now, so an unknown name fails when the factory is made rather than when
// the menu opens a window.
std::function<QWidget*(WindowRegistry&)> MasterListWindow::factory(const QString& windowName) {
    const MasterListDescription& description = masterList(windowName);
    return [&description](WindowRegistry& windows) {
        return new MasterListWindow(description, windows);
    };
}

void MasterListWindow::buildControls() {
    tlbr = new RecordToolbar(ToolbarLayout::list(), this);
    tlbr->setObjectName(QStringLiteral("tlbr"));
    connect(tlbr, &RecordToolbar::buttonClicked, this, &MasterListWindow::tlbr_ButtonClick);

    Frame1 = new QGroupBox(QStringLiteral("Search Data"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* search = new QGridLayout(Frame1);
    // Picking the shown company or industry again lists its rows afresh.
    m_parentList = new PickList(m_description.parentListName, Frame1);
    m_parentList->searchList();
    search->addWidget(makeFieldLabel(m_description.parentListLabel, m_parentList, Frame1), 0, 0);
    search->addWidget(m_parentList, 0, 1);
    connect(m_parentList, &PickList::picked, this, &MasterListWindow::CmbParent_Click);
    if (m_description.byPolarity()) {
        // Only the two words: a typed polarity would list nothing and file rows under it.
        CmbPosNeg = new PickList(m_description.polarityListName, Frame1, false);
        CmbPosNeg->searchList();
        search->addWidget(makeFieldLabel(m_description.polarityListLabel, CmbPosNeg, Frame1), 1, 0);
        search->addWidget(CmbPosNeg, 1, 1);
        connect(CmbPosNeg, &PickList::picked, this, &MasterListWindow::CmbPosNeg_Click);
    }
    search->setColumnStretch(1, 1);
    keepBelowCaption(Frame1, search);

    m_grid = new DataGrid(this);
    m_grid->setObjectName(m_description.gridName);
    // A double-click on a row acts as Edit, under the same guard as the toolbar.
    connect(m_grid, &DataGrid::rowDoubleClicked, this,
            [this] { m_guard.run([this] { openDialog(EntryMode::Edit); }); });

    stackUnderToolbar(this, tlbr, {Frame1, m_grid});
}

void MasterListWindow::Form_Load() {
    const WindowFrame& frame = m_description.window;
    setWindowSizeTwips(this, frame.widthTwips, frame.heightTwips);
    if (!frame.sizable)
        fixSize(this);
    if (frame.placement == Placement::AtLoad)
        placeChild(this, frame.leftTwips, frame.topTwips);
    // The row buttons stay idle until a pick has listed rows.
    DisableRowButtons();
    showFirstGrid();
    ActionGuard::once([this] {
        m_db.open();
        listParent();
        if (CmbPosNeg)
            CmbPosNeg->fillWords({positive, negative});
    });
}

// Before the first bind the grid shows the description's columns, or with EqualWidths the same
// captions each unboundColumnWidth twips wide.
void MasterListWindow::showFirstGrid() {
    QList<GridColumn> columns = m_description.columns;
    if (m_description.firstGrid == FirstGrid::EqualWidths) {
        for (GridColumn& column : columns)
            column.widthTwips = unboundColumnWidth;
    }
    m_grid->setColumns(columns);
}

void MasterListWindow::listParent() {
    m_parentList->fill(m_store.parents(), m_description.parentNameColumn(),
                       m_description.parentColumn());
}

void MasterListWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QMdiSubWindow* sub = subWindowOf(this);
    // Connects only once, on the first show inside a subwindow and only for OnActivate windows;
    // later shows return because m_placedOnActivate is set.
    if (m_placedOnActivate || !sub || m_description.window.placement != Placement::OnActivate)
        return;
    // Back at its place whenever the user comes back to it.
    m_placedOnActivate = true;
    const WindowFrame& frame = m_description.window;
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this, frame](Qt::WindowStates before, Qt::WindowStates now) {
                // Only the change into the active state places the window, not every state change
                // while it stays active.
                if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
                    placeChild(this, frame.leftTwips, frame.topTwips);
            });
    // The window is also placed on this first show.
    placeChild(this, frame.leftTwips, frame.topTwips);
}

void MasterListWindow::CmbParent_Click() {
    // Key messages are listed once a polarity is chosen, and again whenever the company changes.
    if (CmbPosNeg && CmbPosNeg->currentIndex() < 0)
        return;
    m_guard.run([this] {
        viewdata();
        EnableRowButtons();
    });
}

void MasterListWindow::CmbPosNeg_Click() {
    m_guard.run([this] {
        viewdata();
        EnableRowButtons();
    });
}

void MasterListWindow::viewdata() {
    ShownParent shown{m_parentList->pickedKey(), m_parentList->currentText(), {}};
    if (CmbPosNeg)
        shown.polarity = CmbPosNeg->currentText();
    // m_shown is set before rebind, so even if the read fails the new pick is the one dialogs file
    // under.
    m_shown = shown;
    rebind();
}

void MasterListWindow::rebind() {
    if (!m_shown)
        return;
    m_grid->bind(m_store.rows(m_shown->key, m_shown->polarity));
    // The description's columns are applied again after each bind, so their captions and widths
    // replace those of the bound rows.
    m_grid->setColumns(m_description.columns);
}

void MasterListWindow::DisableRowButtons() {
    tlbr->showState(ToolbarState::Idle);
}

void MasterListWindow::EnableRowButtons() {
    tlbr->showState(ToolbarState::Loaded);
}

void MasterListWindow::tlbr_ButtonClick(int index) {
    switch (tlbr->roleAt(index)) {
    case ToolRole::Add:
        m_guard.run([this] { openDialog(EntryMode::Add); });
        break;
    case ToolRole::Edit:
        m_guard.run([this] { openDialog(EntryMode::Edit); });
        break;
    case ToolRole::Delete:
        m_guard.run([this] { deleteRow(); });
        break;
    case ToolRole::Close:
        closeChild(this);
        break;
    // Other roles do nothing here.
    default:
        break;
    }
}

void MasterListWindow::openDialog(EntryMode mode) {
    // Enabled only once a pick has listed rows.
    if (!m_shown)
        return;
    // The dialog files under the company (or industry) shown now, and goes on when this window
    // closes.
    HandOver handOver{
        .mode = mode,
        .ownerKey = m_shown->key,
        .refreshOwner = [&windows = m_windows, &description = m_description,
                         shown = *m_shown](qint32) { reach(windows, description)->relist(shown); },
        .life = DialogLife::Record};
    if (mode == EntryMode::Edit)
        handOver.recordKey = m_grid->requireCurrentKey(QStringLiteral("Please Select record"));
    // The dialog's locked boxes show the pick as recorded in m_shown, and refreshOwner holds its
    // own copy, so picks made while the dialog is open change neither.
    const MasterOwner owner{m_shown->entry, m_shown->polarity};
    m_windows.showFrom(this, m_description.dialogName, [this, handOver, owner] {
        return new MasterEntryDialog(m_description, handOver, owner);
    });
}

MasterListWindow* MasterListWindow::reach(WindowRegistry& windows,
                                          const MasterListDescription& description) {
    // If the list window is gone, the maker builds a new one from the same description and
    // registry.
    return static_cast<MasterListWindow*>(
        windows.reach(description.dialogName, description.windowName, [&windows, &description] {
            return new MasterListWindow(description, windows);
        }));
}

void MasterListWindow::relist(const ShownParent& dialogParent) {
    // A window opened afresh has no m_shown; it takes the dialog's pick, shows its text in the
    // pick lists and enables the row buttons, so the saved rows appear.
    if (!m_shown) {
        m_parentList->showText(dialogParent.entry);
        if (CmbPosNeg)
            CmbPosNeg->showText(dialogParent.polarity);
        m_shown = dialogParent;
        EnableRowButtons();
    }
    // A window that already shows a pick keeps it, even when it differs from the dialog's, and
    // only relists that one.
    rebind();
}

void MasterListWindow::deleteRow() {
    const RowDelete rowDelete{.noRow = QStringLiteral("Please Select record"),
                              .deleted = QStringLiteral("Data Deleted !")};
    // RowDelete is given the grid, the table, a maker of one delete statement per key, and rebind
    // to run afterwards.
    rowDelete.run(
        m_db, m_grid, m_description.table,
        [this](qint32 key) { return QList{m_store.deleteStatement(key)}; }, [this] { rebind(); });
}
