// Renders the company windows and dialogs with sample rows into PNG files, to look at them:
//   companies-shots <folder>
#include "app/Menu.h"
#include "companies/FrmMSCust.h"
#include "platform/AppStyle.h"
#include "platform/ChildWindow.h"
#include "platform/WindowRegistry.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Renders the company-related windows and dialogs into PNG files, one per window, in the folder
// given as the first argument or the temporary folder. A test database is filled with one company
// (key 3) in industry 7 and one row in each table hanging off it, then an Editor frame opens each
// list window, picks the seeded parent, saves the list, presses Edit and saves every dialog that
// opens. The company window is then loaded, edited and shown on each tab, with the edit dialog of
// each tab's list opened. Every picture is taken through save, which lets pending events run
// first.
void seed(Db& db) {
    const QStringList rows{
        "INSERT INTO IND(ID_IND,IND_NAME) VALUES(7,'Automotive')",
        "INSERT INTO IND(ID_IND,IND_NAME) VALUES(8,'Food-Beverage')",
        "INSERT INTO BRASEG(ID_BRA_SEG,ID_IND,SEG_NAME) VALUES(1,7,'Passenger cars')",
        "INSERT INTO BRASEG(ID_BRA_SEG,ID_IND,SEG_NAME) VALUES(2,7,'Motorcycles')",
        "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_SHORTNAME,COM_ADD,COM_CITY,COM_ZIP,COM_PHONE,"
        "COM_FAX,COM_WEBSITE,COM_MAIL,COM_NOTE,START_DATE,END_DATE,COM_STS) VALUES(3,7,"
        "'Pt. Maju-Jaya Motor','MJM','Jl. Sudirman 12\nKav. 5','Jakarta','10220','021-555-1',"
        "'021-555-2','www.majujaya.co.id','info@majujaya.co.id','Monthly report in English',"
        "'2024-01-02','2025-12-31','ACTIVE')",
        "INSERT INTO COMDIV(ID_COM_DIV,ID_COM,DIV_NAME,DIV_PHONE,DIV_MAIL) VALUES(1,3,"
        "'Corporate Communications','021-555-10','cc@majujaya.co.id')",
        "INSERT INTO COMBRA(ID_COM_BRA,ID_COM,ID_IND,ID_BRA_SEG,BRA_NAME) VALUES(1,3,7,1,'Jaya "
        "GT')",
        "INSERT INTO COMPRO(ID_COM_PRO,ID_COM,PRO_NAME,PRO_NUMBER,PRO_LEADER) VALUES(1,3,"
        "'Launch 2025','P-17','O''Neil')",
        "INSERT INTO FOC(ID_FOCUS,ID_COM,FOC_NAME,FOC_SORT) VALUES(1,3,'Corporate','1')",
        "INSERT INTO ORI(ID_ORIGINATION,ID_COM,DESCRIP) VALUES(1,3,'Press release')",
        "INSERT INTO KEYMSG(ID_KEYMSG,ID_COM,POSNEG,DESCRIP) VALUES(1,3,'Positive','Safe cars')",
        "INSERT INTO ISS(ID_ISSUE,ID_IND,ISSUE_NAME) VALUES(1,7,'Fuel prices')",
    };
    // Each statement runs with no bound values; quotes in the literals are doubled, as in
    // 'O''Neil'.
    for (const QString& row : rows)
        db.execute({row, {}});
}

void save(QWidget* window, const QString& folder, const QString& name) {
    // Pending layout and paint events run first, so the grab shows the window as laid out.
    QApplication::processEvents();
    // A window inside an MDI sub-window is grabbed through that sub-window, so its title bar is in
    // the picture.
    QWidget* shown = subWindowOf(window) ? static_cast<QWidget*>(subWindowOf(window)) : window;
    shown->grab().save(QDir(folder).filePath(name + ".png"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    applyAppStyle(app);
    // Without an argument the files go to the temporary folder.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    TestDatabase database;
    seed(database.db());
    ScriptedMessages messages;
    auto frame = showActiveFrame();
    frame->resize(1400, 900);
    frame->applyMenuSet(Menu::MenuSet::Editor);

    for (const QString& item : QStringList{"Focus", "Ori", "Keymsg", "Issue", "BraSeg"}) {
        QWidget* list = frame->openItemWindow(item);
        WindowDriver d(list);
        // Issue and BraSeg lists are filtered by industry, the others by company; KEYMSG uses its
        // own company list, CmbCom.
        const bool industry = item == "Issue" || item == "BraSeg";
        const QString parentList = item == "Keymsg" ? "CmbCom"
                                   : industry       ? "CmbCariIndustri"
                                                    : "CmbCariCom";
        // The entries name the seeded keys: industry 7 and company 3.
        d.choose(parentList, industry ? "Automotive - 7" : "Pt. Maju-Jaya Motor - 3");
        if (item == "Keymsg")
            d.choose("CmbPosNeg", "Positive");
        save(list, folder, list->objectName());
        d.press(ToolRole::Edit);
        // Edit opens a dialog as another sub-window; every sub-window other than the list and the
        // company window is saved under its object name.
        for (QMdiSubWindow* sub : frame->workspace()->subWindowList()) {
            if (sub->widget() != list && sub->widget()->objectName() != "FrmMSCust")
                save(sub->widget(), folder, sub->widget()->objectName());
        }
        // Closing all leaves the workspace empty for the next item.
        frame->windows().closeAll();
    }

    auto* company = qobject_cast<FrmMSCust*>(frame->openItemWindow("Company"));
    WindowDriver d(company);
    d.choose("CmbCariCust", "Pt. Maju-Jaya Motor - 3");
    save(company, folder, "FrmMSCust-loaded");
    d.press(ToolRole::Edit);
    auto* tabs = company->findChild<QTabWidget*>("SSTab1");
    save(company, folder, "FrmMSCust-editing");
    const QStringList pages{"divisions", "brands", "projects"};
    const QStringList edits{"cmdEditComDiv", "cmdEditComBrand", "cmdEditComPro"};
    // Tabs 1 to 3 hold the division, brand and project lists, in the order of pages and edits;
    // each edit button opens that list's dialog.
    for (int page = 1; page <= 3; ++page) {
        tabs->setCurrentIndex(page);
        save(company, folder, "FrmMSCust-" + pages[page - 1]);
        d.control<QToolButton>(edits[page - 1])->click();
    }
    // The three dialogs opened above are saved only now, with all three open.
    for (const char* dialog : {"FrmSubCustDiv", "FrmSubCustBra", "frmSubCustPro"})
        save(frame->windows().find(dialog), folder, dialog);
    save(frame.get(), folder, "frame");
    // The program ends after the files are written, without running an event loop.
    return 0;
}
