#pragma once

#include "articles/ArticleDialogs.h"
#include "articles/ArticleForm.h"
#include "articles/ArticleStore.h"
#include "db/Db.h"
#include "platform/FormFields.h"
#include "platform/RecordController.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>

class DataGrid;
struct DefaultValues;
class WindowRegistry;

// The article window ("Article's Transaction."): keys in, edits, publishes and deletes one press
// article at a time with its five attached lists. Add inserts the article's bare row at once, so
// the dialogs can attach their rows to it before the first Save.
class FrmTSArticle : public QWidget, private ArticleForm {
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
    // Shows a found article (ArticleStore::found) ready to be edited: its fields, its five lists,
    // the first page and the record-selected toolbar. Reads nothing.
    void showFoundArticle(const FoundArticle& article);
    // Reads and shows; throws DbError, changing nothing, when the article is gone.
    void showFoundArticle(qint32 articleKey);

    // The article in hand: the one added, or the one opened from the search.
    std::optional<qint32> articleKey() const { return m_record->currentKey(); }

public slots:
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
    RecordHooks hooks();

    void Form_Load();
    void fillPickLists();
    void fillIssues(qint32 industryKey);
    void fillSections(qint32 mediaKey);
    // The article's columns and the boxes that show them.
    void describeFields();
    FormField statusField();
    void showStatus(const QVariant& stored);
    QVariant statusToSave() const;
    void clear_fields();
    void lock_fields();
    void setFieldsLocked(bool locked);
    void load_defaults();
    DefaultValues requireDefaults();
    // Binds the five lists to no article (the lists of a new article).
    void Fresh();
    // The lists as the window's load leaves them: captions over no rows.
    void showEmptyLists();
    DataGrid* gridOf(ArticleList list) const;
    void bindList(ArticleList list, qint32 articleKey);
    ArticleDialogs::Rebind rebinder(ArticleList list);

    void added();
    void cancelled();
    void openSearch();
    void showArticle(const FoundArticle& found);
    // The reference numbers of the article shown; none: the label's own caption.
    Statement saveStatement(qint32 articleKey);

    // What the dialogs take from the article in hand and give back to it.
    ArticleForDialogs articleForDialogs();
    // The Delete buttons of the lists: ask, delete the current row, tell (where the list does),
    // rebind the list.
    void deleteListRow(ArticleList list);

    WindowRegistry& m_windows;
    WindowFactory m_searchWindow;
    Db m_db;
    ArticleStore m_store{m_db};
    RecordController* m_record = nullptr;
    std::optional<ArticleDialogs> m_dialogs;
    // Whether the Cancel under way gives up a new article (it then empties the window).
    bool m_cancelsNewArticle = false;
    FormFields m_fields;
    // The entries of the stored keys of the article being shown, by column.
    QHash<QString, QString> m_shownEntries;
    // The stored status shown, and the option that shows it (none for a status that is
    // neither): left so, Save writes the stored status back.
    std::optional<QVariant> m_storedStatus;
    QRadioButton* m_statusShownAs = nullptr;
};
