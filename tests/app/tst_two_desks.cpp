// Two desks on one database through the tests' own Firebird server: two frames of the program,
// each with its own windows and connections, as two desks have. New records that rows are
// attached to before they are saved, Edits of one row at both desks, a write that waits on
// another desk's lock; new keys past rows left behind, picks of rows deleted meanwhile, the last
// two Supervisors, reference numbers, and a save while another desk's action is under way.
#include "app/Menu.h"
#include "app/UserStore.h"
#include "app/WindowCatalog.h"
#include "articles/AssessmentStore.h"
#include "articles/FrmTSArticle.h"
#include "common/Session.h"
#include "companies/MasterLists.h"
#include "db/CallWatch.h"
#include "db/ConnectionSettings.h"
#include "db/PickedRow.h"
#include "db/Reservation.h"
#include "media/OutletStore.h"
#include "platform/DataGrid.h"
#include "platform/RecordController.h"
#include "platform/WindowRegistry.h"
#include "tests/articles/ArticleFixture.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QString changedMeanwhile = "Another desk changed this record after you opened it; nothing "
                                 "was saved. Pick it again to see what it holds now, then make "
                                 "your change again.";
const QString parentGone = "The record this entry belongs to was not found (another desk may "
                           "have deleted it meanwhile); nothing was saved.";

// One desk: a frame of its own, signed in as a Supervisor.
struct Desk {
    std::unique_ptr<Menu> frame = showActiveFrame();
    WindowDriver d;

    Desk() { frame->applyMenuSet(Menu::MenuSet::Supervisor); }
    explicit Desk(const QString& item)
        : Desk() {
        open(item);
    }

    void open(const QString& item) { d.setWindow(frame->openItemWindow(item)); }
    QWidget* dialog(const QString& name) const { return frame->windows().find(name); }
    RecordController* record() const { return d.window()->findChild<RecordController*>(); }
    std::optional<qint32> key() const { return record()->currentKey(); }

    void showPage(const QString& tabs, int page) {
        QTabBar* bar = d.control<QTabWidget>(tabs)->tabBar();
        WindowDriver::activate(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }
    void clickButton(const QString& name) { clickButton(d.control<QToolButton>(name)); }
    static void clickButton(QToolButton* button) {
        QVERIFY(button && button->isVisible() && button->isEnabled());
        WindowDriver::activate(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QStringList listed(const QString& gridName) const {
        QStringList names;
        const DataGrid* grid = d.control<DataGrid>(gridName);
        for (int row = 0; row < grid->rowCount(); ++row)
            names << grid->cell(row, 1).toString();
        return names;
    }
};

// A window whose new record has rows attached to it before it is saved: how to fill the record
// and attach one row (a division) under it.
struct ReservingWindow {
    QString item, table, keyColumn, childTable, childKeyColumn, grid;
    std::function<void(Desk&, const QString& name)> fill;
    std::function<void(Desk&, const QString& division)> attach;
};

ReservingWindow companyWindow() {
    return {"Company",
            "COM",
            "ID_COM",
            "COMDIV",
            "ID_COM_DIV",
            "Dat1",
            [](Desk& desk, const QString& name) {
                desk.d.type("TxtName", name);
                QVERIFY(desk.d.choose("cmbIndustry", "Banking - 1"));
            },
            [](Desk& desk, const QString& division) {
                desk.showPage("SSTab1", 1);
                desk.clickButton("cmdAddComDiv");
                WindowDriver dialog(desk.dialog("FrmSubCustDiv"));
                dialog.type("TxtName", division);
                Desk::clickButton(dialog.control<QToolButton>("cmdButton(0)"));
            }};
}

ReservingWindow mediaWindow() {
    return {"Media",
            "MED",
            "ID_MEDIA",
            "MEDDIV",
            "ID_MEDIA_DIV",
            "Dat1",
            [](Desk& desk, const QString& name) {
                desk.d.type("TxtName", name);
                for (const auto& [list, entry] :
                     QList<std::pair<QString, QString>>{{"CmbType", "Print - 1"},
                                                        {"CmbGenre", "News - 1"},
                                                        {"CmbDistribution", "National - 1"},
                                                        {"CmbFrequency", "Daily - 1"}})
                    QVERIFY(desk.d.choose(list, entry));
            },
            [](Desk& desk, const QString& division) {
                desk.showPage("SSTab1", 1);
                desk.clickButton("CmdAddMedDev");
                WindowDriver dialog(desk.dialog("FrmSubMedDivision"));
                dialog.type("TxtName", division);
                Desk::clickButton(dialog.control<QToolButton>("CmdSaveMedDev"));
            }};
}

// One change a desk makes in an editor: text typed into a box, or an entry picked in a list.
struct Change {
    QString box;
    QString value;
    bool pick = false;

    void apply(const WindowDriver& editor) const {
        if (pick)
            QVERIFY(editor.choose(box, value));
        else
            editor.type(box, value);
    }
};

// A window or dialog that changes a stored row: how a desk opens it on the row, what desk A and
// desk B change, how the change is saved, and what desk A's change reads in the database.
struct EditCase {
    QString name;
    std::function<QWidget*(Desk&)> open;
    Change a, b;
    std::function<void(Desk&, const WindowDriver&)> save;
    QString check;
    QString expected;
    // What the refused Save says.
    QString refused = changedMeanwhile;
};

// Opens the window of a menu item and picks an entry in its search list.
QWidget* pickIn(Desk& desk, const QString& item, const QString& list, const QString& entry) {
    desk.open(item);
    if (!desk.d.choose(list, entry))
        return nullptr;
    return desk.d.window();
}

// A record window: the record picked, then Edit.
std::function<QWidget*(Desk&)> editRecord(const QString& item, const QString& list,
                                          const QString& entry) {
    return [=](Desk& desk) {
        QWidget* window = pickIn(desk, item, list, entry);
        return window && desk.d.press(ToolRole::Edit) ? window : nullptr;
    };
}

// A dialog of a record's list: the record picked and in Edit, the list's page shown, its first
// row chosen, then the list's Edit button (or a double-click on the row).
std::function<QWidget*(Desk&)> editListRow(const QString& item, const QString& list,
                                           const QString& entry, const QString& tabs,
                                           const QString& page, const QString& grid,
                                           const QString& editButton, const QString& dialog) {
    return [=](Desk& desk) -> QWidget* {
        if (!editRecord(item, list, entry)(desk) || !desk.d.showPage(tabs, page))
            return nullptr;
        if (!desk.d.clickRow(grid, 0, editButton.isEmpty()))
            return nullptr;
        if (!editButton.isEmpty())
            Desk::clickButton(desk.d.control<QToolButton>(editButton));
        return desk.dialog(dialog);
    };
}

// The journalist window keeps its lists editable as soon as a journalist is picked.
std::function<QWidget*(Desk&)> editJournalistRow(const QString& page, const QString& grid,
                                                 const QString& dialog) {
    return [=](Desk& desk) -> QWidget* {
        if (!pickIn(desk, "journalist", "CbCariJurnalist", "Budi - 1") ||
            !desk.d.showPage("SSTab", page) || !desk.d.clickRow(grid, 0, true))
            return nullptr;
        return desk.dialog(dialog);
    };
}

// The article found (as the search opens it) and in Edit.
QWidget* editArticle(Desk& desk) {
    desk.open("Articles");
    qobject_cast<FrmTSArticle*>(desk.d.window())->showFoundArticle(5);
    return desk.d.press(ToolRole::Edit) ? desk.d.window() : nullptr;
}

// One of the article's dialogs, on the first row of its list.
std::function<QWidget*(Desk&)> editArticleRow(const QString& page, const QString& grid,
                                              const QString& editButton, const QString& dialog) {
    return [=](Desk& desk) -> QWidget* {
        if (!editArticle(desk) || !desk.d.showPage("SSTArticle", page) ||
            !desk.d.clickRow(grid, 0, editButton.isEmpty()))
            return nullptr;
        if (!editButton.isEmpty())
            Desk::clickButton(desk.d.control<QToolButton>(editButton));
        return desk.dialog(dialog);
    };
}

std::function<void(Desk&, const WindowDriver&)> pressing(ToolRole role) {
    return [role](Desk& desk, const WindowDriver&) { QVERIFY(desk.d.press(role)); };
}

std::function<void(Desk&, const WindowDriver&)> clicking(const QString& button) {
    return [button](Desk&, const WindowDriver& editor) {
        Desk::clickButton(editor.control<QToolButton>(button));
    };
}

QList<EditCase> editCases() {
    return {
        {"company",
         editRecord("Company", "CmbCariCust", "Bank Alpha - 1"),
         {"txtCity", "Surabaya"},
         {"TxtPhone", "999"},
         pressing(ToolRole::Save),
         "SELECT COM_CITY FROM COM WHERE ID_COM=1",
         "Surabaya"},
        {"company division",
         editListRow("Company", "CmbCariCust", "Bank Alpha - 1", "SSTab1", "Company Division",
                     "Dat1", "cmdEditComDiv", "FrmSubCustDiv"),
         {"txtCity", "Surabaya"},
         {"TxtPhone", "999"},
         clicking("cmdButton(0)"),
         "SELECT DIV_CITY FROM COMDIV WHERE ID_COM_DIV=5",
         "Surabaya"},
        {"company brand",
         editListRow("Company", "CmbCariCust", "Bank Alpha - 1", "SSTab1", "Company Brands ",
                     "Dat2", "cmdEditComBrand", "FrmSubCustBra"),
         {"txtBrandsName", "Alpha Gold"},
         {"cbBrandSeg", "Savings - 2", true},
         clicking("cmdButton(0)"),
         "SELECT BRA_NAME FROM COMBRA WHERE ID_COM_BRA=1",
         "Alpha Gold"},
        {"company project",
         editListRow("Company", "CmbCariCust", "Bank Alpha - 1", "SSTab1", "Company Project",
                     "Dat3", "cmdEditComPro", "frmSubCustPro"),
         {"txtPLeader", "Rina"},
         {"txtProjectNum", "P-9"},
         clicking("cmdPro(0)"),
         "SELECT PRO_LEADER FROM COMPRO WHERE ID_COM_PRO=6",
         "Rina"},
        {"file under entry",
         [](Desk& desk) -> QWidget* {
             if (!pickIn(desk, "Focus", "CmbCariCom", "Bank Alpha - 1") ||
                 !desk.d.clickRow("DGFoc", 0) || !desk.d.press(ToolRole::Edit))
                 return nullptr;
             return desk.dialog("FrmSubFoc");
         },
         {"TxtName", "Corporate News"},
         {"TxtSort", "7"},
         clicking("CmdSave"),
         "SELECT FOC_NAME FROM FOC WHERE ID_FOCUS=1",
         "Corporate News"},
        {"media outlet",
         editRecord("Media", "cbMediaName", "Tempo - 1"),
         {"TxtCity", "Surabaya"},
         {"TxtPhone", "999"},
         pressing(ToolRole::Save),
         "SELECT CITY FROM MED WHERE ID_MEDIA=1",
         "Surabaya"},
        {"media division",
         editListRow("Media", "cbMediaName", "Tempo - 1", "SSTab1", "Media Division", "Dat1",
                     "CmdEditMedDev", "FrmSubMedDivision"),
         {"TxtCity", "Surabaya"},
         {"TxtPhone", "999"},
         clicking("CmdSaveMedDev"),
         "SELECT DIV_CITY FROM MEDDIV WHERE ID_MEDIA_DIV=7",
         "Surabaya"},
        {"media section",
         editListRow("Media", "cbMediaName", "Tempo - 1", "SSTab1", "Media Section", "Dat2",
                     "CmdEditMedSec", "frmSubMedSection"),
         {"txtSectionNm", "Politik"},
         {"cmbSectionTy", "Sport - 6", true},
         clicking("CmdSaveMedSec"),
         "SELECT SEC_NAME FROM MEDSEC WHERE ID_MEDIA_SEC=3",
         "Politik"},
        // Picked, a journalist or person can be changed at once; Edit saves the change.
        {"journalist",
         [](Desk& desk) { return pickIn(desk, "journalist", "CbCariJurnalist", "Budi - 1"); },
         {"TxtCity", "Surabaya"},
         {"TxtPhone", "999"},
         pressing(ToolRole::Edit),
         "SELECT JOUR_CITY FROM JOUR WHERE ID_JOUR=1",
         "Surabaya"},
        {"working history",
         editJournalistRow("Working Histories", "DGWork", "FrmSubJourHis"),
         {"TxtOrg", "Tempo"},
         {"TxtTitle", "Editor"},
         clicking("CmdSave"),
         "SELECT HIS_ORG FROM JOURHIS WHERE ID_JOUR_HIS=4",
         "Tempo"},
        {"selected work",
         editJournalistRow("Selected Work", "DGSel", "FrmSubJourSel"),
         {"TxtName", "Big Scoop"},
         {"TxtDate", "2022"},
         clicking("CmdSave"),
         "SELECT SEL_NAME FROM JOURSEL WHERE ID_JOUR_SEL=4",
         "Big Scoop"},
        {"person",
         [](Desk& desk) { return pickIn(desk, "Person", "CbCariPerson", "Sri - 1"); },
         {"TxtCity", "Surabaya"},
         {"TxtPhone", "999"},
         pressing(ToolRole::Edit),
         "SELECT PER_CITY FROM PER WHERE ID_PER=1",
         "Surabaya"},
        {"vocabulary",
         editRecord("type", "CmbCariType", "Print - 1"),
         {"TxtName", "Printed"},
         {"TxtName", "Paper"},
         pressing(ToolRole::Save),
         "SELECT TP_NAME FROM MEDTP WHERE ID_MEDIA_TP=1",
         "Printed"},
        {"user",
         editRecord("use", "cmbIDUser", "clerk - 2"),
         {"txtUsername", "clerk2"},
         {"txtPrivilege", "Editor", true},
         pressing(ToolRole::Save),
         "SELECT USERNAME FROM USERS WHERE ID_USER=2",
         "clerk2"},
        {"article",
         editArticle,
         {"TxtTitle", "Rates rise"},
         {"txtMediaPage", "7"},
         pressing(ToolRole::Save),
         "SELECT TITLE FROM ART WHERE ID_ART=5",
         "Rates rise"},
        {"assessment",
         editArticleRow("Client Specific", "DGClient", "CmdEdComSp", "FrmTblClientSpec"),
         {"CmbFlag", "Yes", true},
         {"CmbTone", "Positive - 1", true},
         clicking("CmdClientSp"),
         "SELECT RED_FLAG FROM CLIENTSPEC WHERE ID_CLIENTSPEC=11",
         "Yes"},
        {"company mention",
         editArticleRow("Company and Brand Mentioned", "DGClientMen", {}, "FrmTblMenCom"),
         {"CmbMentioned", "Yes", true},
         {"CmbQuoted", "Yes", true},
         clicking("CmdClientSp"),
         "SELECT MENTIONED FROM MENCLIENT WHERE ID_MENCLIENT=7",
         "Yes"},
        {"upload setting",
         [](Desk& desk) -> QWidget* {
             QWidget* window = pickIn(desk, "mnuUploadSetting", "CmbCariCom", "Bank Alpha - 1");
             return window && desk.d.choose("CmbCariRep", "daily") ? window : nullptr;
         },
         {"TxtUserName", "alpha2"},
         {"TxtServerName", "ftp.other.example"},
         pressing(ToolRole::Edit),
         "SELECT REMOTEUSER FROM REMREP WHERE ID_COM=1",
         "alpha2"},
        {"default values",
         [](Desk& desk) {
             desk.open("mnuDefaultValue");
             return desk.d.window();
         },
         {"CmbLogo", "No", true},
         {"CmbPhoto", "Yes", true},
         pressing(ToolRole::Save),
         "SELECT LOGO FROM ASAL WHERE ID_ASAL=1",
         "No",
         // The window has nothing to pick.
         "Another desk changed this record after you opened it; nothing was saved. Close this "
         "window and open it again to see what they hold now, then make your change again."},
    };
}

// A dialog that files a row under a record: how a desk opens it (the record in hand), what the
// other desk deletes meanwhile, how the row is filed, and how many such rows there are.
struct AttachCase {
    QString name;
    std::function<QWidget*(Desk&)> open;
    QString deleteParent;
    std::function<void(Desk&, const WindowDriver&)> attach;
    QString attached;
};

// A dialog opened by a button on a page of the record's window, the record picked and in Edit.
std::function<QWidget*(Desk&)> addListRow(const std::function<QWidget*(Desk&)>& record,
                                          const QString& tabs, const QString& page,
                                          const QString& addButton, const QString& dialog) {
    return [=](Desk& desk) -> QWidget* {
        if (!record(desk) || !desk.d.showPage(tabs, page))
            return nullptr;
        Desk::clickButton(desk.d.control<QToolButton>(addButton));
        return desk.dialog(dialog);
    };
}

std::function<void(Desk&, const WindowDriver&)> filling(const QList<Change>& changes,
                                                        const QString& saveButton) {
    return [=](Desk&, const WindowDriver& dialog) {
        for (const Change& change : changes)
            change.apply(dialog);
        Desk::clickButton(dialog.control<QToolButton>(saveButton));
    };
}

// The key-message picker of the article's assessment, the assessment in Edit.
QWidget* keyMessagePicker(Desk& desk) {
    QWidget* assessment =
        editArticleRow("Client Specific", "DGClient", "CmdEdComSp", "FrmTblClientSpec")(desk);
    if (!assessment)
        return nullptr;
    Desk::clickButton(WindowDriver(assessment).control<QToolButton>("CmdAddKeyPos"));
    return desk.dialog("FrmTblKeyMsg");
}

// The journalist picker of the media-journalist window, for Tempo's section Politics.
QWidget* sectionJournalistPicker(Desk& desk) {
    if (!pickIn(desk, "MediaJournalist", "cbMediaName", "Tempo - 1") ||
        !desk.d.choose("cmbSection", "Politics - 3"))
        return nullptr;
    Desk::clickButton(desk.d.control<QToolButton>("cmdMediaSec(0)"));
    return desk.dialog("FrmTblJour1");
}

QList<AttachCase> attachCases() {
    return {
        {"company division",
         addListRow(editRecord("Company", "CmbCariCust", "Bank Alpha - 1"), "SSTab1",
                    "Company Division", "cmdAddComDiv", "FrmSubCustDiv"),
         "DELETE FROM COM WHERE ID_COM=1", filling({{"TxtName", "Late"}}, "cmdButton(0)"),
         "SELECT COUNT(*) FROM COMDIV WHERE DIV_NAME='Late'"},
        {"media section",
         addListRow(editRecord("Media", "cbMediaName", "Tempo - 1"), "SSTab1", "Media Section",
                    "CmdAddMedSec", "frmSubMedSection"),
         "DELETE FROM MED WHERE ID_MEDIA=1",
         filling({{"txtSectionNm", "Late"}, {"cmbSectionTy", "Daily - 5", true}}, "CmdSaveMedSec"),
         "SELECT COUNT(*) FROM MEDSEC WHERE SEC_NAME='Late'"},
        {"working history",
         addListRow(
             [](Desk& desk) { return pickIn(desk, "journalist", "CbCariJurnalist", "Budi - 1"); },
             "SSTab", "Working Histories", "CmdAddHis", "FrmSubJourHis"),
         "DELETE FROM JOUR WHERE ID_JOUR=1", filling({{"TxtOrg", "Late"}}, "CmdSave"),
         "SELECT COUNT(*) FROM JOURHIS WHERE HIS_ORG='Late'"},
        {"company mention",
         addListRow(editArticle, "SSTArticle", "Company and Brand Mentioned", "CmdAddComMen",
                    "FrmTblMenCom"),
         "DELETE FROM ART WHERE ID_ART=5",
         filling({{"CmbCom", "Delmara - 2", true}}, "CmdClientSp"),
         "SELECT COUNT(*) FROM MENCLIENT WHERE ID_COM=2"},
        {"assessment",
         addListRow(editArticle, "SSTArticle", "Client Specific", "CmdAddComSp",
                    "FrmTblClientSpec"),
         "DELETE FROM ART WHERE ID_ART=5",
         filling({{"CmbCom", "Bank Alpha - 1", true},
                  {"CmbFoc", "Corporate - 1", true},
                  {"CmbOri", "Press release - 1", true}},
                 "CmdClientSp"),
         "SELECT COUNT(*) FROM CLIENTSPEC WHERE ID_COM=1"},
        {"key message", keyMessagePicker, "DELETE FROM CLIENTSPEC WHERE ID_CLIENTSPEC=11",
         [](Desk&, const WindowDriver& picker) { QVERIFY(picker.clickRow("DGKeyMsg", 0, true)); },
         "SELECT COUNT(*) FROM CLIENTKEYMSG"},
        {"journalist in a section", sectionJournalistPicker,
         "DELETE FROM MEDSEC WHERE ID_MEDIA_SEC=3",
         [](Desk&, const WindowDriver& picker) { QVERIFY(picker.clickRow("DGJour", 0, true)); },
         "SELECT COUNT(*) FROM MEDJOUR"},
    };
}

// A dialog that writes a row pointing at a row picked from its list; another desk deletes the
// picked row (or the record it is filed under) meanwhile (`deleteParent`).
struct PickCase {
    AttachCase dialog;
    QString what; // as the message names the picked row
};

QString pickGone(const QString& what) {
    return QString("The chosen %1 was not found (another desk may have deleted it meanwhile); "
                   "nothing was saved.")
        .arg(what);
}

QList<PickCase> pickCases() {
    const auto mentions = addListRow(editArticle, "SSTArticle", "Company and Brand Mentioned",
                                     "CmdAddBraMen", "FrmTblMenBrand");
    const auto pickingFirst = [](const QString& grid) {
        return
            [grid](Desk&, const WindowDriver& picker) { QVERIFY(picker.clickRow(grid, 0, true)); };
    };
    // The assessment's entries chosen before the other desk deletes one of them.
    const AttachCase assessment{
        "",
        [](Desk& desk) -> QWidget* {
            QWidget* dialog = addListRow(editArticle, "SSTArticle", "Client Specific",
                                         "CmdAddComSp", "FrmTblClientSpec")(desk);
            if (dialog)
                for (const Change& change : QList<Change>{{"CmbCom", "Bank Alpha - 1", true},
                                                          {"CmbFoc", "Corporate - 1", true},
                                                          {"CmbOri", "Press release - 1", true}})
                    change.apply(WindowDriver(dialog));
            return dialog;
        },
        "", filling({}, "CmdClientSp"), "SELECT COUNT(*) FROM CLIENTSPEC WHERE ID_COM=1"};
    const auto assessmentWith = [&](const QString& name, const QString& deletePicked) {
        AttachCase dialog = assessment;
        dialog.name = name;
        dialog.deleteParent = deletePicked;
        return dialog;
    };
    return {
        // The list is ordered by name: Ani - 2 comes first.
        {{"journalist of an article",
          addListRow(editArticle, "SSTArticle", "Journalist", "CmdAddJourMen", "frmTblJour"),
          "DELETE FROM JOUR WHERE ID_JOUR=2", pickingFirst("DGJour"),
          "SELECT COUNT(*) FROM JOURMEN"},
         "journalist"},
        // D'Arcy - 3 comes first.
        {{"person of an article",
          addListRow(editArticle, "SSTArticle", "General Articles", "CmdAddPerMen", "FrmTblPerson"),
          "DELETE FROM PER WHERE ID_PER=3", pickingFirst("DGPerson"),
          "SELECT COUNT(*) FROM PERMEN"},
         "person"},
        {{"journalist in a section", sectionJournalistPicker, "DELETE FROM JOUR WHERE ID_JOUR=2",
          pickingFirst("DGJour"), "SELECT COUNT(*) FROM MEDJOUR"},
         "journalist"},
        // The assessment is Delmara's: Fast growth - 4 is its one positive key message.
        {{"key message", keyMessagePicker, "DELETE FROM KEYMSG WHERE ID_KEYMSG=4",
          pickingFirst("DGKeyMsg"), "SELECT COUNT(*) FROM CLIENTKEYMSG"},
         "key message"},
        {{"company mention",
          addListRow(editArticle, "SSTArticle", "Company and Brand Mentioned", "CmdAddComMen",
                     "FrmTblMenCom"),
          "DELETE FROM COM WHERE ID_COM=2",
          filling({{"CmbCom", "Delmara - 2", true}}, "CmdClientSp"),
          "SELECT COUNT(*) FROM MENCLIENT WHERE ID_COM=2"},
         "company"},
        {{"brand mention", mentions, "DELETE FROM COMBRA WHERE ID_COM_BRA=2",
          filling({{"CmbComBra", "Delmara Saver - 2", true}}, "CmdClientSp"),
          "SELECT COUNT(*) FROM MENBRAND"},
         "brand"},
        // Its brand left behind, the company is no saved record any more.
        {{"brand of a company deleted meanwhile", mentions, "DELETE FROM COM WHERE ID_COM=2",
          filling({{"CmbComBra", "Delmara Saver - 2", true}}, "CmdClientSp"),
          "SELECT COUNT(*) FROM MENBRAND"},
         "brand"},
        {assessmentWith("assessment's company", "DELETE FROM COM WHERE ID_COM=1"), "company"},
        {assessmentWith("assessment's heading", "DELETE FROM FOC WHERE ID_FOCUS=1"),
         "File Under heading"},
        {assessmentWith("assessment's origination", "DELETE FROM ORI WHERE ID_ORIGINATION=1"),
         "origination"},
        {assessmentWith("assessment's tone", "DELETE FROM TONE WHERE ID_TONE=2"), "tone"},
    };
}

// A window or dialog opened by `open`, with the changes made in it.
std::function<QWidget*(Desk&)> changing(const std::function<QWidget*(Desk&)>& open,
                                        const QList<Change>& changes) {
    return [=](Desk& desk) -> QWidget* {
        QWidget* window = open(desk);
        if (window)
            for (const Change& change : changes)
                change.apply(WindowDriver(window));
        return window;
    };
}

// A record window after Add, with the changes made in it.
std::function<QWidget*(Desk&)> adding(const QString& item, const QList<Change>& changes) {
    return changing(
        [item](Desk& desk) {
            desk.open(item);
            return desk.d.press(ToolRole::Add) ? desk.d.window() : nullptr;
        },
        changes);
}

// A master list's window listing the rows of a company (or an industry), and for key messages
// those of the polarity "Positive".
std::function<QWidget*(Desk&)> masterListOf(const MasterListDescription& list,
                                            const QString& company, const QString& industry) {
    QString item;
    for (const WindowEntry& entry : windowCatalog())
        if (entry.window == list.windowName)
            item = entry.item;
    return [=, &list](Desk& desk) -> QWidget* {
        QWidget* window = pickIn(desk, item, list.parentListName,
                                 list.parent == ListParent::Company ? company : industry);
        if (!window || (list.byPolarity() && !desk.d.choose(list.polarityListName, "Positive")))
            return nullptr;
        return window;
    };
}

// A master list's entry dialog after Add, for Delmara - 2 or Automotive - 2, its first box
// filled with "Late"; the other desk deletes that company or industry.
PickCase masterListPick(const MasterListDescription& list) {
    const bool company = list.parent == ListParent::Company;
    const auto open = [listed = masterListOf(list, "Delmara - 2", "Automotive - 2"),
                       &list](Desk& desk) -> QWidget* {
        if (!listed(desk) || !desk.d.press(ToolRole::Add))
            return nullptr;
        return desk.dialog(list.dialogName);
    };
    const MasterField& first = list.fields.first();
    return {{list.windowName, changing(open, {{first.boxName, "Late"}}),
             company ? "DELETE FROM COM WHERE ID_COM=2" : "DELETE FROM IND WHERE ID_IND=2",
             clicking("CmdSave"),
             QString("SELECT COUNT(*) FROM %1 WHERE %2='Late'").arg(list.table, first.column)},
            company ? "company" : "industry"};
}

// The windows' own picks of master data: each written only while the row chosen exists.
QList<PickCase> recordPickCases() {
    const auto brand =
        changing(addListRow(editRecord("Company", "CmbCariCust", "Bank Alpha - 1"), "SSTab1",
                            "Company Brands ", "cmdAddComBrand", "FrmSubCustBra"),
                 {{"cbBrandSeg", "Savings - 2", true}, {"txtBrandsName", "Late"}});
    const QString lateBrand = "SELECT COUNT(*) FROM COMBRA WHERE BRA_NAME='Late'";
    QList<PickCase> cases{
        {{"company's industry",
          adding("Company", {{"TxtName", "Late"}, {"cmbIndustry", "Aviation - 3", true}}),
          "DELETE FROM IND WHERE ID_IND=3", pressing(ToolRole::Save),
          "SELECT COUNT(*) FROM COM WHERE COM_NAME='Late'"},
         "industry"},
        {{"brand's segment", brand, "DELETE FROM BRASEG WHERE ID_BRA_SEG=2",
          clicking("cmdButton(0)"), lateBrand},
         "brand segment"},
        {{"brand's industry", brand, "DELETE FROM IND WHERE ID_IND=1", clicking("cmdButton(0)"),
          lateBrand},
         "industry"},
        {{"media section's type",
          changing(addListRow(editRecord("Media", "cbMediaName", "Tempo - 1"), "SSTab1",
                              "Media Section", "CmdAddMedSec", "frmSubMedSection"),
                   {{"txtSectionNm", "Late"}, {"cmbSectionTy", "Sport - 6", true}}),
          "DELETE FROM MEDSECTP WHERE ID_MEDIA_SEC_TP=6", clicking("CmdSaveMedSec"),
          "SELECT COUNT(*) FROM MEDSEC WHERE SEC_NAME='Late'"},
         "section type"},
        {{"user's company",
          adding("use", {{"txtUsername", "late"},
                         {"txtPassword", "pw"},
                         {"txtPrivilege", "Client", true},
                         {"cbIDCustomer", "Delmara - 2", true},
                         {"cmbActive", "Aktif - 1", true}}),
          "DELETE FROM COM WHERE ID_COM=2", pressing(ToolRole::Save),
          "SELECT COUNT(*) FROM USERS WHERE USERNAME='late'"},
         "company"},
        {{"upload setting's company",
          adding("mnuUploadSetting", {{"cmbCompany", "Delmara - 2", true},
                                      {"CmbReport", "daily", true},
                                      {"TxtServerName", "ftp.late.example"},
                                      {"TxtFileName", "late.pdf"}}),
          "DELETE FROM COM WHERE ID_COM=2", pressing(ToolRole::Save),
          "SELECT COUNT(*) FROM REMREP WHERE ID_COM=2"},
         "company"},
        {{"default industry",
          changing(
              [](Desk& desk) {
                  desk.open("mnuDefaultValue");
                  return desk.d.window();
              },
              {{"CmbInd", "Automotive - 2", true}}),
          "DELETE FROM IND WHERE ID_IND=2", pressing(ToolRole::Save),
          "SELECT COUNT(*) FROM ASAL WHERE INDUSTRY='Automotive - 2'"},
         "industry"},
        {{"article's industry", changing(editArticle, {{"CmbInd", "Automotive - 2", true}}),
          "DELETE FROM IND WHERE ID_IND=2", pressing(ToolRole::Save),
          "SELECT COUNT(*) FROM ART WHERE ID_IND=2"},
         "industry"},
    };
    // The media window's four vocabularies: each case deletes one of them.
    const QList<Change> outlet{{"TxtName", "Late"},
                               {"CmbType", "Print - 1", true},
                               {"CmbGenre", "News - 1", true},
                               {"CmbDistribution", "National - 1", true},
                               {"CmbFrequency", "Daily - 1", true}};
    for (const OutletVocabulary& vocabulary : OutletStore::vocabularies())
        cases << PickCase{{"outlet's " + vocabulary.what, adding("Media", outlet),
                           QString("DELETE FROM %1").arg(vocabulary.table),
                           pressing(ToolRole::Save),
                           "SELECT COUNT(*) FROM MED WHERE MEDIA_NAME='Late'"},
                          vocabulary.what};
    for (const MasterListDescription& list : masterLists())
        cases << masterListPick(list);
    return cases;
}

// A window that adds a record, and a row another desk (or another program) left under the key
// the new record would take: the highest key plus one, as a reserved key would be too.
struct LeftBehindCase {
    QString table;
    QString keyColumn;
    QString nameColumn;
    QString leftRow; // one bound value: the key
    std::function<void(Desk&, const QString& name)> add;
};

std::function<void(Desk&, const QString&)>
addingRecord(const QString& item, const std::function<void(Desk&, const QString&)>& fill) {
    return [=](Desk& desk, const QString& name) {
        desk.open(item);
        QVERIFY(desk.d.press(ToolRole::Add));
        fill(desk, name);
        QVERIFY(desk.d.press(ToolRole::Save));
    };
}

// A brand added in the company window, its company in Add or Edit.
void addBrand(Desk& desk, const QString& name) {
    QVERIFY(desk.d.showPage("SSTab1", "Company Brands "));
    Desk::clickButton(desk.d.control<QToolButton>("cmdAddComBrand"));
    WindowDriver dialog(desk.dialog("FrmSubCustBra"));
    QVERIFY(dialog.choose("cbBrandSeg", "Cards - 1"));
    dialog.type("txtBrandsName", name);
    Desk::clickButton(dialog.control<QToolButton>("cmdButton(0)"));
}

QList<std::pair<QString, LeftBehindCase>> leftBehindCases() {
    const auto outlet = addingRecord("Media", mediaWindow().fill);
    const auto company = addingRecord("Company", companyWindow().fill);
    const auto journalist = addingRecord(
        "journalist", [](Desk& desk, const QString& name) { desk.d.type("TxtName", name); });
    const auto brand = [](Desk& desk, const QString& name) {
        QVERIFY(editRecord("Company", "CmbCariCust", "Bank Alpha - 1")(desk));
        addBrand(desk, name);
    };
    return {
        {"outlet, its media journalist",
         {"MED", "ID_MEDIA", "MEDIA_NAME",
          "INSERT INTO MEDJOUR(ID_MEDIA_JOUR,ID_JOUR,ID_MEDIA_SEC,ID_MEDIA) VALUES(90,1,3,?)",
          outlet}},
        {"outlet, its article",
         {"MED", "ID_MEDIA", "MEDIA_NAME",
          "INSERT INTO ART(ID_ART,ID_MEDIA,TITLE) VALUES(90,?,'Left')", outlet}},
        {"company, its File Under heading",
         {"COM", "ID_COM", "COM_NAME",
          "INSERT INTO FOC(ID_FOCUS,ID_COM,FOC_NAME) VALUES(90,?,'Left')", company}},
        {"company, its upload setting",
         {"COM", "ID_COM", "COM_NAME",
          "INSERT INTO REMREP(ID_COM,REPORT,REMOTESERVER) VALUES(?,'daily','ftp.old.example')",
          company}},
        {"journalist, placed in a media section",
         {"JOUR", "ID_JOUR", "JOUR_NAME",
          "INSERT INTO MEDJOUR(ID_MEDIA_JOUR,ID_JOUR,ID_MEDIA_SEC,ID_MEDIA) VALUES(91,?,3,1)",
          journalist}},
        {"brand, its mention",
         {"COMBRA", "ID_COM_BRA", "BRA_NAME",
          "INSERT INTO MENBRAND(ID_MENBRAND,ID_ART,ID_COM_BRA,MENTIONED,QUOTED) "
          "VALUES(90,5,?,'Yes','No')",
          brand}},
    };
}

// Where the keys of a table are held: every column of another table that has the key's name
// (the schema's rule for references), read from the schema itself.
struct KeyInUse {
    QString table;
    QString column;
    QString referrer;
};

QList<KeyInUse> keysInUse(Db& db) {
    const Rows keys = db.query(
        "SELECT TRIM(C.RDB$RELATION_NAME) AS KEY_TABLE, TRIM(S.RDB$FIELD_NAME) AS KEY_COLUMN "
        "FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S "
        "ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
        "AND NOT EXISTS (SELECT 1 FROM RDB$INDEX_SEGMENTS O "
        "WHERE O.RDB$INDEX_NAME = S.RDB$INDEX_NAME AND O.RDB$FIELD_POSITION > 0)");
    QList<KeyInUse> inUse;
    for (int key = 0; key < keys.size(); ++key) {
        const QString table = keys.text(key, "KEY_TABLE");
        const QString column = keys.text(key, "KEY_COLUMN");
        const Rows referrers =
            db.query("SELECT TRIM(F.RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS F "
                     "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = F.RDB$RELATION_NAME "
                     "WHERE F.RDB$FIELD_NAME = ? AND F.RDB$RELATION_NAME <> ? "
                     "AND R.RDB$RELATION_TYPE = 0 AND R.RDB$SYSTEM_FLAG = 0",
                     {column, table});
        for (int row = 0; row < referrers.size(); ++row)
            inUse << KeyInUse{table, column, referrers.text(row, 0)};
    }
    return inUse;
}

// A row of the referrer that holds `key` in the column; its other required columns get `key` too
// (numbers) or "daily" (texts).
void leaveRow(Db& db, const KeyInUse& use, qint32 key) {
    const Rows required =
        db.query("SELECT TRIM(F.RDB$FIELD_NAME) AS NAME, T.RDB$FIELD_TYPE AS TYPE "
                 "FROM RDB$RELATION_FIELDS F JOIN RDB$FIELDS T "
                 "ON T.RDB$FIELD_NAME = F.RDB$FIELD_SOURCE "
                 "WHERE F.RDB$RELATION_NAME = ? AND F.RDB$NULL_FLAG = 1 AND F.RDB$FIELD_NAME <> ?",
                 {use.referrer, use.column});
    constexpr int Varchar = 37;
    QStringList columns{use.column};
    QVariantList values{key};
    for (int row = 0; row < required.size(); ++row) {
        columns << required.text(row, "NAME");
        values << (required.value(row, "TYPE").toInt() == Varchar ? QVariant("daily")
                                                                  : QVariant(key));
    }
    db.execute(
        {QString("INSERT INTO %1(%2) VALUES(%3)")
             .arg(use.referrer, columns.join(','), QStringList(columns.size(), "?").join(',')),
         values});
}

// A column of cases and a column "onServer": each case on the tests' server, and on an embedded
// file of its own.
template <class Case, class Name>
void eachOnServerAndFile(const char* column, const QList<Case>& cases, Name name) {
    QTest::addColumn<Case>(column);
    QTest::addColumn<bool>("onServer");
    for (const Case& one : cases)
        for (const bool onServer : {true, false})
            QTest::addRow("%s, %s", qPrintable(name(one)), onServer ? "server" : "embedded file")
                << one << onServer;
}

// A list of a window (or dialog) whose rows its Delete button deletes: how a desk shows it, its
// grid, how a row is deleted there, the row (its table and key) and the rows that go with it.
struct ListCase {
    QString name;
    std::function<QWidget*(Desk&)> open; // the window or dialog that shows the list
    QString grid;
    std::function<void(Desk&, const WindowDriver&)> remove;
    QString table;
    QString keyColumn;
    int key = 0;
    // What another desk changes of the row: columns the list does not show.
    QStringList change;
    // The rows that go with it (a count), if any.
    QString dependents = {};
};

// A page of a window opened by `open`.
std::function<QWidget*(Desk&)> onPage(const std::function<QWidget*(Desk&)>& open,
                                      const QString& tabs, const QString& page) {
    return [=](Desk& desk) -> QWidget* {
        QWidget* window = open(desk);
        return window && WindowDriver(window).showPage(tabs, page) ? window : nullptr;
    };
}

// Clicks the row of the grid that holds that key.
bool clickRowOf(const WindowDriver& window, const QString& gridName, int key) {
    auto* grid = window.control<DataGrid>(gridName);
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->cell(row, 0).toInt() == key)
            return WindowDriver::clickRow(grid, row);
    return false;
}

// The article's lists show rows of every kind besides those seedEditedRows makes: a key message
// of the assessment, a brand mention, a journalist and a person; and the journalist's selected
// work has a memo, and a journalist is placed in the media section Politics.
void seedListRows(Db& db) {
    for (const char* row :
         {"INSERT INTO CLIENTKEYMSG(ID_CLIENTKEYMSG,ID_CLIENTSPEC,ID_ART,ID_KEYMSG) "
          "VALUES(21,11,5,4)",
          "INSERT INTO MENBRAND(ID_MENBRAND,ID_ART,ID_COM_BRA,MENTIONED,QUOTED) "
          "VALUES(8,5,2,'No','No')",
          "INSERT INTO JOURMEN(ID_JOUR_MEN,ID_ART,ID_JOUR) VALUES(9,5,1)",
          "INSERT INTO PERMEN(ID_PER_MEN,ID_ART,ID_PER) VALUES(10,5,1)",
          "INSERT INTO MEDJOUR(ID_MEDIA_JOUR,ID_JOUR,ID_MEDIA_SEC,ID_MEDIA) VALUES(12,1,3,1)",
          "UPDATE JOURSEL SET SEL_MEMO='Notes' WHERE ID_JOUR_SEL=4"})
        db.execute({QString::fromLatin1(row), {}});
}

QList<ListCase> listCases() {
    const auto article = [](const QString& page) {
        return onPage(editArticle, "SSTArticle", page);
    };
    const auto company = [](const QString& page) {
        return onPage(editRecord("Company", "CmbCariCust", "Bank Alpha - 1"), "SSTab1", page);
    };
    const auto outlet = [](const QString& page) {
        return onPage(editRecord("Media", "cbMediaName", "Tempo - 1"), "SSTab1", page);
    };
    const auto journalist = [](const QString& page) {
        return onPage(
            [](Desk& desk) { return pickIn(desk, "journalist", "CbCariJurnalist", "Budi - 1"); },
            "SSTab", page);
    };
    const auto sectionJournalists = [](Desk& desk) -> QWidget* {
        QWidget* window = pickIn(desk, "MediaJournalist", "cbMediaName", "Tempo - 1");
        return window && desk.d.choose("cmbSection", "Politics - 3") ? window : nullptr;
    };
    // Each change is of a column the list does not show. Where that is the row a mention names,
    // another row of the same name takes its place: the list would show the row as it was.
    QList<ListCase> cases{
        {"assessment",
         article("Client Specific"),
         "DGClient",
         clicking("CmdDelComSp"),
         "CLIENTSPEC",
         "ID_CLIENTSPEC",
         11,
         {"UPDATE CLIENTSPEC SET ID_TONE=1 WHERE ID_CLIENTSPEC=11"},
         "SELECT COUNT(*) FROM CLIENTKEYMSG WHERE ID_CLIENTSPEC=11"},
        {"company mention",
         article("Company and Brand Mentioned"),
         "DGClientMen",
         clicking("CmdDelComMen"),
         "MENCLIENT",
         "ID_MENCLIENT",
         7,
         {"INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_STS) VALUES(9,1,'Bank Alpha','ACTIVE')",
          "UPDATE MENCLIENT SET ID_COM=9 WHERE ID_MENCLIENT=7"}},
        {"brand mention",
         article("Company and Brand Mentioned"),
         "DGBrandMen",
         clicking("CmdDelBraMen"),
         "MENBRAND",
         "ID_MENBRAND",
         8,
         {"INSERT INTO COMBRA(ID_COM_BRA,ID_COM,ID_IND,ID_BRA_SEG,BRA_NAME) "
          "VALUES(9,2,1,1,'Delmara Saver')",
          "UPDATE MENBRAND SET ID_COM_BRA=9 WHERE ID_MENBRAND=8"}},
        {"journalist of an article",
         article("Journalist"),
         "DGJour",
         clicking("CmdDelJourMen"),
         "JOURMEN",
         "ID_JOUR_MEN",
         9,
         {"INSERT INTO JOUR(ID_JOUR,JOUR_NAME,JOUR_CODE) VALUES(9,'Budi','BD')",
          "UPDATE JOURMEN SET ID_JOUR=9 WHERE ID_JOUR_MEN=9"}},
        {"person of an article",
         article("General Articles"),
         "DGPerMen",
         clicking("CmdDelPerMen"),
         "PERMEN",
         "ID_PER_MEN",
         10,
         {"INSERT INTO PER(ID_PER,PER_NAME,PER_TITLE,PER_ORG) VALUES(9,'Sri','CEO','Bank Alpha')",
          "UPDATE PERMEN SET ID_PER=9 WHERE ID_PER_MEN=10"}},
        {"key message of an assessment",
         editArticleRow("Client Specific", "DGClient", "CmdEdComSp", "FrmTblClientSpec"),
         "DGKeyPos",
         clicking("CmdDelKeyPos"),
         "CLIENTKEYMSG",
         "ID_CLIENTKEYMSG",
         21,
         {"UPDATE CLIENTKEYMSG SET ID_ART=6 WHERE ID_CLIENTKEYMSG=21"}},
        {"company division",
         company("Company Division"),
         "Dat1",
         clicking("cmdDelComDiv"),
         "COMDIV",
         "ID_COM_DIV",
         5,
         {"UPDATE COMDIV SET DIV_CITY='Bogor' WHERE ID_COM_DIV=5"}},
        {"company brand",
         company("Company Brands "),
         "Dat2",
         clicking("cmdDelComBrand"),
         "COMBRA",
         "ID_COM_BRA",
         1,
         {"UPDATE COMBRA SET ID_IND=2 WHERE ID_COM_BRA=1"}},
        {"company project",
         company("Company Project"),
         "Dat3",
         clicking("cmdDelComPro"),
         "COMPRO",
         "ID_COM_PRO",
         6,
         {"UPDATE COMPRO SET PRO_NOTE='Phase 2' WHERE ID_COM_PRO=6"}},
        {"media division",
         outlet("Media Division"),
         "Dat1",
         clicking("CmdDelMedDev"),
         "MEDDIV",
         "ID_MEDIA_DIV",
         7,
         {"UPDATE MEDDIV SET DIV_CITY='Bogor' WHERE ID_MEDIA_DIV=7"}},
        {"media section",
         outlet("Media Section"),
         "Dat2",
         clicking("CmdDelMedSec"),
         "MEDSEC",
         "ID_MEDIA_SEC",
         3,
         {"INSERT INTO MEDSECTP(ID_MEDIA_SEC_TP,SEC_TP_NAME) VALUES(7,'Daily')",
          "UPDATE MEDSEC SET ID_MEDIA_SEC_TP=7 WHERE ID_MEDIA_SEC=3"}},
        {"working history",
         journalist("Working Histories"),
         "DGWork",
         clicking("CmdDeleteHis"),
         "JOURHIS",
         "ID_JOUR_HIS",
         4,
         {"UPDATE JOURHIS SET ID_JOUR=2 WHERE ID_JOUR_HIS=4"}},
        {"selected work",
         journalist("Selected Work"),
         "DGSel",
         clicking("CmdDeleteSel"),
         "JOURSEL",
         "ID_JOUR_SEL",
         4,
         {"UPDATE JOURSEL SET SEL_MEMO='Notes, revised' WHERE ID_JOUR_SEL=4"}},
        {"journalist in a section",
         sectionJournalists,
         "DGJour",
         clicking("cmdMediaSec(1)"),
         "MEDJOUR",
         "ID_MEDIA_JOUR",
         12,
         {"UPDATE MEDJOUR SET ID_MEDIA=2 WHERE ID_MEDIA_JOUR=12"}},
    };
    // The master lists: a row of Bank Alpha or Banking, the first positive key message; another
    // desk files it under Delmara or Automotive.
    for (const MasterListDescription& list : masterLists())
        cases << ListCase{list.windowName,
                          masterListOf(list, "Bank Alpha - 1", "Banking - 1"),
                          list.gridName,
                          pressing(ToolRole::Delete),
                          list.table,
                          list.keyColumn,
                          1,
                          {QString("UPDATE %1 SET %2=2 WHERE %3=1")
                               .arg(list.table, list.parentColumn(), list.keyColumn)}};
    return cases;
}

// A row whose company, heading, brand, journalist, person or segment another desk took away
// (`list.change`): the columns of its list that name that row, and for an assessment the box of
// its dialog that shows it.
struct GoneCase {
    ListCase list;
    QList<int> blanks;
    QString box = {};
};

QList<GoneCase> goneCases() {
    const QList<ListCase> lists = listCases();
    const auto listed = [&](const QString& list, const QString& name, const QString& gone,
                            const QList<int>& blanks, const QString& box = {}) {
        ListCase shown = *std::find_if(lists.begin(), lists.end(),
                                       [&](const ListCase& c) { return c.name == list; });
        shown.name = name;
        shown.change = {gone};
        return GoneCase{shown, blanks, box};
    };
    return {
        listed("assessment", "assessment whose heading is gone", "DELETE FROM FOC WHERE ID_FOCUS=3",
               {2}, "CmbFoc"),
        listed("assessment", "assessment stored without a heading",
               "UPDATE CLIENTSPEC SET ID_FOCUS=NULL WHERE ID_CLIENTSPEC=11", {2}, "CmbFoc"),
        listed("assessment", "assessment whose company is gone", "DELETE FROM COM WHERE ID_COM=2",
               {1}, "CmbCom"),
        listed("company mention", "mention of a company gone", "DELETE FROM COM WHERE ID_COM=1",
               {1}),
        listed("brand mention", "mention of a brand gone", "DELETE FROM COMBRA WHERE ID_COM_BRA=2",
               {1}),
        listed("journalist of an article", "journalist gone", "DELETE FROM JOUR WHERE ID_JOUR=1",
               {1, 2}),
        listed("person of an article", "person gone", "DELETE FROM PER WHERE ID_PER=1", {1, 2, 3}),
        listed("company brand", "brand whose segment is gone",
               "DELETE FROM BRASEG WHERE ID_BRA_SEG=1", {2}),
    };
}

} // namespace

Q_DECLARE_METATYPE(ListCase)
Q_DECLARE_METATYPE(GoneCase)
Q_DECLARE_METATYPE(ReservingWindow)
Q_DECLARE_METATYPE(EditCase)
Q_DECLARE_METATYPE(AttachCase)
Q_DECLARE_METATYPE(PickCase)
Q_DECLARE_METATYPE(LeftBehindCase)

class TestTwoDesks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void bothAddAndAttach_data();
    void bothAddAndAttach();
    void bothAssessAtOnce_data();
    void bothAssessAtOnce();
    void twoEditsOfOneRow_data();
    void twoEditsOfOneRow();
    void attachUnderARecordDeletedMeanwhile_data();
    void attachUnderARecordDeletedMeanwhile();
    void reservedKeyTakenMeanwhile_data();
    void reservedKeyTakenMeanwhile();
    void writeWaitingOnAnotherDesksLock_data();
    void writeWaitingOnAnotherDesksLock();
    void deleteOfARowAnotherDeskHolds_data();
    void deleteOfARowAnotherDeskHolds();
    void listDeleteOfARowChangedMeanwhile_data();
    void listDeleteOfARowChangedMeanwhile();
    void rowNamingARowGoneIsListed_data();
    void rowNamingARowGoneIsListed();
    void newKeyPassesEveryKeyInUse();
    void newRecordTakesNoRowsLeftBehind_data();
    void newRecordTakesNoRowsLeftBehind();
    void pickOfARowDeletedMeanwhile_data();
    void pickOfARowDeletedMeanwhile();
    void untouchedStoredPickIsWrittenBack_data();
    void untouchedStoredPickIsWrittenBack();
    void brandOfACompanyBeingAdded();
    void lastTwoSupervisorsAtOnce();
    void companyOfTheLastSupervisorAtOnce();
    void referenceNumbersSavedOutOfKeyOrder();
    void referenceNumberWhileAnotherDeskSaves();
    void saveWhileAnotherDeskWaits();
    void cleanupTestCase();

private:
    void seedCompanyAndOutlet();
    // The master data and one row of every table the editors change.
    void seedEditedRows();
    // The same on the server's database, or on an embedded file of its own.
    void seedEditedRows(bool onServer);
    // The desks' article windows open articles 5 and 6 of industry Banking, keyed in 2024-03-07.
    void seedTwoArticles();
    // The case on an embedded file of its own instead of the server's database: the other desk is
    // another connection of the same program.
    void useEmbeddedFile();
    // Desk `desk` opens an assessment of its article for Delmara (Add, not saved).
    WindowDriver assess(Desk& desk, int article);
    int count(const QString& sql, const QVariantList& values = {}) {
        return m_check.query(sql, values).value(0, 0).toInt();
    }

    FirebirdServer m_server;
    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    QString m_database;
    Db m_check;
};

void TestTwoDesks::initTestCase() {
    if (const QString reason = FirebirdServer::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    isolateSettings(m_settings.path());
    ConnectionSettings::writeDefaults();
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Kavolta", "Kavolta")
        .setValue("Password", m_server.password());
    // A write waiting on another desk's lock gives up soon in these tests.
    CallWatch::setLockLimit(std::chrono::milliseconds(1500));
}

// Every case on a database of its own.
void TestTwoDesks::init() {
    static int made = 0;
    m_check.close();
    m_database = m_server.copyDatabase(QStringLiteral("desks%1.fdb").arg(++made),
                                       TestDatabase::templatePath());
    QVERIFY2(!m_database.isEmpty(), qPrintable(m_server.error()));
    ConnectionSettings::setDataSource(ConnectionSettings::defaultDataSource(), m_database);
    m_check.open(m_database, m_server.user(), m_server.password());
}

void TestTwoDesks::useEmbeddedFile() {
    static int made = 0;
    m_check.close();
    m_database = m_files.filePath(QString("desk%1.fdb").arg(++made));
    QVERIFY(QFile::copy(TestDatabase::templatePath(), m_database));
    QFile::setPermissions(m_database, QFile::ReadOwner | QFile::WriteOwner);
    ConnectionSettings::setDataSource(ConnectionSettings::defaultDataSource(), m_database);
    m_check.open(m_database, m_server.user(), m_server.password());
}

// A company and a media outlet with the vocabularies they need.
void TestTwoDesks::seedCompanyAndOutlet() {
    for (const char* row :
         {"INSERT INTO IND(ID_IND,IND_NAME) VALUES(1,'Banking')",
          "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_CITY,COM_PHONE,COM_STS) "
          "VALUES(7,1,'Beta','Bandung','555','ACTIVE')",
          "INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(1,'Print')",
          "INSERT INTO MEDGEN(ID_MEDIA_GEN,GEN_NAME) VALUES(1,'News')",
          "INSERT INTO MEDDIS(ID_MEDIA_DIS,DIS_NAME) VALUES(1,'National')",
          "INSERT INTO MEDFRE(ID_MEDIA_FRE,FRE_NAME) VALUES(1,'Daily')",
          "INSERT INTO MED(ID_MEDIA,ID_MEDIA_TP,ID_MEDIA_GEN,ID_MEDIA_DIS,ID_MEDIA_FRE,MEDIA_NAME,"
          "CITY) VALUES(3,1,1,1,1,'Tempo','Jakarta')"})
        m_check.execute({QString::fromLatin1(row), {}});
}

void TestTwoDesks::seedEditedRows(bool onServer) {
    if (!onServer)
        useEmbeddedFile();
    seedEditedRows();
}

void TestTwoDesks::seedEditedRows() {
    seedMasterData(m_check);
    seedDefaults(m_check);
    for (const char* row :
         {"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(1,'Print')",
          "INSERT INTO MEDGEN(ID_MEDIA_GEN,GEN_NAME) VALUES(1,'News')",
          "INSERT INTO MEDDIS(ID_MEDIA_DIS,DIS_NAME) VALUES(1,'National')",
          "INSERT INTO MEDFRE(ID_MEDIA_FRE,FRE_NAME) VALUES(1,'Daily')",
          "UPDATE MED SET ID_MEDIA_TP=1,ID_MEDIA_GEN=1,ID_MEDIA_DIS=1,ID_MEDIA_FRE=1",
          "INSERT INTO MEDSECTP(ID_MEDIA_SEC_TP,SEC_TP_NAME) VALUES(5,'Daily')",
          "INSERT INTO MEDSECTP(ID_MEDIA_SEC_TP,SEC_TP_NAME) VALUES(6,'Sport')",
          "INSERT INTO MEDSEC(ID_MEDIA_SEC,ID_MEDIA,ID_MEDIA_SEC_TP,SEC_NAME) "
          "VALUES(3,1,5,'Politics')",
          "DELETE FROM MEDSEC WHERE ID_MEDIA_SEC<>3",
          "INSERT INTO MEDDIV(ID_MEDIA_DIV,ID_MEDIA,DIV_NAME,DIV_CITY) "
          "VALUES(7,1,'Newsroom','Jakarta')",
          "INSERT INTO COMDIV(ID_COM_DIV,ID_COM,DIV_NAME,DIV_CITY) "
          "VALUES(5,1,'Head Office','Jakarta')",
          "INSERT INTO COMPRO(ID_COM_PRO,ID_COM,PRO_NAME,PRO_NUMBER,PRO_LEADER) "
          "VALUES(6,1,'Launch','P-1','Ani')",
          "INSERT INTO BRASEG(ID_BRA_SEG,ID_IND,SEG_NAME) VALUES(1,1,'Cards')",
          "INSERT INTO BRASEG(ID_BRA_SEG,ID_IND,SEG_NAME) VALUES(2,1,'Savings')",
          "UPDATE COMBRA SET ID_BRA_SEG=1",
          "INSERT INTO JOURHIS(ID_JOUR_HIS,ID_JOUR,HIS_ORG,HIS_TITLE) "
          "VALUES(4,1,'Kompas','Reporter')",
          "INSERT INTO JOURSEL(ID_JOUR_SEL,ID_JOUR,SEL_NAME,SEL_DATE) VALUES(4,1,'Scoop','2021')",
          "INSERT INTO ART(ID_ART,ID_IND,ID_ISSUE,ID_ART_TP,ID_MEDIA,ID_MEDIA_SEC,KEY_IN_DATE,"
          "MEDIA_DATE,TITLE,LOGO,PICTURE,STATUS) "
          "VALUES(5,1,1,2,1,3,'2024-03-07','2024-03-05','Rates','No','No','1')",
          "INSERT INTO CLIENTSPEC(ID_CLIENTSPEC,ID_ART,ID_COM,ID_FOCUS,ID_ORIGINATION,RED_FLAG,"
          "ID_TONE,REGNO,IS_HOT_TOPIC) VALUES(11,5,2,3,2,'No',2,'DLM03240001',0)",
          "INSERT INTO MENCLIENT(ID_MENCLIENT,ID_ART,ID_COM,MENTIONED,QUOTED) "
          "VALUES(7,5,1,'No','No')",
          "INSERT INTO REMREP(ID_COM,REPORT,REMOTESERVER,REMOTEUSER,REMOTEPASS,REMOTEPATH,"
          "LOCALPATH,LOCALFILE) VALUES(1,'daily','ftp.example','alpha','pw','up','/tmp/','d.pdf')",
          "INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,ACT) "
          "VALUES(2,0,'clerk','x','Tracker','1')"})
        m_check.execute({QString::fromLatin1(row), {}});
    // The user window changes accounts for a Supervisor alone.
    Session::signIn(
        m_check.query("SELECT ID_USER FROM USERS WHERE USERNAME=?", {TestDatabase::adminName()})
            .value(0, 0)
            .toInt());
}

void TestTwoDesks::bothAddAndAttach_data() {
    QTest::addColumn<ReservingWindow>("window");
    QTest::addColumn<QString>("secondDesk"); // what desk B does after both attached
    for (const auto& [name, window] : QList<std::pair<const char*, ReservingWindow>>{
             {"company", companyWindow()}, {"media", mediaWindow()}})
        for (const char* end : {"Save", "Cancel", "close", "sign out", "program ends"})
            QTest::addRow("%s, %s", name, end) << window << QString::fromLatin1(end);
}

// Both desks add a record at once and attach a row to it: each gets a key of its own and sees
// only its own row; a record not kept takes exactly its own rows along, with their log rows.
void TestTwoDesks::bothAddAndAttach() {
    QFETCH(ReservingWindow, window);
    QFETCH(QString, secondDesk);
    seedCompanyAndOutlet();
    ScriptedMessages messages;
    Desk a(window.item);
    Desk b(window.item);
    QVERIFY(a.d.press(ToolRole::Add));
    QVERIFY(b.d.press(ToolRole::Add));
    const qint32 keyA = a.key().value_or(0);
    const qint32 keyB = b.key().value_or(0);
    QVERIFY(keyA > 0 && keyB > 0);
    QVERIFY(keyA != keyB);

    window.attach(a, "Desk A");
    window.attach(b, "Desk B");
    QCOMPARE(a.listed(window.grid), QStringList{"Desk A"});
    QCOMPARE(b.listed(window.grid), QStringList{"Desk B"});

    window.fill(a, "Alpha");
    QVERIFY(a.d.press(ToolRole::Save));
    QCOMPARE(messages.texts().last(), QStringLiteral("Data Saved"));

    const QString children =
        QString("SELECT COUNT(*) FROM %1 WHERE %2=?").arg(window.childTable, window.keyColumn);
    const QString records =
        QString("SELECT COUNT(*) FROM %1 WHERE %2=?").arg(window.table, window.keyColumn);
    const int logged = count("SELECT COUNT(*) FROM SQL_LOG");
    const QString childOfB =
        m_check
            .query(QString("SELECT %1 FROM %2 WHERE %3=?")
                       .arg(window.childKeyColumn, window.childTable, window.keyColumn),
                   {keyB})
            .text(0, 0);
    if (secondDesk == "Save") {
        window.fill(b, "Bravo");
        QVERIFY(b.d.press(ToolRole::Save));
        QCOMPARE(messages.texts().last(), QStringLiteral("Data Saved"));
        QCOMPARE(count(records, {keyB}), 1);
        QCOMPARE(count(children, {keyB}), 1);
    } else {
        if (secondDesk == "Cancel")
            QVERIFY(b.d.press(ToolRole::Cancel));
        else if (secondDesk == "close")
            QVERIFY(closeChild(b.d.window()));
        else if (secondDesk == "sign out")
            b.frame->item("Logoff")->trigger();
        else
            b.frame->close(); // what the program's end (SIGTERM, Exit) does
        QCOMPARE(count(records, {keyB}), 0);
        QCOMPARE(count(children, {keyB}), 0);
        QCOMPARE(WindowDriver::lastLog(m_check),
                 QStringList{QString("DELETE FROM %1 WHERE %2='%3' AND %4 IN ('%5')")
                                 .arg(window.childTable, window.keyColumn)
                                 .arg(keyB)
                                 .arg(window.childKeyColumn, childOfB)});
        QCOMPARE(count("SELECT COUNT(*) FROM SQL_LOG"), logged + 1);
    }
    // Desk A's record keeps its own row, and nothing of desk B's.
    QCOMPARE(count(records, {keyA}), 1);
    QCOMPARE(count(children, {keyA}), 1);
    QCOMPARE(m_check
                 .query(QString("SELECT DIV_NAME FROM %1 WHERE %2=?")
                            .arg(window.childTable, window.keyColumn),
                        {keyA})
                 .text(0, 0),
             QStringLiteral("Desk A"));
}

void TestTwoDesks::bothAssessAtOnce_data() {
    QTest::addColumn<bool>("secondSaves");
    QTest::newRow("both save") << true;
    QTest::newRow("second cancels") << false;
}

// Both desks assess an article at once and pick a key message for their assessment: each
// assessment gets a key of its own and keeps exactly its own key message.
void TestTwoDesks::bothAssessAtOnce() {
    QFETCH(bool, secondSaves);
    seedTwoArticles();
    ScriptedMessages messages;
    Desk a("Articles");
    Desk b("Articles");
    QList<WindowDriver> assessments;
    for (const auto& [desk, article] : {std::pair{&a, 5}, std::pair{&b, 6}}) {
        qobject_cast<FrmTSArticle*>(desk->d.window())->showFoundArticle(article);
        QVERIFY(desk->d.press(ToolRole::Edit));
        QVERIFY(desk->d.showPage("SSTArticle", "Client Specific"));
        desk->clickButton("CmdAddComSp");
        WindowDriver assessment(desk->dialog("FrmTblClientSpec"));
        QVERIFY(assessment.choose("CmbCom", "Delmara - 2"));
        QVERIFY(assessment.choose("CmbFoc", "Competitor - 3"));
        QVERIFY(assessment.choose("CmbOri", "Interview - 2"));
        Desk::clickButton(assessment.control<QToolButton>("CmdAddKeyPos"));
        QVERIFY(WindowDriver(desk->dialog("FrmTblKeyMsg")).clickRow("DGKeyMsg", 0, true));
        assessments << assessment;
    }
    const auto keyOf = [this](int article) {
        return m_check.query("SELECT ID_CLIENTSPEC FROM CLIENTKEYMSG WHERE ID_ART=?", {article})
            .value(0, 0)
            .toInt();
    };
    QVERIFY(keyOf(5) > 0 && keyOf(6) > 0);
    QVERIFY(keyOf(5) != keyOf(6));
    const int keyB = keyOf(6);

    Desk::clickButton(assessments[0].control<QToolButton>("CmdClientSp"));
    Desk::clickButton(
        assessments[1].control<QToolButton>(secondSaves ? "CmdClientSp" : "CmdCancel"));
    QCOMPARE(count("SELECT COUNT(*) FROM CLIENTSPEC WHERE ID_ART=5"), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM CLIENTKEYMSG WHERE ID_ART=5"), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM CLIENTKEYMSG K JOIN CLIENTSPEC C ON "
                   "C.ID_CLIENTSPEC=K.ID_CLIENTSPEC WHERE C.ID_ART=5"),
             1);
    QCOMPARE(count("SELECT COUNT(*) FROM CLIENTSPEC WHERE ID_ART=6"), secondSaves ? 1 : 0);
    QCOMPARE(count("SELECT COUNT(*) FROM CLIENTKEYMSG WHERE ID_CLIENTSPEC=?", {keyB}),
             secondSaves ? 1 : 0);
}

void TestTwoDesks::twoEditsOfOneRow_data() {
    QTest::addColumn<EditCase>("editor");
    for (const EditCase& editor : editCases())
        QTest::newRow(qPrintable(editor.name)) << editor;
}

// Two desks change one row in the same window or dialog, each a column of its own: the second
// Save would write over the first unseen; it says so, writes nothing, and desk A's change stays.
void TestTwoDesks::twoEditsOfOneRow() {
    QFETCH(EditCase, editor);
    seedEditedRows();
    ScriptedMessages messages;
    Desk a;
    Desk b;
    WindowDriver editA(editor.open(a));
    WindowDriver editB(editor.open(b));
    QVERIFY(editA.window() && editB.window());
    editor.a.apply(editA);
    editor.b.apply(editB);
    editor.save(a, editA);
    QVERIFY2(messages.last().title != QStringLiteral("Wrong"), qPrintable(messages.last().text));
    const int logged = count("SELECT COUNT(*) FROM SQL_LOG");

    messages.clear();
    editor.save(b, editB);
    QCOMPARE(messages.texts(), QStringList{editor.refused});
    QCOMPARE(messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(count("SELECT COUNT(*) FROM SQL_LOG"), logged);
    QCOMPARE(m_check.query(editor.check).text(0, 0), editor.expected);
}

void TestTwoDesks::attachUnderARecordDeletedMeanwhile_data() {
    QTest::addColumn<AttachCase>("dialog");
    for (const AttachCase& dialog : attachCases())
        QTest::newRow(qPrintable(dialog.name)) << dialog;
}

// A desk files a row under a record another desk deleted meanwhile: nothing is written, the
// dialog says so, and it files nothing more under it.
void TestTwoDesks::attachUnderARecordDeletedMeanwhile() {
    QFETCH(AttachCase, dialog);
    seedEditedRows();
    ScriptedMessages messages;
    Desk a;
    WindowDriver opened(dialog.open(a));
    QVERIFY(opened.window());
    const int before = count(dialog.attached);
    m_check.execute({dialog.deleteParent, {}});
    const int logged = count("SELECT COUNT(*) FROM SQL_LOG");
    messages.clear();
    dialog.attach(a, opened);
    QCOMPARE(messages.texts(), QStringList{parentGone});
    QCOMPARE(messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(count(dialog.attached), before);
    QCOMPARE(count("SELECT COUNT(*) FROM SQL_LOG"), logged);
    // Even when the record's key were handed out again, this dialog files nothing under it.
    if (!a.dialog(opened.window()->objectName()))
        return;
    messages.clear();
    dialog.attach(a, opened);
    QCOMPARE(messages.texts(), QStringList{parentGone});
    QCOMPARE(count(dialog.attached), before);
}

void TestTwoDesks::reservedKeyTakenMeanwhile_data() {
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save") << true;
    QTest::newRow("Cancel") << false;
}

// Another writer (not using the sequence) saves a company, with a division, under the key this
// desk reserved: Save moves only this desk's own division to its fresh key, and Cancel removes
// only that one, whoever holds the key now.
void TestTwoDesks::reservedKeyTakenMeanwhile() {
    QFETCH(bool, saved);
    seedCompanyAndOutlet();
    ScriptedMessages messages;
    const ReservingWindow company = companyWindow();
    Desk a(company.item);
    QVERIFY(a.d.press(ToolRole::Add));
    const qint32 reserved = a.key().value_or(0);
    company.attach(a, "Ours");
    m_check.execute(
        {"INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_STS) VALUES(?,1,'Theirs','ACTIVE')",
         {reserved}});
    m_check.execute({"INSERT INTO COMDIV(ID_COM_DIV,ID_COM,DIV_NAME) VALUES(99,?,'Their division')",
                     {reserved}});
    if (saved) {
        company.fill(a, "Alpha");
        QVERIFY(a.d.press(ToolRole::Save));
        QCOMPARE(messages.texts().last(), QStringLiteral("Data Saved"));
        const qint32 fresh =
            m_check.query("SELECT ID_COM FROM COM WHERE COM_NAME='Alpha'").value(0, 0).toInt();
        QVERIFY(fresh != reserved);
        QCOMPARE(count("SELECT COUNT(*) FROM COMDIV WHERE ID_COM=? AND DIV_NAME='Ours'", {fresh}),
                 1);
    } else {
        QVERIFY(a.d.press(ToolRole::Cancel));
        QCOMPARE(count("SELECT COUNT(*) FROM COMDIV WHERE DIV_NAME='Ours'"), 0);
    }
    // The other company keeps its key, its name and its division.
    QCOMPARE(m_check.query("SELECT COM_NAME FROM COM WHERE ID_COM=?", {reserved}).text(0, 0),
             QStringLiteral("Theirs"));
    QCOMPARE(m_check.query("SELECT ID_COM FROM COMDIV WHERE ID_COM_DIV=99").value(0, 0).toInt(),
             reserved);
}

// What the other desk does to the row shown before this desk deletes it.
enum class OtherDesk { Deleted, Changing, Changed };
Q_DECLARE_METATYPE(OtherDesk)

void TestTwoDesks::deleteOfARowAnotherDeskHolds_data() {
    QTest::addColumn<bool>("listRow"); // a division of the company, else the company
    QTest::addColumn<OtherDesk>("other");
    for (const bool listRow : {false, true}) {
        const char* what = listRow ? "list row" : "record";
        QTest::addRow("%s, deleted meanwhile", what) << listRow << OtherDesk::Deleted;
        QTest::addRow("%s, being changed", what) << listRow << OtherDesk::Changing;
        QTest::addRow("%s, changed meanwhile", what) << listRow << OtherDesk::Changed;
    }
}

// A record and a row of its lists go the same one way: a row another desk deleted meanwhile is
// said gone, one another desk is changing makes the delete give up, and one another desk changed
// since it was shown is not deleted over that change; each worded once; nothing is deleted.
void TestTwoDesks::deleteOfARowAnotherDeskHolds() {
    QFETCH(bool, listRow);
    QFETCH(OtherDesk, other);
    const bool locked = other == OtherDesk::Changing;
    seedCompanyAndOutlet();
    m_check.execute({"INSERT INTO COMDIV(ID_COM_DIV,ID_COM,DIV_NAME) VALUES(4,7,'Sales')", {}});
    const std::chrono::milliseconds lockWait = CallWatch::lockLimit();
    CallWatch::setLockLimit(std::chrono::seconds(1));
    const auto restore = qScopeGuard([&] { CallWatch::setLockLimit(lockWait); });
    ScriptedMessages messages;
    Desk a("Company");
    QVERIFY(a.d.choose("CmbCariCust", "Beta - 7"));
    if (listRow) {
        QVERIFY(a.d.press(ToolRole::Edit));
        QVERIFY(a.d.showPage("SSTab1", "Company Division"));
        QVERIFY(a.d.clickRow("Dat1", 0));
    }
    const QString table = listRow ? "COMDIV" : "COM";
    const QString row = listRow ? "ID_COM_DIV=4" : "ID_COM=7";
    const QString change = listRow ? "DIV_NAME='held'" : "COM_NOTE='held'";
    const int logged = count("SELECT COUNT(*) FROM SQL_LOG");

    Db otherDesk;
    otherDesk.open(m_database, m_server.user(), m_server.password());
    Transaction holding(otherDesk);
    otherDesk.execute({other == OtherDesk::Deleted
                           ? QString("DELETE FROM %1 WHERE %2").arg(table, row)
                           : QString("UPDATE %1 SET %2 WHERE %3").arg(table, change, row),
                       {}});
    if (!locked)
        holding.commit();
    messages.queueAnswer(Messages::AnswerYes);
    if (listRow)
        a.d.click("cmdDelComDiv");
    else
        QVERIFY(a.d.press(ToolRole::Delete));
    const QMap<OtherDesk, QString> said{
        {OtherDesk::Deleted, "The record was not found (it may have been changed or deleted "
                             "meanwhile); nothing was changed."},
        {OtherDesk::Changing, "Another desk is changing the same record at this moment; nothing "
                              "was deleted. Please try again in a moment."},
        {OtherDesk::Changed, "Another desk changed this record after you opened it; nothing was "
                             "deleted. Pick it again to see the change."}};
    QCOMPARE(messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(messages.last().text, said.value(other));
    QCOMPARE(count("SELECT COUNT(*) FROM SQL_LOG"), logged);
    if (other != OtherDesk::Deleted)
        QCOMPARE(count(QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, row)), 1);
    if (other == OtherDesk::Changed) {
        // The other desk's change stands; the list shows it.
        QCOMPARE(count(QString("SELECT COUNT(*) FROM %1 WHERE %2 AND %3").arg(table, row, change)),
                 1);
        if (listRow)
            QCOMPARE(a.listed("Dat1"), QStringList{"held"});
    }
}

void TestTwoDesks::listDeleteOfARowChangedMeanwhile_data() {
    QTest::addColumn<ListCase>("list");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("onServer");
    for (const ListCase& list : listCases())
        for (const bool changed : {true, false})
            for (const bool onServer : {true, false})
                QTest::addRow("%s, %s, %s", qPrintable(list.name),
                              changed ? "changed meanwhile" : "as listed",
                              onServer ? "server" : "embedded file")
                    << list << changed << onServer;
}

// A desk deletes a row of a list that another desk changed since the list was shown, in a column
// the list does not show: nothing is deleted (neither the row nor what goes with it), and the
// delete says what the delete of a record says. A row as it was listed is deleted with what goes
// with it.
void TestTwoDesks::listDeleteOfARowChangedMeanwhile() {
    QFETCH(ListCase, list);
    QFETCH(bool, changed);
    QFETCH(bool, onServer);
    seedEditedRows(onServer);
    seedListRows(m_check);
    ScriptedMessages messages;
    Desk a;
    WindowDriver shown(list.open(a));
    QVERIFY(shown.window());
    QVERIFY(clickRowOf(shown, list.grid, list.key));
    const QString row = QString("SELECT COUNT(*) FROM %1 WHERE %2=%3")
                            .arg(list.table, list.keyColumn)
                            .arg(list.key);
    const int dependents = list.dependents.isEmpty() ? 0 : count(list.dependents);
    if (changed)
        for (const QString& statement : list.change)
            m_check.execute({statement, {}});
    const int logged = count("SELECT COUNT(*) FROM SQL_LOG");
    messages.clear();
    messages.queueAnswer(Messages::AnswerYes);
    list.remove(a, shown);
    if (!changed) {
        for (const Messages::Box& box : messages.boxes())
            QVERIFY2(box.title != QStringLiteral("Wrong"), qPrintable(box.text));
        QCOMPARE(count(row), 0);
        if (!list.dependents.isEmpty())
            QCOMPARE(count(list.dependents), 0);
        return;
    }
    QCOMPARE(messages.last().text,
             QStringLiteral("Another desk changed this record after you opened it; nothing was "
                            "deleted. Pick it again to see the change."));
    QCOMPARE(messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(count(row), 1);
    if (!list.dependents.isEmpty())
        QCOMPARE(count(list.dependents), dependents);
    QCOMPARE(count("SELECT COUNT(*) FROM SQL_LOG"), logged);
    // The list shows the row as it is now (where it still belongs there): deleted at once.
    if (!clickRowOf(shown, list.grid, list.key))
        return;
    messages.queueAnswer(Messages::AnswerYes);
    list.remove(a, shown);
    QCOMPARE(count(row), 0);
}

void TestTwoDesks::rowNamingARowGoneIsListed_data() {
    eachOnServerAndFile("gone", goneCases(), [](const GoneCase& gone) { return gone.list.name; });
}

// Every row filed under a record is listed, with a blank where the row it names is gone (or none
// is stored): an assessment so listed opens in its dialog, with an empty box there, and a change
// of something else keeps what it stores; and the row can be deleted, with what goes with it.
void TestTwoDesks::rowNamingARowGoneIsListed() {
    QFETCH(GoneCase, gone);
    QFETCH(bool, onServer);
    const ListCase& list = gone.list;
    seedEditedRows(onServer);
    seedListRows(m_check);
    for (const QString& statement : list.change)
        m_check.execute({statement, {}});
    ScriptedMessages messages;
    Desk a;
    WindowDriver shown(list.open(a));
    QVERIFY(shown.window());
    QVERIFY(clickRowOf(shown, list.grid, list.key));
    const DataGrid* grid = shown.control<DataGrid>(list.grid);
    for (const int column : gone.blanks)
        QVERIFY(grid->currentCell(column).isNull());
    const QString row =
        QString("SELECT * FROM %1 WHERE %2=%3").arg(list.table, list.keyColumn).arg(list.key);

    if (!gone.box.isEmpty()) {
        const Rows stored = m_check.query(row);
        Desk::clickButton(shown.control<QToolButton>("CmdEdComSp"));
        WindowDriver assessment(a.dialog("FrmTblClientSpec"));
        QVERIFY(assessment.window());
        QCOMPARE(assessment.text(gone.box), QString());
        QVERIFY(assessment.choose("CmbFlag", "Yes"));
        Desk::clickButton(assessment.control<QToolButton>("CmdClientSp"));
        for (const Messages::Box& box : messages.boxes())
            QVERIFY2(box.title != QStringLiteral("Wrong"), qPrintable(box.text));
        const Rows saved = m_check.query(row);
        QCOMPARE(saved.text(0, "RED_FLAG"), QStringLiteral("Yes"));
        for (const char* column : {"ID_COM", "ID_FOCUS", "ID_ORIGINATION", "ID_TONE", "REGNO"})
            QVERIFY(sameValues({stored.value(0, column)}, {saved.value(0, column)}));
        QVERIFY(clickRowOf(shown, list.grid, list.key));
    }

    messages.queueAnswer(Messages::AnswerYes);
    list.remove(a, shown);
    for (const Messages::Box& box : messages.boxes())
        QVERIFY2(box.title != QStringLiteral("Wrong"), qPrintable(box.text));
    QVERIFY(m_check.query(row).isEmpty());
    if (!list.dependents.isEmpty())
        QCOMPARE(count(list.dependents), 0);
}

void TestTwoDesks::writeWaitingOnAnotherDesksLock_data() {
    QTest::addColumn<bool>("deleting");
    QTest::newRow("Save") << false;
    QTest::newRow("Delete") << true;
}

// Another desk holds a change of the row it has not committed: the Save (or Delete) gives up
// after a few seconds with a plain message that says what was not done, writes nothing, and the
// window goes on working.
void TestTwoDesks::writeWaitingOnAnotherDesksLock() {
    QFETCH(bool, deleting);
    seedCompanyAndOutlet();
    ScriptedMessages messages;
    Desk a("Company");
    QVERIFY(a.d.choose("CmbCariCust", "Beta - 7"));
    if (!deleting) {
        QVERIFY(a.d.press(ToolRole::Edit));
        a.d.type("txtCity", "Surabaya");
    }
    const auto act = [&] {
        if (deleting)
            messages.queueAnswer(Messages::AnswerYes);
        QVERIFY(a.d.press(deleting ? ToolRole::Delete : ToolRole::Save));
    };

    Db other;
    other.open(m_database, m_server.user(), m_server.password());
    {
        Transaction holding(other);
        other.execute({"UPDATE COM SET COM_NOTE='held' WHERE ID_COM=7", {}});
        act();
        QCOMPARE(messages.last().title, QStringLiteral("Wrong"));
        QCOMPARE(messages.last().text,
                 QString("Another desk is changing the same record at this moment; nothing was "
                         "%1. Please try again in a moment.")
                     .arg(deleting ? "deleted" : "saved"));
        QCOMPARE(a.record()->mode(), deleting ? RecordMode::Loaded : RecordMode::Editing);
        // The other desk gives its change up.
    }
    act();
    QCOMPARE(messages.texts().last(),
             QString(deleting ? "Do you want to delete this data ?" : "Data Updated"));
    QCOMPARE(count("SELECT COUNT(*) FROM COM WHERE ID_COM=7"), deleting ? 0 : 1);
    if (!deleting)
        QCOMPARE(m_check.query("SELECT COM_CITY FROM COM WHERE ID_COM=7").text(0, 0),
                 QStringLiteral("Surabaya"));
}

// Rows another desk (or program) left under a key, in any table that files or points rows at
// it: the next key of that table, reserved at Add or the highest plus one, passes it.
void TestTwoDesks::newKeyPassesEveryKeyInUse() {
    const QSet<QString> reserved{"COM", "MED", "CLIENTSPEC"};
    const QList<KeyInUse> inUse = keysInUse(m_check);
    QVERIFY(inUse.size() > 40);
    Db desk;
    desk.open(m_database, m_server.user(), m_server.password());
    QStringList takenOver;
    qint32 held = 1000;
    for (const KeyInUse& use : inUse) {
        held += 10;
        leaveRow(m_check, use, held);
        const qint32 key =
            reserved.contains(use.table) ? desk.reserveKey(use.table) : desk.nextKey(use.table);
        if (key <= held)
            takenOver << QString("%1 gave %2 while %3 holds %4")
                             .arg(use.table)
                             .arg(key)
                             .arg(use.referrer)
                             .arg(held);
    }
    QCOMPARE(takenOver, QStringList());
}

void TestTwoDesks::newRecordTakesNoRowsLeftBehind_data() {
    QTest::addColumn<LeftBehindCase>("record");
    for (const auto& [name, record] : leftBehindCases())
        QTest::newRow(qPrintable(name)) << record;
}

// A record was deleted and a row that refers to it stays (or another program wrote one under
// the next key): a new record added at a desk takes a key past it, and so never owns that row.
void TestTwoDesks::newRecordTakesNoRowsLeftBehind() {
    QFETCH(LeftBehindCase, record);
    seedEditedRows();
    const qint32 left =
        count(QString("SELECT MAX(%1) FROM %2").arg(record.keyColumn, record.table)) + 1;
    m_check.execute({record.leftRow, {left}});
    ScriptedMessages messages;
    Desk desk;
    record.add(desk, "Newcomer");
    QCOMPARE(messages.texts().last(), QStringLiteral("Data Saved"));
    const qint32 key = count(QString("SELECT %1 FROM %2 WHERE %3='Newcomer'")
                                 .arg(record.keyColumn, record.table, record.nameColumn));
    QVERIFY2(key > left, qPrintable(QString("the new record took key %1").arg(key)));
}

void TestTwoDesks::pickOfARowDeletedMeanwhile_data() {
    eachOnServerAndFile("pick", pickCases() + recordPickCases(),
                        [](const PickCase& pick) { return pick.dialog.name; });
}

// A desk picks a row another desk deleted meanwhile: nothing is written, and the window or
// dialog says which row is gone. On a server and on an embedded file, where the other desk is
// another connection of the same program.
void TestTwoDesks::pickOfARowDeletedMeanwhile() {
    QFETCH(PickCase, pick);
    QFETCH(bool, onServer);
    seedEditedRows(onServer);
    ScriptedMessages messages;
    Desk a;
    WindowDriver opened(pick.dialog.open(a));
    QVERIFY(opened.window());
    const int before = count(pick.dialog.attached);
    m_check.execute({pick.dialog.deleteParent, {}});
    const int logged = count("SELECT COUNT(*) FROM SQL_LOG");
    messages.clear();
    pick.dialog.attach(a, opened);
    QCOMPARE(messages.texts(), QStringList{pickGone(pick.what)});
    QCOMPARE(messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(count(pick.dialog.attached), before);
    QCOMPARE(count("SELECT COUNT(*) FROM SQL_LOG"), logged);
}

void TestTwoDesks::untouchedStoredPickIsWrittenBack_data() {
    QTest::addColumn<EditCase>("editor");
    QTest::addColumn<QString>("deletePicked");
    QTest::addColumn<bool>("onServer");
    const QHash<QString, QString> deletes{
        {"company", "DELETE FROM IND WHERE ID_IND=1"},
        {"company brand", "DELETE FROM BRASEG WHERE ID_BRA_SEG=1"},
        {"media outlet", "DELETE FROM MEDTP"},
        {"media section", "DELETE FROM MEDSECTP WHERE ID_MEDIA_SEC_TP=5"},
        {"upload setting", "DELETE FROM COM WHERE ID_COM=1"},
        {"article", "DELETE FROM ISS WHERE ID_ISSUE=1"},
        {"default values", "DELETE FROM IND WHERE ID_IND=1"}};
    for (const EditCase& editor : editCases())
        for (const bool onServer : {true, false})
            if (deletes.contains(editor.name))
                QTest::addRow("%s, %s", qPrintable(editor.name),
                              onServer ? "server" : "embedded file")
                    << editor << deletes.value(editor.name) << onServer;
}

// A record shows a stored pick whose row another desk deletes meanwhile: a change of something
// else writes the record's own key back as it stands; only a row chosen anew is checked.
void TestTwoDesks::untouchedStoredPickIsWrittenBack() {
    QFETCH(EditCase, editor);
    QFETCH(QString, deletePicked);
    QFETCH(bool, onServer);
    seedEditedRows(onServer);
    ScriptedMessages messages;
    Desk a;
    WindowDriver edit(editor.open(a));
    QVERIFY(edit.window());
    m_check.execute({deletePicked, {}});
    editor.a.apply(edit);
    editor.save(a, edit);
    for (const Messages::Box& box : messages.boxes())
        QVERIFY2(box.title != QStringLiteral("Wrong"), qPrintable(box.text));
    QCOMPARE(m_check.query(editor.check).text(0, 0), editor.expected);
}

// A brand filed under a company that another desk is still adding is offered by no brand picker
// until that company is saved.
void TestTwoDesks::brandOfACompanyBeingAdded() {
    seedEditedRows();
    ScriptedMessages messages;
    Desk b("Company");
    QVERIFY(b.d.press(ToolRole::Add));
    companyWindow().fill(b, "Gamma");
    addBrand(b, "Gamma Gold");
    QCOMPARE(count("SELECT COUNT(*) FROM COMBRA WHERE BRA_NAME='Gamma Gold'"), 1);

    Desk a;
    const auto offered = [&a] {
        return WindowDriver(a.dialog("FrmTblMenBrand"))
            .entries("CmbComBra")
            .filter("Gamma Gold - ");
    };
    QVERIFY(addListRow(editArticle, "SSTArticle", "Company and Brand Mentioned", "CmdAddBraMen",
                       "FrmTblMenBrand")(a));
    QCOMPARE(offered(), QStringList());
    Desk::clickButton(WindowDriver(a.dialog("FrmTblMenBrand")).control<QToolButton>("CmdCancel"));

    QVERIFY(b.d.press(ToolRole::Save));
    a.clickButton("CmdAddBraMen");
    QCOMPARE(offered().size(), 1);
}

// Two desks each demote one of the last two active Supervisors at the same moment: the second
// waits for the first, and once that has saved it is refused: one Supervisor always stays.
void TestTwoDesks::lastTwoSupervisorsAtOnce() {
    const qint32 admin =
        count("SELECT ID_USER FROM USERS WHERE USERNAME=?", {TestDatabase::adminName()});
    m_check.execute({"INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,ACT) "
                     "VALUES(7,0,'deputy','x','Supervisor','1')",
                     {}});
    Session::signIn(admin);
    ScriptedMessages messages;
    Desk a;
    WindowDriver users(editRecord("use", "cmbIDUser",
                                  QString("%1 - %2").arg(TestDatabase::adminName()).arg(admin))(a));
    QVERIFY(users.window());
    QVERIFY(users.choose("txtPrivilege", "Editor"));

    Db other;
    other.open(m_database, m_server.user(), m_server.password());
    {
        // Desk B demotes the deputy as its user window does, and has not committed yet.
        Transaction demoting(other);
        const UserStore store(other);
        QVERIFY(!store.isLastActiveSupervisor(7));
        other.executeLogged(store.updateStatement(
            7,
            {.active = 1, .privilege = "Editor", .company = 0, .name = "deputy", .password = {}}));
        QVERIFY(a.d.press(ToolRole::Save));
        QCOMPARE(messages.last().text,
                 QStringLiteral("Another desk is changing the same record at this moment; "
                                "nothing was saved. Please try again in a moment."));
        demoting.commit();
    }
    QVERIFY(a.d.press(ToolRole::Save));
    QVERIFY(messages.last().text.startsWith("This is the last active Supervisor"));
    QCOMPARE(count("SELECT COUNT(*) FROM USERS WHERE PRIVILEGE='Supervisor' AND ACT='1'"), 1);
    QCOMPARE(
        count("SELECT COUNT(*) FROM USERS WHERE ID_USER=? AND PRIVILEGE='Supervisor'", {admin}), 1);
}

// A company's accounts go with it: its Supervisor is one of the last two active ones while
// another desk demotes the other.
void TestTwoDesks::companyOfTheLastSupervisorAtOnce() {
    seedCompanyAndOutlet();
    const qint32 admin =
        count("SELECT ID_USER FROM USERS WHERE USERNAME=?", {TestDatabase::adminName()});
    m_check.execute({"INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,ACT) "
                     "VALUES(9,7,'boss','x','Supervisor','1')",
                     {}});
    ScriptedMessages messages;
    Desk a("Company");
    QVERIFY(a.d.choose("CmbCariCust", "Beta - 7"));

    Db other;
    other.open(m_database, m_server.user(), m_server.password());
    {
        // Desk B demotes the admin as its user window does, and has not committed yet.
        Transaction demoting(other);
        const UserStore store(other);
        QVERIFY(!store.isLastActiveSupervisor(admin));
        other.executeLogged(store.updateStatement(admin, {.active = 1,
                                                          .privilege = "Editor",
                                                          .company = 0,
                                                          .name = TestDatabase::adminName(),
                                                          .password = {}}));
        messages.queueAnswer(Messages::AnswerYes);
        QVERIFY(a.d.press(ToolRole::Delete));
        QCOMPARE(messages.last().text,
                 QStringLiteral("Another desk is changing the same record at this moment; "
                                "nothing was deleted. Please try again in a moment."));
        demoting.commit();
    }
    messages.queueAnswer(Messages::AnswerYes);
    QVERIFY(a.d.press(ToolRole::Delete));
    QVERIFY(messages.last().text.startsWith("This is the last active Supervisor"));
    QCOMPARE(count("SELECT COUNT(*) FROM COM WHERE ID_COM=7"), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM USERS WHERE PRIVILEGE='Supervisor' AND ACT='1'"), 1);
}

void TestTwoDesks::seedTwoArticles() {
    seedMasterData(m_check);
    seedDefaults(m_check);
    for (const char* row : {"INSERT INTO ART(ID_ART,ID_IND,KEY_IN_DATE,MEDIA_DATE,STATUS) "
                            "VALUES(5,1,'2024-03-07','2024-03-05','1')",
                            "INSERT INTO ART(ID_ART,ID_IND,KEY_IN_DATE,MEDIA_DATE,STATUS) "
                            "VALUES(6,1,'2024-03-07','2024-03-05','1')"})
        m_check.execute({QString::fromLatin1(row), {}});
}

WindowDriver TestTwoDesks::assess(Desk& desk, int article) {
    desk.open("Articles");
    auto* window = qobject_cast<FrmTSArticle*>(desk.d.window());
    if (window->findChild<RecordController*>()->mode() != RecordMode::Editing) {
        window->showFoundArticle(article);
        desk.d.press(ToolRole::Edit);
        desk.d.showPage("SSTArticle", "Client Specific");
    }
    desk.clickButton("CmdAddComSp");
    WindowDriver assessment(desk.dialog("FrmTblClientSpec"));
    assessment.choose("CmbCom", "Delmara - 2");
    assessment.choose("CmbFoc", "Competitor - 3");
    assessment.choose("CmbOri", "Interview - 2");
    return assessment;
}

// Keys are reserved at Add: desk B, which added later, saves first. Every assessment of the
// company still gets a number of its own, the next after the highest of the month.
void TestTwoDesks::referenceNumbersSavedOutOfKeyOrder() {
    seedTwoArticles();
    ScriptedMessages messages;
    Desk a;
    Desk b;
    const WindowDriver first = assess(a, 5);
    const WindowDriver second = assess(b, 6);
    Desk::clickButton(second.control<QToolButton>("CmdClientSp"));
    Desk::clickButton(first.control<QToolButton>("CmdClientSp"));
    // A later assessment, whose key is the highest of all.
    Desk::clickButton(assess(a, 5).control<QToolButton>("CmdClientSp"));
    const Rows numbers =
        m_check.query("SELECT REGNO FROM CLIENTSPEC WHERE ID_COM=2 ORDER BY ID_CLIENTSPEC");
    QStringList saved;
    for (int row = 0; row < numbers.size(); ++row)
        saved << numbers.text(row, 0);
    QCOMPARE(saved, (QStringList{"DLM03240002", "DLM03240001", "DLM03240003"}));
}

// Another desk's assessment of the company is being saved (its number taken, not committed):
// this desk's save waits for it rather than take the same number, and then takes the next.
void TestTwoDesks::referenceNumberWhileAnotherDeskSaves() {
    seedTwoArticles();
    ScriptedMessages messages;
    Desk a;
    const WindowDriver assessment = assess(a, 5);
    Db other;
    other.open(m_database, m_server.user(), m_server.password());
    {
        Transaction saving(other);
        Reservation reservation(other, "CLIENTSPEC");
        const AssessmentStore store(other);
        const AssessmentChoice choice{.company = 2,
                                      .focus = 3,
                                      .origination = 2,
                                      .tone = 2,
                                      .redFlag = "No",
                                      .hotTopic = false};
        // As the dialog's Save does: the company's row locked, then the number taken.
        requirePicked(other, store.picked(choice));
        QString number;
        other.executeLogged(store.insertStatements(reservation.key(), 6, choice, QDate(2024, 3, 7),
                                                   QDate(2024, 3, 5), number));
        QCOMPARE(number, QStringLiteral("DLM03240001"));
        Desk::clickButton(assessment.control<QToolButton>("CmdClientSp"));
        QCOMPARE(messages.last().text,
                 QStringLiteral("Another desk is changing the same record at this moment; "
                                "nothing was saved. Please try again in a moment."));
        saving.commit();
    }
    Desk::clickButton(assessment.control<QToolButton>("CmdClientSp"));
    QCOMPARE(messages.last().text, QStringLiteral("Data Saved"));
    QCOMPARE(m_check.query("SELECT REGNO FROM CLIENTSPEC WHERE ID_ART=5").text(0, 0),
             QStringLiteral("DLM03240002"));
}

// Another desk's action is under way (it has written a change and its change-log row, and
// waits on a lock before it can end): an unrelated save at this desk does not wait for it.
void TestTwoDesks::saveWhileAnotherDeskWaits() {
    seedCompanyAndOutlet();
    const std::chrono::milliseconds lockWait = CallWatch::lockLimit();
    CallWatch::setLockLimit(std::chrono::seconds(5));
    const auto restore = qScopeGuard([&] { CallWatch::setLockLimit(lockWait); });
    ScriptedMessages messages;
    Desk a("tone");
    QVERIFY(a.d.press(ToolRole::Add));
    a.d.type("TxtName", "Mixed");

    Db other;
    other.open(m_database, m_server.user(), m_server.password());
    Transaction pending(other);
    other.executeLogged({"DELETE FROM MED WHERE ID_MEDIA='?'", {3}});
    QElapsedTimer saving;
    saving.start();
    QVERIFY(a.d.press(ToolRole::Save));
    const qint64 took = saving.elapsed();
    QCOMPARE(messages.texts().last(), QStringLiteral("Data Saved"));
    // A wait for the other desk would last until the lock watch gives up.
    QVERIFY2(took < 2500, qPrintable(QString("the save took %1 ms").arg(took)));
}

void TestTwoDesks::cleanupTestCase() {
    m_check.close();
    m_server.stop();
}

QTEST_MAIN(TestTwoDesks)
#include "tst_two_desks.moc"
