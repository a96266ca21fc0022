// Upload from the daily and monthly windows to a real FTP server on loopback: the remote file
// names, the settings of the chosen company and report, what the user is told, and the local
// report file, which goes only once it has arrived.
#include "reports/ReportUpload.h"
#include "reports/frmDailyReport.h"
#include "reports/frmMontlyReport.h"
#include "tests/reports/ReportData.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/WindowDriver.h"

#include "platform/DatePicker.h"
#include "platform/FtpControl.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {

const QByteArray Content = QByteArrayLiteral("%PDF-1.4\r\nreport \x00\x01\xff\n");

bool writeFile(const QString& path, const QByteArray& content = Content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct UploadSetting {
    qint32 company = 1;
    QString report = ReportUpload::Daily;
    QString server;
    QString user = FtpTestServer::User;
    QString password = FtpTestServer::Password;
    QString folder = QStringLiteral("incoming");
    QString localPath;
    QString localFile = QStringLiteral("report.pdf");
};

void addSetting(Db& db, const UploadSetting& s) {
    db.execute(
        {"INSERT INTO REMREP(REPORT,ID_COM,REMOTEUSER,REMOTEPASS,REMOTEPATH,REMOTESERVER,"
         "LOCALPATH,LOCALFILE) VALUES(?,?,?,?,?,?,?,?)",
         {s.report, s.company, s.user, s.password, s.folder, s.server, s.localPath, s.localFile}});
}

// A report window whose report file lies in a folder of its own.
template <class Window> struct UploadFixture : ReportWorld {
    QMdiArea area;
    WindowRegistry windows{&area};
    Window* window = nullptr;
    WindowDriver driver;
    QTemporaryDir local;

    UploadFixture() {
        window = static_cast<Window*>(windows.show(Window::staticMetaObject.className(),
                                                   [this] { return new Window(windows); }));
        driver.setWindow(window);
        window->ftpControl()->setConnectTimeout(5s);
        window->ftpControl()->setTransferTimeout(5s);
    }

    // The setting's local folder, written with its closing separator.
    QString localPath() const { return local.path() + QLatin1Char('/'); }
    QString localFile(const QString& name = QStringLiteral("report.pdf")) const {
        return local.filePath(name);
    }
    void upload() {
        driver.control<QToolButton>("cmdUpload")->click();
        QVERIFY(driver.control<QToolButton>("cmdUpload")->isEnabled());
    }
};

struct DailyUpload : UploadFixture<frmDailyReport> {
    void choose(const QString& company, const QDate& day) {
        driver.choose("cbComp", company);
        driver.control<DatePicker>("dtDaily")->setDate(day);
    }
};

struct MonthlyUpload : UploadFixture<frmMontlyReport> {
    void choose(const QString& company, const QString& month, const QString& year) {
        driver.choose("cbComp", company);
        driver.choose("cmbMonth", month);
        driver.type("txtYear", year);
    }
};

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
    void failedTransferKeepsTheFile_data();
    void failedTransferKeepsTheFile();
    void missingLocalFileIsNotSaidToBeKept();
    void cancelInTheProgressBox();
    void companyWithoutSettings();
    void checksComeBeforeSending_data();
    void checksComeBeforeSending();
    void shortNameThatCannotNameAFile();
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
    f.choose("Acme - 1", QDate(2004, 9, 9));
    f.upload();

    const QString arrived = m_server.path("incoming/daily_report_acm090904.pdf");
    QCOMPARE(contentOf(arrived), Content);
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

void TestReportUpload::failedTransferKeepsTheFile_data() {
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("wrong password")
        << true << "not-the-Pa55"
        << "incoming"
        << "refused the logon of user \"reporter\". The server answered: 530";
    QTest::newRow("unreachable server") << false << FtpTestServer::Password << "incoming"
                                        << "cannot be reached";
    QTest::newRow("missing remote folder") << true << FtpTestServer::Password << "nowhere"
                                           << "The folder \"nowhere\" was not found";
}

void TestReportUpload::failedTransferKeepsTheFile() {
    QFETCH(bool, reachable);
    QFETCH(QString, password);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    DailyUpload f;
    addSetting(f.db, {.server = reachable ? m_server.address() : m_closed,
                      .password = password,
                      .folder = folder,
                      .localPath = f.localPath()});
    QVERIFY(writeFile(f.localFile()));
    f.choose("Acme - 1", QDate(2004, 9, 9));
    f.upload();

    QCOMPARE(contentOf(f.localFile()), Content);
    QVERIFY(!QFile::exists(m_server.path("incoming/daily_report_acm090904.pdf")));
    QCOMPARE(f.messages.boxes().size(), 1);
    const QString text = f.messages.last().text;
    QVERIFY2(text.startsWith("The report was not sent.") && text.contains(expected) &&
                 text.endsWith("The local file was kept."),
             qPrintable(text));
    QVERIFY2(!text.contains(password), qPrintable(text));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Exclamation);
}

void TestReportUpload::missingLocalFileIsNotSaidToBeKept() {
    DailyUpload f;
    addSetting(f.db, {.server = m_server.address(), .localPath = f.localPath()});
    f.choose("Acme - 1", QDate(2004, 9, 9));
    f.upload();
    QCOMPARE(
        f.messages.texts(),
        QStringList{"The report was not sent. The file to send was not found: " + f.localFile()});
    QCOMPARE(f.messages.last().icon, Messages::Icon::Exclamation);
}

void TestReportUpload::cancelInTheProgressBox() {
    FtpTestServer stalling;
    QVERIFY2(stalling.start({"--stall-store"}), qPrintable(stalling.log()));
    DailyUpload f;
    // Only Cancel ends this upload.
    f.window->ftpControl()->setTransferTimeout(600s);
    addSetting(f.db, {.server = stalling.address(), .localPath = f.localPath()});
    QVERIFY(writeFile(f.localFile()));
    f.choose("Acme - 1", QDate(2004, 9, 9));
    // The user clicks Cancel once the box shows; meanwhile the program handles its events.
    QTimer user;
    connect(&user, &QTimer::timeout, f.window, [&f, &user] {
        auto* box = f.window->findChild<QProgressDialog*>();
        if (!box || !box->isVisible())
            return;
        user.stop();
        QVERIFY(box->isModal());
        QCOMPARE(box->labelText(), QStringLiteral("Sending daily_report_acm090904.pdf to %1 ...")
                                       .arg(f.window->ftpControl()->upload().server));
        QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    });
    user.start(10);
    f.upload();

    QVERIFY(!user.isActive());
    QCOMPARE(f.messages.texts(),
             QStringList{"The report was not sent. The upload was cancelled. The local file was "
                         "kept."});
    QCOMPARE(contentOf(f.localFile()), Content);
    QVERIFY(!f.window->findChild<QProgressDialog*>());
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
    QFETCH(QString, message);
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
    QCOMPARE(f.messages.texts(), QStringList{message});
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
