#pragma once

#include "db/Db.h"
#include "media/OutletStore.h"
#include "platform/FormFields.h"
#include "platform/RecordController.h"

#include <QWidget>

#include <optional>

class DataGrid;
class PickList;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class RecordToolbar;
class WindowRegistry;
struct HandOver;

// The media window ("Master Media"): pick a media outlet, add one, change or delete the outlet
// shown, keep its divisions and sections through their dialogs, and print the list of outlets.
class FrmMSMed : public QWidget {
    Q_OBJECT
public:
    static inline const QString WindowName = QStringLiteral("FrmMSMed");

    explicit FrmMSMed(WindowRegistry& windows, QWidget* parent = nullptr);

    RecordMode mode() const { return m_record->mode(); }
    // The outlet the window works on: the one picked, or the key reserved by Add.
    std::optional<qint32> currentMediaId() const { return m_record->currentKey(); }
    // Rebind the grids with the rows of an outlet.
    void LoadDivisions(qint32 mediaId);
    void LoadSections(qint32 mediaId);

public slots:
    void cbMediaName_Click();

private:
    void buildControls();
    void buildGeneralPage(QWidget* page);
    // A page with a grid and its Add, Edit and Delete buttons.
    void addListPage(const QString& caption, const QString& gridName, DataGrid*& grid,
                     const QStringList& buttonNames);
    RecordHooks hooks();
    void Form_Load();
    void FillMediaList();
    void ClearFields();
    void lockDetails(bool locked);
    void showGeneralPage();
    QList<PickList*> vocabularyLists() const;
    // The boxes of the outlet's columns.
    void describeFields();

    // Refuses ("Please Select Media ..!") while the box is empty.
    static void requireText(const QWidget* box);
    // The four vocabulary keys, then the texts; refuses an incomplete entry.
    QVariantMap entryValues();

    qint32 requireCurrentMediaId() const;
    // The hand-over for the dialog (`dialogName`) of a list that `load` binds.
    HandOver handOverFor(const QString& dialogName, std::optional<qint32> rowKey,
                         void (FrmMSMed::*load)(qint32));
    // The media window the dialog works on: this one, or one opened afresh once this one has
    // closed.
    static FrmMSMed* reach(WindowRegistry& windows, const QString& dialogName);
    // A dialog's rows of that outlet shown afresh (`load`), where the lists show that outlet or
    // none.
    void relist(void (FrmMSMed::*load)(qint32), qint32 mediaId);
    void openDivision(bool editRow);
    void openSection(bool editRow);
    void deleteDivision();
    void deleteSection();
    // Deletes the grid's current row; returns whether it did.
    bool deleteListRow(DataGrid* grid, const QString& table,
                       Statement (OutletStore::*statement)(qint32) const);
    void reloadLists(qint32 mediaId);

    WindowRegistry& m_windows;
    Db m_db;
    OutletStore m_store{m_db};
    RecordController* m_record = nullptr;
    FormFields m_fields;
    // The outlet whose rows the grids show (they keep them after a save or cancel).
    std::optional<qint32> m_listsOf;

    RecordToolbar* tlbr = nullptr;
    QGroupBox* Frame1 = nullptr;
    PickList* cbMediaName = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QLineEdit* TxtName = nullptr;
    QPlainTextEdit* TxtAddress = nullptr;
    QLineEdit* TxtCity = nullptr;
    QLineEdit* TxtZip = nullptr;
    QLineEdit* TxtPhone = nullptr;
    QLineEdit* TxtFax = nullptr;
    QLineEdit* TxtWebsite = nullptr;
    QLineEdit* TxtMail = nullptr;
    QLineEdit* TxtCirculation = nullptr;
    QLineEdit* TxtRead = nullptr;
    QPlainTextEdit* TxtNote = nullptr;
    PickList* CmbType = nullptr;
    PickList* CmbGenre = nullptr;
    PickList* CmbDistribution = nullptr;
    PickList* CmbFrequency = nullptr;
    DataGrid* Dat1 = nullptr;
    DataGrid* Dat2 = nullptr;
    QList<QToolButton*> m_listButtons;
};
