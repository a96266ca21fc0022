// The media-journalist window and its journalist picker, driven as a user would: attaching and
// detaching the journalists of a media section.
#include "MediaFixture.h"

#include "media/FrmTblJour1.h"
#include "media/frmMediaJournalist.h"
#include "tests/support/DialogReturn.h"

#include <QComboBox>
#include <QMdiArea>
#include <QPointer>

namespace {

// Each test builds one of these on the stack; its constructor opens the media-journalist window
// through MediaFixture and points the driver d at it, so every test starts with no outlet and no
// section chosen.
struct JournalistWindow : MediaFixture {
    // Null when the opened widget is not a frmMediaJournalist, which is why opensWithTheOutlets
    // checks it before reading anything else.
    frmMediaJournalist* window = nullptr;
    WindowDriver d;

    JournalistWindow() {
        window = qobject_cast<frmMediaJournalist*>(open("MediaJournalist"));
        d.setWindow(window);
    }

    // Looked up by name on every call, so it follows whatever window d drives at the moment; this
    // matters once pickerOfAClosedWindowSavesNothing reopens the window and repoints d.
    DataGrid* grid() const { return d.control<DataGrid>("DGJour"); }
    // The three tool buttons share one name with an index suffix: 0 is Add, 1 Delete and 2
    // Refresh, as opensWithTheOutlets checks by their tooltips.
    QToolButton* button(int index) const {
        return d.control<QToolButton>(QStringLiteral("cmdMediaSec(%1)").arg(index));
    }
    // Asked of the frame on every call, so it turns null once the picker is gone; tests poll it
    // with QTRY_VERIFY after a close rather than keeping the pointer.
    FrmTblJour1* picker() const { return frame->windows().instance<FrmTblJour1>("FrmTblJour1"); }

    // The outlet is chosen first because choosing it is what fills the section list. An empty
    // section leaves the section box unset, and QVERIFY in a void helper only returns from the
    // helper, so the calling test carries on after a failed choice.
    void choose(const QString& media, const QString& section = {}) {
        QVERIFY(d.choose("cbMediaName", media));
        if (!section.isEmpty())
            QVERIFY(d.choose("cmbSection", section));
    }

    // Opens the picker and double-clicks the journalist in that row.
    void attach(int row) {
        // The picker must exist before its grid is looked up; a separate WindowDriver is built on
        // it because d drives the main window, not the picker.
        QVERIFY(clickButton(button(0)));
        QVERIFY(picker());
        doubleClickRow(WindowDriver(picker()).control<DataGrid>("DGJour"), row);
    }
};

// The main grid keeps these captions in every state checked here: filled, emptied or never loaded.
const QStringList journalistCaptions{"ID", "Journalist Name", "Journalist Code"};

} // namespace

// Lets QTest::addColumn<DialogClose> and QFETCH carry the close method as test data.
Q_DECLARE_METATYPE(DialogClose)

class TestMediaJournalist : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheOutlets();
    void listsTheJournalistsOfTheOutletThenOfTheSection();
    void emptiedOutletListsNothing();
    void buttonsWaitForASection_data();
    void buttonsWaitForASection();
    void pickerAttachesToTheSectionChosen();
    void sameJournalistTwiceGivesTwoRows();
    void sectionChosenWhileThePickerIsOpenGetsTheJournalist();
    void outletOfTheAttachmentIsTheSections();
    void pickerClosedAttachesNothing();
    void pickerOfAClosedWindowSavesNothing();
    void closedPickerBringsTheWindowBack_data();
    void closedPickerBringsTheWindowBack();
    void pickerOfAClosedWindowCloses();
    void detachAsksFirst_data();
    void detachAsksFirst();
    void detachOfARowGoneMeanwhileSaysSo();
};

void TestMediaJournalist::opensWithTheOutlets() {
    JournalistWindow f;
    QVERIFY(f.window);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Media Journalist"));
    // QPoint division rounds to the nearest whole number, so the expected place snaps to a
    // multiple of 15: 100/15 rounds to 7, giving (105, 105).
    QCOMPARE(MediaFixture::placeOf(f.window), QPoint(100, 100) / 15 * 15);
    QCOMPARE(f.window->size(), twipsToSize(7560, 5325));
    QCOMPARE(f.d.entries("cbMediaName"), (QStringList{"Berita Kota - 7", "Harian Pagi - 1"}));
    QCOMPARE(f.d.entries("cmbSection"), QStringList{});
    QCOMPARE(captionsOf(f.grid()), journalistCaptions);
    QCOMPARE(f.grid()->rowCount(), 0);
    QCOMPARE(f.button(0)->toolTip(), QStringLiteral("Add"));
    QCOMPARE(f.button(1)->toolTip(), QStringLiteral("Delete"));
    QCOMPARE(f.button(2)->toolTip(), QStringLiteral("Refresh"));
}

void TestMediaJournalist::listsTheJournalistsOfTheOutletThenOfTheSection() {
    JournalistWindow f;
    f.choose("Harian Pagi - 1");
    QCOMPARE(f.d.entries("cmbSection"), (QStringList{"Economy - 2", "Football - 8"}));
    QCOMPARE(f.d.text("cmbSection"), QString());
    // With only an outlet chosen, the journalists of all its sections are listed; the expected
    // order puts Andi before Sari although his ID is higher.
    QCOMPARE(rowsOf(f.grid()), (QStringList{"2|Andi Wijaya|AW", "1|Sari Dewi|SD"}));
    QCOMPARE(captionsOf(f.grid()), journalistCaptions);
    QVERIFY(f.d.choose("cmbSection", "Football - 8"));
    QCOMPARE(rowsOf(f.grid()), QStringList{"2|Andi Wijaya|AW"});
    // Another outlet empties the section choice.
    f.choose("Berita Kota - 7");
    QCOMPARE(f.d.text("cmbSection"), QString());
    // The same journalist appears under key 7 here, since the ID column differs from one outlet to
    // the other.
    QCOMPARE(rowsOf(f.grid()), QStringList{"7|Andi Wijaya|AW"});
}

// The outlet emptied by keys and left: no section to choose, no journalists listed, and the
// buttons wait for a section again.
void TestMediaJournalist::emptiedOutletListsNothing() {
    JournalistWindow f;
    f.choose("Harian Pagi - 1", "Football - 8");
    // Typing an empty text and then tabbing away makes the window handle the change as it would
    // when a user leaves the box.
    f.d.type("cbMediaName", QString());
    WindowDriver::tab();
    QCOMPARE(f.d.entries("cmbSection"), QStringList{});
    QCOMPARE(f.d.text("cmbSection"), QString());
    QCOMPARE(f.grid()->rowCount(), 0);
    QCOMPARE(captionsOf(f.grid()), journalistCaptions);
    // Add checks for a section before anything else, so the picker never opens here.
    QVERIFY(clickButton(f.button(0)));
    QCOMPARE(f.messages.texts(), QStringList{"Please select media section"});
    QVERIFY(!f.picker());
}

void TestMediaJournalist::buttonsWaitForASection_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("Add") << 0;
    QTest::newRow("Delete") << 1;
    QTest::newRow("Refresh") << 2;
}

void TestMediaJournalist::buttonsWaitForASection() {
    QFETCH(int, index);
    JournalistWindow f;
    f.choose("Harian Pagi - 1");
    // Each button refuses with the same message when only an outlet is chosen.
    QVERIFY(clickButton(f.button(index)));
    QCOMPARE(f.messages.texts(), QStringList{"Please select media section"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Exclamation);
    QVERIFY(!f.picker());
    // MEDJOUR still holds 3 rows, so no button wrote anything before refusing.
    QCOMPARE(f.count("MEDJOUR"), 3);
}

void TestMediaJournalist::pickerAttachesToTheSectionChosen() {
    JournalistWindow f;
    f.choose("Harian Pagi - 1", "Economy - 2");
    QVERIFY(clickButton(f.button(0)));
    FrmTblJour1* picker = f.picker();
    QVERIFY(picker);
    QCOMPARE(picker->windowTitle(), QStringLiteral("View Journalist"));
    // Same snapping as the window: 8000/15 rounds to 533, giving 7995, and 850/15 rounds to 57,
    // giving 855.
    QCOMPARE(MediaFixture::placeOf(picker), QPoint(8000, 850) / 15 * 15);
    WindowDriver pd(picker);
    QCOMPARE(pd.text("Label1"), QStringLiteral("Double clik the list to select journalist"));
    auto* journalists = pd.control<DataGrid>("DGJour");
    QCOMPARE(captionsOf(journalists), (QStringList{"ID", "Name", "Code"}));
    // The picker lists journalists by their own keys, 5 and 3, unlike the main grid.
    QCOMPARE(rowsOf(journalists), (QStringList{"5|Andi Wijaya|AW", "3|Sari Dewi|SD"}));
    doubleClickRow(journalists, 0);
    // Keys 1, 2 and 7 give 8.
    QCOMPARE(f.lastLog(1), QStringList{"INSERT INTO MEDJOUR(ID_MEDIA_JOUR,ID_JOUR,ID_MEDIA_SEC,"
                                       "ID_MEDIA) VALUES ('8','5','2','1')"});
    // The stored row is read back so the insert is confirmed in the table and not only in the
    // logged text.
    const Rows stored = f.database.query("SELECT * FROM MEDJOUR WHERE ID_MEDIA_JOUR=8");
    QCOMPARE(stored.value(0, "ID_JOUR").toInt(), 5);
    QCOMPARE(stored.value(0, "ID_MEDIA_SEC").toInt(), 2);
    QCOMPARE(stored.value(0, "ID_MEDIA").toInt(), 1);
    QVERIFY(f.messages.texts().isEmpty());
    // The ID column holds the MEDJOUR key, not the journalist's: journalist 5 now shows as 8.
    QCOMPARE(rowsOf(f.grid()), (QStringList{"8|Andi Wijaya|AW", "1|Sari Dewi|SD"}));
    // The picker closes itself after the pick, but not necessarily at once, hence the polling.
    QTRY_VERIFY(!f.picker());
}

// Nothing stops a duplicate: picking journalist 3 for section 2 twice adds keys 8 and 9 beside the
// existing key 1, for 3 rows in all.
void TestMediaJournalist::sameJournalistTwiceGivesTwoRows() {
    JournalistWindow f;
    f.choose("Harian Pagi - 1", "Economy - 2");
    f.attach(1);
    // Waiting for the first picker to go makes sure that picker() then finds the new one.
    QTRY_VERIFY(!f.picker());
    f.attach(1);
    QTRY_VERIFY(!f.picker());
    QCOMPARE(f.count("MEDJOUR", "ID_JOUR=3 AND ID_MEDIA_SEC=2"), 3);
    QCOMPARE(rowsOf(f.grid()), (QStringList{"1|Sari Dewi|SD", "8|Sari Dewi|SD", "9|Sari Dewi|SD"}));
}

// The section is read when the journalist is picked, not when the picker opened, so Football - 8
// gets the journalist.
void TestMediaJournalist::sectionChosenWhileThePickerIsOpenGetsTheJournalist() {
    JournalistWindow f;
    f.choose("Harian Pagi - 1", "Economy - 2");
    QVERIFY(clickButton(f.button(0)));
    QVERIFY(f.d.choose("cmbSection", "Football - 8"));
    doubleClickRow(WindowDriver(f.picker()).control<DataGrid>("DGJour"), 1);
    QCOMPARE(f.count("MEDJOUR", "ID_JOUR=3 AND ID_MEDIA_SEC=8 AND ID_MEDIA=1"), 1);
    // Football's earlier row 2 stays, and the new attachment is key 8.
    QCOMPARE(rowsOf(f.grid()), (QStringList{"2|Andi Wijaya|AW", "8|Sari Dewi|SD"}));
}

void TestMediaJournalist::outletOfTheAttachmentIsTheSections() {
    JournalistWindow f;
    f.choose("Harian Pagi - 1", "Economy - 2");
    // Text typed over the outlet list since, naming no outlet of the list.
    f.d.control<QComboBox>("cbMediaName")->setEditText("Elsewhere - 9");
    // Although the outlet box now reads Elsewhere - 9, the insert still carries outlet 1.
    f.attach(0);
    QCOMPARE(f.lastLog(1), QStringList{"INSERT INTO MEDJOUR(ID_MEDIA_JOUR,ID_JOUR,ID_MEDIA_SEC,"
                                       "ID_MEDIA) VALUES ('8','5','2','1')"});
}

void TestMediaJournalist::pickerClosedAttachesNothing() {
    JournalistWindow f;
    f.choose("Harian Pagi - 1", "Economy - 2");
    QVERIFY(clickButton(f.button(0)));
    QVERIFY(clickButton(WindowDriver(f.picker()).control<QToolButton>("cmdClose")));
    QTRY_VERIFY(!f.picker());
    QCOMPARE(f.count("MEDJOUR"), 3);
    // Only the existing Economy attachment, key 1, is listed.
    QCOMPARE(rowsOf(f.grid()), QStringList{"1|Sari Dewi|SD"});
}

void TestMediaJournalist::pickerOfAClosedWindowSavesNothing() {
    JournalistWindow f;
    f.choose("Harian Pagi - 1", "Economy - 2");
    QVERIFY(clickButton(f.button(0)));
    FrmTblJour1* picker = f.picker();
    // A QPointer is used because closing deletes the window; it turns null, and the test waits for
    // that before using the picker.
    const QPointer<frmMediaJournalist> closed = f.window;
    QVERIFY(closeChild(f.window));
    QTRY_VERIFY(!closed);
    // The picker has outlived its window, so the pick reports this and writes nothing.
    doubleClickRow(WindowDriver(picker).control<DataGrid>("DGJour"), 0);
    QCOMPARE(f.messages.texts(),
             QStringList{"The window this entry belongs to has been closed; nothing was saved."});
    QCOMPARE(f.count("MEDJOUR"), 3);
    // The window opened again gets a picker that attaches.
    f.window = qobject_cast<frmMediaJournalist*>(f.open("MediaJournalist"));
    // Without repointing, the driver would look up controls in the deleted window.
    f.d.setWindow(f.window);
    f.choose("Berita Kota - 7", "City - 4");
    // Row 1 is journalist 3, attached here to section 4.
    f.attach(1);
    QCOMPARE(f.count("MEDJOUR", "ID_JOUR=3 AND ID_MEDIA_SEC=4"), 1);
}

void TestMediaJournalist::closedPickerBringsTheWindowBack_data() {
    QTest::addColumn<DialogClose>("how");
    // The third row pairs Button with an empty name to select the double-click path in the test
    // below.
    QTest::addColumn<QString>("button"); // none: a journalist picked with a double-click
    QTest::newRow("Close") << DialogClose::Button << "cmdClose";
    QTest::newRow("title bar") << DialogClose::TitleBar << "";
    QTest::newRow("journalist picked") << DialogClose::Button << "";
}

// Meanwhile the user has turned to another window, the one made last.
void TestMediaJournalist::closedPickerBringsTheWindowBack() {
    QFETCH(DialogClose, how);
    QFETCH(QString, button);
    JournalistWindow f;
    f.choose("Harian Pagi - 1", "Economy - 2");
    QVERIFY(clickButton(f.button(0)));
    FrmTblJour1* picker = f.picker();
    // The Media window opened here is the newest one, so a picker that fell back to the window
    // made last would land there instead of on f.window.
    turnAwayAndBack(f.frame->openItemWindow("Media"), picker);
    if (button.isEmpty() && how == DialogClose::Button) {
        doubleClickRow(WindowDriver(picker).control<DataGrid>("DGJour"), 0);
        QTRY_VERIFY(!f.picker());
        // Economy had one attachment, so the pick makes two.
        QCOMPARE(f.grid()->rowCount(), 2);
    } else {
        QVERIFY(closeDialog(picker, how, button));
    }
    QVERIFY(isBackIn(f.window, f.button(0)));
    // The next Delete acts on this window's list.
    f.messages.queueAnswer(Messages::AnswerNo);
    // The test relies on Tab moving focus from Add to Delete and Space pressing it. With No queued
    // nothing is deleted; the prompt alone shows that the keys reached this window's Delete.
    QTest::keyClick(f.window->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(f.window->focusWidget(), Qt::Key_Space);
    QCOMPARE(f.messages.texts(), QStringList{"Delete Current Record ?"});
}

void TestMediaJournalist::pickerOfAClosedWindowCloses() {
    JournalistWindow f;
    f.choose("Harian Pagi - 1", "Economy - 2");
    QVERIFY(clickButton(f.button(0)));
    const QPointer<FrmTblJour1> picker = f.picker();
    // Opened so the workspace still holds a window once the journalist window closes.
    QWidget* media = f.open("Media");
    QVERIFY(closeChild(f.window));
    QVERIFY(closeDialog(picker, DialogClose::Button, "cmdClose"));
    QTRY_VERIFY(!picker);
    // Closing the orphaned picker reopens nothing: only the Media window is left.
    QCOMPARE(f.frame->workspace()->subWindowList(), QList{subWindowOf(media)});
}

void TestMediaJournalist::detachAsksFirst_data() {
    // addYesNoRows supplies the answer column that is fetched below.
    addYesNoRows();
}

void TestMediaJournalist::detachAsksFirst() {
    QFETCH(int, answer);
    const bool yes = answer == Messages::AnswerYes;
    JournalistWindow f;
    f.choose("Harian Pagi - 1", "Economy - 2");
    f.messages.queueAnswer(answer);
    QVERIFY(clickButton(f.button(1)));
    QCOMPARE(f.messages.texts(), QStringList{"Delete Current Record ?"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Delete"));
    // No is the default, so a plain Enter would keep the row.
    QCOMPARE(f.messages.last().defaultAnswer, Messages::AnswerNo);
    // Key 1 is Sari Dewi's attachment to Economy, the one row listed.
    QCOMPARE(f.count("MEDJOUR", "ID_MEDIA_JOUR=1"), yes ? 0 : 1);
    // The journalist and the section stay.
    QCOMPARE(f.count("JOUR", "ID_JOUR=3"), 1);
    QCOMPARE(f.count("MEDSEC", "ID_MEDIA_SEC=2"), 1);
    // The delete goes by attachment key alone and touches no other table.
    QCOMPARE(f.log(),
             yes ? QStringList{"DELETE FROM MEDJOUR WHERE ID_MEDIA_JOUR='1'"} : QStringList{});
    QCOMPARE(f.grid()->rowCount(), yes ? 0 : 1);
}

void TestMediaJournalist::detachOfARowGoneMeanwhileSaysSo() {
    JournalistWindow f;
    f.choose("Harian Pagi - 1", "Economy - 2");
    // The row is removed behind the window's back, so the grid still shows it.
    f.seed({"DELETE FROM MEDJOUR WHERE ID_MEDIA_JOUR=1"});
    f.messages.queueAnswer(Messages::AnswerYes);
    QVERIFY(clickButton(f.button(1)));
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("nothing was changed"));
    // The window finds the row gone and issues no statement.
    QVERIFY(f.log().isEmpty());
    // Refresh shows what is stored now.
    f.messages.clear();
    // Refresh reloads from the table, so the stale row disappears without a message.
    QVERIFY(clickButton(f.button(2)));
    QCOMPARE(f.grid()->rowCount(), 0);
    QVERIFY(f.messages.texts().isEmpty());
}

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMediaJournalist)
#include "tst_mediajournalist.moc"
