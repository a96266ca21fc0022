// Two desks on one database through the tests' own Firebird server: two frames of the program,
// each with its own windows and connections, as two desks have. New records that rows are
// attached to before they are saved, Edits of one row at both desks, and a write that waits on
// another desk's lock.
#include "app/Menu.h"
#include "articles/FrmTSArticle.h"
#include "db/ConnectionSettings.h"
#include "db/LockWatch.h"
#include "platform/DataGrid.h"
#include "platform/RecordController.h"
#include "platform/WindowRegistry.h"
#include "tests/articles/ArticleFixture.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

const QString changedMeanwhile = "Another desk changed this record after you opened it; nothing "
                                 "was saved. Pick it again to see what it holds now, then make "
                                 "your change again.";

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

} // namespace

Q_DECLARE_METATYPE(ReservingWindow)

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
    void writeWaitingOnAnotherDesksLock();
    void cleanupTestCase();

private:
    void seedCompanyAndOutlet();
    int count(const QString& sql, const QVariantList& values = {}) {
        return m_check.query(sql, values).value(0, 0).toInt();
    }

    FirebirdServer m_server;
    QTemporaryDir m_settings;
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
    LockWatch::setLimit(std::chrono::milliseconds(1500));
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
    seedMasterData(m_check);
    seedDefaults(m_check);
    for (const char* row : {"INSERT INTO ART(ID_ART,ID_IND,KEY_IN_DATE,MEDIA_DATE,STATUS) "
                            "VALUES(5,1,'2024-03-07','2024-03-05','1')",
                            "INSERT INTO ART(ID_ART,ID_IND,KEY_IN_DATE,MEDIA_DATE,STATUS) "
                            "VALUES(6,1,'2024-03-07','2024-03-05','1')"})
        m_check.execute({QString::fromLatin1(row), {}});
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
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("searchList");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("boxA");
    QTest::addColumn<QString>("boxB");
    QTest::addColumn<QString>("check"); // the column desk A changed, and its new value
    QTest::newRow("company") << "Company"
                             << "CmbCariCust"
                             << "Beta - 7"
                             << "txtCity"
                             << "TxtPhone"
                             << "SELECT COM_CITY FROM COM WHERE ID_COM=7";
    QTest::newRow("media outlet") << "Media"
                                  << "cbMediaName"
                                  << "Tempo - 3"
                                  << "TxtCity"
                                  << "TxtPhone"
                                  << "SELECT CITY FROM MED WHERE ID_MEDIA=3";
}

// Two desks edit one row: the second Save would write over the first unseen; it says so,
// writes nothing, and works once the row is picked again.
void TestTwoDesks::twoEditsOfOneRow() {
    QFETCH(QString, item);
    QFETCH(QString, searchList);
    QFETCH(QString, entry);
    QFETCH(QString, boxA);
    QFETCH(QString, boxB);
    QFETCH(QString, check);
    seedCompanyAndOutlet();
    ScriptedMessages messages;
    Desk a(item);
    Desk b(item);
    for (Desk* desk : {&a, &b}) {
        QVERIFY(desk->d.choose(searchList, entry));
        QVERIFY(desk->d.press(ToolRole::Edit));
    }
    a.d.type(boxA, "Surabaya");
    b.d.type(boxB, "999");
    QVERIFY(a.d.press(ToolRole::Save));
    QCOMPARE(messages.texts().last(), QStringLiteral("Data Updated"));
    const int logged = count("SELECT COUNT(*) FROM SQL_LOG");

    QVERIFY(b.d.press(ToolRole::Save));
    QCOMPARE(messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(messages.last().text, changedMeanwhile);
    QCOMPARE(count("SELECT COUNT(*) FROM SQL_LOG"), logged);
    QCOMPARE(m_check.query(check).text(0, 0), QStringLiteral("Surabaya"));
    QCOMPARE(b.record()->mode(), RecordMode::Editing);

    // Picked again, desk B sees desk A's change and saves its own over it.
    QVERIFY(b.d.press(ToolRole::Cancel));
    QVERIFY(b.d.choose(searchList, entry));
    QCOMPARE(b.d.text(boxA), QStringLiteral("Surabaya"));
    QVERIFY(b.d.press(ToolRole::Edit));
    b.d.type(boxB, "999");
    QVERIFY(b.d.press(ToolRole::Save));
    QCOMPARE(messages.texts().last(), QStringLiteral("Data Updated"));
    QCOMPARE(m_check.query(check).text(0, 0), QStringLiteral("Surabaya"));
}

// Another desk holds a change of the row it has not committed: the Save gives up after a few
// seconds with a plain message, writes nothing, and the window goes on working.
void TestTwoDesks::writeWaitingOnAnotherDesksLock() {
    seedCompanyAndOutlet();
    ScriptedMessages messages;
    Desk a("Company");
    QVERIFY(a.d.choose("CmbCariCust", "Beta - 7"));
    QVERIFY(a.d.press(ToolRole::Edit));
    a.d.type("txtCity", "Surabaya");

    Db other;
    other.open(m_database, m_server.user(), m_server.password());
    {
        Transaction holding(other);
        other.execute({"UPDATE COM SET COM_NOTE='held' WHERE ID_COM=7", {}});
        QVERIFY(a.d.press(ToolRole::Save));
        QCOMPARE(messages.last().title, QStringLiteral("Wrong"));
        QCOMPARE(messages.last().text,
                 QStringLiteral("Another desk is changing the same record at this moment; "
                                "nothing was saved. Please try again in a moment."));
        QCOMPARE(a.record()->mode(), RecordMode::Editing);
        // The other desk gives its change up.
    }
    QVERIFY(a.d.press(ToolRole::Save));
    QCOMPARE(messages.texts().last(), QStringLiteral("Data Updated"));
    QCOMPARE(m_check.query("SELECT COM_CITY, COM_NOTE FROM COM WHERE ID_COM=7").text(0, 0),
             QStringLiteral("Surabaya"));
}

void TestTwoDesks::cleanupTestCase() {
    m_check.close();
    m_server.stop();
}

QTEST_MAIN(TestTwoDesks)
#include "tst_two_desks.moc"
