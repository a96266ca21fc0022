#pragma once

#include <QString>

class DataGrid;
class DatePicker;
class LimitedTextEdit;
class PickList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QWidget;
class RecordToolbar;
struct ToolbarLayout;

// The controls of the article window and their layout, built as Qt Designer's setupUi builds a
// form: the window inherits them (Qt's multiple-inheritance approach) and adds what they do.
class ArticleForm {
public:
    // The caption of the reference-number label when it shows no number.
    static inline const QString NoReferenceCaption = QStringLiteral("No Ref Article :");

    // Builds every control into the window, in the window's tab order.
    void setupUi(QWidget* window, const ToolbarLayout& toolbar);

    RecordToolbar* tlbr = nullptr;
    QLabel* lblNoRef = nullptr;
    QTabWidget* SSTArticle = nullptr;
    QStatusBar* sb = nullptr;

    DatePicker* DPKeyInDate = nullptr;
    PickList* CmbInd = nullptr;
    PickList* cmdIssue = nullptr;
    PickList* cmbType = nullptr;
    PickList* CmbLogo = nullptr;
    PickList* cmbPicture = nullptr;
    PickList* cmbMediaName = nullptr;
    PickList* cmdMediaSection = nullptr;
    DatePicker* DPMediaDate = nullptr;
    QLineEdit* txtMediaPage = nullptr;
    QLineEdit* txtMediaColumn = nullptr;
    QLineEdit* TxtSize = nullptr;
    LimitedTextEdit* TxtTitle = nullptr;
    LimitedTextEdit* TxtSummary = nullptr;
    LimitedTextEdit* TxtComment = nullptr;
    LimitedTextEdit* txtQuotes = nullptr;

    QGroupBox* FrPerMen = nullptr;
    DataGrid* DGPerMen = nullptr;
    QToolButton* CmdAddPerMen = nullptr;
    QToolButton* CmdDelPerMen = nullptr;
    QGroupBox* FrComMen = nullptr;
    DataGrid* DGClientMen = nullptr;
    QToolButton* CmdAddComMen = nullptr;
    QToolButton* CmdDelComMen = nullptr;
    QGroupBox* FrBraMen = nullptr;
    DataGrid* DGBrandMen = nullptr;
    QToolButton* CmdAddBraMen = nullptr;
    QToolButton* CmdDelBraMen = nullptr;
    QGroupBox* FrComSp = nullptr;
    DataGrid* DGClient = nullptr;
    QToolButton* CmdAddComSp = nullptr;
    QToolButton* CmdEdComSp = nullptr;
    QToolButton* CmdDelComSp = nullptr;
    QGroupBox* FrJourMen = nullptr;
    DataGrid* DGJour = nullptr;
    QToolButton* CmdAddJourMen = nullptr;
    QToolButton* CmdDelJourMen = nullptr;
    QGroupBox* FrStatus = nullptr;
    QRadioButton* OptReady = nullptr;
    QRadioButton* OptPublish = nullptr;

private:
    void buildGeneralPage(QWidget* page);
    void buildMentionPage(QWidget* page);
    void buildClientSpecificPage(QWidget* page);
    void buildJournalistPage(QWidget* page);
    void buildCommentPage(QWidget* page);
    void buildStatusBar(QWidget* window);
    void setTabOrder();
};
