// The entry dialogs of the company, media and journalist windows and of the master lists outlive
// their window: a dialog for a row of a saved record still saves and logs the row once that
// window has closed, and the window comes back with its list showing the row; Cancel does what
// the dialog's own Cancel does. A dialog for a record being added goes with the key reserved for
// it: when the record is not kept (its window closed, its Cancel) the dialog closes at once and
// nothing stays under the key; when it is saved, the dialog files under the key it was saved
// under. Every case on a database file and on the tests' own server.
#include "app/Menu.h"
#include "common/HandOver.h"
#include "companies/ShortDate.h"
#include "platform/DataGrid.h"
#include "platform/RecordToolbar.h"
#include "platform/WindowRegistry.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// A saved record of each owner window (key 1), with one row (key 1) in each of its lists.
const QStringList seedRows{
    "INSERT INTO IND(ID_IND,IND_NAME) VALUES(1,'Banking')",
    "INSERT INTO BRASEG(ID_BRA_SEG,ID_IND,SEG_NAME) VALUES(1,1,'Retail')",
    "INSERT INTO ISS(ID_ISSUE,ID_IND,ISSUE_NAME) VALUES(1,1,'Loans')",
    "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_STS) VALUES(1,1,'Alpha','ACTIVE')",
    "INSERT INTO COMDIV(ID_COM_DIV,ID_COM,DIV_NAME) VALUES(1,1,'Head office')",
    "INSERT INTO COMBRA(ID_COM_BRA,ID_COM,ID_IND,ID_BRA_SEG,BRA_NAME) VALUES(1,1,1,1,'Alpha Card')",
    "INSERT INTO FOC(ID_FOCUS,ID_COM,FOC_NAME,FOC_SORT) VALUES(1,1,'Corporate','1')",
    "INSERT INTO ORI(ID_ORIGINATION,ID_COM,DESCRIP) VALUES(1,1,'Press release')",
    "INSERT INTO KEYMSG(ID_KEYMSG,ID_COM,POSNEG,DESCRIP) VALUES(1,1,'Positive','Safe')",
    "INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(1,'Print')",
    "INSERT INTO MEDGEN(ID_MEDIA_GEN,GEN_NAME) VALUES(1,'News')",
    "INSERT INTO MEDDIS(ID_MEDIA_DIS,DIS_NAME) VALUES(1,'National')",
    "INSERT INTO MEDFRE(ID_MEDIA_FRE,FRE_NAME) VALUES(1,'Daily')",
    "INSERT INTO MEDSECTP(ID_MEDIA_SEC_TP,SEC_TP_NAME) VALUES(1,'Morning')",
    "INSERT INTO MED(ID_MEDIA,ID_MEDIA_TP,ID_MEDIA_GEN,ID_MEDIA_DIS,ID_MEDIA_FRE,MEDIA_NAME) "
    "VALUES(1,1,1,1,1,'Harian')",
    "INSERT INTO MEDDIV(ID_MEDIA_DIV,ID_MEDIA,DIV_NAME) VALUES(1,1,'Newsroom')",
    "INSERT INTO MEDSEC(ID_MEDIA_SEC,ID_MEDIA,ID_MEDIA_SEC_TP,SEC_NAME) VALUES(1,1,1,'Economy')",
    "INSERT INTO JOUR(ID_JOUR,JOUR_NAME) VALUES(1,'Budi')",
    "INSERT INTO JOURHIS(ID_JOUR_HIS,ID_JOUR,HIS_ORG) VALUES(1,1,'Kompas')",
    "INSERT INTO JOURSEL(ID_JOUR_SEL,ID_JOUR,SEL_NAME) VALUES(1,1,'Scoop')",
};

// Where the database of a case lies.
enum class Where { File, Server };

// The seeded database, and the frame open for a Supervisor.
struct World {
    TestDatabase database;
    ScriptedMessages messages;
    std::unique_ptr<Menu> frame;

    explicit World(const std::optional<TestDatabase::OnServer>& onServer)
        : database(onServer) {
        for (const QString& row : seedRows)
            database.db().execute({row, {}});
        database.db().execute(
            {"INSERT INTO COMPRO(ID_COM_PRO,ID_COM,PRO_NAME,PRO_START,PRO_END) "
             "VALUES(1,1,'Launch',?,?)",
             {shortDateText(QDate(2024, 3, 1)), shortDateText(QDate(2024, 6, 30))}});
        frame = showActiveFrame();
        frame->applyMenuSet(Menu::MenuSet::Supervisor);
    }

    WindowDriver open(const QString& item) { return WindowDriver(frame->openItemWindow(item)); }
    QWidget* window(const QString& name) const { return frame->windows().find(name); }
    QStringList log() { return WindowDriver::wholeLog(database.db()); }
    // The window of the active sub-window.
    QWidget* activeWindow() const {
        const QMdiSubWindow* active = frame->windows().area()->activeSubWindow();
        return active ? active->widget() : nullptr;
    }
    Rows query(const QString& sql, const QVariantList& values = {}) {
        return database.query(sql, values);
    }
};

// The windows closed meanwhile are gone.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rows of a grid as "key|name" (the first two columns).
QStringList rowsOf(const DataGrid* grid) {
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows << grid->cell(row, 0).toString() + '|' + grid->cell(row, 1).toString();
    return rows;
}

// How the user closes a window (or ends its record).
enum class Closing {
    TitleBar,    // the close button on its title bar
    Keys,        // Ctrl+W
    CloseButton, // its toolbar's Close
    Cancel,      // the record's Cancel (the window stays)
};

bool closeOwner(const WindowDriver& owner, Closing how) {
    QWidget* window = owner.window();
    switch (how) {
    case Closing::TitleBar:
        return WindowDriver::closeByTitleBar(window);
    case Closing::Keys: {
        WindowDriver::activate(window);
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && window->isAncestorOf(focused) ? focused : window, Qt::Key_W,
                        Qt::ControlModifier);
        return !window->isVisible();
    }
    case Closing::CloseButton:
        return owner.press(ToolRole::Close);
    case Closing::Cancel:
        return owner.press(ToolRole::Cancel);
    }
    return false;
}

// The record a window reserves a key for at Add: its table, key and name columns, and how
// another writer that passes the sequence by takes the key meanwhile.
struct Reserving {
    QString table, key, name;
    QString takenBy; // an insert under the key, `?`
};

// A window that owns lists of its record, as the user works with it.
struct OwnerWindow {
    QString item; // the menu item that opens it
    QString name;
    // Picks the saved record 1 and starts what the list buttons need.
    std::function<void(const WindowDriver&)> pick;
    Closing closing = Closing::Keys; // how the user closes it
    // What it shows picked when it comes back for a dialog: list and entry.
    QStringList pickedAgain{};
    // Where it adds new records under keys reserved at Add: how it starts one (with what its
    // Save needs), and the record.
    std::function<void(const WindowDriver&)> addNew{};
    std::optional<Reserving> reserving{};
};

// A dialog's window, the box typed into, and its Save and Cancel buttons.
struct DialogControls {
    QString window, box, save, cancel;
};

// The table of a list as the dialog writes it: its key, name and parent columns, and the name
// of its row 1.
struct ListTable {
    QString table, key, name, parent, seeded;
};

// A dialog that adds to or changes a list of its owner window's record.
struct ListDialog {
    OwnerWindow owner;
    // Shows the page of the list.
    std::function<void(const WindowDriver&)> showList;
    // Opens the dialog: to add, or to change the list's row 1.
    std::function<void(const WindowDriver&, EntryMode)> open;
    QString grid;
    DialogControls dialog;
    ListTable rows;
    QStringList choice{};         // a list of the dialog chosen from to add: name and entry
    bool rebindsOnCancel = false; // its Cancel rebinds the owner's list as well
    bool staysAfterUpdate = false;

    void fill(const WindowDriver& dialogDriver, EntryMode mode, const QString& text) const {
        if (mode == EntryMode::Add && !choice.isEmpty())
            QVERIFY(dialogDriver.choose(choice[0], choice[1]));
        dialogDriver.type(dialog.box, text);
    }
};

std::function<void(const WindowDriver&)> page(const QString& tabs, const QString& caption) {
    return [=](const WindowDriver& d) { QVERIFY(d.showPage(tabs, caption)); };
}

const auto noPage = [](const WindowDriver&) {};

// Picks the record in the window's search lists, then Edit where the window needs it.
std::function<void(const WindowDriver&)> picking(const QStringList& choices, bool edit) {
    return [=](const WindowDriver& d) {
        for (int i = 0; i + 1 < choices.size(); i += 2)
            QVERIFY(d.choose(choices[i], choices[i + 1]));
        if (edit)
            QVERIFY(d.press(ToolRole::Edit));
    };
}

// Opens the dialog with list buttons: Add, or the row clicked and Edit.
std::function<void(const WindowDriver&, EntryMode)>
listButtons(const QString& grid, const QString& add, const QString& edit) {
    return [=](const WindowDriver& d, EntryMode mode) {
        if (mode == EntryMode::Edit)
            QVERIFY(d.clickRow(grid, 0));
        d.click(mode == EntryMode::Add ? add : edit);
    };
}

// The same with the toolbar's Add and Edit.
std::function<void(const WindowDriver&, EntryMode)> toolbarButtons(const QString& grid) {
    return [=](const WindowDriver& d, EntryMode mode) {
        if (mode == EntryMode::Edit)
            QVERIFY(d.clickRow(grid, 0));
        QVERIFY(d.press(mode == EntryMode::Add ? ToolRole::Add : ToolRole::Edit));
    };
}

// Add, or a double-click on the row.
std::function<void(const WindowDriver&, EntryMode)> addOrDoubleClick(const QString& grid,
                                                                     const QString& add) {
    return [=](const WindowDriver& d, EntryMode mode) {
        if (mode == EntryMode::Edit)
            QVERIFY(d.clickRow(grid, 0, true));
        else
            d.click(add);
    };
}

OwnerWindow masterList(const QString& item, const QString& name, const QStringList& picks) {
    return {.item = item,
            .name = name,
            .pick = picking(picks, false),
            .closing = Closing::CloseButton,
            .pickedAgain = picks};
}

const QList<std::pair<QString, ListDialog>>& listDialogs() {
    static const QList<std::pair<QString, ListDialog>> dialogs = [] {
        const OwnerWindow company{.item = "Company",
                                  .name = "FrmMSCust",
                                  .pick = picking({"CmbCariCust", "Alpha - 1"}, true),
                                  .addNew =
                                      [](const WindowDriver& d) {
                                          QVERIFY(d.press(ToolRole::Add));
                                          QVERIFY(d.choose("cmbIndustry", "Banking - 1"));
                                          d.type("TxtName", "Delta");
                                      },
                                  .reserving =
                                      Reserving{"COM", "ID_COM", "COM_NAME",
                                                "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_STS) "
                                                "VALUES(?,1,'Theirs','ACTIVE')"}};
        const OwnerWindow media{
            .item = "Media",
            .name = "FrmMSMed",
            .pick = picking({"cbMediaName", "Harian - 1"}, true),
            .closing = Closing::CloseButton,
            .addNew =
                [](const WindowDriver& d) {
                    QVERIFY(d.press(ToolRole::Add));
                    d.type("TxtName", "Delta");
                    QVERIFY(d.choose("CmbType", "Print - 1"));
                    QVERIFY(d.choose("CmbGenre", "News - 1"));
                    QVERIFY(d.choose("CmbDistribution", "National - 1"));
                    QVERIFY(d.choose("CmbFrequency", "Daily - 1"));
                },
            .reserving = Reserving{"MED", "ID_MEDIA", "MEDIA_NAME",
                                   "INSERT INTO MED(ID_MEDIA,ID_MEDIA_TP,ID_MEDIA_GEN,ID_MEDIA_DIS,"
                                   "ID_MEDIA_FRE,MEDIA_NAME) VALUES(?,1,1,1,1,'Theirs')"}};
        const OwnerWindow journalist{.item = "journalist",
                                     .name = "frmMSJournalist",
                                     .pick = picking({"CbCariJurnalist", "Budi - 1"}, false)};
        const QStringList alpha{"CmbCariCom", "Alpha - 1"};
        const QStringList banking{"CmbCariIndustri", "Banking - 1"};
        return QList<std::pair<QString, ListDialog>>{
            {"company division",
             {company,
              page("SSTab1", "Company Division"),
              listButtons("Dat1", "cmdAddComDiv", "cmdEditComDiv"),
              "Dat1",
              {"FrmSubCustDiv", "TxtName", "cmdButton(0)", "cmdButton(1)"},
              {"COMDIV", "ID_COM_DIV", "DIV_NAME", "ID_COM", "Head office"},
              {},
              true}},
            {"company brand",
             {company,
              page("SSTab1", "Company Brands "),
              listButtons("Dat2", "cmdAddComBrand", "cmdEditComBrand"),
              "Dat2",
              {"FrmSubCustBra", "txtBrandsName", "cmdButton(0)", "cmdButton(1)"},
              {"COMBRA", "ID_COM_BRA", "BRA_NAME", "ID_COM", "Alpha Card"},
              {"cbBrandSeg", "Retail - 1"},
              true,
              true}},
            {"company project",
             {company,
              page("SSTab1", "Company Project"),
              listButtons("Dat3", "cmdAddComPro", "cmdEditComPro"),
              "Dat3",
              {"frmSubCustPro", "TxtName", "cmdPro(0)", "cmdPro(1)"},
              {"COMPRO", "ID_COM_PRO", "PRO_NAME", "ID_COM", "Launch"}}},
            {"file under",
             {masterList("Focus", "FrmMSFocus", alpha),
              noPage,
              toolbarButtons("DGFoc"),
              "DGFoc",
              {"FrmSubFoc", "TxtName", "CmdSave", "CmdCancel"},
              {"FOC", "ID_FOCUS", "FOC_NAME", "ID_COM", "Corporate"}}},
            {"origination",
             {masterList("Ori", "FrmMSOri", alpha),
              noPage,
              toolbarButtons("DGOri"),
              "DGOri",
              {"FrmSubOri", "TxtName", "CmdSave", "CmdCancel"},
              {"ORI", "ID_ORIGINATION", "DESCRIP", "ID_COM", "Press release"}}},
            {"key message",
             {masterList("Keymsg", "FrmMSKeyMessage",
                         {"CmbCom", "Alpha - 1", "CmbPosNeg", "Positive"}),
              noPage,
              toolbarButtons("DGKeyMsg"),
              "DGKeyMsg",
              {"FrmSubKeyMsg", "TxtKeyMsg", "CmdSave", "CmdCancel"},
              {"KEYMSG", "ID_KEYMSG", "DESCRIP", "ID_COM", "Safe"}}},
            {"issue",
             {masterList("Issue", "frmMSIssue", banking),
              noPage,
              toolbarButtons("DGIssue"),
              "DGIssue",
              {"FrmSubInpIssue", "TxtName", "CmdSave", "CmdCancel"},
              {"ISS", "ID_ISSUE", "ISSUE_NAME", "ID_IND", "Loans"}}},
            {"brand segment",
             {masterList("BraSeg", "frmMSBraSeg", banking),
              noPage,
              toolbarButtons("DGBraSeg"),
              "DGBraSeg",
              {"FrmSubBraSeg", "TxtName", "CmdSave", "CmdCancel"},
              {"BRASEG", "ID_BRA_SEG", "SEG_NAME", "ID_IND", "Retail"}}},
            {"media division",
             {media,
              page("SSTab1", "Media Division"),
              listButtons("Dat1", "CmdAddMedDev", "CmdEditMedDev"),
              "Dat1",
              {"FrmSubMedDivision", "TxtName", "CmdSaveMedDev", "cmdClose"},
              {"MEDDIV", "ID_MEDIA_DIV", "DIV_NAME", "ID_MEDIA", "Newsroom"}}},
            {"media section",
             {media,
              page("SSTab1", "Media Section"),
              listButtons("Dat2", "CmdAddMedSec", "CmdEditMedSec"),
              "Dat2",
              {"frmSubMedSection", "txtSectionNm", "CmdSaveMedSec", "cmdClose"},
              {"MEDSEC", "ID_MEDIA_SEC", "SEC_NAME", "ID_MEDIA", "Economy"},
              {"cmbSectionTy", "Morning - 1"}}},
            {"working history",
             {journalist,
              page("SSTab", "Working Histories"),
              addOrDoubleClick("DGWork", "CmdAddHis"),
              "DGWork",
              {"FrmSubJourHis", "TxtOrg", "CmdSave", "CmdCancel"},
              {"JOURHIS", "ID_JOUR_HIS", "HIS_ORG", "ID_JOUR", "Kompas"}}},
            {"selected work",
             {journalist,
              page("SSTab", "Selected Work"),
              addOrDoubleClick("DGSel", "CmdAddSel"),
              "DGSel",
              {"FrmSubJourSel", "TxtName", "CmdSave", "CmdCancel"},
              {"JOURSEL", "ID_JOUR_SEL", "SEL_NAME", "ID_JOUR", "Scoop"}}},
        };
    }();
    return dialogs;
}

const ListDialog& listDialog(const QString& name) {
    for (const auto& [rowName, dialog] : listDialogs())
        if (rowName == name)
            return dialog;
    qFatal("no dialog %s", qPrintable(name));
}

// A new record started in the owner window, with a row filed under its reserved key through
// the dialog; returns that key.
int startNewRecord(World& w, const ListDialog& d, const WindowDriver& owner) {
    d.owner.addNew(owner);
    d.showList(owner);
    d.open(owner, EntryMode::Add);
    const WindowDriver first(w.window(d.dialog.window));
    d.fill(first, EntryMode::Add, "First");
    first.click(d.dialog.save);
    settle();
    [&] { QCOMPARE(w.messages.texts(), QStringList{"Data Saved"}); }();
    return w
        .query(QString("SELECT %1 FROM %2 WHERE %3='First'")
                   .arg(d.rows.parent, d.rows.table, d.rows.name))
        .value(0, 0)
        .toInt();
}

// How the dialog ends.
enum class Finish { Save, Cancel };

} // namespace

Q_DECLARE_METATYPE(Where)
Q_DECLARE_METATYPE(EntryMode)
Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(Finish)

class TestClosedOwners : public QObject {
    Q_OBJECT
private slots:
    void dialogOutlivesItsWindow_data();
    void dialogOutlivesItsWindow();
    void dialogGoesWithARecordNotKept_data();
    void dialogGoesWithARecordNotKept();
    void dialogFilesUnderTheKeyOfTheSavedRecord_data();
    void dialogFilesUnderTheKeyOfTheSavedRecord();

private:
    // The database of the case, on a file or the tests' server; none when no server runs.
    static std::optional<std::optional<TestDatabase::OnServer>> databaseOf(Where where);
};

std::optional<std::optional<TestDatabase::OnServer>> TestClosedOwners::databaseOf(Where where) {
    if (where == Where::File)
        return std::optional<TestDatabase::OnServer>();
    if (!testServer())
        return std::nullopt;
    return copyOnServer();
}

void TestClosedOwners::dialogOutlivesItsWindow_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<EntryMode>("mode");
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<bool>("windowClosed"); // else the record's change cancelled
    QTest::addColumn<Where>("where");
    for (const Where where : {Where::File, Where::Server}) {
        const char* place = where == Where::File ? "file" : "server";
        for (const auto& [name, dialog] : listDialogs()) {
            // A new brand goes with the company window (dialogGoesWithARecordNotKept).
            const bool adds = name != "company brand";
            if (adds)
                QTest::addRow("%s, Add, Save, %s", qPrintable(name), place)
                    << name << EntryMode::Add << Finish::Save << true << where;
            QTest::addRow("%s, Edit, Save, %s", qPrintable(name), place)
                << name << EntryMode::Edit << Finish::Save << true << where;
            QTest::addRow("%s, Edit, Cancel, %s", qPrintable(name), place)
                << name << EntryMode::Edit << Finish::Cancel << true << where;
            // The windows that change their record in an entry of its own.
            if (!dialog.owner.reserving)
                continue;
            if (adds)
                QTest::addRow("%s, Add, record cancelled, Save, %s", qPrintable(name), place)
                    << name << EntryMode::Add << Finish::Save << false << where;
            QTest::addRow("%s, Edit, record cancelled, Save, %s", qPrintable(name), place)
                << name << EntryMode::Edit << Finish::Save << false << where;
        }
    }
}

// The saved record picked, the dialog opened, its window closed; then the user types and
// saves: the row is written and logged, and the window is back listing it. Cancel writes
// nothing; where the dialog's Cancel rebinds the window's list, that window is back too. The
// same when the record's change is cancelled instead, the window staying open.
void TestClosedOwners::dialogOutlivesItsWindow() {
    QFETCH(QString, dialog);
    QFETCH(EntryMode, mode);
    QFETCH(Finish, finish);
    QFETCH(bool, windowClosed);
    QFETCH(Where, where);
    const auto database = databaseOf(where);
    if (!database)
        QSKIP(qPrintable(FirebirdServer::unavailableReason()));
    QVERIFY(where == Where::File || *database);
    const ListDialog& d = listDialog(dialog);
    World w(*database);

    const WindowDriver owner = w.open(d.owner.item);
    d.owner.pick(owner);
    d.showList(owner);
    d.open(owner, mode);
    const WindowDriver entry(w.window(d.dialog.window));
    QVERIFY(entry.window());
    const QPointer<QWidget> closed = owner.window();
    QVERIFY(closeOwner(owner, windowClosed ? d.owner.closing : Closing::Cancel));
    settle();
    QCOMPARE(closed.isNull(), windowClosed);
    QCOMPARE(w.window(d.owner.name), closed.data());
    QCOMPARE(w.window(d.dialog.window), entry.window());

    const QString typed = QStringLiteral("Late O'Neil");
    d.fill(entry, mode, typed);
    if (QTest::currentTestFailed())
        return;
    const QStringList logBefore = w.log();
    entry.click(finish == Finish::Save ? d.dialog.save : d.dialog.cancel);
    settle();

    QWidget* back = w.window(d.owner.name);
    if (finish == Finish::Cancel) {
        QVERIFY(w.messages.texts().isEmpty());
        QCOMPARE(w.log(), logBefore);
        QVERIFY(!w.window(d.dialog.window));
        QCOMPARE(bool(back), d.rebindsOnCancel);
        if (back) {
            QCOMPARE(rowsOf(WindowDriver(back).control<DataGrid>(d.grid)),
                     QStringList{"1|" + d.rows.seeded});
            QCOMPARE(w.activeWindow(), back);
        }
        return;
    }
    const bool adding = mode == EntryMode::Add;
    QCOMPARE(w.messages.texts(), QStringList{adding ? "Data Saved" : "Data Updated"});
    const QString key = adding ? "2" : "1";
    const Rows row = w.query(QString("SELECT %1,%2 FROM %3 WHERE %4=?")
                                 .arg(d.rows.name, d.rows.parent, d.rows.table, d.rows.key),
                             {key.toInt()});
    QCOMPARE(row.text(0, 0), typed);
    QCOMPARE(row.value(0, 1).toInt(), 1);
    const QStringList logged = w.log().mid(logBefore.size());
    QCOMPARE(logged.size(), 1);
    QVERIFY2(
        logged[0].startsWith(QString(adding ? "INSERT INTO %1" : "UPDATE %1").arg(d.rows.table),
                             Qt::CaseInsensitive) &&
            logged[0].contains("Late O''Neil"),
        qPrintable(logged[0]));
    QWidget* still = w.window(d.dialog.window);
    QCOMPARE(bool(still), !adding && d.staysAfterUpdate);
    // The window is back, listing the row with what was typed; the user is back there once the
    // dialog has closed.
    QVERIFY(back);
    QCOMPARE(w.activeWindow(), still ? still : back);
    const WindowDriver again(back);
    QVERIFY(rowsOf(again.control<DataGrid>(d.grid)).contains(key + '|' + typed));
    for (int i = 0; i + 1 < d.owner.pickedAgain.size(); i += 2)
        QCOMPARE(again.text(d.owner.pickedAgain[i]), d.owner.pickedAgain[i + 1]);
}

void TestClosedOwners::dialogGoesWithARecordNotKept_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("newRecord"); // else the saved record 1
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<Where>("where");
    for (const Where where : {Where::File, Where::Server}) {
        const char* place = where == Where::File ? "file" : "server";
        for (const auto& [name, dialog] : listDialogs()) {
            if (!dialog.owner.reserving)
                continue;
            QTest::addRow("%s, window closed, %s", qPrintable(name), place)
                << name << true << Closing::TitleBar << where;
            QTest::addRow("%s, record cancelled, %s", qPrintable(name), place)
                << name << true << Closing::Cancel << where;
        }
        // A new brand is written with the industry the company window shows.
        QTest::addRow("company brand of a saved company, window closed, %s", place)
            << "company brand" << false << Closing::TitleBar << where;
    }
}

// The dialog of a record being added, open with something typed, as the record goes: it closes
// at once, saying nothing, and nothing stays under the reserved key - neither a row it saved
// before nor the one it had in hand. A new brand, written with the company window's industry,
// goes with that window.
void TestClosedOwners::dialogGoesWithARecordNotKept() {
    QFETCH(QString, dialog);
    QFETCH(bool, newRecord);
    QFETCH(Closing, closing);
    QFETCH(Where, where);
    const auto database = databaseOf(where);
    if (!database)
        QSKIP(qPrintable(FirebirdServer::unavailableReason()));
    QVERIFY(where == Where::File || *database);
    const ListDialog& d = listDialog(dialog);
    World w(*database);

    const WindowDriver owner = w.open(d.owner.item);
    std::optional<int> reserved;
    if (newRecord) {
        reserved = startNewRecord(w, d, owner);
    } else {
        d.owner.pick(owner);
        d.showList(owner);
    }
    if (QTest::currentTestFailed())
        return;
    d.open(owner, EntryMode::Add);
    const QPointer<QWidget> entry = w.window(d.dialog.window);
    QVERIFY(entry);
    d.fill(WindowDriver(entry), EntryMode::Add, "Late");
    const int logged = w.log().size();
    w.messages.clear();

    QVERIFY(closeOwner(owner, closing));
    QVERIFY(!w.window(d.dialog.window));
    settle();
    QVERIFY(!entry);
    QVERIFY(w.messages.texts().isEmpty());
    QCOMPARE(
        w.query(QString("SELECT COUNT(*) FROM %1 WHERE %2='Late'").arg(d.rows.table, d.rows.name))
            .value(0, 0)
            .toInt(),
        0);
    if (reserved) {
        QCOMPARE(
            w.query(QString("SELECT COUNT(*) FROM %1 WHERE %2=?").arg(d.rows.table, d.rows.parent),
                    {*reserved})
                .value(0, 0)
                .toInt(),
            0);
    } else {
        QCOMPARE(w.log().size(), logged);
    }
    QCOMPARE(bool(w.window(d.owner.name)), closing == Closing::Cancel);
}

void TestClosedOwners::dialogFilesUnderTheKeyOfTheSavedRecord_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("keyTaken"); // by another writer, meanwhile
    QTest::addColumn<Where>("where");
    for (const Where where : {Where::File, Where::Server}) {
        const char* place = where == Where::File ? "file" : "server";
        for (const auto& [name, dialog] : listDialogs()) {
            if (!dialog.owner.reserving)
                continue;
            QTest::addRow("%s, %s", qPrintable(name), place) << name << false << where;
            QTest::addRow("%s, key taken meanwhile, %s", qPrintable(name), place)
                << name << true << where;
        }
    }
}

// A dialog of a record being added, as the record is saved: it goes on, and files its row under
// the key the record was saved under - a fresh one where another writer took the reserved key.
void TestClosedOwners::dialogFilesUnderTheKeyOfTheSavedRecord() {
    QFETCH(QString, dialog);
    QFETCH(bool, keyTaken);
    QFETCH(Where, where);
    const auto database = databaseOf(where);
    if (!database)
        QSKIP(qPrintable(FirebirdServer::unavailableReason()));
    QVERIFY(where == Where::File || *database);
    const ListDialog& d = listDialog(dialog);
    const Reserving& record = *d.owner.reserving;
    World w(*database);

    const WindowDriver owner = w.open(d.owner.item);
    const int reserved = startNewRecord(w, d, owner);
    d.open(owner, EntryMode::Add);
    const WindowDriver entry(w.window(d.dialog.window));
    QVERIFY(entry.window());
    d.fill(entry, EntryMode::Add, "Late");
    if (QTest::currentTestFailed())
        return;
    if (keyTaken)
        w.database.db().execute({record.takenBy, {reserved}});
    QVERIFY(owner.press(ToolRole::Save));
    const int saved = w.query(QString("SELECT %1 FROM %2 WHERE %3='Delta'")
                                  .arg(record.key, record.table, record.name))
                          .value(0, 0)
                          .toInt();
    QCOMPARE(saved != reserved, keyTaken);
    QCOMPARE(w.window(d.dialog.window), entry.window());

    w.messages.clear();
    entry.click(d.dialog.save);
    settle();
    QCOMPARE(w.messages.texts(), QStringList{"Data Saved"});
    QVERIFY(!w.window(d.dialog.window));
    const Rows rows = w.query(QString("SELECT %1 FROM %2 WHERE %3=? ORDER BY %4")
                                  .arg(d.rows.name, d.rows.table, d.rows.parent, d.rows.key),
                              {saved});
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.text(0, 0), QStringLiteral("First"));
    QCOMPARE(rows.text(1, 0), QStringLiteral("Late"));
    if (!keyTaken) {
        const QStringList listed = rowsOf(owner.control<DataGrid>(d.grid));
        QCOMPARE(listed.size(), 2);
        QVERIFY(listed.last().endsWith("|Late"));
    }
}

QTEST_MAIN(TestClosedOwners)
#include "tst_closed_owners.moc"
