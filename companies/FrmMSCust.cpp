/*
 * Builds the company window and drives its company records through a RecordController. Toolbar
 * clicks go to the controller, which calls back through the hooks to clear, lock, load, check and
 * write the company's fields. A pick in the search list loads that company's details and its
 * divisions, brands and projects into the three list pages. Each list page's buttons either open a
 * dialog handed the company key or delete the grid's current row. m_listsOf records which company
 * the grids show, so a dialog's refresh reloads a grid only when it shows that company or none.
 */
#include "companies/FrmMSCust.h"

#include "companies/FrmSubCustBra.h"
#include "companies/FrmSubCustDiv.h"
#include "companies/ShortDate.h"
#include "companies/frmSubCustPro.h"
#include "platform/ActionGuard.h"
#include "platform/FormParts.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "common/Session.h"
#include "platform/AppStyle.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/DatePicker.h"
#include "platform/EnterToTab.h"
#include "platform/FieldLabel.h"
#include "platform/FieldLock.h"
#include "platform/FormFields.h"
#include "platform/LimitedTextEdit.h"
#include "platform/PickList.h"
#include "platform/PictureButton.h"
#include "platform/RecordToolbar.h"
#include "platform/RowDelete.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

const QString messageTitle = QStringLiteral("Infomation");
const QString information = QStringLiteral("Information");
// The order in which the list pages follow the detail tab, and the order in which clearLists
// empties them.
constexpr std::array allLists{CompanyRows::Divisions, CompanyRows::Brands, CompanyRows::Projects};

// What the window shows of each of its three lists and the slots of its buttons; the rows, their
// columns and their deletes are the store's.
struct CompanyList {
    QString pageCaption;
    QString gridName;
    QString addName, editName, deleteName;
    // Column captions the grid shows before any rows are bound; buildListPage gives each one
    // unboundColumnWidth.
    QStringList unboundCaptions;
    // The name under which openDialog shows the list's dialog and reach asks the registry for the
    // company window.
    QString dialogName;
    // Slots wired to the page's Add, Edit and Delete buttons, so each page's buttons reach the
    // slots of their own list.
    void (FrmMSCust::*add)();
    void (FrmMSCust::*edit)();
    void (FrmMSCust::*remove)();
};

// The enum's value is used as the index, so entry i must describe the list whose value is i.
const CompanyList& companyList(CompanyRows rows) {
    static const CompanyList lists[] = {
        {"Company Division",
         "Dat1",
         "cmdAddComDiv",
         "cmdEditComDiv",
         "cmdDelComDiv",
         {"ID", "Division Name", "Phone", "E-Mail"},
         "FrmSubCustDiv",
         &FrmMSCust::cmdAddComDiv_Click,
         &FrmMSCust::cmdEditComDiv_Click,
         &FrmMSCust::cmdDelComDiv_Click},
        {"Company Brands ",
         "Dat2",
         "cmdAddComBrand",
         "cmdEditComBrand",
         "cmdDelComBrand",
         {"ID", "Brand Name", "Segment Name"},
         "FrmSubCustBra",
         &FrmMSCust::cmdAddComBrand_Click,
         &FrmMSCust::cmdEditComBrand_Click,
         &FrmMSCust::cmdDelComBrand_Click},
        {"Company Project",
         "Dat3",
         "cmdAddComPro",
         "cmdEditComPro",
         "cmdDelComPro",
         {"ID", "N a m e", "Number", "Leader", "Start", "End"},
         "frmSubCustPro",
         &FrmMSCust::cmdAddComPro_Click,
         &FrmMSCust::cmdEditComPro_Click,
         &FrmMSCust::cmdDelComPro_Click},
    };
    return lists[int(rows)];
}

// A company's start or end date: it may be missing, and shows in the machine's short form.
DatePicker* makeCompanyDate(const QString& name, QWidget* parent) {
    DatePicker* date = makeDateBox(name, parent);
    date->allowNoDate();
    showShortDates(date);
    return date;
}

QString storedDateText(const QDate& date) {
    return date.toString(DatePicker::DateFormat);
}

} // namespace

// The order matters. The controls must exist before the controller gets the toolbar. The fields
// are described after the controller exists so their captions can be handed to it. Form_Load runs
// last, because it resets the controller.
FrmMSCust::FrmMSCust(WindowRegistry& windows, QWidget* parent)
    : QWidget(parent)
    , m_windows(windows) {
    setObjectName(QStringLiteral("FrmMSCust"));
    setWindowTitle(QStringLiteral("Master Company"));
    buildControls();
    m_record = new RecordController(this, m_db, tlbr, QStringLiteral("COM"),
                                    {.title = messageTitle}, hooks());
    connect(tlbr, &RecordToolbar::buttonClicked, m_record, &RecordController::buttonClicked);
    describeFields();
    m_record->setFieldCaptions(m_fields.captionsByColumn());
    ActionGuard::once([this] { Form_Load(); });
}

void FrmMSCust::buildControls() {
    setClientSizeTwips(this, 10320, 7200);
    fixSize(this);

    tlbr = new RecordToolbar(ToolbarLayout::record(), this);
    tlbr->setObjectName(QStringLiteral("tlbr"));

    Frame1 = new QGroupBox(QStringLiteral("Search Company"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    CmbCariCust = new PickList(QStringLiteral("CmbCariCust"), Frame1);
    CmbCariCust->searchList();
    // A pick loads that company through CmbCariCust_Click.
    connect(CmbCariCust, &PickList::picked, this, &FrmMSCust::CmbCariCust_Click);
    auto* search = new QHBoxLayout(Frame1);
    QLabel* searchLabel = makeFieldLabel(QStringLiteral("Company Name "), CmbCariCust, Frame1);
    searchLabel->setObjectName(QStringLiteral("Label14"));
    search->addWidget(searchLabel);
    search->addWidget(CmbCariCust, 1);
    keepBelowCaption(Frame1, search);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildDetailPage(), QStringLiteral("Company Detail"));
    // Tab 0 is the detail page, then one tab per list in allLists order; Form_Load returns to tab
    // 0.
    for (CompanyRows list : allLists)
        SSTab1->addTab(buildListPage(list), companyList(list).pageCaption);
    // Outside an entry the details are read-only because the tab control is disabled; what
    // they show stays as dark as when it can be changed.
    SSTab1->setStyleSheet(
        QStringLiteral("QLineEdit:disabled, QPlainTextEdit:disabled, QComboBox:disabled, "
                       "QDateEdit:disabled, QTabBar::tab:disabled { color: %1; }")
            .arg(palette().color(QPalette::Active, QPalette::Text).name()));

    stackUnderToolbar(this, tlbr, {Frame1, SSTab1});
}

QWidget* FrmMSCust::buildDetailPage() {
    auto* page = new QWidget;
    TxtName = makeLineBox(QStringLiteral("TxtName"), page, 200);
    txtShortName = makeLineBox(QStringLiteral("txtShortName"), page, 3);
    TxtAddress = makeLinesBox(QStringLiteral("TxtAddress"), 200, page);
    txtCity = makeLineBox(QStringLiteral("txtCity"), page, 50);
    txtZip = makeLineBox(QStringLiteral("txtZip"), page, 10);
    TxtPhone = makeLineBox(QStringLiteral("TxtPhone"), page, 25);
    TxtFax = makeLineBox(QStringLiteral("TxtFax"), page, 25);
    TxtWebsite = makeLineBox(QStringLiteral("TxtWebsite"), page, 50);
    TxtMail = makeLineBox(QStringLiteral("TxtMail"), page, 50);
    cmbIndustry = makePickList(QStringLiteral("cmbIndustry"), page);
    cmbSts = makePickList(QStringLiteral("cmbSts"), page);
    // A status typed by hand is stored as typed.
    cmbSts->allowAnyText();
    dtpSDate = makeCompanyDate(QStringLiteral("dtpSDate"), page);
    dtpEDate = makeCompanyDate(QStringLiteral("dtpEDate"), page);
    TxtNote = makeLinesBox(QStringLiteral("TxtNote"), 200, page);

    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // A label as high as its box's first line, at the box's top.
    const int lineHeight = TxtName->sizeHint().height();
    // Puts a caption in the given column and its box in the next one, so columns 0 and 2 hold
    // labels and columns 1 and 3 hold boxes.
    auto place = [page, grid, lineHeight](const QString& caption, QWidget* box, int row, int column,
                                          int rowSpan = 1, int columnSpan = 1) {
        QLabel* label = makeFieldLabel(caption, box, page);
        const bool lines = qobject_cast<LimitedTextEdit*>(box) != nullptr;
        label->setFixedHeight(lines ? lineHeight : box->sizeHint().height());
        grid->addWidget(label, row, column, Qt::AlignTop);
        grid->addWidget(box, row, column + 1, rowSpan, columnSpan, Qt::AlignTop);
    };
    // Name and note span columns 1 to 3. The address spans rows 2 and 3, which is why City starts
    // at row 4.
    place(QStringLiteral("Company Name "), TxtName, 0, 0, 1, 3);
    place(QStringLiteral("Sort Name "), txtShortName, 1, 0);
    place(QStringLiteral("Address "), TxtAddress, 2, 0, 2);
    place(QStringLiteral("City "), txtCity, 4, 0);
    place(QStringLiteral("Zip "), txtZip, 5, 0);
    place(QStringLiteral("Phone "), TxtPhone, 6, 0);
    place(QStringLiteral("Fax "), TxtFax, 7, 0);
    place(QStringLiteral("Industry "), cmbIndustry, 1, 2);
    place(QStringLiteral("Status"), cmbSts, 2, 2);
    place(QStringLiteral("Start Date "), dtpSDate, 3, 2);
    place(QStringLiteral("End Date "), dtpEDate, 4, 2);
    place(QStringLiteral("Website "), TxtWebsite, 5, 2);
    place(QStringLiteral("Mail "), TxtMail, 6, 2);
    place(QStringLiteral("Note "), TxtNote, 8, 0, 1, 3);
    // The two box columns share the spare width; row 8, the note, takes the spare height.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(8, 1);
    txtShortName->setMaximumWidth(60);
    // The address takes the two rows of the status and the start date beside it.
    TxtAddress->setFixedHeight(2 * cmbSts->sizeHint().height() + grid->verticalSpacing());

    // Tab order walks the left column, then the right column, then the note, not the grid's
    // row-by-row placement.
    const QList<QWidget*> order{TxtName,  txtShortName, TxtAddress, txtCity, txtZip,
                                TxtPhone, TxtFax,       TxtWebsite, TxtMail, cmbIndustry,
                                cmbSts,   dtpSDate,     dtpEDate,   TxtNote};
    // Chains each box to the next: 14 boxes give 13 setTabOrder calls.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Enter moves on from every box but the dates and the note.
    for (QWidget* box : order.first(order.indexOf(dtpSDate)))
        EnterToTab(box);
    return page;
}

QWidget* FrmMSCust::buildListPage(CompanyRows list) {
    const CompanyList& described = companyList(list);
    auto* page = new QWidget;
    // grid() finds this grid again by object name, so the name set here must match the table's
    // gridName.
    auto* grid = new DataGrid(page);
    grid->setObjectName(described.gridName);
    QList<GridColumn> unbound;
    for (const QString& caption : described.unboundCaptions)
        unbound << GridColumn{caption, unboundColumnWidth};
    grid->setColumns(unbound);
    // A double-click edits the row as the Edit button does, through the same guard and the same
    // mode check in openDialog.
    connect(grid, &DataGrid::rowDoubleClicked, this,
            [this, list] { m_record->guard([this, list] { openDialog(list, EntryMode::Edit); }); });

    QToolButton* add =
        makePictureButton(toolIcon(ToolIcon::Add), described.addName, QStringLiteral("Add"), page);
    QToolButton* edit = makePictureButton(toolIcon(ToolIcon::Edit), described.editName,
                                          QStringLiteral("Edit"), page);
    QToolButton* remove = makePictureButton(toolIcon(ToolIcon::Delete), described.deleteName,
                                            QStringLiteral("Delete"), page);
    connect(add, &QToolButton::clicked, this, described.add);
    connect(edit, &QToolButton::clicked, this, described.edit);
    connect(remove, &QToolButton::clicked, this, described.remove);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    return page;
}

// Collects the callbacks the RecordController makes into the window when it clears, locks, loads,
// writes and deletes a company, and the steps around its toolbar buttons.
RecordHooks FrmMSCust::hooks() {
    RecordHooks hooks;
    hooks.clearFields = [this] { ClearFields(); };
    // Locked means no entry is open: the tab pages are disabled and the search list can be used;
    // unlocking does the opposite.
    hooks.lockFields = [this](bool locked) { startOrEndEntry(!locked); };
    hooks.loadRecord = [this](qint32 key, const Rows& company) {
        // A company deleted meanwhile leaves the fields as they were.
        if (!company.isEmpty())
            m_fields.show(company);
        // The lists load under the picked key even when the company row came back empty.
        loadLists(key);
    };
    hooks.insertStatements = [this](qint32 key) {
        // companyValues throws ActionAbandoned when the name or industry is empty, so no statement
        // is built.
        return QList{m_store.insertCompany(key, companyValues())};
    };
    hooks.updateStatements = [this](qint32 key) {
        return QList{m_store.updateCompany(key, companyValues())};
    };
    hooks.deleteStatements = [this](qint32 key) {
        // The company's accounts go with it: never the last who can manage the users.
        Session::keepAnActiveSupervisor(m_db, QStringLiteral("ID_COM"), key);
        return m_store.deleteCompany(key);
    };
    hooks.picked = [this] { return m_fields.picked(); };
    hooks.buttons[ToolRole::Add].after = [this] {
        // The lists show what is filed under the reserved key: nothing, or rows left behind.
        loadLists(*m_record->reservedKey());
        TxtName->setFocus();
    };
    // Edit needs a company picked in the search list, Delete a name in the details; both check
    // only that the text is not empty.
    hooks.buttons[ToolRole::Edit] = {[this] { requireCompanyShown(CmbCariCust->currentText()); },
                                     [this] { TxtName->setFocus(); }};
    hooks.buttons[ToolRole::Delete].before = [this] { requireCompanyShown(TxtName->text()); };
    // A saved new or changed name shows in the search list at once.
    hooks.afterSave = [this] { FillCompanyList(); };
    hooks.afterDelete = [this](bool) {
        // Form_Load refills the search and industry lists so the deleted company drops out; the
        // fields and grids are emptied after that.
        Form_Load();
        ClearFields();
        clearLists();
    };
    hooks.afterCancel = [this] {
        ClearFields();
        clearLists();
        CmbCariCust->setFocus();
    };
    return hooks;
}

void FrmMSCust::Form_Load() {
    placeChild(this, 100, 100);
    SSTab1->setCurrentIndex(0);
    // Resets the controller before the lists are filled.
    ShowIdleState();
    m_db.open();
    FillCompanyList();
    cmbIndustry->fill(m_store.industries(), QStringLiteral("IND_NAME"), QStringLiteral("ID_IND"));
    cmbSts->fillWords(CompanyStore::statuses());
}

void FrmMSCust::FillCompanyList() {
    CmbCariCust->fill(m_store.companies(), QStringLiteral("COM_NAME"), QStringLiteral("ID_COM"));
}

void FrmMSCust::LoadDivisions(qint32 key) {
    loadList(CompanyRows::Divisions, key);
}

void FrmMSCust::LoadBrands(qint32 key) {
    loadList(CompanyRows::Brands, key);
}

void FrmMSCust::LoadProjects(qint32 key) {
    loadList(CompanyRows::Projects, key);
}

DataGrid* FrmMSCust::grid(CompanyRows list) const {
    return findChild<DataGrid*>(companyList(list).gridName);
}

// Binds one grid to that company's rows and records the company in m_listsOf, which relist
// compares against.
void FrmMSCust::loadList(CompanyRows list, qint32 key) {
    CompanyStore::list(list).bind(grid(list), m_db, key);
    m_listsOf = key;
}

void FrmMSCust::loadLists(qint32 key) {
    LoadDivisions(key);
    LoadBrands(key);
    LoadProjects(key);
}

void FrmMSCust::clearLists() {
    // With m_listsOf emptied, relist reloads any list a dialog reports.
    for (CompanyRows list : allLists)
        CompanyStore::list(list).showEmpty(grid(list));
    m_listsOf.reset();
}

void FrmMSCust::reloadList(CompanyRows list) {
    // Outside an entry no company is in hand, and nothing is reloaded.
    if (const std::optional<qint32> key = companyInHand())
        loadList(list, *key);
}

void FrmMSCust::ClearFields() {
    // The search list shows no pick; the status survives m_fields.clear, as describeFields marks
    // it.
    CmbCariCust->showNothing();
    m_fields.clear();
}

void FrmMSCust::ShowIdleState() {
    m_record->reset();
}

void FrmMSCust::startOrEndEntry(bool entering) {
    SSTab1->setEnabled(entering);
    // While an entry is open the search list is read-only, so no pick can load another company
    // into the fields.
    setFieldReadOnly(CmbCariCust, entering);
}

void FrmMSCust::describeFields() {
    // Pairs each company column with its box. m_fields uses these pairs to show a stored row,
    // clear the boxes, gather values and name the picked rows, and the controller takes its
    // captions from them.
    m_fields = FormFields({
        // An industry deleted since shows as its bare key, and stays the company's until another
        // is chosen.
        pickedKeyField("ID_IND", cmbIndustry,
                       [this](const QVariant& stored) { return m_store.industryEntry(stored); },
                       {"IND", "industry"}),
        {"COM_NAME", TxtName},
        {"COM_ADD", TxtAddress},
        {"COM_CITY", txtCity},
        {"COM_ZIP", txtZip},
        {"COM_PHONE", TxtPhone},
        {"COM_FAX", TxtFax},
        {"COM_WEBSITE", TxtWebsite},
        {"COM_MAIL", TxtMail},
        {"COM_NOTE", TxtNote},
        // Read as "yyyy-MM-dd", as Save writes them, or in the machine's short form.
        dateField("START_DATE", dtpSDate, parseShortDate, storedDateText),
        dateField("END_DATE", dtpEDate, parseShortDate, storedDateText),
        {"COM_SHORTNAME", txtShortName},
        // Emptying the form keeps the status: a new company starts with the one shown last.
        {.column = "COM_STS", .box = cmbSts, .keptWhenCleared = true},
    });
}

void FrmMSCust::CmbCariCust_Click() {
    // Runs inside the controller's guard, like every button of the window.
    m_record->guard([this] { m_record->pick(CmbCariCust->pickedKey()); });
}

// Edit and Delete act on a company the window shows.
void FrmMSCust::requireCompanyShown(const QString& text) const {
    if (!text.isEmpty())
        return;
    Messages::information(QStringLiteral("Please Select Company Name !"), information);
    throw ActionAbandoned();
}

QVariantMap FrmMSCust::companyValues() {
    // Only the shown texts of the name and the industry are checked; the other fields may be
    // empty.
    if (TxtName->text().isEmpty() || cmbIndustry->currentText().isEmpty()) {
        Messages::information(QStringLiteral("Company Name and Industry Not Empty Yet"),
                              information);
        throw ActionAbandoned();
    }
    return m_fields.values();
}

HandOver FrmMSCust::handOver(CompanyRows list, EntryMode mode) {
    // Stays empty for Add; for Edit it comes from the grid's current row.
    std::optional<qint32> row;
    if (mode == EntryMode::Edit)
        row = grid(list)->requireCurrentKey(QStringLiteral("Please Select record"));
    // The dialog files its rows under the company, and goes on when this window closes.
    return m_record->handOver(
        mode, row,
        [&windows = m_windows, list](qint32 company) {
            // The callback holds no pointer to this window. It finds the company window through
            // the registry each time, and that window relists only if it shows that company or
            // none.
            reach(windows, list)->relist(list, company);
        },
        DialogLife::Record);
}

FrmMSCust* FrmMSCust::reach(WindowRegistry& windows, CompanyRows list) {
    return static_cast<FrmMSCust*>(windows.reach(companyList(list).dialogName, WindowName,
                                                 [&windows] { return new FrmMSCust(windows); }));
}

void FrmMSCust::relist(CompanyRows list, qint32 company) {
    // Example: with the lists showing company 7, a refresh for company 9 is ignored, while a
    // window that shows no lists loads company 9's rows.
    if (!m_listsOf || *m_listsOf == company)
        loadList(list, company);
}

void FrmMSCust::openDialog(CompanyRows list, EntryMode mode) {
    // The lists can be used only while a company is being added or changed.
    if (m_record->mode() != RecordMode::Adding && m_record->mode() != RecordMode::Editing)
        return;
    const HandOver given = handOver(list, mode);
    const QString name = companyList(list).dialogName;
    // Only the brand dialog gets the industry list and this window, because a new brand takes its
    // industry and segments from them.
    switch (list) {
    case CompanyRows::Divisions:
        m_windows.showFrom(this, name, [given] { return new FrmSubCustDiv(given); });
        break;
    case CompanyRows::Brands:
        m_windows.showFrom(this, name,
                           [this, given] { return new FrmSubCustBra(given, cmbIndustry, this); });
        break;
    case CompanyRows::Projects:
        m_windows.showFrom(this, name, [given] { return new frmSubCustPro(given); });
        break;
    }
}

void FrmMSCust::deleteListRow(CompanyRows list) {
    // After the delete, the list reloads through reloadList, which does nothing outside an entry;
    // the controller's reservation goes along to the delete.
    const RowDelete rowDelete{.noRow = QStringLiteral("Please Select record")};
    rowDelete.run(
        m_db, grid(list), CompanyStore::list(list), [this, list] { reloadList(list); },
        m_record->reservation());
}

// Each button slot wraps its action in the controller's guard; Add and Edit differ only in the
// entry mode they pass.
void FrmMSCust::cmdAddComDiv_Click() {
    m_record->guard([this] { openDialog(CompanyRows::Divisions, EntryMode::Add); });
}

void FrmMSCust::cmdEditComDiv_Click() {
    m_record->guard([this] { openDialog(CompanyRows::Divisions, EntryMode::Edit); });
}

void FrmMSCust::cmdDelComDiv_Click() {
    m_record->guard([this] { deleteListRow(CompanyRows::Divisions); });
}

void FrmMSCust::cmdAddComBrand_Click() {
    m_record->guard([this] { openDialog(CompanyRows::Brands, EntryMode::Add); });
}

void FrmMSCust::cmdEditComBrand_Click() {
    m_record->guard([this] { openDialog(CompanyRows::Brands, EntryMode::Edit); });
}

void FrmMSCust::cmdDelComBrand_Click() {
    m_record->guard([this] { deleteListRow(CompanyRows::Brands); });
}

void FrmMSCust::cmdAddComPro_Click() {
    m_record->guard([this] { openDialog(CompanyRows::Projects, EntryMode::Add); });
}

void FrmMSCust::cmdEditComPro_Click() {
    m_record->guard([this] { openDialog(CompanyRows::Projects, EntryMode::Edit); });
}

void FrmMSCust::cmdDelComPro_Click() {
    m_record->guard([this] { deleteListRow(CompanyRows::Projects); });
}
