/*
 * Runs the article entry window: its fields, its pick lists, the five lists attached to an
 * article, and the record cycle around them. A RecordController drives add, edit, save, cancel and
 * delete from the toolbar. It calls back through the hooks built here, which supply the
 * statements, lock and clear the fields, and react after add, cancel and delete. FormFields maps
 * table columns to the boxes: key fields turn shown entries into keys, and the status field maps
 * its two options to stored values. The lists and their dialogs go through ArticleLists and
 * ArticleDialogs, and each dialog rebinds its list for the current article key when it finishes.
 */
#include "articles/FrmTSArticle.h"

#include "articles/ContactPicker.h"
#include "articles/DefaultsStore.h"
#include "articles/MentionDialog.h"
#include "common/Messages.h"
#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/DatePicker.h"
#include "platform/FieldLock.h"
#include "platform/FormParts.h"
#include "platform/LimitedTextEdit.h"
#include "platform/PickList.h"
#include "platform/RecordToolbar.h"
#include "platform/RowDelete.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QStringList YesNo{QStringLiteral("Yes"), QStringLiteral("No")};

void showIssues(PickList* box, const Rows& issues) {
    box->fill(issues, QStringLiteral("ISSUE_NAME"), QStringLiteral("ID_ISSUE"));
}

void showSections(PickList* box, const Rows& sections) {
    box->fill(sections, QStringLiteral("SEC_NAME"), QStringLiteral("ID_MEDIA_SEC"));
}

} // namespace

FrmTSArticle::FrmTSArticle(WindowRegistry& windows, WindowFactory searchWindow, QWidget* parent)
    : QWidget(parent)
    , m_windows(windows)
    , m_searchWindow(std::move(searchWindow)) {
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Article's Transaction."));
    buildControls();
    // The toolbar is created by setupUi in buildControls, so the controller can only be built
    // after that.
    m_record = new RecordController(
        this, m_db, tlbr, QStringLiteral("ART"),
        {.title = QStringLiteral("Infomation"), .deleted = QStringLiteral("Data Deleted !")},
        hooks());
    const QList<QPair<QString, QString>> captions{{"TITLE", "Title"},
                                                  {"MEDIA_PAGE", "Media Page"},
                                                  {"MEDIA_COLUMN", "Article Columns"},
                                                  {"SIZES", "Size"},
                                                  {"LOGO", "Logo"},
                                                  {"PICTURE", "Photo"}};
    for (const auto& [column, caption] : captions)
        m_record->setFieldCaption(column, caption);
    connect(tlbr, &RecordToolbar::buttonClicked, m_record, &RecordController::buttonClicked);
    // m_dialogs takes a reference to the controller, so it comes after m_record. The lambda lets a
    // dialog read the industry and the dates when it opens, not now.
    m_dialogs.emplace(this, m_windows, *m_record, [this] { return articleForDialogs(); });
    // The window starts in Idle mode, whose toolbar buttons buildControls may have cut down.
    m_record->setMode(RecordMode::Idle);
    Form_Load();
}

void FrmTSArticle::buildControls() {
    // Without the article search, Search has nothing to open.
    ToolbarLayout layout = ToolbarLayout::article();
    // Example: with no search window, the Idle toolbar offers only Add and Close.
    if (!m_searchWindow)
        layout = layout.withState(ToolbarState::Idle, {ToolRole::Add, ToolRole::Close});
    setupUi(this, layout);

    // An issue belongs to an industry, a section to an outlet.
    cmdIssue->dependOn(CmbInd,
                       PickList::storedIn(m_db, QStringLiteral("ISS"), QStringLiteral("ID_ISSUE"),
                                          QStringLiteral("ID_IND")));
    cmdMediaSection->dependOn(cmbMediaName, PickList::storedIn(m_db, QStringLiteral("MEDSEC"),
                                                               QStringLiteral("ID_MEDIA_SEC"),
                                                               QStringLiteral("ID_MEDIA")));
    // Missing dates of older articles show as missing, not as today.
    DPKeyInDate->allowNoDate();
    DPMediaDate->allowNoDate();
    // describeFields keeps pointers to the boxes created by setupUi, so it must run after it.
    describeFields();
    connect(CmbInd, &PickList::picked, this, &FrmTSArticle::CmbInd_Click);
    connect(cmbMediaName, &PickList::picked, this, &FrmTSArticle::cmbMediaName_Click);
    connect(CmdAddComSp, &QToolButton::clicked, this, &FrmTSArticle::CmdAddComSp_Click);
    connect(CmdEdComSp, &QToolButton::clicked, this, &FrmTSArticle::CmdEdComSp_Click);
    connect(CmdAddComMen, &QToolButton::clicked, this, &FrmTSArticle::CmdAddComMen_Click);
    connect(DGClientMen, &DataGrid::rowDoubleClicked, this, &FrmTSArticle::DGClientMen_DblClick);
    connect(CmdAddBraMen, &QToolButton::clicked, this, &FrmTSArticle::CmdAddBraMen_Click);
    connect(CmdAddJourMen, &QToolButton::clicked, this, &FrmTSArticle::CmdAddJourMen_Click);
    connect(CmdAddPerMen, &QToolButton::clicked, this, &FrmTSArticle::CmdAddPerMen_Click);
    connect(CmdDelComSp, &QToolButton::clicked, this, &FrmTSArticle::CmdDelComSp_Click);
    connect(CmdDelComMen, &QToolButton::clicked, this, &FrmTSArticle::CmdDelComMen_Click);
    connect(CmdDelBraMen, &QToolButton::clicked, this, &FrmTSArticle::CmdDelBraMen_Click);
    connect(CmdDelJourMen, &QToolButton::clicked, this, &FrmTSArticle::CmdDelJourMen_Click);
    connect(CmdDelPerMen, &QToolButton::clicked, this, &FrmTSArticle::CmdDelPerMen_Click);
}

// ---------------------------------------------------------------------------------------------
// Load, fields and dependent lists

RecordHooks FrmTSArticle::hooks() {
    RecordHooks hooks;
    hooks.clearFields = [this] { clear_fields(); };
    hooks.lockFields = [this](bool locked) { setFieldsLocked(locked); };
    hooks.addStatements = [this](qint32 key) { return QList{m_store.addStatement(key)}; };
    hooks.updateStatements = [this](qint32 key) { return QList{saveStatement(key)}; };
    hooks.deleteStatements = [this](qint32 key) { return m_store.removeStatements(key); };
    // Discarding a new article runs the same statements as deleting an article, so the rows
    // attached to it go too.
    hooks.discardStatements = hooks.deleteStatements;
    hooks.picked = [this] { return m_fields.picked(); };
    // After a failed delete nothing changes. After a successful one, the window returns to its
    // loaded state, empty and locked, and Form_Load reads the pick lists again.
    hooks.afterDelete = [this](bool deleted) {
        if (!deleted)
            return;
        showEmptyLists();
        clear_fields();
        lock_fields();
        Form_Load();
    };
    hooks.otherButton = [this](ToolRole role) {
        if (role == ToolRole::Search)
            openSearch();
    };
    hooks.buttons[ToolRole::Add].after = [this] { added(); };
    // The first step records, before the cancel, whether the record was being added. The second
    // step, cancelled, reads that flag afterwards.
    hooks.buttons[ToolRole::Cancel] = {
        [this] { m_cancelsNewArticle = m_record->mode() == RecordMode::Adding; },
        [this] { cancelled(); }};
    return hooks;
}

void FrmTSArticle::Form_Load() {
    placeChild(this, 100, 100);
    SSTArticle->setCurrentIndex(0);
    // Opening the database and filling the pick lists run inside guard, and the steps below run
    // after it whatever the load read.
    m_record->guard([this] {
        m_db.open();
        fillPickLists();
    });
    showEmptyLists();
    // Whatever the load managed to read, the window opens locked and empty.
    lock_fields();
    clear_fields();
}

void FrmTSArticle::fillPickLists() {
    CmbInd->fill(m_store.industries(), QStringLiteral("IND_NAME"), QStringLiteral("ID_IND"));
    // requireDefaults throws DbError when ASAL has no row, which stops the fill once the
    // industries are listed.
    const DefaultValues defaults = requireDefaults();
    CmbInd->showText(defaults.industry);
    // The issues of the default industry; a default that names no industry (a new database)
    // offers none.
    if (const auto industry = CmbInd->keyIfAny())
        fillIssues(*industry);
    else
        cmdIssue->fillWords({});
    cmdIssue->showText(defaults.issue);
    cmbType->fill(m_store.articleTypes(), QStringLiteral("TP_NAME"), QStringLiteral("ID_ART_TP"));
    cmbType->showText(defaults.type);
    // Logo and photo offer only Yes and No, the texts the defaults store.
    CmbLogo->fillWords(YesNo);
    cmbPicture->fillWords(YesNo);
    // The outlets get no default entry; their sections are filled only when an outlet is picked.
    cmbMediaName->fill(m_store.media(), QStringLiteral("MEDIA_NAME"), QStringLiteral("ID_MEDIA"));
}

void FrmTSArticle::fillIssues(qint32 industryKey) {
    showIssues(cmdIssue, m_store.issuesOf(industryKey));
}

void FrmTSArticle::fillSections(qint32 mediaKey) {
    showSections(cmdMediaSection, m_store.sectionsOf(mediaKey));
}

void FrmTSArticle::CmbInd_Click() {
    m_record->guard([this] { fillIssues(CmbInd->pickedKey()); });
}

void FrmTSArticle::cmbMediaName_Click() {
    m_record->guard([this] { fillSections(cmbMediaName->pickedKey()); });
}

void FrmTSArticle::describeFields() {
    // Each key field takes the text it shows from m_shownEntries, by its column, and ignores the
    // stored value it is handed; showArticle sets those entries from the found article.
    const auto entry = [this](const QString& column) {
        return [this, column](const QVariant&) { return m_shownEntries.value(column); };
    };
    const auto key = [&](const QString& column, PickList* box, PickedTable from) {
        return keyField(column, box, entry(column), std::move(from));
    };
    // Dates are written as text in DatePicker::DateFormat.
    const auto dateText = [](const QDate& date) { return date.toString(DatePicker::DateFormat); };
    m_fields = FormFields({key("ID_IND", CmbInd, {"IND", "industry"}),
                           key("ID_MEDIA", cmbMediaName, {"MED", "media outlet"}),
                           key("ID_MEDIA_SEC", cmdMediaSection, {"MEDSEC", "media section"}),
                           key("ID_ISSUE", cmdIssue, {"ISS", "issue"}),
                           key("ID_ART_TP", cmbType, {"ARTTP", "article type"}),
                           dateField("KEY_IN_DATE", DPKeyInDate, nullptr, dateText),
                           dateField("MEDIA_DATE", DPMediaDate, nullptr, dateText),
                           {"TITLE", TxtTitle},
                           {"SUMMARY", TxtSummary},
                           {"SIZES", TxtSize},
                           {"COMMENT", TxtComment},
                           {"QUOTES", txtQuotes},
                           {"LOGO", CmbLogo},
                           {"PICTURE", cmbPicture},
                           {"MEDIA_PAGE", txtMediaPage},
                           statusField(),
                           {"MEDIA_COLUMN", txtMediaColumn}});
}

// The status is shown by its options; emptying the window leaves them as they are.
FormField FrmTSArticle::statusField() {
    return {.column = "STATUS",
            .box = FrStatus,
            .show = [this](const QVariant& stored) { showStatus(stored); },
            .read = [this] { return statusToSave(); },
            .keptWhenCleared = true};
}

void FrmTSArticle::showStatus(const QVariant& stored) {
    // The comparison uses the trimmed text, so a stored value with trailing blanks still checks
    // its option, while m_storedStatus keeps the value untrimmed.
    const QString status = stored.toString().trimmed();
    m_storedStatus = stored.isNull() ? QVariant() : stored;
    m_statusShownAs = status == ArticleStore::Ready       ? OptReady
                      : status == ArticleStore::Published ? OptPublish
                                                          : nullptr;
    if (m_statusShownAs) {
        m_statusShownAs->setChecked(true);
        return;
    }
    // Neither option: a status of another kind, or none.
    for (QRadioButton* option : {OptReady, OptPublish}) {
        // An auto-exclusive radio button cannot be unchecked directly, so exclusivity is switched
        // off around each setChecked(false).
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

QVariant FrmTSArticle::statusToSave() const {
    QRadioButton* chosen = OptReady->isChecked()     ? OptReady
                           : OptPublish->isChecked() ? OptPublish
                                                     : nullptr;
    // An untouched choice saves the stored value as it came, so a status of another kind survives
    // an edit. Example: for a stored Draft, neither option is checked, so chosen and
    // m_statusShownAs are both null and Draft is returned.
    if (m_storedStatus && chosen == m_statusShownAs)
        return *m_storedStatus;
    if (!chosen) {
        Messages::information(
            QStringLiteral("Please choose the status of the article: Ready to edit or Publish."),
            QStringLiteral("Information"));
        // Throwing ActionAbandoned ends the statement building here, so no update is built.
        throw ActionAbandoned();
    }
    return chosen == OptReady ? ArticleStore::Ready : ArticleStore::Published;
}

void FrmTSArticle::clear_fields() {
    m_fields.clear();
}

void FrmTSArticle::lock_fields() {
    setFieldsLocked(true);
}

void FrmTSArticle::setFieldsLocked(bool locked) {
    m_fields.setLocked(locked);
    // The five list frames lock with the fields, so rows can be attached only while the record is
    // editable.
    for (QGroupBox* frame : {FrJourMen, FrPerMen, FrComSp, FrComMen, FrBraMen})
        frame->setEnabled(!locked);
}

void FrmTSArticle::load_defaults() {
    // Unlike fillPickLists, this does not empty the issue list when the default industry names no
    // entry; the earlier issues stay offered.
    const DefaultValues defaults = requireDefaults();
    CmbInd->showText(defaults.industry);
    // The issue list offers the issues of the industry shown.
    if (const auto industry = CmbInd->keyIfAny())
        fillIssues(*industry);
    cmdIssue->showText(defaults.issue);
    cmbType->showText(defaults.type);
    CmbLogo->showText(defaults.logo);
    cmbPicture->showText(defaults.photo);
}

DefaultValues FrmTSArticle::requireDefaults() {
    if (auto defaults = DefaultsStore(m_db).read())
        return *defaults;
    throw DbError(QStringLiteral("The default values of article entry are missing "
                                 "(the table ASAL has no row)."));
}

// ---------------------------------------------------------------------------------------------
// The five lists and their dialogs

DataGrid* FrmTSArticle::gridOf(ArticleList list) const {
    // The grid is found by object name, so the name in the list's description must match the name
    // setupUi gave it.
    return findChild<DataGrid*>(ArticleLists::described(list).gridName);
}

void FrmTSArticle::bindList(ArticleList list, qint32 articleKey) {
    ArticleLists::of(list).bind(gridOf(list), m_db, articleKey);
}

ArticleDialogs::Rebind FrmTSArticle::rebinder(ArticleList list) {
    return [this, list](qint32 articleKey) { bindList(list, articleKey); };
}

void FrmTSArticle::Fresh() {
    // No article has the key 0.
    constexpr qint32 noArticle = 0;
    // The journalist list of a new article binds with its own description, not the one bindList
    // uses. The other four go through bindList, and with key 0 every list shows no rows.
    ArticleLists::journalistsOfNewArticle().bind(DGJour, m_db, noArticle);
    for (ArticleList list : ArticleLists::All)
        if (list != ArticleList::Journalists)
            bindList(list, noArticle);
}

void FrmTSArticle::showEmptyLists() {
    for (ArticleList list : ArticleLists::All)
        ArticleLists::of(list).showEmpty(gridOf(list));
}

void FrmTSArticle::deleteListRow(ArticleList list) {
    m_record->guard([&] {
        RowDelete rowDelete;
        // Only lists described with announcesDelete show the deleted message.
        if (ArticleLists::described(list).announcesDelete)
            rowDelete.deleted = QStringLiteral("Data Deleted !");
        // After the row is deleted, the list is rebound for the current article, and
        // requireCurrentKey is read only at that point.
        rowDelete.run(m_db, gridOf(list), ArticleLists::of(list),
                      [&] { bindList(list, m_record->requireCurrentKey()); });
    });
}

ArticleForDialogs FrmTSArticle::articleForDialogs() {
    const auto dateOf = [](const DatePicker* box) {
        // A picker with no date yields a null QDate instead of a date.
        return box->hasDate() ? box->date() : QDate();
    };
    return {.industryEntry = CmbInd->currentText(),
            .keyInDate = [this, dateOf] { return dateOf(DPKeyInDate); },
            .mediaDate = [this, dateOf] { return dateOf(DPMediaDate); },
            .showReferenceNumber =
                [this](const QString& referenceNumber) {
                    lblNoRef->setText(QStringLiteral("No Ref Article: ") + referenceNumber);
                }};
}

void FrmTSArticle::CmdAddComSp_Click() {
    m_dialogs->openAssessment(EntryMode::Add, std::nullopt, rebinder(ArticleList::ClientSpecific));
}

void FrmTSArticle::CmdEdComSp_Click() {
    // currentKey is invalid when no row of DGClient is chosen, and the check turns that into a
    // message instead of opening an edit.
    const QVariant assessment = DGClient->currentKey();
    if (!assessment.isValid()) {
        ModVell::ShowErrorMessage(QStringLiteral("No assessment is chosen: pick one in the list "
                                                 "first."));
        return;
    }
    m_dialogs->openAssessment(EntryMode::Edit, assessment.toInt(),
                              rebinder(ArticleList::ClientSpecific));
}

void FrmTSArticle::CmdAddComMen_Click() {
    m_dialogs->openMention(MentionDialog::companies(), EntryMode::Add, std::nullopt,
                           rebinder(ArticleList::CompanyMentions));
}

void FrmTSArticle::DGClientMen_DblClick(int row) {
    // Column 0 of the company mentions grid holds the mention's key.
    m_dialogs->openMention(MentionDialog::companies(), EntryMode::Edit,
                           DGClientMen->cell(row, 0).toInt(),
                           rebinder(ArticleList::CompanyMentions));
}

void FrmTSArticle::CmdAddBraMen_Click() {
    m_dialogs->openMention(MentionDialog::brands(), EntryMode::Add, std::nullopt,
                           rebinder(ArticleList::BrandMentions));
}

void FrmTSArticle::CmdAddJourMen_Click() {
    m_dialogs->openPicker(ContactPicker::journalists(), rebinder(ArticleList::Journalists));
}

void FrmTSArticle::CmdAddPerMen_Click() {
    // The picker gives the name column a width of its own.
    m_dialogs->openPicker(ContactPicker::persons(), [this](qint32 articleKey) {
        ArticleLists::persons(ArticleLists::PickerPersonNameWidth).bind(DGPerMen, m_db, articleKey);
    });
}

void FrmTSArticle::CmdDelComSp_Click() {
    deleteListRow(ArticleList::ClientSpecific);
}

void FrmTSArticle::CmdDelComMen_Click() {
    deleteListRow(ArticleList::CompanyMentions);
}

void FrmTSArticle::CmdDelBraMen_Click() {
    deleteListRow(ArticleList::BrandMentions);
}

void FrmTSArticle::CmdDelJourMen_Click() {
    deleteListRow(ArticleList::Journalists);
}

void FrmTSArticle::CmdDelPerMen_Click() {
    deleteListRow(ArticleList::Persons);
}

// ---------------------------------------------------------------------------------------------
// Record cycle

// The new article's row exists from here on.
void FrmTSArticle::added() {
    // Fresh binds the lists to key 0, not to the new key, so they open empty.
    Fresh();
    // With the stored status reset, statusToSave takes the checked option, Ready at first, instead
    // of a value kept from an earlier article.
    m_storedStatus.reset();
    OptReady->setChecked(true);
    load_defaults();
    CmbInd->setFocus();
}

void FrmTSArticle::cancelled() {
    // A new article went, with every row attached to it; an edit keeps what the window shows.
    if (m_cancelsNewArticle) {
        clear_fields();
        showEmptyLists();
    }
    // The industry box takes the focus, on its page: a box on a page not shown cannot.
    SSTArticle->setCurrentIndex(0);
    CmbInd->setFocus();
}

void FrmTSArticle::openSearch() {
    if (!m_searchWindow)
        return;
    m_windows.showFrom(this, SearchWindowName, [this] { return m_searchWindow(m_windows); });
}

Statement FrmTSArticle::saveStatement(qint32 articleKey) {
    // The keys come first: a text that is no entry stops Save before anything is read.
    const QVariantMap values = m_fields.values();
    // Publishing sets the day; an article published before keeps its date.
    std::optional<QString> publishDate;
    // Example: saving a Published article whose stored row is not yet published sets today's date.
    // Saving it again later leaves publishDate empty.
    if (values.value(QStringLiteral("STATUS")).toString().trimmed() == ArticleStore::Published &&
        !m_store.isPublished(articleKey))
        publishDate = QDate::currentDate().toString(DatePicker::DateFormat);
    return m_store.saveStatement(articleKey, values, publishDate);
}

// ---------------------------------------------------------------------------------------------
// A found article

void FrmTSArticle::showFoundArticle(qint32 articleKey) {
    // Reads the article and everything shown with it in one call, then shows it.
    showFoundArticle(m_store.found(articleKey));
}

void FrmTSArticle::showFoundArticle(const FoundArticle& article) {
    showArticle(article);
    // The row the search read is the one shown and the one an Edit is checked against.
    m_record->pick(article.key, article.article);
    SSTArticle->setCurrentIndex(0);
}

void FrmTSArticle::showArticle(const FoundArticle& found) {
    // The lists that depend on the article's industry and outlet first: filling one empties it.
    showIssues(cmdIssue, found.issues);
    showSections(cmdMediaSection, found.sections);
    // The entries are set before the fields are shown, because the key fields read them when they
    // show their text.
    m_shownEntries = found.entries;
    m_fields.show(found.article);
    for (ArticleList list : ArticleLists::All)
        ArticleLists::of(list).show(gridOf(list), found.lists.value(list));
}
