/*
 * Builds the widgets of the article window at fixed twip positions on a fixed-size window. setupUi
 * places the toolbar, the reference label, a five-page tab widget and a status bar, and fills each
 * page through its own build method. The list pages share makeListFrame, which lays out a grid
 * with Add and Delete buttons beside it. Every widget gets an object name and is kept in a member,
 * and setTabOrder, called last once all of them exist, chains them across the pages in one fixed
 * order.
 */
#include "articles/ArticleForm.h"

#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/DatePicker.h"
#include "platform/FormParts.h"
#include "platform/LimitedTextEdit.h"
#include "platform/PickList.h"
#include "platform/PictureButton.h"
#include "platform/RecordToolbar.h"
#include "platform/Twips.h"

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
    // Halves only the horizontal space around a tab caption, for example 12 pixels to 6. Every
    // other metric comes from the base style.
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

// A list frame without caption: the grid, with Add above Delete at its right. `names` are those
// of the frame, the grid and the two buttons, then what the grid lists.
void makeListFrame(QGroupBox*& frame, DataGrid*& grid, QToolButton*& add, QToolButton*& remove,
                   const QStringList& names, QWidget* page, double top, double height) {
    // Sizes are in twips: the frame is 9180 wide and the buttons 675 by 585.
    constexpr double Left = 120;
    constexpr double Width = 9180;
    constexpr double ButtonWidth = 675;
    constexpr double ButtonHeight = 585;
    // names holds five entries: frame, grid, Add button, Delete button, then the grid's list name.
    frame = makeFrame(names[0], QString(), page);
    frame->setGeometry(twipsToRect(Left, top, Width, height));
    grid = makeGrid(names[1], names[4], frame);
    // 9180 - 675 - 330 = 8175, so the buttons start at 210 + 8175 = 8385, clear of the grid.
    const double gridWidth = Width - ButtonWidth - 330;
    // The grid is 360 shorter than the frame: a 1800 frame gives a 1440 grid.
    grid->setGeometry(twipsToRect(120, 240, gridWidth, height - 360));
    add = makePictureButton(ToolIcon::Add, names[2], QStringLiteral("Add"), frame);
    add->setGeometry(twipsToRect(210 + gridWidth, 240, ButtonWidth, ButtonHeight));
    remove = makePictureButton(ToolIcon::Delete, names[3], QStringLiteral("Delete"), frame);
    // Delete sits 45 below Add, at 240 + 585 + 45 = 870.
    remove->setGeometry(
        twipsToRect(210 + gridWidth, 240 + ButtonHeight + 45, ButtonWidth, ButtonHeight));
}

} // namespace

void ArticleForm::setupUi(QWidget* window, const ToolbarLayout& toolbar) {
    // The window is fixed at this client size. Every position below assumes it.
    setClientSizeTwips(window, ClientWidth, ClientHeight);
    fixSize(window);

    tlbr = new RecordToolbar(toolbar, window);
    tlbr->setObjectName(QStringLiteral("tlbr"));
    // The toolbar spans the full width across the top 870 twips.
    tlbr->setGeometry(twipsToRect(0, 0, ClientWidth, 870));

    lblNoRef = new QLabel(NoReferenceCaption, window);
    lblNoRef->setObjectName(QStringLiteral("lblNoRef"));
    QFont bold = lblNoRef->font();
    bold.setBold(true);
    bold.setPointSize(12);
    lblNoRef->setFont(bold);
    // As wide as the window: an article may have the numbers of several clients.
    lblNoRef->setGeometry(twipsToRect(120, 960, ClientWidth - 240, 405));

    SSTArticle = new QTabWidget(window);
    SSTArticle->setObjectName(QStringLiteral("SSTArticle"));
    SSTArticle->setGeometry(twipsToRect(120, 1440, 9450, 7560));
    // The five page captions share one row.
    auto* compact = new CompactTabs;
    // setStyle does not take ownership of the style, so the tab bar is made its parent to delete
    // it with the bar.
    compact->setParent(SSTArticle->tabBar());
    SSTArticle->tabBar()->setStyle(compact);
    const QStringList pages{QStringLiteral("General Articles"),
                            QStringLiteral("Company and Brand Mentioned"),
                            QStringLiteral("Client Specific"), QStringLiteral("Journalist"),
                            QStringLiteral("Comment and Quoted")};
    // Pages are added empty and filled below by index, so the order of this list must match the
    // build calls.
    for (const QString& caption : pages)
        SSTArticle->addTab(new QWidget, caption);
    buildGeneralPage(SSTArticle->widget(0));
    buildMentionPage(SSTArticle->widget(1));
    buildClientSpecificPage(SSTArticle->widget(2));
    buildJournalistPage(SSTArticle->widget(3));
    buildCommentPage(SSTArticle->widget(4));
    // Built after the tab widget, so it sits over the bottom of the window.
    buildStatusBar(window);
    // Must run last, since the chain names widgets from every page.
    setTabOrder();
}

void ArticleForm::buildGeneralPage(QWidget* page) {
    DPKeyInDate = new DatePicker(page);
    DPKeyInDate->setObjectName(QStringLiteral("DPKeyInDate"));
    CmbInd = makePickList(QStringLiteral("CmbInd"), page);
    cmdIssue = makePickList(QStringLiteral("cmdIssue"), page);
    cmbType = makePickList(QStringLiteral("cmbType"), page);
    CmbLogo = makePickList(QStringLiteral("CmbLogo"), page);
    cmbPicture = makePickList(QStringLiteral("cmbPicture"), page);
    cmbMediaName = makePickList(QStringLiteral("cmbMediaName"), page);
    cmdMediaSection = makePickList(QStringLiteral("cmdMediaSection"), page);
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
    // Each row holds two label-and-box pairs, left and right, placed 360 apart from the top at
    // 120. Row 5 is at 1920, so the title at 2340 starts below the last row.
    for (int row = 0; row < left.size(); ++row) {
        // Rows step 360 while boxes are 315 high, leaving 45 between rows.
        const double top = 120 + row * RowStep;
        placeLabel(left[row].first, left[row].second, page, 330, top, LabelWidth);
        left[row].second->setGeometry(twipsToRect(1800, top, BoxWidth, BoxHeight));
        placeLabel(right[row].first, right[row].second, page, 4890, top, LabelWidth);
        right[row].second->setGeometry(twipsToRect(6360, top, BoxWidth, BoxHeight));
    }

    // The title takes at most 250 characters and the summary at most 10000.
    TxtTitle = makeLinesBox(QStringLiteral("TxtTitle"), TitleLimit, page);
    TxtTitle->setGeometry(twipsToRect(1800, 2340, 7395, 495));
    placeLabel(QStringLiteral("Title "), TxtTitle, page, 330, 2340, LabelWidth);
    TxtSummary = makeLinesBox(QStringLiteral("TxtSummary"), SummaryLimit, page);
    TxtSummary->setGeometry(twipsToRect(1800, 2910, 7365, 2265));
    placeLabel(QStringLiteral("Summary"), TxtSummary, page, 330, 2910, LabelWidth)
        ->setAlignment(Qt::AlignCenter);

    // The persons list sits below the summary, at 5250 with a frame 1800 high.
    makeListFrame(FrPerMen, DGPerMen, CmdAddPerMen, CmdDelPerMen,
                  {"FrPerMen", "DGPerMen", "CmdAddPerMen", "CmdDelPerMen", "Persons"}, page, 5250,
                  1800);
}

void ArticleForm::buildMentionPage(QWidget* page) {
    // The two lists stack on the page: companies at 120 and brands at 3600, each 3360 high.
    makeListFrame(
        FrComMen, DGClientMen, CmdAddComMen, CmdDelComMen,
        {"FrComMen", "DGClientMen", "CmdAddComMen", "CmdDelComMen", "Companies mentioned"}, page,
        120, 3360);
    makeListFrame(FrBraMen, DGBrandMen, CmdAddBraMen, CmdDelBraMen,
                  {"FrBraMen", "DGBrandMen", "CmdAddBraMen", "CmdDelBraMen", "Brands mentioned"},
                  page, 3600, 3360);
}

// The client-specific list is the only one with an Edit button. Its three buttons sit in a row
// under the grid instead of beside it.
void ArticleForm::buildClientSpecificPage(QWidget* page) {
    FrComSp = makeFrame(QStringLiteral("FrComSp"), QString(), page);
    FrComSp->setGeometry(twipsToRect(120, 120, 9180, 6840));
    DGClient = makeGrid(QStringLiteral("DGClient"), QStringLiteral("Client Specific"), FrComSp);
    DGClient->setGeometry(twipsToRect(120, 240, 8940, 5760));
    CmdAddComSp = makePictureButton(ToolIcon::Add, QStringLiteral("CmdAddComSp"),
                                    QStringLiteral("Add"), FrComSp);
    CmdEdComSp = makePictureButton(ToolIcon::Edit, QStringLiteral("CmdEdComSp"),
                                   QStringLiteral("Edit"), FrComSp);
    CmdDelComSp = makePictureButton(ToolIcon::Delete, QStringLiteral("CmdDelComSp"),
                                    QStringLiteral("Delete"), FrComSp);
    const QList<QToolButton*> buttons{CmdAddComSp, CmdEdComSp, CmdDelComSp};
    // Buttons step 720 apart with 675 width: left edges at 120, 840 and 1560.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(twipsToRect(120 + i * 720, 6120, 675, 585));
}

void ArticleForm::buildJournalistPage(QWidget* page) {
    // The journalist list takes the upper part of the page and the status frame the part below it,
    // from 5040.
    makeListFrame(FrJourMen, DGJour, CmdAddJourMen, CmdDelJourMen,
                  {"FrJourMen", "DGJour", "CmdAddJourMen", "CmdDelJourMen", "Journalists"}, page,
                  120, 4800);

    FrStatus = makeFrame(QStringLiteral("FrStatus"), QStringLiteral(" Status "), page);
    FrStatus->setGeometry(twipsToRect(120, 5040, 9180, 1080));
    // The two radio buttons share the frame as parent, so they form one exclusive group.
    OptReady = new QRadioButton(QStringLiteral("Ready to edit"), FrStatus);
    OptReady->setObjectName(QStringLiteral("OptReady"));
    OptReady->setGeometry(twipsToRect(360, 480, 2400, 315));
    OptPublish = new QRadioButton(QStringLiteral("Publish"), FrStatus);
    OptPublish->setObjectName(QStringLiteral("OptPublish"));
    OptPublish->setGeometry(twipsToRect(3000, 480, 2400, 315));
}

void ArticleForm::buildCommentPage(QWidget* page) {
    // The comment and quote boxes are built with 0 as their limit, unlike the title and summary.
    TxtComment = makeLinesBox(QStringLiteral("TxtComment"), 0, page);
    TxtComment->setGeometry(twipsToRect(1800, 240, 7455, 1275));
    placeLabel(QStringLiteral("Comment "), TxtComment, page, 240, 240, LabelWidth);
    txtQuotes = makeLinesBox(QStringLiteral("txtQuotes"), 0, page);
    txtQuotes->setGeometry(twipsToRect(1800, 1680, 7455, 1275));
    placeLabel(QStringLiteral("Quotes "), txtQuotes, page, 240, 1680, LabelWidth);
}

void ArticleForm::buildStatusBar(QWidget* window) {
    sb = new QStatusBar(window);
    sb->setObjectName(QStringLiteral("sb"));
    sb->setSizeGripEnabled(false);
    // Designed widths in twips. Dividing by 100 gives stretch factors 45, 35 and 35.
    const double widths[] = {4500, 3500, 3500};
    for (double width : widths) {
        auto* panel = new QLabel(sb);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // The three panels share the bar in the proportion of their designed widths.
        sb->addWidget(panel, int(width / 100));
    }
    // The bar keeps its natural height and is pinned to the bottom of the client area, across its
    // full width.
    const int height = sb->sizeHint().height();
    sb->setGeometry(0, twipsToPixels(ClientHeight) - height, twipsToPixels(ClientWidth), height);
}

void ArticleForm::setTabOrder() {
    // One chain across all five pages, in page order. Thirty-four widgets give 33 links.
    const QList<QWidget*> order{
        DPKeyInDate,  CmbInd,          cmdIssue,    cmbType,      CmbLogo,        cmbPicture,
        cmbMediaName, cmdMediaSection, DPMediaDate, txtMediaPage, txtMediaColumn, TxtSize,
        TxtTitle,     TxtSummary,      DGPerMen,    CmdAddPerMen, CmdDelPerMen,   DGClientMen,
        CmdAddComMen, CmdDelComMen,    DGBrandMen,  CmdAddBraMen, CmdDelBraMen,   DGClient,
        CmdAddComSp,  CmdEdComSp,      CmdDelComSp, DGJour,       CmdAddJourMen,  CmdDelJourMen,
        OptReady,     OptPublish,      TxtComment,  txtQuotes};
    // Each widget is linked to the next one in the list.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
