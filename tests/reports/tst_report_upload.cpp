// Upload from the daily and monthly windows to a real FTP server on loopback: the remote file
// names, the settings of the chosen company and report, what the user is told, and the local
// report file, which goes only once it has arrived.
#include "tests/reports/UploadFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace std::chrono_literals;
using namespace UploadTest;

namespace {

// A file larger than the server of a stalled upload takes, and where it stops taking it.
const QByteArray Large = QByteArray(3 << 20, 'L');
const QStringList StallAfter = {QStringLiteral("--stall-after"), QStringLiteral("245760")};
constexpr qint64 StallBytes = 245760;
// How long after the stall the user acts: curl has handed the system what it takes by then.
constexpr int SettleMs = 300;
// What Cancel and a signal must beat by far: the 30-second no-progress limit and the
// server-response time-out that curl would wait out.
constexpr qint64 PromptMs = 3000;
// A complete report sent earlier under the name an upload sends to.
const QByteArray Earlier = QByteArrayLiteral("%PDF-1.4\nthe report sent earlier, longer than the "
                                             "new one\n");

// What the server holds of files on their way into its "incoming" folder.
qint64 bytesOnTheWay(const FtpTestServer& server) {
    qint64 bytes = 0;
    for (const QFileInfo& part : server.parts("incoming"))
        bytes += part.size();
    return bytes;
}

} // namespace

class TestReportUpload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void remoteNames_data();
    void remoteNames();
    void onlyRegularFilesAreDeleted();

    void dailyReportArrives();
    void monthlyReportArrives();
    void folderFromTheTopOrTheLogonFolder_data();
    void folderFromTheTopOrTheLogonFolder();
    void uploadThatFails_data();
    void uploadThatFails();
    void signalDuringAStalledUpload_data();
    void signalDuringAStalledUpload();
    void companyWithoutSettings();
    void checksComeBeforeSending_data();
    void checksComeBeforeSending();
    void shortNameThatCannotNameAFile();
    void localFileNameThatIsNoPlainName_data();
    void localFileNameThatIsNoPlainName();
    void theCompanyShownNowCounts();

private:
    FtpTestServer m_server;
    FtpTestServer m_home;
    QString m_closed;
};

void TestReportUpload::initTestCase() {
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
    QVERIFY2(m_home.start(FtpTestServer::homeFolder()), qPrintable(m_home.log()));
    // A port nobody listens on: taken from the system, then given back.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    m_closed = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
}

void TestReportUpload::remoteNames_data() {
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("daily");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("monthly");
    QTest::addColumn<bool>("safe");
    const QString d = "daily_report_";
    const QString m = "monthly_report_";
    QTest::newRow("upper case") << "ACME" << d + "acme090904.pdf" << 9 << "2004"
                                << m + "acme0904.pdf" << true;
    QTest::newRow("outer blanks, inner blank") << " Acme Corp " << d + "acme corp090904.pdf" << 2
                                               << "2004" << m + "acme corp0204.pdf" << true;
    QTest::newRow("no short name")
        << "" << d + "090904.pdf" << 12 << "1999" << m + "1299.pdf" << true;
    QTest::newRow("slash") << "a/b" << d + "a/b090904.pdf" << 9 << "2004" << m + "a/b0904.pdf"
                           << false;
    QTest::newRow("backslash") << "a\\b" << d + "a\\b090904.pdf" << 9 << "2004"
                               << m + "a\\b0904.pdf" << false;
    QTest::newRow("tab") << "a\tb" << d + "a\tb090904.pdf" << 9 << "2004" << m + "a\tb0904.pdf"
                         << false;
    QTest::newRow("line break inside")
        << "a\nb" << d + "a\nb090904.pdf" << 9 << "2004" << m + "a\nb0904.pdf" << false;
}

void TestReportUpload::remoteNames() {
    QFETCH(QString, shortName);
    QFETCH(QString, daily);
    QFETCH(int, month);
    QFETCH(QString, year);
    QFETCH(QString, monthly);
    QFETCH(bool, safe);
    QCOMPARE(ReportUpload::dailyRemoteName(shortName, QDate(2004, 9, 9)), daily);
    QCOMPARE(ReportUpload::monthlyRemoteName(shortName, month, year), monthly);
    QCOMPARE(ReportUpload::isSafeNamePart(shortName), safe);
}

void TestReportUpload::onlyRegularFilesAreDeleted() {
    QTemporaryDir folder;
    const QString file = folder.filePath("report.pdf");
    const QString link = folder.filePath("link.pdf");
    QVERIFY(writeFile(file));
    QVERIFY(QFile::link(file, link));
    QVERIFY(QDir(folder.path()).mkdir("sub"));

    QVERIFY(!ReportUpload::deleteSentFile(link));
    QVERIFY(QFile::exists(file));
    QVERIFY(!ReportUpload::deleteSentFile(folder.filePath("sub")));
    QVERIFY(QDir(folder.filePath("sub")).exists());
    QVERIFY(!ReportUpload::deleteSentFile(folder.filePath("missing.pdf")));
    QVERIFY(ReportUpload::deleteSentFile(file));
    QVERIFY(!QFile::exists(file));
}

void TestReportUpload::dailyReportArrives() {
    DailyUpload f;
    addSetting(f.db, {.server = m_server.address(), .localPath = f.localPath()});
    QVERIFY(writeFile(f.localFile()));
    const QString arrived = m_server.path("incoming/daily_report_acm090904.pdf");
    QVERIFY(writeFile(arrived, Earlier));
    f.choose("Acme - 1", QDate(2004, 9, 9));
    f.upload();

    QCOMPARE(contentOf(arrived), Content);
    QVERIFY(m_server.parts("incoming").isEmpty());
    QVERIFY(!QFile::exists(f.localFile()));
    QCOMPARE(f.messages.texts(),
             QStringList{QStringLiteral("The report was sent to %1 as daily_report_acm090904.pdf.")
                             .arg(m_server.address())});
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QVERIFY(QFile::remove(arrived));
}

void TestReportUpload::monthlyReportArrives() {
    MonthlyUpload f;
    // The daily setting of the same company is not used.
    addSetting(f.db, {.server = m_closed, .localPath = f.localPath()});
    addSetting(f.db, {.report = ReportUpload::Monthly,
                      .server = m_server.address(),
                      .folder = "/incoming/sub/",
                      .localPath = f.localPath(),
                      .localFile = "month.pdf"});
    QVERIFY(writeFile(f.localFile("month.pdf")));
    QVERIFY(writeFile(f.localFile()));
    f.choose("Acme - 1", "Febuary", "2004");
    f.upload();

    const QString arrived = m_server.path("incoming/sub/monthly_report_acm0204.pdf");
    QCOMPARE(contentOf(arrived), Content);
    QVERIFY(!QFile::exists(f.localFile("month.pdf")));
    QVERIFY(QFile::exists(f.localFile()));
    QCOMPARE(f.messages.texts(),
             QStringList{QStringLiteral("The report was sent to %1 as monthly_report_acm0204.pdf.")
                             .arg(m_server.address())});
    QVERIFY(QFile::remove(arrived));
}

void TestReportUpload::folderFromTheTopOrTheLogonFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("stored");
    QTest::newRow("absolute") << "/incoming"
                              << "incoming";
    QTest::newRow("relative") << "incoming" << FtpTestServer::Home + "/incoming";
}

// On a server whose users log on in their home folders.
void TestReportUpload::folderFromTheTopOrTheLogonFolder() {
    QFETCH(QString, folder);
    QFETCH(QString, stored);
    DailyUpload f;
    addSetting(f.db, {.server = m_home.address(), .folder = folder, .localPath = f.localPath()});
    QVERIFY(writeFile(f.localFile()));
    f.choose("Acme - 1", QDate(2004, 9, 9));
    f.upload();

    const QString arrived = m_home.path(stored + "/daily_report_acm090904.pdf");
    QCOMPARE(contentOf(arrived), Content);
    QCOMPARE(f.messages.texts(),
             QStringList{QStringLiteral("The report was sent to %1 as daily_report_acm090904.pdf.")
                             .arg(m_home.address())});
    QVERIFY(QFile::remove(arrived));
}

void TestReportUpload::uploadThatFails_data() {
    QTest::addColumn<QStringList>("serverOptions");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("localFile");
    QTest::addColumn<bool>("cancel");
    // The start of the one box, "%1" standing for the server and "%2" for the local file.
    QTest::addColumn<QString>("expected");

    const QStringList plain;
    const QString password = FtpTestServer::Password;
    const QString kept = QStringLiteral(" The local file was kept.");
    // The server takes part of the file and then no more; the user clicks Cancel.
    QTest::newRow("Cancel during a stall")
        << StallAfter << password << "incoming" << true << true
        << "The report was not sent. The upload was cancelled." + kept;
    QTest::newRow("disk full in mid-transfer")
        << QStringList{"--full-after", "307200"} << password << "incoming" << true << false
        << "The report was not sent. The connection to the FTP server %1 broke off.";
    QTest::newRow("rename refused")
        << QStringList{"--refuse", "RNTO"} << password << "incoming" << true << false
        << "The report was not sent. The FTP server %1 took the whole file but refused to give it "
           "the name \"daily_report_acm090904.pdf\" in the folder \"incoming\"; the user may "
           "lack the permission to rename files there. The server answered: 550 RNTO is not "
           "allowed here." +
               kept;
    QTest::newRow("refused logon")
        << plain << "not-the-Pa55"
        << "incoming" << true << false
        << "The report was not sent. The FTP server %1 refused the logon of user \"reporter\". "
           "The server answered: 530 Authentication failed." +
               kept;
    QTest::newRow("closed port") << QStringList{"--closed"} << password << "incoming" << true
                                 << false
                                 << "The report was not sent. The FTP server %1 cannot be "
                                    "reached. (Failed to connect to 127.0.0.1 port ";
    QTest::newRow("missing remote folder")
        << plain << password << "nowhere" << true << false
        << "The report was not sent. The folder \"nowhere\" was not found on the FTP server %1, "
           "or the user may not open it. The server answered: 550 No such file or directory." +
               kept;
    // Nothing to keep.
    QTest::newRow("missing local file") << plain << password << "incoming" << false << false
                                        << "The report was not sent. The file to send was not "
                                           "found: %2";
}

// Each failure tells the user what went wrong in one box, keeps the local file, leaves the report
// sent earlier under the name as it was, and no part of the new one, and lets the user upload
// again.
void TestReportUpload::uploadThatFails() {
    QFETCH(QStringList, serverOptions);
    QFETCH(QString, password);
    QFETCH(QString, folder);
    QFETCH(bool, localFile);
    QFETCH(bool, cancel);
    QFETCH(QString, expected);
    FtpTestServer own;
    const FtpTestServer* receiving = &m_server;
    QString server = m_server.address();
    if (serverOptions == QStringList{"--closed"}) {
        server = m_closed;
    } else if (!serverOptions.isEmpty()) {
        QVERIFY2(own.start(serverOptions), qPrintable(own.log()));
        receiving = &own;
        server = own.address();
    }
    const QString arrived = receiving->path("incoming/daily_report_acm090904.pdf");
    QVERIFY(writeFile(arrived, Earlier));
    const auto removeEarlier = qScopeGuard([&arrived] { QFile::remove(arrived); });
    DailyUpload f;
    if (cancel)
        // Only Cancel ends this upload in time.
        f.window->ftpControl()->setTransferTimeout(60s);
    addSetting(
        f.db,
        {.server = server, .password = password, .folder = folder, .localPath = f.localPath()});
    if (localFile)
        QVERIFY(writeFile(f.localFile(), Large));
    f.choose("Acme - 1", QDate(2004, 9, 9));
    // The user clicks Cancel in the box a while after the server has stopped taking the file,
    // when curl has handed the system what it takes and waits; meanwhile the program handles
    // its events.
    QElapsedTimer sinceStall;
    QElapsedTimer sinceCancel;
    QTimer user;
    connect(&user, &QTimer::timeout, f.window, [&] {
        auto* box = f.window->findChild<QProgressDialog*>();
        if (!box || !box->isVisible() || bytesOnTheWay(*receiving) < StallBytes)
            return;
        if (!sinceStall.isValid())
            sinceStall.start();
        if (sinceStall.elapsed() < SettleMs)
            return;
        user.stop();
        QVERIFY(box->isModal());
        QCOMPARE(box->labelText(),
                 QStringLiteral("Sending daily_report_acm090904.pdf to %1 ...").arg(server));
        sinceCancel.start();
        QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    });
    if (cancel)
        user.start(10);
    f.upload();

    if (cancel) {
        QVERIFY(sinceCancel.isValid());
        QVERIFY2(sinceCancel.elapsed() < PromptMs,
                 qPrintable(QString::number(sinceCancel.elapsed())));
    }
    QCOMPARE(f.messages.boxes().size(), 1);
    const QString text = f.messages.last().text;
    expected.replace("%1", server).replace("%2", f.localFile());
    QVERIFY2(text.startsWith(expected), qPrintable(text));
    QVERIFY2(text.endsWith(localFile ? "The local file was kept." : f.localFile()),
             qPrintable(text));
    QVERIFY2(!text.contains(password), qPrintable(text));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Exclamation);
    QCOMPARE(contentOf(f.localFile()), localFile ? Large : QByteArray("<missing>"));
    QCOMPARE(contentOf(arrived), Earlier);
    QCOMPARE(receiving->parts("incoming"), QFileInfoList());
    QVERIFY(!f.window->findChild<QProgressDialog*>());
}

void TestReportUpload::signalDuringAStalledUpload_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// The program ends at once on a signal while an upload stalls (the test program runs the daily
// window's Upload with the program's signal handling): it says the upload was cancelled, keeps
// the local file, and leaves the report sent earlier as it was and no part of the new one.
void TestReportUpload::signalDuringAStalledUpload() {
    QFETCH(int, signal);
    FtpTestServer stalling;
    QVERIFY2(stalling.start(StallAfter), qPrintable(stalling.log()));
    QTemporaryDir local;
    QVERIFY(writeFile(local.filePath("report.pdf"), Large));
    const QString arrived = stalling.path("incoming/daily_report_acm090904.pdf");
    QVERIFY(writeFile(arrived, Earlier));

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The program's database is a file: a database on a Firebird server of the program's own
    // would add that test server's shutdown, seconds, to the end that is timed here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("KAVOLTA_TEST_ON_SERVER"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(UPLOAD_PROGRAM), {stalling.address(), local.path() + "/"});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(bytesOnTheWay(stalling) >= StallBytes, 30000);
    QTest::qWait(SettleMs);
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    const bool ended = program.waitForFinished(30000);
    const qint64 endedAfter = sinceSignal.elapsed();
    if (!ended)
        program.kill();
    QVERIFY2(ended, "the program kept running after the signal");
    QVERIFY2(endedAfter < PromptMs, qPrintable(QString::number(endedAfter)));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(),
             QStringLiteral("The report was not sent. The upload was cancelled. The local file "
                            "was kept."));
    QCOMPARE(contentOf(local.filePath("report.pdf")), Large);
    QCOMPARE(contentOf(arrived), Earlier);
    QCOMPARE(stalling.parts("incoming"), QFileInfoList());
}

void TestReportUpload::companyWithoutSettings() {
    DailyUpload f;
    // Only the monthly setting of Acme, and Rival's daily one.
    addSetting(f.db, {.report = ReportUpload::Monthly,
                      .server = m_server.address(),
                      .localPath = f.localPath()});
    addSetting(f.db, {.company = 2, .server = m_server.address(), .localPath = f.localPath()});
    QVERIFY(writeFile(f.localFile()));
    f.choose("Acme - 1", QDate(2004, 9, 9));
    f.upload();
    QCOMPARE(f.messages.texts(), QStringList{"Please configure your data information"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QVERIFY(QFile::exists(f.localFile()));
}

void TestReportUpload::checksComeBeforeSending_data() {
    addMonthlyCheckRows();
}

void TestReportUpload::checksComeBeforeSending() {
    QFETCH(QString, company);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QStringList, messages);
    QFETCH(QString, title);
    MonthlyUpload f;
    addSetting(f.db, {.report = ReportUpload::Monthly,
                      .server = m_server.address(),
                      .localPath = f.localPath()});
    QVERIFY(writeFile(f.localFile()));
    f.driver.type("cbComp", company);
    f.driver.type("cmbMonth", month);
    f.driver.type("txtYear", year);
    f.upload();
    QCOMPARE(f.messages.texts(), messages);
    QCOMPARE(f.messages.last().title, title);
    QVERIFY(QFile::exists(f.localFile()));
    QVERIFY(QDir(m_server.path("incoming")).entryList(QDir::Files).isEmpty());
}

void TestReportUpload::shortNameThatCannotNameAFile() {
    DailyUpload f;
    f.db.execute({"UPDATE COM SET COM_SHORTNAME='../' WHERE ID_COM=1", {}});
    addSetting(f.db, {.server = m_server.address(), .localPath = f.localPath()});
    QVERIFY(writeFile(f.localFile()));
    f.choose("Acme - 1", QDate(2004, 9, 9));
    f.upload();
    QCOMPARE(f.messages.boxes().size(), 1);
    QVERIFY2(f.messages.last().text.contains("cannot be part of a file name"),
             qPrintable(f.messages.last().text));
    QVERIFY(QFile::exists(f.localFile()));
    QVERIFY(QDir(m_server.path("")).entryList(QDir::Files).isEmpty());
}

void TestReportUpload::localFileNameThatIsNoPlainName_data() {
    QTest::addColumn<QString>("name");
    // The file the name would reach from the setting's folder "inner/", made to be found.
    QTest::addColumn<QString>("reached");
    QTest::newRow("up a folder") << "../report.pdf"
                                 << "report.pdf";
    QTest::newRow("into a folder") << "sub/report.pdf"
                                   << "inner/sub/report.pdf";
    QTest::newRow("backslash") << "sub\\report.pdf"
                               << "inner/sub\\report.pdf";
    QTest::newRow("the folder itself") << "."
                                       << "";
    QTest::newRow("the folder above") << ".."
                                      << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("line break") << "report.pdf\n"
                                << "inner/report.pdf\n";
}

// A Local File Name stored earlier that leads out of the Local Path's folder or names no file is
// refused at Upload: nothing is read, sent or deleted.
void TestReportUpload::localFileNameThatIsNoPlainName() {
    QFETCH(QString, name);
    QFETCH(QString, reached);
    DailyUpload f;
    QVERIFY(QDir(f.local.path()).mkpath("inner/sub"));
    if (!reached.isEmpty())
        QVERIFY(writeFile(f.localFile(reached)));
    addSetting(
        f.db,
        {.server = m_server.address(), .localPath = f.localFile("inner") + "/", .localFile = name});
    f.choose("Acme - 1", QDate(2004, 9, 9));
    f.upload();

    QCOMPARE(f.messages.texts(),
             QStringList{"The report was not sent. " + localFileNameRefusal(name) +
                         " Correct it under Options > Upload Setting."});
    QCOMPARE(f.messages.last().icon, Messages::Icon::Exclamation);
    if (!reached.isEmpty())
        QCOMPARE(contentOf(f.localFile(reached)), Content);
    QCOMPARE(QDir(m_server.path("incoming")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestReportUpload::theCompanyShownNowCounts() {
    DailyUpload f;
    addSetting(f.db, {.server = m_closed, .localPath = f.localPath()});
    addSetting(f.db, {.company = 2, .server = m_server.address(), .localPath = f.localPath()});
    QVERIFY(writeFile(f.localFile()));
    // Acme picked first, then Rival typed over it: Rival's short name and settings are used.
    f.choose("Acme - 1", QDate(2004, 1, 5));
    f.driver.type("cbComp", "Rival Corp - 2");
    f.upload();
    const QString arrived = m_server.path("incoming/daily_report_riv050104.pdf");
    QCOMPARE(contentOf(arrived), Content);
    QVERIFY(QFile::remove(arrived));
}

QTEST_MAIN(TestReportUpload)
#include "tst_report_upload.moc"
