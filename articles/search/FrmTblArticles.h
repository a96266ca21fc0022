#pragma once

#include "articles/search/ArticleSearchStore.h"
#include "db/Db.h"
#include "platform/ActionGuard.h"
#include "platform/GridFeed.h"

#include <QWidget>

#include <memory>
#include <optional>

class DataGrid;
class DatePicker;
class QCheckBox;
class PickList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class WindowRegistry;
struct ArticleSearchFilters;

// The article search ("View Articles"): lists the assessed articles of one industry, narrowed
// by the filters the user ticks, in one of four sort orders, with the number of rows found. A
// double-click on a row opens that article in the article window.
class FrmTblArticles : public QWidget {
    Q_OBJECT
public:
    static inline const QString WindowName = QStringLiteral("FrmTblArticles");

    // The search reaches the article window through the frame's registry.
    explicit FrmTblArticles(WindowRegistry& windows, QWidget* parent = nullptr);
    ~FrmTblArticles() override;

    // The two windows as the frame's menu and each other make them.
    static QWidget* create(WindowRegistry& windows);
    static QWidget* createArticleWindow(WindowRegistry& windows);

    // Whether the last search's rows are still being read into the grid.
    bool isReadingRows() const { return m_rows->isReading(); }

public slots:
    void CmdCari_Click();
    void DGArticles_DblClick();
    void cmdClose_Click();
    void CmbInd_LostFocus();
    void cmbCompany_LostFocus();

private:
    void buildControls();
    void buildFrame();
    void buildFilterRow(QCheckBox*& check, PickList*& box, const QString& caption, double checkLeft,
                        double checkWidth, double boxLeft, double boxWidth, double top);
    void buildGridAndNotes();
    void setTabOrder();

    void Form_Load();
    void FillCompanies(std::optional<qint32> industryKey);
    void FillMedia();
    void FillCoverage();
    void FillTone();
    void FillFocus(std::optional<qint32> companyKey);
    void FillOrigination();
    void showGridColumns(double mediaDateWidth, double titleWidth, double statusWidth);

    void search();
    ArticleSearchFilters readFilters();
    std::optional<qint32> listFilter(const QCheckBox* check, const PickList* box,
                                     const QString& emptyMessage, const char* what) const;
    void openArticle();

    WindowRegistry& m_windows;
    Db m_db;
    ActionGuard m_guard{m_db};
    ArticleSearchStore m_store{m_db};
    // The entries the company list and the focus and origination lists were filled for.
    QString m_companiesOf;
    QString m_headingsOf;
    // Declared after the connection: its open cursor goes first.
    std::unique_ptr<GridFeed> m_rows;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label14 = nullptr;
    PickList* CmbInd = nullptr;
    QCheckBox* ChkMedia = nullptr;
    PickList* CmbMedia = nullptr;
    QCheckBox* ChkKeyInDate = nullptr;
    DatePicker* DPAwalKeyInDate = nullptr;
    DatePicker* DPAkhirKeyInDate = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* ChkMediaDate = nullptr;
    DatePicker* DPAwalMediaDate = nullptr;
    DatePicker* DPAkhirMediaDate = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* ChkTitle = nullptr;
    QLineEdit* TxtTitle = nullptr;
    QLabel* lblOrderBy = nullptr;
    PickList* CmbOrderBy = nullptr;
    QCheckBox* ChkCompany = nullptr;
    PickList* cmbCompany = nullptr;
    QCheckBox* ChkFocus = nullptr;
    PickList* CmbFocus = nullptr;
    QCheckBox* ChkOrigination = nullptr;
    PickList* CmbOrigination = nullptr;
    QCheckBox* ChkCoverage = nullptr;
    PickList* CmbCoverage = nullptr;
    QCheckBox* ChkTone = nullptr;
    PickList* CmbTone = nullptr;
    QToolButton* CmdCari = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* LblTotArt = nullptr;
    DataGrid* DGArticles = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QToolButton* cmdClose = nullptr;
};
