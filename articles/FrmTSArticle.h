#pragma once

#include "articles/ArticleLists.h"
#include "common/HandOver.h"
#include "db/Db.h"
#include "platform/RecordController.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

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
class RecordToolbar;
class WindowRegistry;

// The article window ("Article's Transaction."): keys in, edits, publishes and deletes one press
// article at a time with its five attached lists. Add inserts the article's bare row at once, so
// the dialogs can attach their rows to it before the first Save.
class FrmTSArticle : public QWidget {
    Q_OBJECT
public:
    using WindowFactory = std::function<QWidget*(WindowRegistry&)>;
    static inline const QString WindowName = QStringLiteral("FrmTSArticle");
    // The article search, which Search opens.
    static inline const QString SearchWindowName = QStringLiteral("FrmTblArticles");

    // `searchWindow` makes the article search; without it Search stays disabled.
    explicit FrmTSArticle(WindowRegistry& windows, WindowFactory searchWindow = {},
                          QWidget* parent = nullptr);

    // --- For the article search ---
    // Everything the window shows of a found article, read before any of it is shown, so that
    // a failure while reading leaves the window as it was.
    struct FoundArticle {
        qint32 key = 0;
        Rows article;     // the article's row
        QString industry; // the entries of its stored keys; empty for a key that is gone
        QString issue;
        QString type;
        QString media;
        QString section;
        Rows issues; // the issues of its industry
        Rows journalists;
        Rows persons;
        Rows clientSpecific;
        Rows companyMentions;
        Rows brandMentions;
    };
    // Reads a found article over the given connection; throws DbError when it is gone.
    static FoundArticle readFoundArticle(Db& db, qint32 articleKey);
    // Shows a found article ready to be edited: its fields, its five lists, the first page and
    // the record-selected toolbar. Reads nothing.
    void showFoundArticle(const FoundArticle& article);
    // Reads and shows; throws DbError, changing nothing, when the article is gone.
    void showFoundArticle(qint32 articleKey);

    // Toolbar states: idle (Add, Search, Close), entering (Save, Cancel), record selected
    // (Edit, Delete, Cancel).
    void Tombol_Awal();
    void Tombol_Tambah();
    void Tombol_Pilih();
    // Binds the five lists to no article (the lists of a new article).
    void Fresh();

    // --- The list bindings, for this window, its dialogs and the article search ---
    void bindClientSpecificList(qint32 articleKey);
    void bindCompanyMentionList(qint32 articleKey);
    void bindBrandMentionList(qint32 articleKey);
    void bindJournalistList(qint32 articleKey);
    void bindPersonList(qint32 articleKey, double personNameWidth = 2594.83);
    // The five, in the order the window binds them.
    void bindAttachedLists(qint32 articleKey);

    // --- What the dialogs read and write ---
    // The article in hand: the one added, or the one opened from the search.
    std::optional<qint32> articleKey() const { return m_record->currentKey(); }
    QString industryEntry() const;
    QDate keyInDate() const;
    QDate mediaDate() const;
    // The caption of lblNoRef after an assessment got its reference number.
    void showReferenceNumber(const QString& referenceNumber);

    RecordToolbar* toolbar() const { return tlbr; }
    RecordMode mode() const { return m_record->mode(); }

public slots:
    void tlbr_ButtonClick(int index);
    void CmbInd_Click();
    void cmbMediaName_Click();
    void CmdAddComSp_Click();
    void CmdEdComSp_Click();
    void CmdAddComMen_Click();
    void DGClientMen_DblClick(int row);
    void CmdAddBraMen_Click();
    void CmdAddJourMen_Click();
    void CmdAddPerMen_Click();
    void CmdDelComSp_Click();
    void CmdDelComMen_Click();
    void CmdDelBraMen_Click();
    void CmdDelJourMen_Click();
    void CmdDelPerMen_Click();

private:
    void buildControls();
    void buildGeneralPage(QWidget* page);
    void buildMentionPage(QWidget* page);
    void buildClientSpecificPage(QWidget* page);
    void buildJournalistPage(QWidget* page);
    void buildCommentPage(QWidget* page);
    void buildStatusBar();
    void setTabOrder();
    RecordHooks hooks();

    void Form_Load();
    void fillPickLists();
    void fillIssues(qint32 industryKey);
    void fillSections(qint32 mediaKey);
    void clear_fields();
    void lock_fields();
    void unlock_fields();
    void setFieldsLocked(bool locked);
    void load_defaults();
    // The lists as the window's load leaves them: captions over no rows.
    void showEmptyLists();

    void addArticle();
    void cancelArticle();
    void openSearch();
    void showArticle(const FoundArticle& found);
    QList<Statement> saveStatements(qint32 articleKey);
    // The status Save writes and whether it publishes the article afresh.
    QString statusToSave(qint32 articleKey, bool& publishesAfresh);
    static QList<Statement> removeStatements(qint32 articleKey);

    // Opens a dialog of the article in hand through the registry; `rebind` is the list binding
    // it refreshes after its save.
    void openDialog(const QString& windowName, EntryMode mode, std::optional<qint32> recordKey,
                    std::function<void(qint32)> rebind,
                    const std::function<QWidget*(HandOver)>& create);

    // The Delete buttons of the lists: ask, delete the current row (the statements take its
    // key), tell when `announced`, rebind the list.
    void deleteListRow(DataGrid* grid, const QStringList& statements, bool announced,
                       const std::function<void(qint32)>& rebind);

    WindowRegistry& m_windows;
    WindowFactory m_searchWindow;
    Db m_db;
    RecordController* m_record = nullptr;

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
};
