/*
 * Runs the Master Media window, in which a RecordController, driven by the toolbar, picks, adds,
 * edits and deletes media outlets. The window hands it hooks that clear, lock and fill the fields
 * and build the statements through OutletStore. The constructor's order matters: the controls come
 * first because the controller takes the toolbar, then the fields are described so their captions
 * exist, then the controller is reset. The division and section pages show the rows of the outlet
 * held in m_listsOf. Their dialogs get a HandOver from the controller and later reach a media
 * window through the registry to rebind a grid with relist.
 */
#include "media/FrmMSMed.h"

#include "media/FrmSubMedDivision.h"
#include "media/MediaWidgets.h"
#include "media/frmSubMedSection.h"

#include "common/HandOver.h"
#include "common/Messages.h"
#include "platform/ActionGuard.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/FieldLabel.h"
#include "platform/FieldLock.h"
#include "platform/FormFields.h"
#include "platform/PickList.h"
#include "platform/PrintedList.h"
#include "platform/RecordToolbar.h"
#include "platform/RowDelete.h"
#include "platform/TextBoxes.h"
#include "platform/ToolIcons.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QString messageTitle = QStringLiteral("Information");
const QString selectMedia = QStringLiteral("Please Select Media ..!");

// The tab strip: four tabs to a row, 520 twips high. The pages' controls are placed in twips
// from the control's top, so they stand that much higher on a page.
constexpr double TabHeight = 520;
// The strip is as wide as SSTab1 (10095 twips), so each tab is 10095 / 4 = 2523.75 twips wide.
constexpr double TabsPerRow = 4;
constexpr double TabWidth = 10095;

class TabStrip : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // The index is ignored, so every tab has the same size.
    QSize tabSizeHint(int) const override { return twipsToSize(TabWidth / TabsPerRow, TabHeight); }
};

class MediaTabs : public QTabWidget {
public:
    explicit MediaTabs(QWidget* parent)
        : QTabWidget(parent) {
        // QTabWidget needs its tab bar replaced before any tab is added, so this happens in the
        // constructor, before buildControls adds the pages.
        setTabBar(new TabStrip(this));
    }
};

// Turns a top measured from the tab control into one on a page. For example, a field designed at
// 960 twips stands at 960 - 520 = 440 on the page.
QRect onPage(double left, double top, double width, double height) {
    return twipsToRect(left, top - TabHeight, width, height);
}

// The two columns of the page "General": labels and fields, in twips.
constexpr double LeftLabel = 540, LeftField = 1920, LeftWidth = 2895;
constexpr double RightLabel = 5340, RightField = 6720, RightWidth = 2775;
constexpr double LabelWidth = 1335, RowHeight = 315, TallHeight = 795;

// The captions and widths LoadDivisions and LoadSections set again after each bind.
const QList<GridColumn> divisionColumns{{"ID", 800, {}},
                                        {"Name", 3000, {}},
                                        {"Contact Person", 3000, {}},
                                        {"Phone", 1100, {}},
                                        {"Mail", 1000, {}}};
const QList<GridColumn> sectionColumns{{"ID", 800, {}}, {"Name", 2500, {}}, {"Type", 2500, {}}};

} // namespace

FrmMSMed::FrmMSMed(WindowRegistry& windows, QWidget* parent)
    : QWidget(parent)
    , m_windows(windows) {
    setObjectName(QStringLiteral("FrmMSMed"));
    setWindowTitle(QStringLiteral("Master Media"));
    buildControls();
    // The controller is made only after buildControls because it takes tlbr.
    m_record = new RecordController(this, m_db, tlbr, QStringLiteral("MED"),
                                    {.title = messageTitle, .deleted = {}}, hooks());
    connect(tlbr, &RecordToolbar::buttonClicked, m_record, &RecordController::buttonClicked);
    describeFields();
    // describeFields has to run first, since the captions come from the fields it adds.
    m_record->setFieldCaptions(m_fields.captionsByColumn());
    m_record->reset();
    // Form_Load opens the database and fills the pick lists; it runs inside ActionGuard::once
    // after the controller has been reset.
    ActionGuard::once([this] { Form_Load(); });
}

void FrmMSMed::buildControls() {
    setClientSizeTwips(this, 10410, 7470);
    fixSize(this);

    // While a record is being added or edited, the toolbar offers only Save, Cancel and Close.
    tlbr = new RecordToolbar(
        ToolbarLayout::recordWithPrint().withState(
            ToolbarState::Editing, {ToolRole::Save, ToolRole::Cancel, ToolRole::Close}),
        this);
    tlbr->setObjectName(QStringLiteral("tlbr"));
    tlbr->setGeometry(twipsToRect(0, 0, 10410, 870));

    Frame1 = new QGroupBox(QStringLiteral("Search Media"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsToRect(150, 900, 10095, 975));
    cbMediaName = new PickList(Frame1);
    cbMediaName->searchList();
    cbMediaName->setObjectName(QStringLiteral("cbMediaName"));
    cbMediaName->setGeometry(twipsToRect(1890, 360, 3975, RowHeight));
    // Picking an outlet in the search list loads it through cbMediaName_Click.
    connect(cbMediaName, &PickList::picked, this, &FrmMSMed::cbMediaName_Click);
    QLabel* searchLabel = makeFieldLabel(QStringLiteral("Select Media "), cbMediaName, Frame1);
    searchLabel->setObjectName(QStringLiteral("Label14"));
    searchLabel->setGeometry(twipsToRect(540, 360, LabelWidth, RowHeight));

    SSTab1 = new MediaTabs(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twipsToRect(150, 1920, 10095, 5415));
    auto* general = new QWidget;
    buildGeneralPage(general);
    SSTab1->addTab(general, QStringLiteral("General"));
    // The two list pages add their buttons to m_listButtons in call order: indices 0 to 2 are the
    // division buttons and 3 to 5 the section buttons, which the actions list below relies on.
    addListPage(QStringLiteral("Media Division"), QStringLiteral("Dat1"), Dat1,
                {"CmdAddMedDev", "CmdEditMedDev", "CmdDelMedDev"});
    addListPage(QStringLiteral("Media Section"), QStringLiteral("Dat2"), Dat2,
                {"CmdAddMedSec", "CmdEditMedSec", "CmdDelMedSec"});
    // The tab order: the pick list, then the fields.
    const QList<QWidget*> order{cbMediaName, TxtName,        TxtAddress,      TxtCity,
                                TxtZip,      TxtPhone,       TxtFax,          TxtWebsite,
                                TxtMail,     TxtCirculation, TxtRead,         TxtNote,
                                CmbType,     CmbGenre,       CmbDistribution, CmbFrequency};
    // Links each widget to the next in the list, so focus runs from the pick list through the text
    // fields to the four vocabulary lists.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The columns as designed, until the grids are first filled.
    media::setGridColumns(Dat1, {{"ID", 1514.835, {}},
                                 {"Na m e", 1514.835, {}},
                                 {"Contact Person", 1514.835, {}},
                                 {"Phone", 1514.835, {}},
                                 {"E-Mail", 1514.835, {}}});
    media::setGridColumns(
        Dat2, {{"ID", 1514.835, {}}, {"N a m e ", 1514.835, {}}, {"T y p e", 1514.835, {}}});

    // The six list buttons, in the order they were made, and the double-clicks.
    const QList<std::function<void()>> actions{
        [this] { openDivision(false); }, [this] { openDivision(true); },
        [this] { deleteDivision(); },    [this] { openSection(false); },
        [this] { openSection(true); },   [this] { deleteSection(); }};
    // Each button runs its action through m_record->guard. A double-click on a row opens it for
    // editing: actions[1] edits a division and actions[4] a section.
    for (int i = 0; i < actions.size(); ++i)
        connect(m_listButtons[i], &QToolButton::clicked, this,
                [this, action = actions[i]] { m_record->guard(action); });
    connect(Dat1, &DataGrid::rowDoubleClicked, this,
            [this, action = actions[1]] { m_record->guard(action); });
    connect(Dat2, &DataGrid::rowDoubleClicked, this,
            [this, action = actions[4]] { m_record->guard(action); });
}

// The General page. Rows are 360 twips apart and a tall box takes 795 twips: Address starts at
// 1320 and ends at 2115, and City starts at 2160.
void FrmMSMed::buildGeneralPage(QWidget* page) {
    // Puts the field on the page, in the right or left column, and gives it a label of the fixed
    // label width and one row's height at the same top.
    const auto place = [page](QWidget* field, const char* name, const char* caption, bool right,
                              double top, double height) {
        field->setParent(page);
        field->setObjectName(QLatin1String(name));
        field->setGeometry(
            onPage(right ? RightField : LeftField, top, right ? RightWidth : LeftWidth, height));
        makeFieldLabel(QLatin1String(caption), field, page)
            ->setGeometry(onPage(right ? RightLabel : LeftLabel, top, LabelWidth, RowHeight));
    };
    // Tall boxes always show their scroll bar, and Tab leaves the box instead of typing a tab
    // character.
    const auto tallBox = [] {
        auto* box = new QPlainTextEdit;
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return box;
    };
    const auto vocabularyList = [](const char* toolTip) {
        auto* combo = new PickList;
        combo->setToolTip(QLatin1String(toolTip));
        return combo;
    };
    // Each field is created inside the call and assigned to its member at the same time.
    place(TxtName = new QLineEdit, "TxtName", "Media Name ", false, 960, RowHeight);
    place(TxtAddress = tallBox(), "TxtAddress", "Address ", false, 1320, TallHeight);
    place(TxtCity = new QLineEdit, "TxtCity", "City ", false, 2160, RowHeight);
    place(TxtZip = new QLineEdit, "TxtZip", "Zip Code ", false, 2520, RowHeight);
    place(TxtPhone = new QLineEdit, "TxtPhone", "Phone ", false, 2880, RowHeight);
    place(TxtFax = new QLineEdit, "TxtFax", "Fax ", false, 3240, RowHeight);
    place(TxtWebsite = new QLineEdit, "TxtWebsite", "Website ", false, 3600, RowHeight);
    place(TxtMail = new QLineEdit, "TxtMail", "Mail ", false, 3960, RowHeight);
    place(TxtCirculation = new QLineEdit, "TxtCirculation", "Circulation ", true, 960, RowHeight);
    place(TxtRead = new QLineEdit, "TxtRead", "Readership ", true, 1320, RowHeight);
    place(TxtNote = tallBox(), "TxtNote", "Note ", true, 1680, TallHeight);
    place(CmbType = vocabularyList("Chose Media Type"), "CmbType", "Type ", true, 2520, RowHeight);
    place(CmbGenre = vocabularyList("Chose Media Genre"), "CmbGenre", "Genre ", true, 2880,
          RowHeight);
    place(CmbDistribution = vocabularyList("Chose Media Distribution"), "CmbDistribution",
          "Distribution ", true, 3240, RowHeight);
    place(CmbFrequency = vocabularyList("Chose Media Frequency"), "CmbFrequency", "Frequency ",
          true, 3600, RowHeight);
}

// The grid fills the page's upper part. Its three buttons stand at 7800, 8520 and 9240 twips and
// are 630 twips wide.
void FrmMSMed::addListPage(const QString& caption, const QString& gridName, DataGrid*& grid,
                           const QStringList& buttonNames) {
    auto* page = new QWidget;
    grid = new DataGrid(page);
    grid->setObjectName(gridName);
    grid->setAccessibleName(caption);
    grid->setGeometry(onPage(240, 600, 9615, 3855));
    const QList<QPair<ToolIcon, QString>> pictures{
        {ToolIcon::Add, "Add"}, {ToolIcon::Edit, "Edit"}, {ToolIcon::Delete, "Delete"}};
    for (int i = 0; i < pictures.size(); ++i) {
        QToolButton* button = makePictureButton(toolIcon(pictures[i].first), buttonNames[i],
                                                pictures[i].second, page);
        button->setGeometry(onPage(7800 + 720 * i, 4560, 630, 585));
        m_listButtons << button;
    }
    SSTab1->addTab(page, caption);
}

RecordHooks FrmMSMed::hooks() {
    RecordHooks hooks;
    hooks.clearFields = [this] { ClearFields(); };
    hooks.lockFields = [this](bool locked) { lockDetails(locked); };
    // An empty row means the picked key matches no outlet; the DbError stops the load instead of
    // showing blank fields.
    hooks.loadRecord = [this](qint32, const Rows& row) {
        if (row.isEmpty())
            throw DbError(QStringLiteral("This media outlet no longer exists; it may have been "
                                         "deleted at another desk."));
        m_fields.show(row);
    };
    // entryValues throws ActionAbandoned on an incomplete entry, so in that case no statement is
    // built.
    hooks.insertStatements = [this](qint32 key) {
        return QList{m_store.insertStatement(key, entryValues())};
    };
    hooks.updateStatements = [this](qint32 key) {
        return QList{m_store.updateStatement(key, entryValues())};
    };
    hooks.deleteStatements = [this](qint32 key) { return m_store.deleteStatements(key); };
    hooks.picked = [this] { return m_fields.picked(); };
    // The dialogs file their rows under the key that Add reserved, so the grids are bound to that
    // key straight away. The hook expects reservedKey() to hold a key here.
    hooks.buttons[ToolRole::Add].after = [this] {
        // Rows that dialogs attach to the new outlet show at once.
        reloadLists(*m_record->reservedKey());
        TxtName->setFocus();
    };
    // Edit needs an outlet picked in the search list; Delete below needs one shown in TxtName.
    hooks.buttons[ToolRole::Edit] = {[this] { requireText(cbMediaName); },
                                     [this] { TxtName->setFocus(); }};
    hooks.buttons[ToolRole::Delete].before = [this] { requireText(TxtName); };
    // The outlet's name may have changed, so the pick list is refilled after a save.
    hooks.afterSave = [this] {
        FillMediaList();
        showGeneralPage();
    };
    // Form_Load refills the lists and resets the controller; the grids are then rebound so the
    // deleted outlet's rows disappear.
    hooks.afterDelete = [this](bool deleted) {
        if (!deleted)
            return;
        ClearFields();
        Form_Load();
        if (m_listsOf)
            reloadLists(*m_listsOf); // the deleted outlet's rows are gone with it
    };
    hooks.afterCancel = [this] {
        ClearFields();
        if (m_listsOf)
            reloadLists(*m_listsOf);
        cbMediaName->setFocus();
        showGeneralPage();
    };
    // Only Print is handled here; any other role reaching this hook does nothing.
    hooks.otherButton = [this](ToolRole role) {
        if (role == ToolRole::Print)
            printedList(m_windows, this, m_db, QStringLiteral("\\rMedia.rpt"),
                        QStringLiteral("List of Media"));
    };
    return hooks;
}

// The vocabulary lists and OutletStore::vocabularies() are paired by index, so their orders must
// match, and vocabularies() may hold no more than the four lists.
void FrmMSMed::Form_Load() {
    placeChild(this, 100, 100);
    showGeneralPage();
    m_db.open();
    FillMediaList();
    const QList<PickList*> lists = vocabularyLists();
    const QList<OutletVocabulary>& vocabularies = OutletStore::vocabularies();
    for (int i = 0; i < vocabularies.size(); ++i)
        lists[i]->fill(m_store.entries(vocabularies[i]), vocabularies[i].nameColumn,
                       vocabularies[i].keyColumn);
    m_record->reset();
}

void FrmMSMed::FillMediaList() {
    cbMediaName->fill(m_store.outlets(), QStringLiteral("MEDIA_NAME"), QStringLiteral("ID_MEDIA"));
}

QList<PickList*> FrmMSMed::vocabularyLists() const {
    return {CmbType, CmbGenre, CmbDistribution, CmbFrequency};
}

// Captures `vocabulary` by reference, which is an element of the list OutletStore::vocabularies()
// returns by reference. A stored key whose entry is gone shows as the bare key.
void FrmMSMed::describeFields() {
    // The four vocabularies show a key as its entry, one whose entry is gone as the bare key.
    const QList<PickList*> lists = vocabularyLists();
    const QList<OutletVocabulary>& vocabularies = OutletStore::vocabularies();
    for (int i = 0; i < vocabularies.size(); ++i) {
        const OutletVocabulary& vocabulary = vocabularies[i];
        m_fields.add(pickedKeyField(vocabulary.keyColumn, lists[i],
                                    [this, &vocabulary](const QVariant& stored) {
                                        return m_store.entry(vocabulary, stored);
                                    },
                                    {vocabulary.table, vocabulary.what}));
    }
    // Paired with OutletStore::textColumns() by index, so this order follows that list, not the
    // order of the page.
    const QList<QWidget*> texts{TxtName,    TxtCirculation, TxtRead, TxtAddress, TxtPhone, TxtFax,
                                TxtWebsite, TxtMail,        TxtNote, TxtCity,    TxtZip};
    for (int i = 0; i < texts.size(); ++i)
        m_fields.add({OutletStore::textColumns()[i], texts[i]});
}

void FrmMSMed::ClearFields() {
    showStoredText(cbMediaName, QString());
    for (QWidget* field : m_fields.boxes())
        showStoredText(field, QString());
}

// The search list works the other way round: it is read-only exactly while the details are
// unlocked.
void FrmMSMed::lockDetails(bool locked) {
    // The details can be changed, and the division and section pages reached, only while an
    // outlet is added or edited; meanwhile no other outlet can be picked. Locked fields stay
    // readable.
    SSTab1->tabBar()->setEnabled(!locked);
    m_fields.setLocked(locked);
    for (QWidget* list : QList<QWidget*>{Dat1, Dat2})
        list->setEnabled(!locked);
    for (QToolButton* button : m_listButtons)
        button->setEnabled(!locked);
    setFieldReadOnly(cbMediaName, !locked);
}

void FrmMSMed::showGeneralPage() {
    SSTab1->setCurrentIndex(0);
}

// The key comes from the pick list. After the controller loads it, both grids are rebound to that
// outlet.
void FrmMSMed::cbMediaName_Click() {
    // No other outlet can be picked while one is being added or edited.
    if (isFieldReadOnly(cbMediaName))
        return;
    m_record->guard([this] {
        const qint32 key = cbMediaName->pickedKey();
        m_record->pick(key);
        reloadLists(key);
    });
}

// Throwing ActionAbandoned after the message ends the action that called it, so the hook's own
// step does not run.
void FrmMSMed::requireText(const QWidget* box) {
    if (!boxText(box).isEmpty())
        return;
    Messages::information(selectMedia, messageTitle);
    throw ActionAbandoned();
}

// An outlet needs a name and an entry in each of the four vocabulary lists; the message names them
// all.
QVariantMap FrmMSMed::entryValues() {
    bool complete = !TxtName->text().isEmpty();
    for (const PickList* list : vocabularyLists())
        complete = complete && !list->currentText().isEmpty();
    if (!complete) {
        Messages::information(
            QStringLiteral("Media Name,Type,Genre,Distribution And Frequnecy Not Empty Yet"),
            messageTitle);
        throw ActionAbandoned();
    }
    return m_fields.values();
}

qint32 FrmMSMed::requireCurrentMediaId() const {
    const std::optional<qint32> key = m_record->currentKey();
    if (!key)
        throw DbError(QStringLiteral("No media outlet is chosen: pick one or add one first."));
    return *key;
}

// m_listsOf is set before binding, so relist and the delete refresh follow the outlet now shown.
// The columns are set after each bind.
void FrmMSMed::LoadDivisions(qint32 mediaId) {
    m_listsOf = mediaId;
    Dat1->bind(m_store.divisions(mediaId));
    media::setGridColumns(Dat1, divisionColumns);
}

void FrmMSMed::LoadSections(qint32 mediaId) {
    m_listsOf = mediaId;
    Dat2->bind(m_store.sections(mediaId));
    media::setGridColumns(Dat2, sectionColumns);
}

void FrmMSMed::reloadLists(qint32 mediaId) {
    LoadDivisions(mediaId);
    LoadSections(mediaId);
}

// requireCurrentMediaId is called only so that it throws when there is no outlet. The mode is Edit
// when a row key is given and Add otherwise. The callback keeps the registry, the name and `load`
// rather than `this`, so it reaches whichever media window exists when the dialog reports back.
HandOver FrmMSMed::handOverFor(const QString& dialogName, std::optional<qint32> rowKey,
                               void (FrmMSMed::*load)(qint32)) {
    // The dialog files rows under the outlet in hand, and goes on when this window closes.
    requireCurrentMediaId();
    return m_record->handOver(
        rowKey ? EntryMode::Edit : EntryMode::Add, rowKey,
        [&windows = m_windows, dialogName, load](qint32 mediaId) {
            reach(windows, dialogName)->relist(load, mediaId);
        },
        DialogLife::Record);
}

// The window the registry holds under WindowName is cast to FrmMSMed. If none is open, the factory
// opens a new one.
FrmMSMed* FrmMSMed::reach(WindowRegistry& windows, const QString& dialogName) {
    return static_cast<FrmMSMed*>(
        windows.reach(dialogName, WindowName, [&windows] { return new FrmMSMed(windows); }));
}

// Rebinds only when the grids show no outlet or this one. For example, when the grids show outlet
// 7 and a dialog saved a row for outlet 9, nothing is reloaded.
void FrmMSMed::relist(void (FrmMSMed::*load)(qint32), qint32 mediaId) {
    if (!m_listsOf || *m_listsOf == mediaId)
        (this->*load)(mediaId);
}

// For editing, the key of Dat1's current row is passed; for adding, no key is passed.
void FrmMSMed::openDivision(bool editRow) {
    const QString name = QStringLiteral("FrmSubMedDivision");
    const HandOver handOver =
        handOverFor(name, editRow ? std::optional<qint32>(Dat1->requireCurrentKey()) : std::nullopt,
                    &FrmMSMed::LoadDivisions);
    media::showDialog<FrmSubMedDivision>(m_windows, this, name, handOver);
}

void FrmMSMed::openSection(bool editRow) {
    const QString name = QStringLiteral("frmSubMedSection");
    const HandOver handOver =
        handOverFor(name, editRow ? std::optional<qint32>(Dat2->requireCurrentKey()) : std::nullopt,
                    &FrmMSMed::LoadSections);
    media::showDialog<frmSubMedSection>(m_windows, this, name, handOver);
}

// After a division delete the window shows its record state, after a section delete its idle
// state. A new outlet has no record to show and keeps its entry: going idle would throw the
// outlet and its rows away.
void FrmMSMed::deleteDivision() {
    // deleteListRow returns true only when the row was deleted, so the mode changes only after a
    // delete made while Editing.
    if (deleteListRow(Dat1, QStringLiteral("MEDDIV"), &OutletStore::deleteDivision) &&
        m_record->mode() == RecordMode::Editing)
        m_record->setMode(RecordMode::Loaded);
}

void FrmMSMed::deleteSection() {
    if (deleteListRow(Dat2, QStringLiteral("MEDSEC"), &OutletStore::deleteSection) &&
        m_record->mode() == RecordMode::Editing)
        m_record->reset();
}

// The statement is built through the member pointer from the deleted row's key. Afterwards the
// grid the row came from is rebound, if the grids show an outlet. The controller's reservation is
// passed on with the rest.
bool FrmMSMed::deleteListRow(DataGrid* grid, const QString& table,
                             Statement (OutletStore::*statement)(qint32) const) {
    const RowDelete rowDelete{.question = QStringLiteral("Delete Current Record ?")};
    return rowDelete.run(
        m_db, grid, table,
        [this, statement](qint32 key) { return QList{(m_store.*statement)(key)}; },
        [this, grid] {
            if (m_listsOf)
                grid == Dat1 ? LoadDivisions(*m_listsOf) : LoadSections(*m_listsOf);
        },
        m_record->reservation());
}
