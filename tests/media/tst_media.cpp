// The media window with its division and section dialogs, opened from the Data Master menu and
// driven as a user would: what they show, what reaches the database and the change log.
#include "MediaFixture.h"

#include "media/FrmMSMed.h"
#include "media/FrmSubMedDivision.h"
#include "media/frmSubMedSection.h"
#include "platform/FieldLock.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPreview.h"
#include "tests/support/DialogReturn.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

namespace {

// These are the toolbar positions that enabledPositions is expected to report in each state of the
// media window: idle, a record loaded, adding, and editing. Position 9 is the Print button, whose
// tooltip is checked and which pressAt(9) presses.
const QList<int> idle{1, 7, 9};
const QList<int> record{2, 3, 5, 7, 9};
const QList<int> adding{4, 5, 9};
const QList<int> editing{4, 5, 7, 9};

// These are the general page's fields in tab order, starting from TxtName. The tab test walks them
// from the second entry on, and the idle test expects each of them to be read-only.
const QStringList generalFields{"TxtName",        "TxtAddress",      "TxtCity",     "TxtZip",
                                "TxtPhone",       "TxtFax",          "TxtWebsite",  "TxtMail",
                                "TxtCirculation", "TxtRead",         "TxtNote",     "CmbType",
                                "CmbGenre",       "CmbDistribution", "CmbFrequency"};

// The window is opened through the frame's "Media" menu item. qobject_cast leaves window null if
// the widget is not an FrmMSMed, and opensIdleWithItsLists checks for that.
struct MediaWindow : MediaFixture {
    FrmMSMed* window = nullptr;
    WindowDriver d;

    MediaWindow() {
        window = qobject_cast<FrmMSMed*>(open("Media"));
        d.setWindow(window);
    }

    // Controls are found by object name through the driver. The division grid is Dat1, the section
    // grid is Dat2, and the tab widget is SSTab1.
    DataGrid* grid(const char* name) const { return d.control<DataGrid>(name); }
    QToolButton* button(const char* name) const { return d.control<QToolButton>(name); }
    QTabWidget* tabs() const { return d.control<QTabWidget>("SSTab1"); }

    // Shows a page by its tab, as with the mouse; false when the tab cannot be used.
    bool showPage(int page) {
        // The tab is clicked at the centre of its rectangle rather than set by index, so a
        // disabled tab really refuses. While the window is idle, page 1 cannot be shown.
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        return tabs()->currentIndex() == page;
    }

    // Entries in the pick list read "name - key", for example "Harian Pagi - 1".
    void pick(const QString& entry) { QVERIFY(d.choose("cbMediaName", entry)); }

    void pickAndEdit(const QString& entry) {
        // Edit is refused when the pick list shows no text, so the pick has to come first.
        pick(entry);
        QVERIFY(d.press(ToolRole::Edit));
    }

    // Fills the fields of a new outlet.
    void fillOutlet(const QString& name) {
        // This types the four text fields and chooses all four vocabularies. Phone, fax, website,
        // mail, readership, note and zip stay empty, and show up as '' in the logged insert.
        d.type("TxtName", name);
        d.type("TxtAddress", "Jl. Sudirman 5");
        d.type("TxtCity", "Bandung");
        d.type("TxtCirculation", "5000");
        QVERIFY(d.choose("CmbType", "Online - 2"));
        QVERIFY(d.choose("CmbGenre", "Lifestyle - 4"));
        QVERIFY(d.choose("CmbDistribution", "National - 1"));
        QVERIFY(d.choose("CmbFrequency", "Weekly - 5"));
    }

    FrmSubMedDivision* divisionDialog() const {
        // The registry returns the dialog while it is open. Once it is closed the lookup fails,
        // which the QTRY_VERIFY(!divisionDialog()) checks rely on.
        return frame->windows().instance<FrmSubMedDivision>("FrmSubMedDivision");
    }
    frmSubMedSection* sectionDialog() const {
        return frame->windows().instance<frmSubMedSection>("frmSubMedSection");
    }

    // Adds a division through its dialog while the outlet is added or edited.
    void addDivision(const QString& name) {
        // The Media Division page can only be shown while adding or editing, so this fails when
        // the window is idle or holds a loaded record. Only the dialog's name box is typed.
        QVERIFY(showPage(1));
        QVERIFY(clickButton(button("CmdAddMedDev")));
        WindowDriver dialog(divisionDialog());
        dialog.type("TxtName", name);
        QVERIFY(clickButton(dialog.control<QToolButton>("CmdSaveMedDev")));
    }

    void addSection(const QString& name, const QString& type) {
        // The section type is chosen from the dialog's list. A type typed by hand would be refused
        // with "Error List".
        QVERIFY(showPage(2));
        QVERIFY(clickButton(button("CmdAddMedSec")));
        WindowDriver dialog(sectionDialog());
        dialog.type("txtSectionNm", name);
        QVERIFY(dialog.choose("cmbSectionTy", type));
        QVERIFY(clickButton(dialog.control<QToolButton>("CmdSaveMedSec")));
    }

    QString lastBoxTitle() const { return messages.last().title; }

    // Clicks the row whose second column reads `text`, as with the mouse.
    bool clickRowWith(DataGrid* grid, const QString& text) {
        // Column 1 holds the name in both grids; column 0 is the ID. This returns false when no
        // row matches.
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->cell(row, 1).toString() == text)
                return WindowDriver::clickRow(grid, row);
        return false;
    }
};

} // namespace

// The declarations let QTest::addColumn and QFETCH carry RecordMode and DialogClose values in
// data-driven rows.
Q_DECLARE_METATYPE(RecordMode)
Q_DECLARE_METATYPE(DialogClose)

class TestMedia : public QObject {
    Q_OBJECT
private slots:
    void opensIdleWithItsLists();
    void pickShowsTheOutlet();
    void pickOfAnOutletWithAMissingTypeShowsItsKey();
    void addSavesANewOutlet();
    void tabMovesThroughTheFieldsInOrder();
    void saveRefusesAnIncompleteEntry_data();
    void saveRefusesAnIncompleteEntry();
    void tooLongTextsAreNamedByTheirBox();
    void typedVocabularyIsNoEntry();
    void editActsOnTheOutletPicked();
    void editRefusesAnEmptyPickList();
    void pickListIsLockedWhileEntering_data();
    void pickListIsLockedWhileEntering();
    void deleteTakesDivisionsAndSections_data();
    void deleteTakesDivisionsAndSections();
    void deleteThatFailsHalfwayDeletesNothing();
    void changesToAnOutletGoneMeanwhileSaySo();
    void cancelAfterAddRemovesTheAttachedRows();
    void closingWhileAddingRemovesTheAttachedRows();
    void divisionDialogAddsAndEdits();
    void divisionDialogEnterMovesOn();
    void divisionGoneMeanwhileIsNotSaved();
    void sectionDialogAddsAndEdits();
    void sectionWithoutTypeIsListedWithoutOne();
    void deletingListRowsSetsTheWindowsState_data();
    void deletingListRowsSetsTheWindowsState();
    void rowsLeftUnderTheNextKeyStayOthers();
    void listDeleteAnsweredNoChangesNothing();
    void openDialogComesBackUnchanged();
    void closedDialogBringsTheWindowBack_data();
    void closedDialogBringsTheWindowBack();
    void printLeavesTheWindowAsItWas_data();
    void printLeavesTheWindowAsItWas();
};

void TestMedia::opensIdleWithItsLists() {
    MediaWindow f;
    QVERIFY(f.window);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Master Media"));
    // Expected position: QPoint division rounds each coordinate, so 100 / 15 = 6.67 rounds to 7,
    // and times 15 gives 105. The window is expected at (105, 105).
    QCOMPARE(MediaFixture::placeOf(f.window), QPoint(100, 100) / 15 * 15);
    QCOMPARE(f.d.enabledPositions(), idle);
    // The outlets come ordered by name: Berita Kota (key 7) before Harian Pagi (key 1). The genres
    // come in key order: News (1) before Lifestyle (4).
    QCOMPARE(f.d.entries("cbMediaName"), (QStringList{"Berita Kota - 7", "Harian Pagi - 1"}));
    QCOMPARE(f.d.text("cbMediaName"), QString());
    QCOMPARE(f.d.entries("CmbGenre"), (QStringList{"News - 1", "Lifestyle - 4"}));
    QCOMPARE(f.d.entries("CmbFrequency"), (QStringList{"Daily - 3", "Weekly - 5"}));
    QCOMPARE(f.tabs()->currentIndex(), 0);
    QCOMPARE(f.tabs()->tabText(1), QStringLiteral("Media Division"));
    QCOMPARE(f.tabs()->tabText(2), QStringLiteral("Media Section"));
    QVERIFY(!f.showPage(1));
    for (const QString& field : generalFields)
        QVERIFY2(isFieldReadOnly(f.d.control<QWidget>(field)), qPrintable(field));
    // Before any pick, Dat1 and Dat2 show these spaced captions. After a pick they show "Name",
    // "Mail" and "Type" instead, as pickShowsTheOutlet checks.
    QCOMPARE(captionsOf(f.grid("Dat1")),
             (QStringList{"ID", "Na m e", "Contact Person", "Phone", "E-Mail"}));
    QCOMPARE(captionsOf(f.grid("Dat2")), (QStringList{"ID", "N a m e ", "T y p e"}));
    QCOMPARE(f.d.toolbar()->button(9)->toolTip(), QStringLiteral("Print"));
    QCOMPARE(f.d.control<QComboBox>("CmbType")->toolTip(), QStringLiteral("Chose Media Type"));
}

void TestMedia::pickShowsTheOutlet() {
    MediaWindow f;
    f.pick("Harian Pagi - 1");
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("Harian Pagi"));
    QCOMPARE(f.d.text("TxtAddress"), QStringLiteral("Jl. Merdeka 1"));
    QCOMPARE(f.d.text("TxtZip"), QStringLiteral("10110"));
    QCOMPARE(f.d.text("TxtRead"), QStringLiteral("400000"));
    QCOMPARE(f.d.text("TxtNote"), QStringLiteral("Morning paper"));
    QCOMPARE(f.d.text("CmbType"), QStringLiteral("Print - 1"));
    QCOMPARE(f.d.text("CmbFrequency"), QStringLiteral("Daily - 3"));
    QCOMPARE(f.d.enabledPositions(), record);
    QVERIFY(isFieldReadOnly(f.d.control<QWidget>("TxtName")));
    QVERIFY(!isFieldReadOnly(f.d.control<QWidget>("cbMediaName")));
    QCOMPARE(captionsOf(f.grid("Dat1")),
             (QStringList{"ID", "Name", "Contact Person", "Phone", "Mail"}));
    // Only outlet 1's divisions, 3 and 4, are listed. Advertising's NULL contact, phone and mail
    // show as empty cells; division 9 belongs to outlet 7.
    QCOMPARE(rowsOf(f.grid("Dat1")),
             (QStringList{"3|Newsroom|Budi|021-3|news@pagi.id", "4|Advertising|||"}));
    QCOMPARE(captionsOf(f.grid("Dat2")), (QStringList{"ID", "Name", "Type"}));
    QCOMPARE(f.grid("Dat2")->rowCount(), 2);
    // A NULL column shows as an empty field.
    f.pick("Berita Kota - 7");
    QCOMPARE(f.d.text("TxtAddress"), QString());
    QCOMPARE(f.d.text("CmbGenre"), QStringLiteral("Lifestyle - 4"));
    QCOMPARE(rowsOf(f.grid("Dat1")), QStringList{"9|Kota Desk|||"});
}

void TestMedia::pickOfAnOutletWithAMissingTypeShowsItsKey() {
    MediaWindow f;
    f.pick("Harian Pagi - 1");
    // The type key 12 has no MEDTP row. It is set after the first pick, so the second pick reads
    // the changed row.
    f.seed({"UPDATE MED SET ID_MEDIA_TP=12 WHERE ID_MEDIA=7"});
    f.pick("Berita Kota - 7");
    QVERIFY(f.messages.texts().isEmpty());
    QCOMPARE(f.d.enabledPositions(), record);
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("Berita Kota"));
    // With no matching entry, the combo shows the bare key instead of "name - key", and no message
    // box appears.
    QCOMPARE(f.d.text("CmbType"), QStringLiteral("12"));
    QCOMPARE(f.d.text("CmbGenre"), QStringLiteral("Lifestyle - 4"));
}

void TestMedia::addSavesANewOutlet() {
    MediaWindow f;
    QVERIFY(f.d.press(ToolRole::Add));
    // The seeded outlets are 1 and 7, and the new outlet's key is 8. It is assigned as soon as Add
    // is pressed, before anything is saved.
    QCOMPARE(f.window->currentMediaId(), std::optional<qint32>(8));
    QCOMPARE(f.d.enabledPositions(), adding);
    QVERIFY(isFieldReadOnly(f.d.control<QWidget>("cbMediaName")));
    QCOMPARE(QApplication::focusWidget(), f.d.control<QWidget>("TxtName"));
    f.fillOutlet("Suara O'Neil");
    QVERIFY(f.d.press(ToolRole::Save));
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Information"));
    QCOMPARE(
        f.lastLog(1),
        QStringList{"INSERT INTO MED(ID_MEDIA,ID_MEDIA_TP,ID_MEDIA_GEN,ID_MEDIA_DIS,"
                    "ID_MEDIA_FRE,MEDIA_NAME,CIRCULATION,READERSHIP,ADDRESS,PHONE,FAX,"
                    "WEBSITE,MAIL,NOTE,CITY,ZIPCODE) VALUES('8','2','4','1','5',"
                    "'Suara O''Neil','5000','','Jl. Sudirman 5','','','','','','Bandung','')"});
    const Rows stored = f.database.query("SELECT * FROM MED WHERE ID_MEDIA=8");
    QCOMPARE(stored.text(0, "MEDIA_NAME"), QStringLiteral("Suara O'Neil"));
    QCOMPARE(stored.value(0, "ID_MEDIA_FRE").toInt(), 5);
    // Saved: idle, the fields keep the outlet, the pick list holds it and shows no text.
    QCOMPARE(f.d.enabledPositions(), idle);
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("Suara O'Neil"));
    QCOMPARE(f.d.text("cbMediaName"), QString());
    QVERIFY(f.d.entries("cbMediaName").contains("Suara O'Neil - 8"));
    QCOMPARE(f.tabs()->currentIndex(), 0);
}

void TestMedia::tabMovesThroughTheFieldsInOrder() {
    MediaWindow f;
    QVERIFY(f.d.press(ToolRole::Add));
    QWidget* field = f.d.control<QWidget>("TxtName");
    QCOMPARE(QApplication::focusWidget(), field);
    // Starting from TxtName, each Tab must reach the next name in generalFields. The four combos
    // come after TxtNote.
    for (const QString& next : generalFields.mid(1)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void TestMedia::saveRefusesAnIncompleteEntry_data() {
    QTest::addColumn<QString>("emptied");
    // Each row empties one required field after a complete fill. All three rows give the same
    // message, with nothing inserted and the window left in the adding state.
    QTest::newRow("name") << "TxtName";
    QTest::newRow("type") << "CmbType";
    QTest::newRow("frequency") << "CmbFrequency";
}

void TestMedia::saveRefusesAnIncompleteEntry() {
    QFETCH(QString, emptied);
    MediaWindow f;
    QVERIFY(f.d.press(ToolRole::Add));
    f.fillOutlet("Tempo");
    // Typing an empty string clears the combo's text as well as a text box.
    f.d.type(emptied, "");
    QVERIFY(f.d.press(ToolRole::Save));
    QCOMPARE(f.messages.texts(),
             QStringList{"Media Name,Type,Genre,Distribution And Frequnecy Not Empty Yet"});
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Information"));
    // There are still only the two seeded outlets, so the refused save inserted nothing.
    QCOMPARE(f.count("MED"), 2);
    QCOMPARE(f.d.enabledPositions(), adding);
    QCOMPARE(f.d.text("TxtCity"), QStringLiteral("Bandung"));
}

void TestMedia::tooLongTextsAreNamedByTheirBox() {
    MediaWindow f;
    QVERIFY(f.d.press(ToolRole::Add));
    f.fillOutlet("Tempo");
    // Twenty-one characters is more than the window accepts for a zip code. The message names the
    // field by its label: "Zip Code" on the outlet, "ZIP" in the division dialog.
    const QString zip(21, QLatin1Char('9'));
    f.d.type("TxtZip", zip);
    QVERIFY(f.d.press(ToolRole::Save));
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.startsWith("\"Zip Code\" is too long"));
    QCOMPARE(f.count("MED"), 2);
    QCOMPARE(f.d.enabledPositions(), adding);
    QCOMPARE(f.d.text("TxtZip"), zip);

    // The division dialog names its own box and stays open with what was typed.
    f.messages.clear();
    QVERIFY(f.showPage(1));
    QVERIFY(clickButton(f.button("CmdAddMedDev")));
    WindowDriver dd(f.divisionDialog());
    dd.type("TxtName", "Desk");
    dd.type("TxtZip", zip);
    QVERIFY(clickButton(dd.control<QToolButton>("CmdSaveMedDev")));
    QVERIFY(f.messages.last().text.startsWith("\"ZIP\" is too long"));
    // There are still the three seeded divisions, and the dialog is still open with its text.
    QCOMPARE(f.count("MEDDIV"), 3);
    QVERIFY(f.divisionDialog());
    QCOMPARE(dd.text("TxtName"), QStringLiteral("Desk"));
}

void TestMedia::typedVocabularyIsNoEntry() {
    MediaWindow f;
    QVERIFY(f.d.press(ToolRole::Add));
    f.fillOutlet("Tempo");
    // The list completes what is typed to an entry; past that it is no entry.
    f.d.type("CmbGenre", "Lifestyle weekly");
    QVERIFY(f.d.press(ToolRole::Save));
    QCOMPARE(f.messages.texts(), QStringList{"Error List"});
    QCOMPARE(f.count("MED"), 2);
    QCOMPARE(f.d.enabledPositions(), adding);
    QCOMPARE(f.d.text("CmbGenre"), QStringLiteral("Lifestyle weekly"));
}

void TestMedia::editActsOnTheOutletPicked() {
    MediaWindow f;
    f.pick("Harian Pagi - 1");
    // Text typed over the pick list that names no outlet does not change which one is saved.
    f.d.type("cbMediaName", "Kabar Lain - 9");
    QVERIFY(f.d.press(ToolRole::Edit));
    QCOMPARE(f.d.enabledPositions(), editing);
    QVERIFY(!isFieldReadOnly(f.d.control<QWidget>("TxtName")));
    f.d.type("TxtName", "Harian Pagi Baru");
    QVERIFY(f.d.choose("CmbGenre", "Lifestyle - 4"));
    QVERIFY(f.d.press(ToolRole::Save));
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Information"));
    // The update writes every column from the window's fields, including the unchanged ones. The
    // genre moves from 1 to 4.
    QCOMPARE(f.lastLog(1),
             QStringList{"UPDATE MED SET ID_MEDIA_TP='1',ID_MEDIA_GEN='4',ID_MEDIA_DIS='1',"
                         "ID_MEDIA_FRE='3',MEDIA_NAME='Harian Pagi Baru',CIRCULATION='120000',"
                         "READERSHIP='400000',ADDRESS='Jl. Merdeka 1',PHONE='021-1',FAX='021-2',"
                         "WEBSITE='pagi.id',MAIL='desk@pagi.id',NOTE='Morning paper',"
                         "CITY='Jakarta',ZIPCODE='10110' WHERE ID_MEDIA='1'"});
    QCOMPARE(f.database.query("SELECT MEDIA_NAME FROM MED WHERE ID_MEDIA=7").text(0, 0),
             QStringLiteral("Berita Kota"));
    QCOMPARE(f.d.enabledPositions(), idle);
    QVERIFY(f.d.entries("cbMediaName").contains("Harian Pagi Baru - 1"));
}

void TestMedia::editRefusesAnEmptyPickList() {
    MediaWindow f;
    f.pick("Harian Pagi - 1");
    // Clearing the pick text after a pick is enough to make Edit refuse. The window keeps its
    // record state.
    f.d.type("cbMediaName", "");
    QVERIFY(f.d.press(ToolRole::Edit));
    QCOMPARE(f.messages.texts(), QStringList{"Please Select Media ..!"});
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Information"));
    QCOMPARE(f.d.enabledPositions(), record);
}

void TestMedia::deleteTakesDivisionsAndSections_data() {
    addYesNoRows();
}

void TestMedia::deleteTakesDivisionsAndSections() {
    QFETCH(int, answer);
    const bool yes = answer == Messages::AnswerYes;
    MediaWindow f;
    subWindowOf(f.window)->move(300, 200);
    f.pick("Harian Pagi - 1");
    // The outlet picked is deleted, whatever text that names no outlet is typed over the list.
    f.d.type("cbMediaName", "Kabar Lain - 9");
    f.messages.queueAnswer(answer);
    QVERIFY(f.d.press(ToolRole::Delete));
    QCOMPARE(f.messages.texts(), QStringList{"Do you want to delete this data ?"});
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Delete"));
    // The question box uses the stop icon and defaults to No, so pressing Enter keeps the data.
    QCOMPARE(f.messages.last().icon, Messages::Icon::Stop);
    QCOMPARE(f.messages.last().defaultAnswer, Messages::AnswerNo);
    // Answer Yes removes outlet 1, its two divisions and its two sections. Answer No leaves all
    // five rows.
    QCOMPARE(f.count("MED", "ID_MEDIA=1"), yes ? 0 : 1);
    QCOMPARE(f.count("MEDDIV", "ID_MEDIA=1"), yes ? 0 : 2);
    QCOMPARE(f.count("MEDSEC", "ID_MEDIA=1"), yes ? 0 : 2);
    // The other outlet and the journalists of the sections stay.
    QCOMPARE(f.count("MED"), yes ? 1 : 2);
    QCOMPARE(f.count("MEDDIV", "ID_MEDIA=7"), 1);
    // All three MEDJOUR rows stay, although two of them point at sections 2 and 8, which have just
    // been deleted.
    QCOMPARE(f.count("MEDJOUR"), 3);
    if (yes) {
        // The deletes run in this order: the outlet, then its divisions, then its sections.
        QCOMPARE(f.log(), (QStringList{"DELETE FROM MED WHERE ID_MEDIA='1'",
                                       "DELETE FROM MEDDIV WHERE ID_MEDIA='1'",
                                       "DELETE FROM MEDSEC WHERE ID_MEDIA='1'"}));
        // As after opening: back in its place, no success message.
        QCOMPARE(MediaFixture::placeOf(f.window), QPoint(100, 100) / 15 * 15);
        QCOMPARE(f.d.enabledPositions(), idle);
        QCOMPARE(f.d.text("TxtName"), QString());
        QCOMPARE(f.d.entries("cbMediaName"), QStringList{"Berita Kota - 7"});
        QCOMPARE(f.grid("Dat1")->rowCount(), 0);
    } else {
        QVERIFY(f.log().isEmpty());
        QCOMPARE(f.d.enabledPositions(), record);
        QCOMPARE(f.d.text("TxtName"), QStringLiteral("Harian Pagi"));
    }
}

void TestMedia::deleteThatFailsHalfwayDeletesNothing() {
    MediaWindow f;
    // A constraint of this database refuses the delete of a section that has journalists, the
    // last of the three deletes.
    f.seed({"ALTER TABLE MEDJOUR ADD CONSTRAINT FK_TEST_MEDJOUR_SEC FOREIGN KEY (ID_MEDIA_SEC) "
            "REFERENCES MEDSEC(ID_MEDIA_SEC)"});
    f.pick("Harian Pagi - 1");
    f.messages.queueAnswer(Messages::AnswerYes);
    QVERIFY(f.d.press(ToolRole::Delete));
    // Two boxes were shown: the delete question, then the error.
    QCOMPARE(f.messages.boxes().size(), 2);
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Wrong"));
    // It failed at the sections, after the outlet and its divisions had gone.
    QVERIFY(f.messages.last().text.contains("FK_TEST_MEDJOUR_SEC"));
    // All three counts are unchanged, and the log is empty. So the outlet and division deletes
    // that had already succeeded were undone along with the failed section delete.
    QCOMPARE(f.count("MED", "ID_MEDIA=1"), 1);
    QCOMPARE(f.count("MEDDIV", "ID_MEDIA=1"), 2);
    QCOMPARE(f.count("MEDSEC", "ID_MEDIA=1"), 2);
    QVERIFY(f.log().isEmpty());
    QCOMPARE(f.d.enabledPositions(), record);
}

void TestMedia::changesToAnOutletGoneMeanwhileSaySo() {
    MediaWindow f;
    f.pickAndEdit("Berita Kota - 7");
    // Outlet 7 is removed behind the window while it is being edited. The update then matches no
    // row, which is reported as "nothing was changed".
    f.seed({"DELETE FROM MED WHERE ID_MEDIA=7"});
    f.d.type("TxtName", "Kota Baru");
    QVERIFY(f.d.press(ToolRole::Save));
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("nothing was changed"));
    // Only outlet 1 is left, and the window stays in the editing state with the typed name.
    QCOMPARE(f.count("MED"), 1);
    QVERIFY(f.log().isEmpty());
    QCOMPARE(f.d.enabledPositions(), editing);

    QVERIFY(f.d.press(ToolRole::Cancel));
    f.pick("Harian Pagi - 1");
    // The same case for a delete: outlet 1 is already gone when the user confirms.
    f.seed({"DELETE FROM MED WHERE ID_MEDIA=1"});
    f.messages.clear();
    f.messages.queueAnswer(Messages::AnswerYes);
    QVERIFY(f.d.press(ToolRole::Delete));
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("nothing was changed"));
    // Its divisions and sections stay too: the delete is one action.
    QCOMPARE(f.count("MEDDIV", "ID_MEDIA=1"), 2);
    QVERIFY(f.log().isEmpty());
}

void TestMedia::cancelAfterAddRemovesTheAttachedRows() {
    MediaWindow f;
    QVERIFY(f.d.press(ToolRole::Add));
    f.d.type("TxtName", "Never Saved");
    // Divisions and sections added while adding an outlet are written at once under the unsaved
    // key 8. That is why both counts are 1 before the Cancel.
    f.addDivision("Orphan Desk");
    f.addSection("Orphan Page", "Sport - 6");
    QCOMPARE(rowsOf(f.grid("Dat1")), QStringList{"10|Orphan Desk|||"});
    QCOMPARE(f.count("MEDDIV", "ID_MEDIA=8"), 1);
    QCOMPARE(f.count("MEDSEC", "ID_MEDIA=8"), 1);
    QVERIFY(f.d.press(ToolRole::Cancel));
    QCOMPARE(f.count("MEDDIV", "ID_MEDIA=8"), 0);
    QCOMPARE(f.count("MEDSEC", "ID_MEDIA=8"), 0);
    QCOMPARE(f.count("MED"), 2);
    // On Cancel, only the rows this outlet added are deleted, by their own keys. Division 10
    // follows 3, 9 and 4, and section 9 follows 2, 8 and 4.
    QCOMPARE(f.lastLog(2),
             (QStringList{"DELETE FROM MEDDIV WHERE ID_MEDIA='8' AND ID_MEDIA_DIV IN ('10')",
                          "DELETE FROM MEDSEC WHERE ID_MEDIA='8' AND ID_MEDIA_SEC IN ('9')"}));
    QCOMPARE(f.d.enabledPositions(), idle);
    QCOMPARE(f.d.text("TxtName"), QString());
    QCOMPARE(f.tabs()->currentIndex(), 0);
    // After Cancel the focus is back on the pick list, and the General page is shown.
    QCOMPARE(QApplication::focusWidget(), f.d.control<QWidget>("cbMediaName"));
    // The next new outlet, under a key of its own, starts without them.
    QVERIFY(f.d.press(ToolRole::Add));
    // The next outlet gets key 9, not 8, although 8 was never saved.
    QCOMPARE(f.window->currentMediaId(), std::optional<qint32>(9));
    QCOMPARE(f.grid("Dat1")->rowCount(), 0);
    QCOMPARE(f.grid("Dat2")->rowCount(), 0);
    // A Cancel with nothing attached writes nothing.
    const int logged = f.log().size();
    QVERIFY(f.d.press(ToolRole::Cancel));
    QCOMPARE(f.log().size(), logged);
}

void TestMedia::closingWhileAddingRemovesTheAttachedRows() {
    MediaWindow f;
    QVERIFY(f.d.press(ToolRole::Add));
    f.addDivision("Orphan Desk");
    QCOMPARE(f.count("MEDDIV", "ID_MEDIA=8"), 1);
    // Closing the window while adding removes the rows attached to the unsaved outlet, just as
    // Cancel does.
    QVERIFY(closeChild(f.window));
    QCOMPARE(f.count("MEDDIV", "ID_MEDIA=8"), 0);
}

void TestMedia::divisionDialogAddsAndEdits() {
    MediaWindow f;
    f.pickAndEdit("Harian Pagi - 1");
    f.d.type("TxtName", "Typed, not saved");
    QVERIFY(f.showPage(1));
    QVERIFY(clickButton(f.button("CmdAddMedDev")));
    FrmSubMedDivision* dialog = f.divisionDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Media Division"));
    QCOMPARE(MediaFixture::placeOf(dialog), QPoint(100, 100) / 15 * 15);
    // The dialog's size is given in twips and converted. Its sub-window has neither a minimize nor
    // a maximize button.
    QCOMPARE(dialog->size(), twipsToSize(5040, 4185));
    QVERIFY(!(subWindowOf(dialog)->windowFlags() &
              (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    WindowDriver dd(dialog);
    const QStringList boxes{"TxtName",  "txtContactP", "TxtAddress", "TxtCity", "TxtZip",
                            "TxtPhone", "TxtFax",      "TxtMail",    "txtWeb"};
    const QStringList values{"O'Neil Desk", "Rina",  "Jl. Asia 2", "Medan",    "20111",
                             "061-1",       "061-2", "o@pagi.id",  "pagi.id/o"};
    for (int i = 0; i < boxes.size(); ++i)
        dd.type(boxes[i], values[i]);
    QCOMPARE(dd.control<QToolButton>("CmdSaveMedDev")->toolTip(), QStringLiteral("Add"));
    QVERIFY(clickButton(dd.control<QToolButton>("CmdSaveMedDev")));
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    // The division and section dialogs title their box "Infomation", unlike the media window's
    // "Information".
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Infomation"));
    // Keys count over the whole table: 3, 9 and 4 give 10.
    QCOMPARE(f.lastLog(1),
             QStringList{"INSERT INTO MEDDIV(ID_MEDIA_DIV,ID_MEDIA,DIV_NAME,DIV_CONT,DIV_ADD,"
                         "DIV_CITY,DIV_ZIP,DIV_PHONE,DIV_FAX,DIV_MAIL,DIV_WEB) VALUES('10','1',"
                         "'O''Neil Desk','Rina', 'Jl. Asia 2','Medan', '20111','061-1','061-2',"
                         "'o@pagi.id','pagi.id/o')"});
    QCOMPARE(f.database.query("SELECT DIV_NAME FROM MEDDIV WHERE ID_MEDIA_DIV=10").text(0, 0),
             QStringLiteral("O'Neil Desk"));
    // After a successful save the dialog closes asynchronously, so this check polls. The new row
    // is added at the end of Dat1.
    QTRY_VERIFY(!f.divisionDialog());
    QCOMPARE(rowsOf(f.grid("Dat1")).last(), QStringLiteral("10|O'Neil Desk|Rina|061-1|o@pagi.id"));
    QCOMPARE(captionsOf(f.grid("Dat1")),
             (QStringList{"ID", "Name", "Contact Person", "Phone", "Mail"}));
    // The outlet is still being edited, with what was typed.
    QCOMPARE(f.window->mode(), RecordMode::Editing);
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("Typed, not saved"));

    // Editing a division whose contact columns are NULL shows them empty and, untouched, keeps
    // them NULL.
    f.messages.clear();
    // Row 1 is Advertising, key 4. It was seeded with only a name, so its other columns are NULL.
    doubleClickRow(f.grid("Dat1"), 1);
    dialog = f.divisionDialog();
    QVERIFY(dialog);
    dd.setWindow(dialog);
    QCOMPARE(dd.text("TxtName"), QStringLiteral("Advertising"));
    QCOMPARE(dd.text("txtContactP"), QString());
    dd.type("TxtPhone", "021-9");
    QVERIFY(clickButton(dd.control<QToolButton>("CmdSaveMedDev")));
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Infomation"));
    // In the update, boxes left empty are written as NULL and the typed phone is written as a
    // quoted value. The update is keyed by the division key alone.
    QCOMPARE(f.lastLog(1),
             QStringList{"UPDATE MEDDIV SET DIV_NAME='Advertising', DIV_CONT=NULL, DIV_ADD=NULL, "
                         "DIV_CITY=NULL, DIV_ZIP=NULL, DIV_PHONE='021-9', DIV_FAX=NULL, "
                         "DIV_MAIL=NULL, DIV_WEB=NULL WHERE ID_MEDIA_DIV='4'"});
    QCOMPARE(f.database.query("SELECT DIV_CONT FROM MEDDIV WHERE ID_MEDIA_DIV=4").value(0, 0),
             QVariant(QString()));
    QTRY_VERIFY(!f.divisionDialog());
    QCOMPARE(rowsOf(f.grid("Dat1"))[1], QStringLiteral("4|Advertising||021-9|"));
}

void TestMedia::divisionDialogEnterMovesOn() {
    MediaWindow f;
    f.pickAndEdit("Harian Pagi - 1");
    QVERIFY(f.showPage(1));
    QVERIFY(clickButton(f.button("CmdAddMedDev")));
    WindowDriver dd(f.divisionDialog());
    // In the zip box, a plain text edit, Return inserts no line break: the text stays "40" and the
    // focus moves to TxtPhone. Return in txtWeb, the last box, moves the focus to the save button.
    auto* zip = dd.control<QPlainTextEdit>("TxtZip");
    zip->setFocus();
    QTest::keyClicks(zip, "40");
    QTest::keyClick(zip, Qt::Key_Return);
    QCOMPARE(zip->toPlainText(), QStringLiteral("40"));
    QCOMPARE(QApplication::focusWidget(), dd.control<QWidget>("TxtPhone"));
    auto* web = dd.control<QLineEdit>("txtWeb");
    web->setFocus();
    QTest::keyClick(web, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), dd.control<QWidget>("CmdSaveMedDev"));
}

void TestMedia::divisionGoneMeanwhileIsNotSaved() {
    MediaWindow f;
    f.pickAndEdit("Harian Pagi - 1");
    QVERIFY(f.showPage(1));
    doubleClickRow(f.grid("Dat1"), 0);
    WindowDriver dd(f.divisionDialog());
    // Division 3 is deleted while its dialog is open. The update then matches nothing, so the
    // dialog stays open with its text and the log stays empty.
    f.seed({"DELETE FROM MEDDIV WHERE ID_MEDIA_DIV=3"});
    dd.type("TxtCity", "Bogor");
    QVERIFY(clickButton(dd.control<QToolButton>("CmdSaveMedDev")));
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("nothing was changed"));
    QCOMPARE(f.count("MEDDIV"), 2);
    QVERIFY(f.log().isEmpty());
    QVERIFY(f.divisionDialog());
}

void TestMedia::sectionDialogAddsAndEdits() {
    MediaWindow f;
    f.pickAndEdit("Berita Kota - 7");
    QVERIFY(f.showPage(2));
    QVERIFY(clickButton(f.button("CmdAddMedSec")));
    frmSubMedSection* dialog = f.sectionDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Media Section"));
    // Expected position: 9000 / 15 = 600 gives 9000, and 4000 / 15 = 266.67 rounds to 267, which
    // gives 4005. The section dialog opens at (9000, 4005), not where the division dialog opens.
    QCOMPARE(MediaFixture::placeOf(dialog), QPoint(9000, 4000) / 15 * 15);
    WindowDriver sd(dialog);
    QCOMPARE(sd.entries("cmbSectionTy"), (QStringList{"Daily - 5", "Sport - 6"}));
    sd.type("txtSectionNm", "Opini");
    QVERIFY(sd.choose("cmbSectionTy", "Sport - 6"));
    QVERIFY(clickButton(sd.control<QToolButton>("CmdSaveMedSec")));
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Infomation"));
    // Section 9 follows the seeded keys 2, 8 and 4. It is stored under outlet 7 with type 6.
    QCOMPARE(f.lastLog(1), QStringList{"INSERT INTO MEDSEC(ID_MEDIA_SEC,ID_MEDIA,ID_MEDIA_SEC_TP,"
                                       "SEC_NAME) VALUES('9','7','6','Opini')"});
    QTRY_VERIFY(!f.sectionDialog());
    // Dat2 lists only outlet 7's sections: City (4) and the new Opini.
    QCOMPARE(rowsOf(f.grid("Dat2")).size(), 2);
    QVERIFY(rowsOf(f.grid("Dat2")).contains("9|Opini|Sport"));

    // Saving without touching the type keeps it.
    f.messages.clear();
    // The row is made current by its text, and then the dialog is opened with the edit button
    // rather than a double-click.
    f.grid("Dat2")->setCurrentRow(rowsOf(f.grid("Dat2")).indexOf("4|City|Daily"));
    QVERIFY(clickButton(f.button("CmdEditMedSec")));
    sd.setWindow(f.sectionDialog());
    QCOMPARE(sd.text("txtSectionNm"), QStringLiteral("City"));
    QCOMPARE(sd.text("cmbSectionTy"), QStringLiteral("Daily - 5"));
    sd.type("txtSectionNm", "Kota");
    QVERIFY(clickButton(sd.control<QToolButton>("CmdSaveMedSec")));
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    // The untouched type is written back as '5', the key of the entry shown.
    QCOMPARE(f.lastLog(1), QStringList{"UPDATE MEDSEC SET SEC_NAME='Kota', ID_MEDIA_SEC_TP='5' "
                                       "WHERE ID_MEDIA_SEC='4'"});
    QVERIFY(rowsOf(f.grid("Dat2")).contains("4|Kota|Daily"));

    // A type typed by hand is no entry: nothing is saved.
    f.messages.clear();
    QVERIFY(clickButton(f.button("CmdAddMedSec")));
    sd.setWindow(f.sectionDialog());
    sd.type("txtSectionNm", "Loose");
    sd.type("cmbSectionTy", "Sport news");
    QVERIFY(clickButton(sd.control<QToolButton>("CmdSaveMedSec")));
    QCOMPARE(f.messages.texts(), QStringList{"Error List"});
    // Three seeded sections plus Opini make four, so the hand-typed type inserted nothing. The
    // dialog stays open.
    QCOMPARE(f.count("MEDSEC"), 4);
    QVERIFY(f.sectionDialog());
}

void TestMedia::sectionWithoutTypeIsListedWithoutOne() {
    MediaWindow f;
    // Section type 6 (Sport) is deleted, so section 8 (Football) refers to a type that no longer
    // exists.
    f.seed({"DELETE FROM MEDSECTP WHERE ID_MEDIA_SEC_TP=6"});
    f.pick("Harian Pagi - 1");
    QStringList rows = rowsOf(f.grid("Dat2"));
    // The rows are sorted before comparing, so the grid's own order is not part of the check.
    rows.sort();
    QCOMPARE(rows, (QStringList{"2|Economy|Daily", "8|Football|"}));
}

void TestMedia::deletingListRowsSetsTheWindowsState_data() {
    QTest::addColumn<bool>("adding");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("table");
    QTest::addColumn<RecordMode>("after");
    QTest::addColumn<QList<int>>("buttons");
    // A division delete shows the record state, a section delete the idle state; a new outlet
    // has no record to show and stays as typed.
    QTest::newRow("editing, division") << false << 1 << "MEDDIV" << RecordMode::Loaded << record;
    // When editing, deleting a division leaves the window with a loaded record, while deleting a
    // section leaves it idle. When adding, both leave it still adding.
    QTest::newRow("editing, section") << false << 2 << "MEDSEC" << RecordMode::Idle << idle;
    QTest::newRow("adding, division") << true << 1 << "MEDDIV" << RecordMode::Adding << adding;
    QTest::newRow("adding, section") << true << 2 << "MEDSEC" << RecordMode::Adding << adding;
}

void TestMedia::deletingListRowsSetsTheWindowsState() {
    QFETCH(bool, adding);
    QFETCH(int, page);
    QFETCH(QString, table);
    QFETCH(RecordMode, after);
    QFETCH(QList<int>, buttons);
    MediaWindow f;
    // Keys above 32767 are keys like any other.
    f.seed({"INSERT INTO MEDDIV(ID_MEDIA_DIV,ID_MEDIA,DIV_NAME) VALUES(40000,7,'Big Key')",
            "INSERT INTO MEDSEC(ID_MEDIA_SEC,ID_MEDIA,ID_MEDIA_SEC_TP,SEC_NAME) "
            "VALUES(40000,7,5,'Big Key')"});
    if (adding) {
        QVERIFY(f.d.press(ToolRole::Add));
        f.d.type("TxtName", "Unsaved Outlet");
        page == 1 ? f.addDivision("Big Key") : f.addSection("Big Key", "Daily - 5");
    } else {
        f.pickAndEdit("Berita Kota - 7");
        f.d.type("TxtName", "Berita Kota Baru");
    }
    const std::optional<qint32> outlet = f.window->currentMediaId();
    DataGrid* grid = f.grid(page == 1 ? "Dat1" : "Dat2");
    QVERIFY(f.showPage(page));
    QVERIFY(f.clickRowWith(grid, "Big Key"));
    const QString key = grid->currentKey().toString();
    f.messages.clear();
    f.messages.queueAnswer(Messages::AnswerYes);
    QVERIFY(clickButton(f.button(page == 1 ? "CmdDelMedDev" : "CmdDelMedSec")));
    QCOMPARE(f.messages.texts(), QStringList{"Delete Current Record ?"});
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Delete"));
    QCOMPARE(f.messages.last().defaultAnswer, Messages::AnswerNo);
    // For a new outlet, its only row is gone, so the count is 0. For outlet 7, Kota Desk (9) or
    // City (4) is left, so the count is 1.
    QCOMPARE(f.count(table, QString("ID_MEDIA=%1").arg(*outlet)), adding ? 0 : 1);
    QCOMPARE(f.lastLog(1),
             QStringList{QString("DELETE FROM %1 WHERE %2= '%3'")
                             .arg(table, page == 1 ? "ID_MEDIA_DIV" : "ID_MEDIA_SEC", key)});
    QCOMPARE(f.window->mode(), after);
    QCOMPARE(f.d.enabledPositions(), buttons);
    // Only a new outlet goes on to be saved; the editing rows stop here.
    if (!adding)
        return;
    // The new outlet is still being added, as typed, and saves without the deleted row.
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("Unsaved Outlet"));
    // The fields are filled again with the same name and the vocabularies, because only the name
    // was typed before.
    f.fillOutlet("Unsaved Outlet");
    QVERIFY(f.d.press(ToolRole::Save));
    QCOMPARE(f.count("MED", QString("ID_MEDIA=%1").arg(*outlet)), 1);
    // The outlet is stored, and the deleted row does not come back with it.
    QCOMPARE(f.count(table, QString("ID_MEDIA=%1").arg(*outlet)), 0);
}

// Rows an older version left under the key the next new outlet would take belong to no new
// outlet: it neither shows them nor removes them when it is given up.
void TestMedia::rowsLeftUnderTheNextKeyStayOthers() {
    MediaWindow f;
    f.seed({"INSERT INTO MEDDIV(ID_MEDIA_DIV,ID_MEDIA,DIV_NAME) VALUES(20,8,'Left Behind')",
            "INSERT INTO MEDSEC(ID_MEDIA_SEC,ID_MEDIA,ID_MEDIA_SEC_TP,SEC_NAME) "
            "VALUES(20,8,5,'Left Behind')"});
    QVERIFY(f.d.press(ToolRole::Add));
    QCOMPARE(f.window->currentMediaId(), std::optional<qint32>(9));
    QCOMPARE(f.grid("Dat1")->rowCount(), 0);
    QCOMPARE(f.grid("Dat2")->rowCount(), 0);
    f.addDivision("Mine");
    // The new division gets key 21, following the seeded 20.
    QCOMPARE(rowsOf(f.grid("Dat1")), QStringList{"21|Mine|||"});
    QVERIFY(f.d.press(ToolRole::Cancel));
    // Cancel deletes only division 21 under outlet 9. The rows under 8 stay.
    QCOMPARE(f.count("MEDDIV", "ID_MEDIA=8"), 1);
    QCOMPARE(f.count("MEDSEC", "ID_MEDIA=8"), 1);
    QCOMPARE(f.count("MEDDIV", "ID_MEDIA=9"), 0);
    QCOMPARE(f.lastLog(1),
             QStringList{"DELETE FROM MEDDIV WHERE ID_MEDIA='9' AND ID_MEDIA_DIV IN ('21')"});
}

void TestMedia::listDeleteAnsweredNoChangesNothing() {
    MediaWindow f;
    f.pickAndEdit("Harian Pagi - 1");
    QVERIFY(f.showPage(1));
    // Answered No, the delete writes nothing. The grid keeps both rows, and the window stays in
    // the editing state.
    f.messages.queueAnswer(Messages::AnswerNo);
    QVERIFY(clickButton(f.button("CmdDelMedDev")));
    QCOMPARE(f.count("MEDDIV", "ID_MEDIA=1"), 2);
    QVERIFY(f.log().isEmpty());
    QCOMPARE(f.grid("Dat1")->rowCount(), 2);
    QCOMPARE(f.d.enabledPositions(), editing);
    // A row deleted meanwhile elsewhere: the delete says so.
    f.seed({"DELETE FROM MEDDIV WHERE ID_MEDIA_DIV=3"});
    f.messages.queueAnswer(Messages::AnswerYes);
    QVERIFY(clickButton(f.button("CmdDelMedDev")));
    QCOMPARE(f.lastBoxTitle(), QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("nothing was changed"));
    QVERIFY(f.log().isEmpty());
}

void TestMedia::openDialogComesBackUnchanged() {
    MediaWindow f;
    f.pickAndEdit("Harian Pagi - 1");
    QVERIFY(f.showPage(1));
    doubleClickRow(f.grid("Dat1"), 0);
    FrmSubMedDivision* dialog = f.divisionDialog();
    QVERIFY(dialog);
    WindowDriver dd(dialog);
    dd.type("TxtCity", "Bogor");
    // Pressing Add while the division dialog is open brings back the same dialog. It keeps the
    // record it was opened on and the city typed into it.
    QVERIFY(clickButton(f.button("CmdAddMedDev")));
    QCOMPARE(f.divisionDialog(), dialog);
    QCOMPARE(dd.text("TxtName"), QStringLiteral("Newsroom"));
    QCOMPARE(dd.text("TxtCity"), QStringLiteral("Bogor"));
    QVERIFY(clickButton(dd.control<QToolButton>("CmdSaveMedDev")));
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    // There are still three divisions. The save was an update of division 3, not an insert.
    QCOMPARE(f.count("MEDDIV"), 3);
    QCOMPARE(f.database.query("SELECT DIV_CITY FROM MEDDIV WHERE ID_MEDIA_DIV=3").text(0, 0),
             QStringLiteral("Bogor"));
    // Close writes nothing.
    f.messages.clear();
    QVERIFY(clickButton(f.button("CmdAddMedDev")));
    dd.setWindow(f.divisionDialog());
    dd.type("TxtName", "Dropped");
    // Closing with cmdClose discards the typed name. No row is written and no message box is
    // shown.
    QVERIFY(clickButton(dd.control<QToolButton>("cmdClose")));
    QTRY_VERIFY(!f.divisionDialog());
    QCOMPARE(f.count("MEDDIV"), 3);
    QVERIFY(f.messages.texts().isEmpty());
}

void TestMedia::pickListIsLockedWhileEntering_data() {
    QTest::addColumn<bool>("adding");
    QTest::newRow("adding") << true;
    QTest::newRow("editing") << false;
}

// Neither the mouse nor the keys open the list or step to another outlet.
void TestMedia::pickListIsLockedWhileEntering() {
    QFETCH(bool, adding);
    MediaWindow f;
    if (adding)
        QVERIFY(f.d.press(ToolRole::Add));
    else
        f.pickAndEdit("Harian Pagi - 1");
    // The shown text is recorded first, so the test can show it is unchanged after each attempt.
    const QString shown = f.d.text("cbMediaName");
    QVERIFY(!f.d.choose("cbMediaName", "Berita Kota - 7"));
    auto* list = f.d.control<QComboBox>("cbMediaName");
    // Each key is sent to whatever widget has the focus. After each one, the list's popup must
    // still be hidden.
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_F4),
                                      QKeyCombination(Qt::AltModifier, Qt::Key_Down)}) {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        QVERIFY(!list->view()->isVisible());
    }
    // Nor does a screen reader's action.
    QAccessible::queryAccessibleInterface(list)->actionInterface()->doAction(
        QAccessibleActionInterface::showMenuAction());
    QVERIFY(!list->view()->isVisible());
    QCOMPARE(f.d.text("cbMediaName"), shown);
    QCOMPARE(f.d.text("TxtName"), adding ? QString() : QStringLiteral("Harian Pagi"));
    // Adding leaves TxtName empty. Editing keeps the picked outlet's name.
    QCOMPARE(int(f.window->mode()), int(adding ? RecordMode::Adding : RecordMode::Editing));
}

void TestMedia::closedDialogBringsTheWindowBack_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("opening"); // the button that opens the dialog, else a double-click
    QTest::addColumn<QString>("name");
    QTest::addColumn<DialogClose>("how");
    QTest::addColumn<QString>("button");
    // Each dialog gets four rows: Close, the title bar, Save, and Close after opening the dialog
    // by double-clicking the first row of its grid. An empty opening selects the double-click.
    const QList<std::tuple<const char*, int, const char*, const char*, const char*>> dialogs{
        {"division", 1, "CmdAddMedDev", "FrmSubMedDivision", "CmdSaveMedDev"},
        {"section", 2, "CmdAddMedSec", "frmSubMedSection", "CmdSaveMedSec"}};
    for (const auto& [kind, page, add, name, save] : dialogs) {
        const auto row = [&](const char* way, const QString& opening, DialogClose how,
                             const QString& button) {
            QTest::newRow(qPrintable(QString("%1, %2").arg(kind, way)))
                << page << opening << QString(name) << how << button;
        };
        row("Close", add, DialogClose::Button, "cmdClose");
        row("title bar", add, DialogClose::TitleBar, {});
        row("Save", add, DialogClose::Button, save);
        row("opened from its list, Close", {}, DialogClose::Button, "cmdClose");
    }
}

// Meanwhile the user has turned to another window, the one made last.
void TestMedia::closedDialogBringsTheWindowBack() {
    QFETCH(int, page);
    QFETCH(QString, opening);
    QFETCH(QString, name);
    QFETCH(DialogClose, how);
    QFETCH(QString, button);
    MediaWindow f;
    f.pickAndEdit("Harian Pagi - 1");
    QVERIFY(f.showPage(page));
    DataGrid* list = f.grid(page == 1 ? "Dat1" : "Dat2");
    // The opener is what the user last used in the media window: the grid for a double-click,
    // otherwise the button clicked. isBackIn checks against it.
    QWidget* opener = list;
    if (opening.isEmpty()) {
        doubleClickRow(list, 0);
    } else {
        opener = f.button(qPrintable(opening));
        QVERIFY(clickButton(static_cast<QToolButton*>(opener)));
    }
    QWidget* dialog = f.frame->windows().find(name);
    QVERIFY(dialog);
    // Another window, MediaJournalist, is opened and then the dialog is turned back to. The
    // dialog's closing happens after another window has been in front.
    turnAwayAndBack(f.frame->openItemWindow("MediaJournalist"), dialog);
    WindowDriver dd(dialog);
    // A name, and for a section a type, are filled in so that the Save row passes the dialog's
    // checks and closes it.
    dd.type(page == 1 ? "TxtName" : "txtSectionNm", "Opini");
    if (page == 2)
        QVERIFY(dd.choose("cmbSectionTy", "Sport - 6"));
    QVERIFY(closeDialog(dialog, how, button));
    QVERIFY(isBackIn(f.window, opener));
}

void TestMedia::printLeavesTheWindowAsItWas_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("idle") << int(RecordMode::Idle);
    QTest::newRow("record") << int(RecordMode::Loaded);
    QTest::newRow("adding") << int(RecordMode::Adding);
    QTest::newRow("editing") << int(RecordMode::Editing);
}

void TestMedia::printLeavesTheWindowAsItWas() {
    QFETCH(int, state);
    MediaWindow f;
    // A record is picked only for the loaded and editing states. Adding starts from the idle
    // window.
    if (state != int(RecordMode::Idle) && state != int(RecordMode::Adding))
        f.pick("Harian Pagi - 1");
    if (state == int(RecordMode::Adding))
        QVERIFY(f.d.press(ToolRole::Add));
    if (state == int(RecordMode::Editing))
        QVERIFY(f.d.press(ToolRole::Edit));
    // The toolbar state, the name shown and the focused widget are recorded before printing. They
    // are compared afterwards.
    const QList<int> enabled = f.d.enabledPositions();
    const QString name = f.d.text("TxtName");
    QWidget* focused = f.window->focusWidget();
    QVERIFY(focused);
    // Position 9 is the Print button, the one whose tooltip the idle test checks.
    QVERIFY(f.d.pressAt(9));
    // The stored outlets, in a preview of their own.
    auto* preview =
        f.frame->windows().instance<ReportPreview>(ReportPreview::windowName("List of Media"));
    QVERIFY(preview);
    QCOMPARE(preview->document().title(), QStringLiteral("List of Media"));
    const QString printed = preview->document().textDocument().toPlainText();
    // Both stored outlets are printed, whichever one is picked.
    QVERIFY(printed.contains("Harian Pagi"));
    QVERIFY(printed.contains("Berita Kota"));
    QVERIFY(f.messages.texts().isEmpty());
    QCOMPARE(int(f.window->mode()), state);
    QCOMPARE(f.d.enabledPositions(), enabled);
    QCOMPARE(f.d.text("TxtName"), name);
    QVERIFY(f.log().isEmpty());
    // Closing the preview brings the media window back, after another was in front.
    turnAwayAndBack(f.frame->openItemWindow("Person"), preview);
    QVERIFY(closeDialog(preview, DialogClose::TitleBar, {}));
    QVERIFY(isBackIn(f.window, focused));
}

// QTEST_MAIN supplies main() for the TestMedia slots. The .moc include supplies the meta-object
// code for the Q_OBJECT class in this file.
QTEST_MAIN(TestMedia)
#include "tst_media.moc"
