#include "articles/FrmTSArticle.h"

#include "articles/ContactPicker.h"
#include "articles/DialogParts.h"
#include "articles/FrmTblClientSpec.h"
#include "articles/MentionDialog.h"
#include "common/Messages.h"
#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/DatePicker.h"
#include "platform/FieldLabel.h"
#include "platform/FieldLock.h"
#include "platform/LimitedTextEdit.h"
#include "platform/PickList.h"
#include "platform/PictureButton.h"
#include "platform/RecordToolbar.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Tabs with less room around their captions.
class CompactTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? size / 2 : size;
    }
};

constexpr double ClientWidth = 9675;
constexpr double ClientHeight = 9330;
constexpr double LabelWidth = 1455;
constexpr double BoxWidth = 2895;
constexpr double BoxHeight = 315;
constexpr double RowStep = 360;
constexpr int TitleLimit = 250;
constexpr int SummaryLimit = 10000;

const QString Ready = QStringLiteral("1");
const QString Published = QStringLiteral("2");
const QStringList YesNo{QStringLiteral("Yes"), QStringLiteral("No")};

// A list frame without caption: the grid, with Add above Delete at its right. `names` are those
// of the frame, the grid and the two buttons, then what the grid lists.
void makeListFrame(QGroupBox*& frame, DataGrid*& grid, QToolButton*& add, QToolButton*& remove,
                   const QStringList& names, QWidget* page, double top, double height) {
    constexpr double Left = 120;
    constexpr double Width = 9180;
    constexpr double ButtonWidth = 675;
    constexpr double ButtonHeight = 585;
    frame = DialogParts::makeFrame(names[0], QString(), page);
    frame->setGeometry(twipsToRect(Left, top, Width, height));
    grid = DialogParts::makeGrid(names[1], names[4], frame);
    const double gridWidth = Width - ButtonWidth - 330;
    grid->setGeometry(twipsToRect(120, 240, gridWidth, height - 360));
    add = makePictureButton(ToolIcon::Add, names[2], QStringLiteral("Add"), frame);
    add->setGeometry(twipsToRect(210 + gridWidth, 240, ButtonWidth, ButtonHeight));
    remove = makePictureButton(ToolIcon::Delete, names[3], QStringLiteral("Delete"), frame);
    remove->setGeometry(
        twipsToRect(210 + gridWidth, 240 + ButtonHeight + 45, ButtonWidth, ButtonHeight));
}

Rows issuesOf(Db& db, qint32 industryKey) {
    return db.query(QStringLiteral("SELECT ID_ISSUE,ISSUE_NAME FROM ISS "
                                   "WHERE ID_IND = ? ORDER BY ISSUE_NAME"),
                    {industryKey});
}

void showIssues(PickList* box, const Rows& issues) {
    box->fill(issues, QStringLiteral("ISSUE_NAME"), QStringLiteral("ID_ISSUE"));
}

} // namespace

FrmTSArticle::FrmTSArticle(WindowRegistry& windows, WindowFactory searchWindow, QWidget* parent)
    : QWidget(parent)
    , m_windows(windows)
    , m_searchWindow(std::move(searchWindow)) {
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Article's Transaction."));
    buildControls();
    m_record = new RecordController(
        this, m_db, tlbr, {QStringLiteral("ART"), QStringLiteral("ID_ART")},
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
    Tombol_Awal();
    Form_Load();
}

// ---------------------------------------------------------------------------------------------
// Layout

void FrmTSArticle::buildControls() {
    setClientSizeTwips(this, ClientWidth, ClientHeight);
    fixSize(this);

    // Without the article search, Search has nothing to open.
    ToolbarLayout layout = ToolbarLayout::article();
    if (!m_searchWindow)
        layout = layout.withState(ToolbarState::Idle, {ToolRole::Add, ToolRole::Close});
    tlbr = new RecordToolbar(layout, this);
    tlbr->setObjectName(QStringLiteral("tlbr"));
    tlbr->setGeometry(twipsToRect(0, 0, ClientWidth, 870));
    connect(tlbr, &RecordToolbar::buttonClicked, this, &FrmTSArticle::tlbr_ButtonClick);

    lblNoRef = new QLabel(QStringLiteral("No Ref Article :"), this);
    lblNoRef->setObjectName(QStringLiteral("lblNoRef"));
    QFont bold = lblNoRef->font();
    bold.setBold(true);
    bold.setPointSize(12);
    lblNoRef->setFont(bold);
    lblNoRef->setGeometry(twipsToRect(120, 960, 5295, 405));

    SSTArticle = new QTabWidget(this);
    SSTArticle->setObjectName(QStringLiteral("SSTArticle"));
    SSTArticle->setGeometry(twipsToRect(120, 1440, 9450, 7560));
    // The five page captions share one row.
    auto* compact = new CompactTabs;
    compact->setParent(SSTArticle->tabBar());
    SSTArticle->tabBar()->setStyle(compact);
    const QStringList pages{QStringLiteral("General Articles"),
                            QStringLiteral("Company and Brand Mentioned"),
                            QStringLiteral("Client Specific"), QStringLiteral("Journalist"),
                            QStringLiteral("Comment and Quoted")};
    for (const QString& caption : pages)
        SSTArticle->addTab(new QWidget, caption);
    buildGeneralPage(SSTArticle->widget(0));
    buildMentionPage(SSTArticle->widget(1));
    buildClientSpecificPage(SSTArticle->widget(2));
    buildJournalistPage(SSTArticle->widget(3));
    buildCommentPage(SSTArticle->widget(4));
    buildStatusBar();
    setTabOrder();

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

void FrmTSArticle::buildGeneralPage(QWidget* page) {
    DPKeyInDate = new DatePicker(page);
    DPKeyInDate->setObjectName(QStringLiteral("DPKeyInDate"));
    CmbInd = DialogParts::makePickBox(QStringLiteral("CmbInd"), page);
    cmdIssue = DialogParts::makePickBox(QStringLiteral("cmdIssue"), page);
    cmbType = DialogParts::makePickBox(QStringLiteral("cmbType"), page);
    CmbLogo = DialogParts::makePickBox(QStringLiteral("CmbLogo"), page);
    cmbPicture = DialogParts::makePickBox(QStringLiteral("cmbPicture"), page);
    cmbMediaName = DialogParts::makePickBox(QStringLiteral("cmbMediaName"), page);
    cmdMediaSection = DialogParts::makePickBox(QStringLiteral("cmdMediaSection"), page);
    DPMediaDate = new DatePicker(page);
    DPMediaDate->setObjectName(QStringLiteral("DPMediaDate"));
    txtMediaPage = new QLineEdit(page);
    txtMediaPage->setObjectName(QStringLiteral("txtMediaPage"));
    txtMediaColumn = new QLineEdit(page);
    txtMediaColumn->setObjectName(QStringLiteral("txtMediaColumn"));
    TxtSize = new QLineEdit(page);
    TxtSize->setObjectName(QStringLiteral("TxtSize"));

    const QList<QPair<QString, QWidget*>> left{
        {QStringLiteral("Key In Date"), DPKeyInDate}, {QStringLiteral("Industry "), CmbInd},
        {QStringLiteral("Issue "), cmdIssue},         {QStringLiteral("Type "), cmbType},
        {QStringLiteral("Logo "), CmbLogo},           {QStringLiteral("Photo "), cmbPicture}};
    const QList<QPair<QString, QWidget*>> right{
        {QStringLiteral("Media Name "), cmbMediaName},
        {QStringLiteral("Media Section "), cmdMediaSection},
        {QStringLiteral("Media Date "), DPMediaDate},
        {QStringLiteral("Media Page "), txtMediaPage},
        {QStringLiteral("Article Columns "), txtMediaColumn},
        {QStringLiteral("Size "), TxtSize}};
    for (int row = 0; row < left.size(); ++row) {
        const double top = 120 + row * RowStep;
        DialogParts::placeLabel(left[row].first, left[row].second, page, 330, top, LabelWidth);
        left[row].second->setGeometry(twipsToRect(1800, top, BoxWidth, BoxHeight));
        DialogParts::placeLabel(right[row].first, right[row].second, page, 4890, top, LabelWidth);
        right[row].second->setGeometry(twipsToRect(6360, top, BoxWidth, BoxHeight));
    }

    TxtTitle = makeLinesBox(QStringLiteral("TxtTitle"), TitleLimit, page);
    TxtTitle->setGeometry(twipsToRect(1800, 2340, 7395, 495));
    DialogParts::placeLabel(QStringLiteral("Title "), TxtTitle, page, 330, 2340, LabelWidth);
    TxtSummary = makeLinesBox(QStringLiteral("TxtSummary"), SummaryLimit, page);
    TxtSummary->setGeometry(twipsToRect(1800, 2910, 7365, 2265));
    DialogParts::placeLabel(QStringLiteral("Summary"), TxtSummary, page, 330, 2910, LabelWidth)
        ->setAlignment(Qt::AlignCenter);

    makeListFrame(FrPerMen, DGPerMen, CmdAddPerMen, CmdDelPerMen,
                  {"FrPerMen", "DGPerMen", "CmdAddPerMen", "CmdDelPerMen", "Persons"}, page, 5250,
                  1800);
}

void FrmTSArticle::buildMentionPage(QWidget* page) {
    makeListFrame(
        FrComMen, DGClientMen, CmdAddComMen, CmdDelComMen,
        {"FrComMen", "DGClientMen", "CmdAddComMen", "CmdDelComMen", "Companies mentioned"}, page,
        120, 3360);
    makeListFrame(FrBraMen, DGBrandMen, CmdAddBraMen, CmdDelBraMen,
                  {"FrBraMen", "DGBrandMen", "CmdAddBraMen", "CmdDelBraMen", "Brands mentioned"},
                  page, 3600, 3360);
}

void FrmTSArticle::buildClientSpecificPage(QWidget* page) {
    FrComSp = DialogParts::makeFrame(QStringLiteral("FrComSp"), QString(), page);
    FrComSp->setGeometry(twipsToRect(120, 120, 9180, 6840));
    DGClient = DialogParts::makeGrid(QStringLiteral("DGClient"), QStringLiteral("Client Specific"),
                                     FrComSp);
    DGClient->setGeometry(twipsToRect(120, 240, 8940, 5760));
    CmdAddComSp = makePictureButton(ToolIcon::Add, QStringLiteral("CmdAddComSp"),
                                    QStringLiteral("Add"), FrComSp);
    CmdEdComSp = makePictureButton(ToolIcon::Edit, QStringLiteral("CmdEdComSp"),
                                   QStringLiteral("Edit"), FrComSp);
    CmdDelComSp = makePictureButton(ToolIcon::Delete, QStringLiteral("CmdDelComSp"),
                                    QStringLiteral("Delete"), FrComSp);
    const QList<QToolButton*> buttons{CmdAddComSp, CmdEdComSp, CmdDelComSp};
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(twipsToRect(120 + i * 720, 6120, 675, 585));
}

void FrmTSArticle::buildJournalistPage(QWidget* page) {
    makeListFrame(FrJourMen, DGJour, CmdAddJourMen, CmdDelJourMen,
                  {"FrJourMen", "DGJour", "CmdAddJourMen", "CmdDelJourMen", "Journalists"}, page,
                  120, 4800);

    FrStatus = DialogParts::makeFrame(QStringLiteral("FrStatus"), QStringLiteral(" Status "), page);
    FrStatus->setGeometry(twipsToRect(120, 5040, 9180, 1080));
    OptReady = new QRadioButton(QStringLiteral("Ready to edit"), FrStatus);
    OptReady->setObjectName(QStringLiteral("OptReady"));
    OptReady->setGeometry(twipsToRect(360, 480, 2400, 315));
    OptPublish = new QRadioButton(QStringLiteral("Publish"), FrStatus);
    OptPublish->setObjectName(QStringLiteral("OptPublish"));
    OptPublish->setGeometry(twipsToRect(3000, 480, 2400, 315));
}

void FrmTSArticle::buildCommentPage(QWidget* page) {
    TxtComment = makeLinesBox(QStringLiteral("TxtComment"), 0, page);
    TxtComment->setGeometry(twipsToRect(1800, 240, 7455, 1275));
    DialogParts::placeLabel(QStringLiteral("Comment "), TxtComment, page, 240, 240, LabelWidth);
    txtQuotes = makeLinesBox(QStringLiteral("txtQuotes"), 0, page);
    txtQuotes->setGeometry(twipsToRect(1800, 1680, 7455, 1275));
    DialogParts::placeLabel(QStringLiteral("Quotes "), txtQuotes, page, 240, 1680, LabelWidth);
}

void FrmTSArticle::buildStatusBar() {
    sb = new QStatusBar(this);
    sb->setObjectName(QStringLiteral("sb"));
    sb->setSizeGripEnabled(false);
    const double widths[] = {4500, 3500, 3500};
    for (double width : widths) {
        auto* panel = new QLabel(sb);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // The three panels share the bar in the proportion of their designed widths.
        sb->addWidget(panel, int(width / 100));
    }
    const int height = sb->sizeHint().height();
    sb->setGeometry(0, twipsToPixels(ClientHeight) - height, twipsToPixels(ClientWidth), height);
}

void FrmTSArticle::setTabOrder() {
    const QList<QWidget*> order{
        DPKeyInDate,  CmbInd,          cmdIssue,    cmbType,      CmbLogo,        cmbPicture,
        cmbMediaName, cmdMediaSection, DPMediaDate, txtMediaPage, txtMediaColumn, TxtSize,
        TxtTitle,     TxtSummary,      DGPerMen,    CmdAddPerMen, CmdDelPerMen,   DGClientMen,
        CmdAddComMen, CmdDelComMen,    DGBrandMen,  CmdAddBraMen, CmdDelBraMen,   DGClient,
        CmdAddComSp,  CmdEdComSp,      CmdDelComSp, DGJour,       CmdAddJourMen,  CmdDelJourMen,
        OptReady,     OptPublish,      TxtComment,  txtQuotes};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------------------------------------
// Load, fields and dependent lists

RecordHooks FrmTSArticle::hooks() {
    RecordHooks hooks;
    hooks.clearFields = [this] { clear_fields(); };
    hooks.lockFields = [this](bool locked) { setFieldsLocked(locked); };
    hooks.addStatements = [](qint32 key) {
        return QList<Statement>{{QStringLiteral("INSERT INTO ART (ID_ART) VALUES ('?')"), {key}}};
    };
    hooks.updateStatements = [this](qint32 key) { return saveStatements(key); };
    hooks.deleteStatements = &FrmTSArticle::removeStatements;
    hooks.discardStatements = &FrmTSArticle::removeStatements;
    hooks.afterDelete = [this](bool deleted) {
        if (!deleted)
            return;
        showEmptyLists();
        clear_fields();
        lock_fields();
        Form_Load();
        Tombol_Awal();
    };
    hooks.otherButton = [this](ToolRole role) {
        if (role == ToolRole::Search)
            openSearch();
    };
    return hooks;
}

void FrmTSArticle::Form_Load() {
    placeChild(this, 100, 100);
    SSTArticle->setCurrentIndex(0);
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
    CmbInd->fill(m_db.query(QStringLiteral("SELECT ID_IND,IND_NAME FROM IND ORDER BY IND_NAME")),
                 QStringLiteral("IND_NAME"), QStringLiteral("ID_IND"));
    const Rows defaults = m_db.query(QStringLiteral("SELECT INDUSTRY,ISSUE,TIPE FROM ASAL"));
    if (defaults.isEmpty())
        throw DbError(QStringLiteral("The default values of article entry are missing "
                                     "(the table ASAL has no row)."));
    CmbInd->showText(defaults.text(0, "INDUSTRY"));
    // The issues of the default industry; a default that names no industry (a new database)
    // offers none.
    if (const auto industry = CmbInd->keyIfAny())
        fillIssues(*industry);
    else
        cmdIssue->fillWords({});
    cmdIssue->showText(defaults.text(0, "ISSUE"));
    cmbType->fill(
        m_db.query(QStringLiteral("SELECT ID_ART_TP,TP_NAME FROM ARTTP ORDER BY ID_ART_TP")),
        QStringLiteral("TP_NAME"), QStringLiteral("ID_ART_TP"));
    cmbType->showText(defaults.text(0, "TIPE"));
    CmbLogo->fillWords(YesNo);
    cmbPicture->fillWords(YesNo);
    cmbMediaName->fill(
        m_db.query(QStringLiteral("SELECT ID_MEDIA,MEDIA_NAME FROM MED ORDER BY MEDIA_NAME")),
        QStringLiteral("MEDIA_NAME"), QStringLiteral("ID_MEDIA"));
}

void FrmTSArticle::fillIssues(qint32 industryKey) {
    showIssues(cmdIssue, issuesOf(m_db, industryKey));
}

void FrmTSArticle::fillSections(qint32 mediaKey) {
    cmdMediaSection->fill(m_db.query(QStringLiteral("SELECT ID_MEDIA_SEC,SEC_NAME FROM MEDSEC "
                                                    "WHERE ID_MEDIA = ? ORDER BY SEC_NAME"),
                                     {mediaKey}),
                          QStringLiteral("SEC_NAME"), QStringLiteral("ID_MEDIA_SEC"));
}

void FrmTSArticle::CmbInd_Click() {
    m_record->guard([this] { fillIssues(CmbInd->pickedKey()); });
}

void FrmTSArticle::cmbMediaName_Click() {
    m_record->guard([this] { fillSections(cmbMediaName->pickedKey()); });
}

void FrmTSArticle::clear_fields() {
    for (PickList* box :
         {CmbInd, cmdIssue, cmbType, CmbLogo, cmbPicture, cmbMediaName, cmdMediaSection})
        box->showNothing();
    for (QLineEdit* box : {txtMediaPage, txtMediaColumn, TxtSize})
        box->clear();
    for (LimitedTextEdit* box : {TxtTitle, TxtSummary, TxtComment, txtQuotes})
        box->clear();
    DPKeyInDate->setDate(QDate::currentDate());
    DPMediaDate->setDate(QDate::currentDate());
}

void FrmTSArticle::lock_fields() {
    setFieldsLocked(true);
}

void FrmTSArticle::unlock_fields() {
    setFieldsLocked(false);
}

void FrmTSArticle::setFieldsLocked(bool locked) {
    for (QWidget* field :
         QList<QWidget*>{CmbInd, cmdIssue, cmbType, CmbLogo, cmbPicture, cmbMediaName,
                         cmdMediaSection, txtMediaPage, txtMediaColumn, TxtSize, TxtTitle,
                         TxtSummary, TxtComment, txtQuotes, DPKeyInDate, DPMediaDate})
        setFieldReadOnly(field, locked);
    for (QGroupBox* frame : {FrStatus, FrJourMen, FrPerMen, FrComSp, FrComMen, FrBraMen})
        frame->setEnabled(!locked);
}

void FrmTSArticle::load_defaults() {
    const Rows defaults =
        m_db.query(QStringLiteral("SELECT INDUSTRY,ISSUE,TIPE,LOGO,PHOTO FROM ASAL"));
    if (defaults.isEmpty())
        throw DbError(QStringLiteral("The default values of article entry are missing "
                                     "(the table ASAL has no row)."));
    CmbInd->showText(defaults.text(0, "INDUSTRY"));
    // The issue list offers the issues of the industry shown.
    if (const auto industry = CmbInd->keyIfAny())
        fillIssues(*industry);
    cmdIssue->showText(defaults.text(0, "ISSUE"));
    cmbType->showText(defaults.text(0, "TIPE"));
    CmbLogo->showText(defaults.text(0, "LOGO"));
    cmbPicture->showText(defaults.text(0, "PHOTO"));
}

void FrmTSArticle::Tombol_Awal() {
    tlbr->showState(ToolbarState::Idle);
}

void FrmTSArticle::Tombol_Tambah() {
    tlbr->showState(ToolbarState::Adding);
}

void FrmTSArticle::Tombol_Pilih() {
    tlbr->showState(ToolbarState::Loaded);
}

// ---------------------------------------------------------------------------------------------
// The five lists

void FrmTSArticle::bindClientSpecificList(qint32 articleKey) {
    ArticleLists::clientSpecific().bind(DGClient, m_db, articleKey);
}

void FrmTSArticle::bindCompanyMentionList(qint32 articleKey) {
    ArticleLists::companyMentions().bind(DGClientMen, m_db, articleKey);
}

void FrmTSArticle::bindBrandMentionList(qint32 articleKey) {
    ArticleLists::brandMentions().bind(DGBrandMen, m_db, articleKey);
}

void FrmTSArticle::bindJournalistList(qint32 articleKey) {
    ArticleLists::journalists().bind(DGJour, m_db, articleKey);
}

void FrmTSArticle::bindPersonList(qint32 articleKey, double personNameWidth) {
    ArticleLists::persons(personNameWidth).bind(DGPerMen, m_db, articleKey);
}

void FrmTSArticle::bindAttachedLists(qint32 articleKey) {
    bindJournalistList(articleKey);
    bindPersonList(articleKey);
    bindClientSpecificList(articleKey);
    bindCompanyMentionList(articleKey);
    bindBrandMentionList(articleKey);
}

void FrmTSArticle::Fresh() {
    // No article has the key 0.
    constexpr qint32 noArticle = 0;
    ArticleLists::journalistsOfNewArticle().bind(DGJour, m_db, noArticle);
    bindPersonList(noArticle);
    bindClientSpecificList(noArticle);
    bindCompanyMentionList(noArticle);
    bindBrandMentionList(noArticle);
}

void FrmTSArticle::showEmptyLists() {
    ArticleLists::journalists().showEmpty(DGJour);
    ArticleLists::persons().showEmpty(DGPerMen);
    ArticleLists::clientSpecific().showEmpty(DGClient);
    ArticleLists::companyMentions().showEmpty(DGClientMen);
    ArticleLists::brandMentions().showEmpty(DGBrandMen);
}

void FrmTSArticle::deleteListRow(DataGrid* grid, const QStringList& statements, bool announced,
                                 const std::function<void(qint32)>& rebind) {
    m_record->guard([&] {
        if (!DialogParts::deleteCurrentRow(m_db, grid, statements))
            return;
        if (announced)
            Messages::information(QStringLiteral("Data Deleted !"), QStringLiteral("Information"));
        rebind(m_record->requireCurrentKey());
    });
}

// ---------------------------------------------------------------------------------------------
// The dialogs of the lists

void FrmTSArticle::openDialog(const QString& windowName, EntryMode mode,
                              std::optional<qint32> recordKey, std::function<void(qint32)> rebind,
                              const std::function<QWidget*(HandOver)>& create) {
    m_record->guard([&] {
        const qint32 article = m_record->requireCurrentKey();
        // The dialog belongs to the article in hand: once it is saved, cancelled or another one
        // is shown, the dialog attaches nothing to it.
        HandOver handOver{mode, article, recordKey, m_record->entryToken(),
                          [rebind = std::move(rebind), article] { rebind(article); }};
        handOver.ownerWindow = this;
        // A dialog already open for this article comes back as it is.
        QObject* entry = handOver.owner;
        m_windows.showFor(windowName, entry, [&] { return create(std::move(handOver)); });
    });
}

void FrmTSArticle::CmdAddComSp_Click() {
    openDialog(
        FrmTblClientSpec::WindowName, EntryMode::Add, std::nullopt,
        [this](qint32 key) { bindClientSpecificList(key); },
        [this](HandOver handOver) { return new FrmTblClientSpec(m_windows, std::move(handOver)); });
}

void FrmTSArticle::CmdEdComSp_Click() {
    const QVariant assessment = DGClient->currentKey();
    if (!assessment.isValid()) {
        ModVell::ShowErrorMessage(QStringLiteral("No assessment is chosen: pick one in the list "
                                                 "first."));
        return;
    }
    openDialog(
        FrmTblClientSpec::WindowName, EntryMode::Edit, assessment.toInt(),
        [this](qint32 key) { bindClientSpecificList(key); },
        [this](HandOver handOver) { return new FrmTblClientSpec(m_windows, std::move(handOver)); });
}

void FrmTSArticle::CmdAddComMen_Click() {
    openDialog(
        MentionDialog::companies().windowName, EntryMode::Add, std::nullopt,
        [this](qint32 key) { bindCompanyMentionList(key); },
        [](HandOver handOver) {
            return new MentionDialog(MentionDialog::companies(), std::move(handOver));
        });
}

void FrmTSArticle::DGClientMen_DblClick(int row) {
    openDialog(
        MentionDialog::companies().windowName, EntryMode::Edit, DGClientMen->cell(row, 0).toInt(),
        [this](qint32 key) { bindCompanyMentionList(key); },
        [](HandOver handOver) {
            return new MentionDialog(MentionDialog::companies(), std::move(handOver));
        });
}

void FrmTSArticle::CmdAddBraMen_Click() {
    openDialog(
        MentionDialog::brands().windowName, EntryMode::Add, std::nullopt,
        [this](qint32 key) { bindBrandMentionList(key); },
        [](HandOver handOver) {
            return new MentionDialog(MentionDialog::brands(), std::move(handOver));
        });
}

void FrmTSArticle::CmdAddJourMen_Click() {
    openDialog(
        ContactPicker::journalists().windowName, EntryMode::Add, std::nullopt,
        [this](qint32 key) { bindJournalistList(key); },
        [](HandOver handOver) {
            return new ContactPicker(ContactPicker::journalists(), std::move(handOver));
        });
}

void FrmTSArticle::CmdAddPerMen_Click() {
    openDialog(
        ContactPicker::persons().windowName, EntryMode::Add, std::nullopt,
        // The picker gives the name column a width of its own.
        [this](qint32 key) { bindPersonList(key, ArticleLists::PickerPersonNameWidth); },
        [](HandOver handOver) {
            return new ContactPicker(ContactPicker::persons(), std::move(handOver));
        });
}

void FrmTSArticle::CmdDelComSp_Click() {
    deleteListRow(DGClient,
                  {QStringLiteral("DELETE FROM CLIENTSPEC WHERE ID_CLIENTSPEC='?'"),
                   QStringLiteral("DELETE FROM CLIENTKEYMSG WHERE ID_CLIENTSPEC='?'")},
                  true, [this](qint32 key) { bindClientSpecificList(key); });
}

void FrmTSArticle::CmdDelComMen_Click() {
    deleteListRow(DGClientMen, {QStringLiteral("DELETE FROM MENCLIENT WHERE ID_MENCLIENT='?'")},
                  true, [this](qint32 key) { bindCompanyMentionList(key); });
}

void FrmTSArticle::CmdDelBraMen_Click() {
    deleteListRow(DGBrandMen, {QStringLiteral("DELETE FROM MENBRAND WHERE ID_MENBRAND='?'")}, true,
                  [this](qint32 key) { bindBrandMentionList(key); });
}

void FrmTSArticle::CmdDelJourMen_Click() {
    deleteListRow(DGJour, {QStringLiteral("DELETE FROM JOURMEN WHERE ID_JOUR_MEN='?'")}, false,
                  [this](qint32 key) { bindJournalistList(key); });
}

void FrmTSArticle::CmdDelPerMen_Click() {
    deleteListRow(DGPerMen, {QStringLiteral("DELETE FROM PERMEN WHERE ID_PER_MEN ='?'")}, false,
                  [this](qint32 key) { bindPersonList(key); });
}

// ---------------------------------------------------------------------------------------------
// Record cycle

void FrmTSArticle::tlbr_ButtonClick(int index) {
    switch (tlbr->roleAt(index)) {
    case ToolRole::Add:
        m_record->guard([this] { addArticle(); });
        break;
    case ToolRole::Edit:
        m_record->guard([this] { m_record->edit(); });
        break;
    case ToolRole::Cancel:
        m_record->guard([this] { cancelArticle(); });
        break;
    default:
        m_record->buttonClicked(index);
        break;
    }
}

void FrmTSArticle::addArticle() {
    m_record->add(); // the new article's row exists from here on
    Fresh();
    OptReady->setChecked(true);
    load_defaults();
    CmbInd->setFocus();
}

void FrmTSArticle::cancelArticle() {
    const bool added = m_record->mode() == RecordMode::Adding;
    m_record->cancel(); // an article just added goes, with every row attached to it
    if (added) {
        clear_fields();
        showEmptyLists();
    }
    CmbInd->setFocus();
}

void FrmTSArticle::openSearch() {
    if (!m_searchWindow)
        return;
    m_windows.show(SearchWindowName, [this] { return m_searchWindow(m_windows); });
}

QList<Statement> FrmTSArticle::removeStatements(qint32 articleKey) {
    QList<Statement> statements;
    for (const char* table :
         {"ART", "PERMEN", "JOURMEN", "CLIENTSPEC", "CLIENTKEYMSG", "MENCLIENT", "MENBRAND"})
        statements << Statement{QStringLiteral("DELETE FROM %1 WHERE ID_ART='?'").arg(table),
                                {articleKey}};
    return statements;
}

QString FrmTSArticle::statusToSave(qint32 articleKey, bool& publishesAfresh) {
    publishesAfresh = false;
    if (OptReady->isChecked())
        return Ready;
    if (!OptPublish->isChecked()) {
        Messages::information(
            QStringLiteral("Please choose the status of the article: Ready to edit or Publish."),
            QStringLiteral("Information"));
        throw ActionAbandoned();
    }
    const Rows stored =
        m_db.query(QStringLiteral("SELECT STATUS FROM ART WHERE ID_ART = ?"), {articleKey});
    // An article published before keeps its publishing date.
    publishesAfresh = stored.isEmpty() || stored.text(0, "STATUS").trimmed() != Published;
    return Published;
}

QList<Statement> FrmTSArticle::saveStatements(qint32 articleKey) {
    // Every key first: a text that is no entry stops Save before anything is read or written.
    const qint32 industry = CmbInd->keyOrZero();
    const qint32 media = cmbMediaName->keyOrZero();
    const qint32 section = cmdMediaSection->keyOrZero();
    const qint32 issue = cmdIssue->keyOrZero();
    const qint32 type = cmbType->keyOrZero();
    bool publishesAfresh = false;
    const QString status = statusToSave(articleKey, publishesAfresh);

    QString text = QStringLiteral("UPDATE ART SET ID_IND = '?', ID_MEDIA = '?', ID_MEDIA_SEC = "
                                  "'?', ID_ISSUE = '?', ID_ART_TP = '?', KEY_IN_DATE = '?', "
                                  "MEDIA_DATE = '?', ");
    QVariantList values{industry,           media, section, issue, type, DPKeyInDate->dateText(),
                        DPMediaDate->date()};
    if (publishesAfresh) {
        text += QStringLiteral("PUBLISH_DATE = '?', ");
        values << QDate::currentDate().toString(DatePicker::DateFormat);
    }
    text += QStringLiteral("TITLE = '?', SUMMARY = '?', SIZES = '?', COMMENT = '?', QUOTES = '?', "
                           "LOGO = '?', PICTURE = '?', MEDIA_PAGE = '?', STATUS ='?', "
                           "MEDIA_COLUMN = '?' WHERE ID_ART ='?'");
    values << TxtTitle->text() << TxtSummary->text() << TxtSize->text() << TxtComment->text()
           << txtQuotes->text() << CmbLogo->wordOrEmpty() << cmbPicture->wordOrEmpty()
           << txtMediaPage->text() << status << txtMediaColumn->text() << articleKey;
    return {{text, values}};
}

// ---------------------------------------------------------------------------------------------
// A found article

void FrmTSArticle::showFoundArticle(qint32 articleKey) {
    showFoundArticle(readFoundArticle(m_db, articleKey));
}

void FrmTSArticle::showFoundArticle(const FoundArticle& article) {
    showArticle(article);
    m_record->pick(article.key);
    SSTArticle->setCurrentIndex(0);
}

FrmTSArticle::FoundArticle FrmTSArticle::readFoundArticle(Db& db, qint32 articleKey) {
    FoundArticle found;
    found.key = articleKey;
    found.article = db.query(
        QStringLiteral("SELECT ID_ART, ID_IND,ID_MEDIA, ID_MEDIA_SEC,"
                       "ID_ISSUE, ID_ART_TP, KEY_IN_DATE, MEDIA_DATE, PUBLISH_DATE, MEDIA_PAGE,"
                       "TITLE, SUMMARY,SUMMARY_ENG, SIZES, COMMENT, QUOTES, LOGO, PICTURE, "
                       "RED_FLAG, STATUS,MEDIA_COLUMN FROM ART Where ID_ART = ?"),
        {articleKey});
    if (found.article.isEmpty())
        throw DbError(QStringLiteral("The article was not found; it may have been deleted."));
    const auto stored = [&](const char* column) { return found.article.value(0, column); };
    const auto entry = [&](const char* query, const char* column) {
        return DialogParts::storedEntry(db, QLatin1String(query), stored(column));
    };
    found.industry = entry("SELECT ID_IND, IND_NAME FROM IND Where ID_IND = ?", "ID_IND");
    found.issues = issuesOf(db, stored("ID_IND").toInt());
    found.issue = entry("SELECT ID_ISSUE, ISSUE_NAME FROM ISS Where ID_ISSUE = ?", "ID_ISSUE");
    found.type = entry("SELECT ID_ART_TP, TP_NAME FROM ARTTP Where ID_ART_TP = ?", "ID_ART_TP");
    found.media = entry("SELECT ID_MEDIA, MEDIA_NAME FROM MED Where ID_MEDIA = ?", "ID_MEDIA");
    found.section =
        entry("SELECT ID_MEDIA_SEC, SEC_NAME FROM MEDSEC Where ID_MEDIA_SEC = ?", "ID_MEDIA_SEC");
    found.journalists = ArticleLists::journalists().rows(db, articleKey);
    found.persons = ArticleLists::persons().rows(db, articleKey);
    found.clientSpecific = ArticleLists::clientSpecific().rows(db, articleKey);
    found.companyMentions = ArticleLists::companyMentions().rows(db, articleKey);
    found.brandMentions = ArticleLists::brandMentions().rows(db, articleKey);
    return found;
}

void FrmTSArticle::showArticle(const FoundArticle& found) {
    const auto stored = [&](const char* column) { return found.article.value(0, column); };
    const auto text = [&](const char* column) { return found.article.text(0, column); };
    CmbInd->showText(found.industry);
    showIssues(cmdIssue, found.issues);
    cmdIssue->showText(found.issue);
    cmbType->showText(found.type);
    CmbLogo->showText(text("LOGO"));
    cmbPicture->showText(text("PICTURE"));
    cmbMediaName->showText(found.media);
    cmdMediaSection->showText(found.section);
    // A missing or unreadable date shows as today.
    DPKeyInDate->showStoredValue(stored("KEY_IN_DATE"), QStringLiteral("key-in date"));
    DPMediaDate->showStoredValue(stored("MEDIA_DATE"), QStringLiteral("media date"));
    txtMediaPage->setText(text("MEDIA_PAGE"));
    txtMediaColumn->setText(text("MEDIA_COLUMN"));
    TxtSize->setText(text("SIZES"));
    TxtTitle->setText(text("TITLE"));
    TxtSummary->setText(text("SUMMARY"));
    TxtComment->setText(text("COMMENT"));
    txtQuotes->setText(text("QUOTES"));
    const QString status = text("STATUS").trimmed();
    if (status == Ready)
        OptReady->setChecked(true);
    else if (status == Published)
        OptPublish->setChecked(true);
    ArticleLists::journalists().show(DGJour, found.journalists);
    ArticleLists::persons().show(DGPerMen, found.persons);
    ArticleLists::clientSpecific().show(DGClient, found.clientSpecific);
    ArticleLists::companyMentions().show(DGClientMen, found.companyMentions);
    ArticleLists::brandMentions().show(DGBrandMen, found.brandMentions);
}

// ---------------------------------------------------------------------------------------------
// What the dialogs read and write

QString FrmTSArticle::industryEntry() const {
    return CmbInd->currentText();
}

QDate FrmTSArticle::keyInDate() const {
    return DPKeyInDate->date();
}

QDate FrmTSArticle::mediaDate() const {
    return DPMediaDate->date();
}

void FrmTSArticle::showReferenceNumber(const QString& referenceNumber) {
    lblNoRef->setText(QStringLiteral("No Ref Article: ") + referenceNumber);
}
