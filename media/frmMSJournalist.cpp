/*
 * Runs the journalist window. buildControls creates the toolbar, the search frame and a tab
 * widget: the personal data page comes first, followed by the working-history and selected-works
 * list pages. A ContactCycle runs the record cycle, and its steps fill, clear and enable the two
 * lists. m_listed records whose lists are on screen. Each list page opens a JournalistEntryDialog
 * for the picked journalist, and the dialog refreshes its list through reach() and relist().
 * Because reach() can reopen the window, the dialog keeps working after this window closes.
 */
#include "media/frmMSJournalist.h"

#include "common/Messages.h"
#include "db/TableKeys.h"
#include "media/JournalistEntryDialog.h"
#include "media/JournalistLists.h"
#include "media/PressContact.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/FormParts.h"
#include "platform/PickList.h"
#include "platform/RecordToolbar.h"
#include "platform/RowDelete.h"
#include "platform/ToolIcons.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The rows of the personal page, from top to bottom. Only the address box has several lines and
// stretches. The numbers are the typing limits of the boxes.
const QList<TextField> personalData{
    {QStringLiteral("TxtName"), QStringLiteral("Name  "), QStringLiteral("jour_name"), 50},
    {QStringLiteral("TxtCode"), QStringLiteral("Code Name  "), QStringLiteral("jour_code"), 50},
    {QStringLiteral("TxtAddress"), QStringLiteral("Address  "), QStringLiteral("jour_add"), 100,
     true},
    {QStringLiteral("TxtCity"), QStringLiteral("City "), QStringLiteral("jour_city"), 50},
    {QStringLiteral("TxtZip"), QStringLiteral("Zip Code "), QStringLiteral("jour_zip"), 10},
    {QStringLiteral("TxtBirthday"), QStringLiteral("Birthday "), QStringLiteral("jour_birthday"),
     20},
    {QStringLiteral("TxtPhone"), QStringLiteral("Phone  "), QStringLiteral("jour_phone"), 25},
    {QStringLiteral("TxtHp"), QStringLiteral("HP "), QStringLiteral("jour_hp"), 25},
    {QStringLiteral("TxtMail"), QStringLiteral("Mail  "), QStringLiteral("jour_mail"), 50},
    {QStringLiteral("txtNote"), QStringLiteral("Note  "), QStringLiteral("jour_note"), 100},
};

// The personal page is the first tab added in buildControls, so its index is 0.
enum Page { PersonalDataPage = 0 };

// clearingEmptiesSearch is set, so Add, Cancel and a delete also empty the pick list's text along
// with the boxes.
const ContactDescription journalistCycle{
    .reportFile = QStringLiteral("\\rJournalist.rpt"),
    .reportTitle = QStringLiteral("Journalist List"),
    .clearingEmptiesSearch = true,
};

} // namespace

frmMSJournalist::frmMSJournalist(WindowRegistry& windows, QWidget* parent)
    : QWidget(parent)
    , m_windows(windows) {
    setObjectName(QStringLiteral("frmMSJournalist"));
    setWindowTitle(QStringLiteral("Master Journalist"));
    // buildControls must run first, because the cycle is handed the toolbar, the search frame,
    // SSTab and *m_fields, and all of these are created there.
    buildControls();
    m_cycle = std::make_unique<ContactCycle>(this, m_db, ContactStore::journalists(m_db), windows,
                                             tlbr, SearchFrame{FrCari, CbCariJurnalist, CmdPrint},
                                             SSTab, *m_fields, journalistCycle, steps());
    // load() leaves the window idle with the pick list filled, and then opens the personal page
    // through Form_Load.
    m_cycle->load();
}

frmMSJournalist::~frmMSJournalist() = default;

std::optional<qint32> frmMSJournalist::currentJournalist() const {
    // Empty when no journalist is loaded, for example while idle or while adding.
    return m_cycle->record().loadedKey();
}

void frmMSJournalist::buildControls() {
    setClientSizeTwips(this, 8055, 7050);
    fixSize(this);

    tlbr = new RecordToolbar(contactToolbar(), this);
    tlbr->setObjectName(QStringLiteral("tlbr"));

    const SearchFrame search =
        makeSearchFrame(QStringLiteral("CbCariJurnalist"), QStringLiteral("Select Journalist "),
                        QStringLiteral("Print Journalist List"), {}, this);
    FrCari = search.frame;
    CbCariJurnalist = search.list;
    CmdPrint = search.print;
    connect(CbCariJurnalist, &PickList::picked, this, &frmMSJournalist::CbCariJurnalist_Click);
    connect(CmdPrint, &QToolButton::clicked, this, &frmMSJournalist::CmdPrint_Click);

    // SSTab must exist before the list pages are built, because buildListPage adds its own tab.
    // The resulting tab order is personal data, histories, works.
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    SSTab->addTab(buildPersonalPage(), QStringLiteral("Personal Data"));
    m_histories = buildListPage(workingHistories());
    m_works = buildListPage(selectedWorks());

    stackUnderToolbar(this, tlbr, {FrCari, SSTab});
}

QWidget* frmMSJournalist::buildPersonalPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    m_fields = std::make_unique<TextFieldSet>(personalData, page, grid);
    grid->setColumnStretch(1, 1);
    return page;
}

frmMSJournalist::ListPage frmMSJournalist::buildListPage(const JournalistList& kind) {
    // ListPage only holds pointers, so the copies captured by the lambdas below point to the same
    // page and grid.
    ListPage list{&kind, new QWidget, nullptr};
    list.grid = new DataGrid(list.page);
    list.grid->setObjectName(kind.grid);
    list.grid->setAccessibleName(kind.page);
    // The grid starts empty in the shape of its list, before any journalist is picked.
    kind.list.showEmpty(list.grid);

    auto* buttons = new QHBoxLayout;
    auto* add = makePictureButton(toolIcon(ToolIcon::Add), kind.addButton, QStringLiteral("Add"),
                                  list.page);
    auto* remove = makePictureButton(toolIcon(ToolIcon::Delete), kind.deleteButton,
                                     QStringLiteral("Delete"), list.page);
    auto* refresh = makePictureButton(style()->standardIcon(QStyle::SP_BrowserReload),
                                      kind.refreshButton, QStringLiteral("Refresh"), list.page);
    for (QToolButton* button : {add, remove, refresh})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(list.page);
    layout->addLayout(buttons);
    layout->addWidget(list.grid, 1);
    SSTab->addTab(list.page, kind.page);

    connect(add, &QToolButton::clicked, this, [this, list] { CmdAdd_Click(list); });
    connect(remove, &QToolButton::clicked, this, [this, list] { CmdDelete_Click(list); });
    connect(refresh, &QToolButton::clicked, this, [this, list] { CmdRefresh_Click(list); });
    connect(list.grid, &DataGrid::rowDoubleClicked, this,
            [this, list](int row) { Grid_DblClick(list, row); });
    return list;
}

ContactSteps frmMSJournalist::steps() {
    return {
        .load = [this] { Form_Load(); },
        .showPicked = [this](qint32 key) { showLists(key); },
        .clearLists = [this] { clearLists(); },
        .showMode =
            [this](RecordMode mode) {
                // The lists belong to the journalist picked: while adding, or with none
                // picked, they take no rows.
                const bool picked = mode == RecordMode::Loaded || mode == RecordMode::Editing;
                // Example: after Add, the mode is neither Loaded nor Editing, so both list pages
                // are locked until the new journalist is saved and picked.
                m_histories.page->setEnabled(picked);
                m_works.page->setEnabled(picked);
            },
    };
}

void frmMSJournalist::Form_Load() {
    SSTab->setCurrentIndex(PersonalDataPage);
}

void frmMSJournalist::showLists(qint32 journalist) {
    // Both lists are read before either is shown. If the second read fails, neither grid changes,
    // and m_listed keeps the journalist it had.
    const ListedRows histories = workingHistories().list.rows(m_db, journalist);
    const ListedRows works = selectedWorks().list.rows(m_db, journalist);
    workingHistories().list.show(m_histories.grid, histories);
    selectedWorks().list.show(m_works.grid, works);
    m_listed = journalist;
}

void frmMSJournalist::clearLists() {
    workingHistories().list.showEmpty(m_histories.grid);
    selectedWorks().list.showEmpty(m_works.grid);
    // With no journalist listed, relist() accepts a refresh for any journalist.
    m_listed.reset();
}

void frmMSJournalist::CbCariJurnalist_Click() {
    m_cycle->pick();
}

void frmMSJournalist::CmdPrint_Click() {
    m_cycle->print();
}

void frmMSJournalist::CmdAdd_Click(const ListPage& list) {
    // The dialog opens only inside guard, so openEntry failing when no journalist is loaded goes
    // through guard's handling.
    m_cycle->record().guard([this, list] { openEntry(list, EntryMode::Add, std::nullopt); });
}

void frmMSJournalist::Grid_DblClick(const ListPage& list, int row) {
    m_cycle->record().guard([this, list, row] {
        // The key is taken from the first column. A null cell, for example on a row with no data,
        // opens nothing.
        const QVariant key = list.grid->cell(row, 0);
        if (!key.isNull())
            openEntry(list, EntryMode::Edit, key.toInt());
    });
}

void frmMSJournalist::openEntry(const ListPage& list, EntryMode mode, std::optional<qint32> row) {
    // The dialog files its rows under the journalist picked now, as long as that one exists,
    // whatever is picked here meanwhile and whether this window is still open.
    const qint32 journalist = m_cycle->record().requireLoadedKey();
    const JournalistList& kind = *list.kind;
    const HandOver handOver{
        .mode = mode,
        .ownerKey = journalist,
        .recordKey = row,
        .refreshOwner = [&windows = m_windows,
                         &kind](qint32 key) { reach(windows, kind)->relist(kind, key); },
        .parents = {tableKey(QStringLiteral("JOUR")).row(journalist)},
        .life = DialogLife::Record};
    JournalistEntryDialog::open(m_windows, this, kind, handOver);
}

frmMSJournalist* frmMSJournalist::reach(WindowRegistry& windows, const JournalistList& kind) {
    // The registry either returns the window it has under WindowName or builds a new one with the
    // factory. The cast relies on only frmMSJournalist being registered under that name.
    return static_cast<frmMSJournalist*>(windows.reach(
        kind.dialogName, WindowName, [&windows] { return new frmMSJournalist(windows); }));
}

void frmMSJournalist::relist(const JournalistList& kind, qint32 journalist) {
    // Example: the lists show journalist 7 and a dialog saves a row for journalist 5, so nothing
    // changes here. With no journalist listed, journalist 5's list is bound and m_listed becomes
    // 5.
    if (m_listed && *m_listed != journalist)
        return;
    // The page is chosen by the address of the kind. A kind other than the histories one goes to
    // the works page.
    const ListPage& list = &kind == m_histories.kind ? m_histories : m_works;
    kind.list.bind(list.grid, m_db, journalist);
    m_listed = journalist;
}

void frmMSJournalist::CmdDelete_Click(const ListPage& list) {
    m_cycle->record().guard([this, list] {
        // Called only for its check: the delete fails inside guard unless a journalist is loaded.
        m_cycle->record().requireLoadedKey();
        const RowDelete rowDelete{.deleted = QStringLiteral("Data Deleted !")};
        rowDelete.run(m_db, list.grid, list.kind->list, [this, list] { CmdRefresh_Click(list); });
    });
}

void frmMSJournalist::CmdRefresh_Click(const ListPage& list) {
    m_cycle->record().guard([this, list] {
        // With no journalist listed, Refresh leaves the grid as it is.
        if (m_listed)
            list.kind->list.bind(list.grid, m_db, *m_listed);
    });
}
