/*
 * Builds and runs the article search window. buildControls lays out the filters, the grid and the
 * notes in twips, and Form_Load fills the sort box and the lists and shows the default industry.
 * Leaving the industry or company list refills the lists that hang on it, but only when its text
 * differs from the one kept in m_companiesOf or m_headingsOf. A search reads the ticked filters,
 * shows the count of the built query and binds its rows to the grid through m_rows. A double-click
 * reads the key column of the current row and opens that article in the article window; every user
 * action runs inside m_guard, and a failed check throws, which ends that action.
 */
#include "articles/search/FrmTblArticles.h"

#include "articles/ArticleStore.h"
#include "articles/DefaultsStore.h"
#include "articles/FrmTSArticle.h"
#include "articles/search/ArticleSearchQuery.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/DatePicker.h"
#include "platform/FieldLabel.h"
#include "platform/FormParts.h"
#include "platform/LostFocus.h"
#include "platform/PickList.h"
#include "platform/PictureButton.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The client area in twips. buildControls sets it and fixes the size, so every place below is
// measured against these bounds.
constexpr double ClientWidth = 10485;
constexpr double ClientHeight = 8955;
// The height of the one-line boxes, then of the captioned checks and labels, in twips.
constexpr double BoxHeight = 315;
constexpr double CheckHeight = 255;
// The window measures its grid in pixels.
constexpr double Pixels = TwipsPerPixel;
// The list's columns: C.REGNO, A.MEDIA_DATE, A.TITLE, A.STATUS, A.ID_ART.
constexpr int ArticleKeyColumn = 4;
// The titles are VARCHAR(500).
constexpr int TitleFilterLimit = 500;

// This tip is shared by the sort box and by each filter list except the industry list, which gets
// a tip of its own.
const QString ListTip = QStringLiteral("Chose Media Type");

// Arial at 8.25 points, bold or italic on request. It is used for the checks, the grid, the count
// and the notes.
QFont arial(bool bold, bool italic = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A captioned control at its place. A caption that does not fit is drawn smaller, never below
// 7.5 points; one that still does not fit gets the room it needs.
template <class W> W* place(W* control, double left, double top, double width, double height) {
    // Example: a caption too wide at 8.25 points is tried at 7.75, then at 7.5, because the max
    // turns the step to 7.25 into 7.5, and the loop ends there. If it still does not fit, the
    // rectangle is widened to the size hint and its left edge stays put.
    constexpr double MinimumPointSize = 7.5;
    QRect rect = twipsToRect(left, top, width, height);
    QFont font = control->font();
    while (control->sizeHint().width() > rect.width() && font.pointSizeF() > MinimumPointSize) {
        font.setPointSizeF(std::max(MinimumPointSize, font.pointSizeF() - 0.5));
        control->setFont(font);
    }
    rect.setWidth(std::max(rect.width(), control->sizeHint().width()));
    control->setGeometry(rect);
    return control;
}

QCheckBox* makeCheck(const QString& name, const QString& caption, QWidget* parent) {
    QCheckBox* check = makeCheckBox(name, caption, parent);
    // The narrow face the window was drawn with; the places leave the captions little room.
    check->setFont(arial(false));
    return check;
}

QLabel* makeLabel(const QString& name, const QString& caption, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

// A button users click from a box: it takes the focus, so the box's lost-focus refill runs
// before the click's action.
QToolButton* makeButton(ToolIcon icon, const QString& name, const QString& toolTip,
                        QWidget* parent) {
    QToolButton* button = makePictureButton(icon, name, toolTip, parent);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Throws DbError carrying the box's text and the kind of entry that was expected. The function
// never returns.
[[noreturn]] void failNoEntry(const PickList* box, const char* what) {
    throw DbError(QStringLiteral("Type mismatch: \"%1\" is no %2 entry (name - key).")
                      .arg(box->currentText(), QLatin1String(what)));
}

// The key of a box's entry: a text without "-" shows "Error List" and has none; a text whose key
// is no whole number fails the action.
std::optional<qint32> readEntryKey(const PickList* box, const char* what) {
    const QString text = box->currentText();
    if (!text.contains(QLatin1Char('-'))) {
        ModVell::GetIdLength(text);
        return std::nullopt;
    }
    if (const auto key = ModVell::ParseEntryKey(text))
        return key;
    // Reached only when a dash is present but no key parses. failNoEntry throws, so control never
    // runs off the end.
    failNoEntry(box, what);
}

// As readEntryKey, but a text without a key fails the action too.
qint32 requireEntryKey(const PickList* box, const char* what) {
    if (const auto key = readEntryKey(box, what))
        return *key;
    // Reached for a text without a dash. A dash with no key has already thrown inside
    // readEntryKey, so both cases end in the same DbError.
    failNoEntry(box, what);
}

} // namespace

// The order of the steps matters. buildControls creates DGArticles before GridFeed wraps it, and
// Form_Load needs the sort box and the lists already built.
FrmTblArticles::FrmTblArticles(WindowRegistry& windows, QWidget* parent)
    : QWidget(parent)
    , m_windows(windows) {
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("View Articles"));
    buildControls();
    m_rows = std::make_unique<GridFeed>(DGArticles);
    Form_Load();
    // The focus starts on the industry list, so the first move out of it runs CmbInd_LostFocus.
    CmbInd->setFocus();
}

FrmTblArticles::~FrmTblArticles() = default;

QWidget* FrmTblArticles::create(WindowRegistry& windows) {
    return new FrmTblArticles(windows);
}

// The article window receives this class's create, so through the same registry each of the two
// windows can make the other.
QWidget* FrmTblArticles::createArticleWindow(WindowRegistry& windows) {
    return new FrmTSArticle(windows, &FrmTblArticles::create);
}

// ---------------------------------------------------------------------------------------------
// Controls

void FrmTblArticles::buildControls() {
    // The client area is set to the twip size and then fixed, so the twip places below keep
    // matching the window.
    setClientSizeTwips(this, ClientWidth, ClientHeight);
    fixSize(this);
    removeTitleBarButtons(this);
    buildFrame();

    // These stand on the window over the frame (their places are the window's); they go into
    // the frame, which draws them the same.
    constexpr double FrameLeft = 120;
    // Example: 240 - FrameLeft gives 120, which puts the Media check 120 twips inside the frame,
    // where the window's 240 would have drawn it.
    ChkMedia = place(makeCheck(QStringLiteral("ChkMedia"), QStringLiteral("Media"), Frame1),
                     240 - FrameLeft, 540, 855, CheckHeight);
    ChkKeyInDate =
        place(makeCheck(QStringLiteral("ChkKeyInDate"), QStringLiteral("Key In Date"), Frame1),
              240 - FrameLeft, 855, 1320, CheckHeight);
    ChkMediaDate =
        place(makeCheck(QStringLiteral("ChkMediaDate"), QStringLiteral("Media Date"), Frame1),
              240 - FrameLeft, 1170, 1215, CheckHeight);
    ChkTitle = place(makeCheck(QStringLiteral("ChkTitle"), QStringLiteral("Starting With"), Frame1),
                     240 - FrameLeft, 1545, 1215, CheckHeight);
    CmbOrderBy = makePickList(QStringLiteral("CmbOrderBy"), Frame1, ListTip);
    CmbOrderBy->setGeometry(twipsToRect(1560 - FrameLeft, 1920, 1335, BoxHeight));
    // lblOrderBy was made in buildFrame before the sort box existed, so its buddy can only be set
    // here.
    lblOrderBy->setBuddy(CmbOrderBy);
    // The company row is given in window coordinates like the checks above, so its lefts are
    // shifted by FrameLeft. The other filter rows, built in buildFrame, use frame coordinates as
    // they are.
    buildFilterRow(ChkCompany, cmbCompany, QStringLiteral("Company"), 5400 - FrameLeft, 1080,
                   6480 - FrameLeft, 2895, 600);

    // These boxes are named after the captions of the checks made here, as the checks show them.
    // buildFilterRow names its own lists.
    CmbMedia->setAccessibleName(ChkMedia->text());
    DPAwalKeyInDate->setAccessibleName(ChkKeyInDate->text());
    DPAwalMediaDate->setAccessibleName(ChkMediaDate->text());
    TxtTitle->setAccessibleName(ChkTitle->text());

    buildGridAndNotes();
    setTabOrder();

    // The dependent lists are refilled when the user leaves the industry or company list. The
    // handlers skip the refill while the text is unchanged.
    onLostFocus(CmbInd, [this] { CmbInd_LostFocus(); });
    onLostFocus(cmbCompany, [this] { cmbCompany_LostFocus(); });
    connect(CmdCari, &QToolButton::clicked, this, &FrmTblArticles::CmdCari_Click);
    connect(cmdClose, &QToolButton::clicked, this, &FrmTblArticles::cmdClose_Click);
    connect(DGArticles, &DataGrid::rowDoubleClicked, this, &FrmTblArticles::DGArticles_DblClick);
    // Also on an empty grid, which then says it has no article to open.
    connect(DGArticles, &DataGrid::doubleClickedOutsideRows, this,
            &FrmTblArticles::DGArticles_DblClick);
}

void FrmTblArticles::buildFrame() {
    Frame1 = new QGroupBox(QStringLiteral("Search Articles"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsToRect(120, 0, 10215, 2655));

    CmbInd = makePickList(QStringLiteral("CmbInd"), Frame1, QStringLiteral("Choose Company"));
    // The next list begins 300 twips lower.
    CmbInd->setGeometry(twipsToRect(1440, 180, 3255, 300));
    Label14 = makeFieldLabel(QStringLiteral("Industry Name "), CmbInd, Frame1);
    Label14->setObjectName(QStringLiteral("Label14"));
    // A pixel narrower and lower than drawn, so it ends where the lists begin.
    Label14->setGeometry(twipsToRect(120, 180, 1320, 300));

    CmbMedia = makePickList(QStringLiteral("CmbMedia"), Frame1, ListTip);
    CmbMedia->setGeometry(twipsToRect(1440, 480, 2535, BoxHeight));

    // Makes a from-to pair on one row: the from box at 1440, the To label at 2880 and the to box
    // at 3360. The names are DPAwal or DPAkhir plus the name given, for example DPAwalKeyInDate.
    const auto dateRange = [this](DatePicker*& from, DatePicker*& to, QLabel*& toLabel,
                                  const QString& name, const QString& labelName, double top) {
        from = makeDateBox(QStringLiteral("DPAwal") + name, Frame1);
        from->setGeometry(twipsToRect(1440, top, 1335, BoxHeight));
        to = makeDateBox(QStringLiteral("DPAkhir") + name, Frame1);
        to->setGeometry(twipsToRect(3360, top, 1335, BoxHeight));
        toLabel = makeFieldLabel(QStringLiteral("To "), to, Frame1);
        toLabel->setObjectName(labelName);
        toLabel->setGeometry(twipsToRect(2880, top, 375, BoxHeight));
    };
    dateRange(DPAwalKeyInDate, DPAkhirKeyInDate, Label3, QStringLiteral("KeyInDate"),
              QStringLiteral("Label3"), 840);
    dateRange(DPAwalMediaDate, DPAkhirMediaDate, Label4, QStringLiteral("MediaDate"),
              QStringLiteral("Label4"), 1200);

    TxtTitle = new QLineEdit(Frame1);
    TxtTitle->setObjectName(QStringLiteral("TxtTitle"));
    TxtTitle->setGeometry(twipsToRect(1440, 1560, 3255, BoxHeight));
    // As long as the titles it is compared with.
    setTypingLimit(TxtTitle, TitleFilterLimit);

    lblOrderBy = place(
        makeLabel(QStringLiteral("lblOrderBy"), QStringLiteral("Sort By"), Frame1->font(), Frame1),
        720, 1965, 660, CheckHeight);

    // The rows sit 360 twips apart, with tops at 960, 1320, 1680 and 2040, under the company row
    // at 600. Focus and Origination start at 5640, and Coverage and Tone at 5280.
    buildFilterRow(ChkFocus, CmbFocus, QStringLiteral("Focus"), 5640, 855, 6840, 2415, 960);
    buildFilterRow(ChkOrigination, CmbOrigination, QStringLiteral("Origination"), 5640, 1095, 6840,
                   2415, 1320);
    buildFilterRow(ChkCoverage, CmbCoverage, QStringLiteral("Coverage"), 5280, 1095, 6480, 2415,
                   1680);
    buildFilterRow(ChkTone, CmbTone, QStringLiteral("Tone"), 5280, 1095, 6480, 2415, 2040);

    CmdCari =
        makeButton(ToolIcon::Search, QStringLiteral("CmdCari"), QStringLiteral("Search"), Frame1);
    CmdCari->setGeometry(twipsToRect(9360, 1080, 675, 585));

    Label9 = place(makeLabel(QStringLiteral("Label9"), QStringLiteral("Total Articles Found :"),
                             arial(true, true), Frame1),
                   3360, 2340, 1935, 285);
    // The count stands after its caption and ends before the tone list above it reaches down.
    LblTotArt = makeLabel(QStringLiteral("LblTotArt"), QString(), arial(true), Frame1);
    // The count starts at its drawn left or at 4 pixels past Label9's right edge, whichever is
    // further right, and it ends 3 pixels left of CmbTone. A widened caption therefore pushes the
    // count right rather than over it, and CmbTone has to be built before this line.
    const QRect count = twipsToRect(5280, 2340, 1455, 255);
    LblTotArt->setGeometry(
        QRect(QPoint(std::max(count.left(), Label9->geometry().right() + 4), count.top()),
              QPoint(CmbTone->x() - 3, count.bottom())));
}

// A ticked filter: its check box and the list it reads, which carries the check box's caption.
void FrmTblArticles::buildFilterRow(QCheckBox*& check, PickList*& box, const QString& caption,
                                    double checkLeft, double checkWidth, double boxLeft,
                                    double boxWidth, double top) {
    // The check is named Chk plus the caption, for example ChkFocus. It is placed with the same
    // shrink-then-widen rule as every captioned control.
    check = place(makeCheck(QStringLiteral("Chk") + caption, caption, Frame1), checkLeft, top,
                  checkWidth, CheckHeight);
    // The company list alone has a lowercase name. Every other list is Cmb plus the caption, for
    // example CmbTone.
    const QString boxName = caption == QStringLiteral("Company") ? QStringLiteral("cmbCompany")
                                                                 : QStringLiteral("Cmb") + caption;
    box = makePickList(boxName, Frame1, ListTip);
    box->setGeometry(twipsToRect(boxLeft, top, boxWidth, BoxHeight));
    box->setAccessibleName(caption);
}

void FrmTblArticles::buildGridAndNotes() {
    DGArticles = new DataGrid(this);
    DGArticles->setObjectName(QStringLiteral("DGArticles"));
    DGArticles->setGeometry(twipsToRect(120, 2760, 10215, 5565));
    DGArticles->setFont(arial(false));
    // The rows are drawn in plain Arial and the column titles in bold.
    DGArticles->horizontalHeader()->setFont(arial(true));

    Label1 = place(makeLabel(QStringLiteral("Label1"),
                             QStringLiteral("Double click the list to select Article"),
                             arial(true, true), this),
                   120, 8400, 3495, 285);
    Label6 = place(makeLabel(QStringLiteral("Label6"), QStringLiteral("Note : 1 = Ready to edit"),
                             arial(true, true), this),
                   3840, 8400, 2055, 240); // ends where the second line begins
    Label7 = place(makeLabel(QStringLiteral("Label7"), QStringLiteral("         2 = Published"),
                             arial(true, true), this),
                   3960, 8640, 1815, 285);
    cmdClose =
        makeButton(ToolIcon::Close, QStringLiteral("cmdClose"), QStringLiteral("Close"), this);
    cmdClose->setGeometry(twipsToRect(9000, 8400, 510, 480));
    // Example: a button 34 pixels square gets a 28-pixel icon, which leaves 3 pixels on each side.
    cmdClose->setIconSize(cmdClose->size() - QSize(6, 6));
}

void FrmTblArticles::setTabOrder() {
    const QList<QWidget*> order{
        CmbInd,           ChkMedia,       CmbMedia,        ChkKeyInDate,     DPAwalKeyInDate,
        DPAkhirKeyInDate, ChkMediaDate,   DPAwalMediaDate, DPAkhirMediaDate, ChkTitle,
        TxtTitle,         CmbOrderBy,     ChkCompany,      cmbCompany,       ChkFocus,
        CmbFocus,         ChkOrigination, CmbOrigination,  ChkCoverage,      CmbCoverage,
        ChkTone,          CmbTone,        CmdCari,         DGArticles,       cmdClose};
    // Each pass links one widget to the next one in the list. The 25 widgets give 24 links,
    // starting from CmbInd, where the constructor puts the focus.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------------------------------------
// Load and the lists

void FrmTblArticles::Form_Load() {
    // The sort box gets the four fixed texts and shows the first, Ref No., which matches the
    // default sort of ArticleSearchFilters.
    CmbOrderBy->fillWords(articleSortTexts());
    CmbOrderBy->showText(articleSortTexts().first());
    // Before any search, each of the three middle columns is 100 pixels wide. search changes them
    // to 70, 400 and 50.
    showGridColumns(100, 100, 100);
    // A throw from any read ends the lambda, so the lists after the failing one stay unfilled.
    m_guard.run([this] {
        CmbInd->fill(m_store.industries(), QStringLiteral("IND_NAME"), QStringLiteral("ID_IND"));
        FillMedia();
        FillCoverage();
        FillTone();
        // With no stored defaults, an empty text is shown in the industry list.
        const auto defaults = DefaultsStore(m_db).read();
        CmbInd->showText(defaults ? defaults->industry : QString());
        // The company list belongs to the industry shown; with none shown it stays empty.
        if (const auto industry = CmbInd->keyIfAny())
            FillCompanies(*industry);
    });
}

void FrmTblArticles::FillCompanies(std::optional<qint32> industryKey) {
    // When no key is given, the text shown in the industry list must carry one, or DbError ends
    // the action.
    const qint32 industry = industryKey ? *industryKey : requireEntryKey(CmbInd, "industry");
    cmbCompany->fill(m_store.companiesOf(industry), QStringLiteral("COM_NAME"),
                     QStringLiteral("ID_COM"));
    // The text is recorded only after the fill has succeeded. A failed fill leaves the old text in
    // place, so the next leave of the industry list tries again.
    m_companiesOf = CmbInd->currentText();
}

void FrmTblArticles::FillMedia() {
    CmbMedia->fill(m_store.media(), QStringLiteral("MEDIA_NAME"), QStringLiteral("ID_MEDIA"));
}

void FrmTblArticles::FillCoverage() {
    CmbCoverage->fill(m_store.coverages(), QStringLiteral("DIS_NAME"),
                      QStringLiteral("ID_MEDIA_DIS"));
}

void FrmTblArticles::FillTone() {
    CmbTone->fill(m_store.tones(), QStringLiteral("DESCRIP"), QStringLiteral("ID_TONE"));
}

void FrmTblArticles::FillFocus(std::optional<qint32> companyKey) {
    // Without a company entry the list keeps what it holds.
    const auto company = companyKey ? companyKey : readEntryKey(cmbCompany, "company");
    if (!company)
        return;
    CmbFocus->fill(m_store.focusesOf(*company), QStringLiteral("FOC_NAME"),
                   QStringLiteral("ID_FOCUS"));
}

// Unlike FillFocus, this takes no key from the caller. It always reads the one shown in the
// company list.
void FrmTblArticles::FillOrigination() {
    const auto company = readEntryKey(cmbCompany, "company");
    if (!company)
        return;
    CmbOrigination->fill(m_store.originationsOf(*company), QStringLiteral("DESCRIP"),
                         QStringLiteral("ID_ORIGINATION"));
}

// Leaving a list refills the lists that belong to its entry, once that entry is another one:
// leaving it as it was keeps what was chosen in them.
void FrmTblArticles::CmbInd_LostFocus() {
    // After Form_Load this holds the default industry, so leaving the list untouched keeps the
    // company list and whatever was chosen in it.
    if (CmbInd->currentText() == m_companiesOf)
        return;
    m_guard.run([this] { FillCompanies(std::nullopt); });
}

void FrmTblArticles::cmbCompany_LostFocus() {
    // m_headingsOf starts empty. The first leave of a company list that shows a text therefore
    // refills focus and origination.
    if (cmbCompany->currentText() == m_headingsOf)
        return;
    m_guard.run([this] {
        FillFocus(std::nullopt);
        FillOrigination();
        // This is reached only if neither refill threw. A company text without a dash refills
        // nothing, yet it is still recorded here.
        m_headingsOf = cmbCompany->currentText();
    });
}

// Widths are given in pixels and turned into twips by Pixels. Ref No. and ID stay at 100; for
// example, search's 70, 400 and 50 make the title column four times as wide as the other two.
void FrmTblArticles::showGridColumns(double mediaDateWidth, double titleWidth, double statusWidth) {
    DGArticles->setColumns(
        {{QStringLiteral("Ref No."), 100 * Pixels},
         {QStringLiteral("Media Date"), mediaDateWidth * Pixels, DatePicker::DateFormat},
         {QStringLiteral("Title"), titleWidth * Pixels},
         {QStringLiteral("Status"), statusWidth * Pixels},
         {QStringLiteral("ID"), 100 * Pixels}});
}

// ---------------------------------------------------------------------------------------------
// The search

void FrmTblArticles::CmdCari_Click() {
    m_guard.run([this] { search(); });
}

std::optional<qint32> FrmTblArticles::listFilter(const QCheckBox* check, const PickList* box,
                                                 const QString& emptyMessage,
                                                 const char* what) const {
    // An unticked filter stays unset, whatever its list shows. A ticked one with an empty list
    // prompts and stops; otherwise its key is required, so a text without a key ends in DbError.
    if (!check->isChecked())
        return std::nullopt;
    if (box->currentText().isEmpty()) {
        // The prompt alone: no icon, no title of its own.
        Messages::Box prompt;
        prompt.text = emptyMessage;
        Messages::show(prompt);
        // Thrown after the prompt, so no statement is built and nothing is run.
        throw ActionAbandoned();
    }
    return requireEntryKey(box, what);
}

ArticleSearchFilters FrmTblArticles::readFilters() {
    ArticleSearchFilters f;
    // The industry has no check box and is always required, so every search is limited to one
    // industry.
    f.industry = requireEntryKey(CmbInd, "industry");
    // The filters are read in this order. When several ticked lists are empty, only the first one
    // is prompted, company before focus, origination, coverage, tone and media.
    f.company = listFilter(ChkCompany, cmbCompany,
                           QStringLiteral("Company is empty, please choose one"), "company");
    f.focus = listFilter(ChkFocus, CmbFocus, QStringLiteral("Focus is empty, please choose one"),
                         "focus");
    f.origination =
        listFilter(ChkOrigination, CmbOrigination,
                   QStringLiteral("Origination is empty, please choose one"), "origination");
    f.coverage = listFilter(ChkCoverage, CmbCoverage,
                            QStringLiteral("Coverage is empty, please choose one"), "coverage");
    f.tone =
        listFilter(ChkTone, CmbTone, QStringLiteral("Tone is empty, please choose one"), "tone");
    f.media = listFilter(ChkMedia, CmbMedia, QStringLiteral("Media is empty, please choose one"),
                         "media");
    if (ChkKeyInDate->isChecked())
        f.keyInDates = {DPAwalKeyInDate->date(), DPAkhirKeyInDate->date()};
    if (ChkMediaDate->isChecked())
        f.mediaDates = {DPAwalMediaDate->date(), DPAkhirMediaDate->date()};
    if (ChkTitle->isChecked()) {
        // The prefix is kept as typed, with its spaces and letter case.
        f.titlePrefix = TxtTitle->text();
        // The typed text is checked against the size of ART.TITLE before any statement is built,
        // so an over-long prefix stops here and the count is left as it was.
        if (!m_db.fitsColumn(QStringLiteral("ART"), QStringLiteral("TITLE"), *f.titlePrefix)) {
            Messages::information(QStringLiteral("\"Starting With\" is longer than any title can "
                                                 "be, so no article starts with it. Nothing was "
                                                 "searched."),
                                  QStringLiteral("Information"));
            throw ActionAbandoned();
        }
    }
    // A sort text of its own would make the list fail after the count had changed.
    const auto sort = articleSortFromText(CmbOrderBy->currentText());
    // The text must match exactly, letter case included. For example, "title" typed into the box
    // is refused and the search stops.
    if (!sort) {
        Messages::information(QStringLiteral("Please choose the sort order from the list: Ref "
                                             "No., Media Date, Title or Status. Nothing was "
                                             "searched."),
                              QStringLiteral("Information"));
        throw ActionAbandoned();
    }
    f.sort = *sort;
    return f;
}

void FrmTblArticles::search() {
    // Building the query reads every filter first, so any check that fails ends the action before
    // the count label changes.
    const ArticleSearchQuery query(readFilters());
    LblTotArt->setText(m_store.count(query));
    // Binding hands the open cursor to the grid feed. isReadingRows reports whether rows are still
    // being read from it.
    m_rows->bind(m_store.rows(query));
    // This runs only when the count and the binding both succeeded, because a throw above ends the
    // action first.
    showGridColumns(70, 400, 50);
}

// ---------------------------------------------------------------------------------------------
// Opening a found article

void FrmTblArticles::DGArticles_DblClick() {
    m_guard.run([this] { openArticle(); });
}

void FrmTblArticles::openArticle() {
    // ArticleKeyColumn points at A.ID_ART. A null cell, which a double-click on an empty grid also
    // reaches, fails with DbError before anything is read or any window opens.
    const QVariant key = DGArticles->currentCell(ArticleKeyColumn);
    if (key.isNull())
        throw DbError(QStringLiteral("There is no article in the list to open."));
    // Everything is read before the article window shows any of it.
    const FoundArticle found = ArticleStore(m_db).found(key.toInt());
    // If the registry has to make the article window, it calls createArticleWindow, which hands
    // the new window this class's create.
    auto* article = qobject_cast<FrmTSArticle*>(m_windows.showFrom(
        this, FrmTSArticle::WindowName, [this] { return createArticleWindow(m_windows); }));
    // The article is shown only after found has been read in full, so a read that fails leaves the
    // article window untouched.
    article->showFoundArticle(found);
}

void FrmTblArticles::cmdClose_Click() {
    closeChild(this);
}
