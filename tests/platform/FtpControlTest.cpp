#include "platform/FtpControl.h"
#include "tests/support/FtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace std::chrono_literals;

namespace {

const QString User = FtpTestServer::User;
const QString Password = FtpTestServer::Password;
using FtpServer = FtpTestServer;

// Runs a program to its end; false with its output in *log when it fails.
bool run(const QString& program, const QStringList& arguments, QString* log) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool done = process.waitForFinished(30000);
    *log = QString::fromLocal8Bit(process.readAll());
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// A failed transfer whose message holds the expected words and never the password.
void expectFailure(const FtpResult& result, const QString& expected,
                   const QString& password = Password) {
    QVERIFY2(!result.ok, "the transfer should have failed");
    QVERIFY2(result.message.contains(expected), qPrintable(result.message));
    QVERIFY2(!result.message.contains(password), qPrintable(result.message));
}

} // namespace

class FtpControlTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void fileArrives_data();
    void fileArrives();
    void folderFromTheTopOrTheLogonFolder_data();
    void folderFromTheTopOrTheLogonFolder();
    void serverRefuses_data();
    void serverRefuses();
    void serverCannotBeReached_data();
    void serverCannotBeReached();
    void localFileProblems_data();
    void localFileProblems();
    void refusedInput_data();
    void refusedInput();
    void passwordRepeatedByServerIsHidden();
    void tls_data();
    void tls();
    void silentServerTimesOutWhileEventsRun();
    void stalledTransferTimesOut_data();
    void stalledTransferTimesOut();
    void cancelStopsAStalledTransfer_data();
    void cancelStopsAStalledTransfer();
    // Last: once the application has been told to quit, no event loop of this process runs.
    void quittingStopsAStalledTransfer();

private:
    // An upload of the local test file to the plain server, with short time-outs.
    FtpUpload upload(const QString& folder = "incoming", const QString& name = "report.pdf") const;
    // An upload of a file larger than what the buffers on the way hold, to a server started to
    // stall ("--stall-store", "--stall-data"); given up only after a minute.
    FtpUpload stalledUpload(const FtpServer& server) const;

    QTemporaryDir m_local;
    QString m_localFile;
    QString m_largeFile;
    FtpServer m_plain;
    FtpServer m_tls;
    FtpServer m_home;
    QString m_closed;
};

void FtpControlTest::initTestCase() {
    QVERIFY2(m_plain.start(), qPrintable(m_plain.log()));

    QString log;
    const QString certificate = m_local.filePath("cert.pem");
    const QString key = m_local.filePath("key.pem");
    QVERIFY2(
        run("openssl",
            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-days", "2", "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", certificate},
            &log),
        qPrintable(log));
    QVERIFY2(m_tls.start({"--cert", certificate, "--key", key}), qPrintable(m_tls.log()));
    QVERIFY2(m_home.start(FtpServer::homeFolder()), qPrintable(m_home.log()));

    m_localFile = m_local.filePath("report.pdf");
    write(m_localFile, QByteArrayLiteral("%PDF-1.4\r\nbinary \x00\x01\xff\n"));
    m_largeFile = m_local.filePath("large.pdf");
    write(m_largeFile, QByteArray(64 << 20, 'x'));

    // A port nobody listens on: taken from the system, then given back.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    m_closed = QString::number(probe.serverPort());
}

FtpUpload FtpControlTest::upload(const QString& folder, const QString& name) const {
    FtpUpload upload;
    upload.server = m_plain.address();
    upload.user = User;
    upload.password = Password;
    upload.localFile = m_localFile;
    upload.remoteFolder = folder;
    upload.remoteName = name;
    upload.connectTimeout = 5s;
    upload.transferTimeout = 5s;
    return upload;
}

void FtpControlTest::fileArrives_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");

    const QByteArray binary =
        QByteArrayLiteral("%PDF-1.4\r\n\x00\xff\r\n") + QByteArray(200000, 'x');
    QTest::newRow("login folder, empty") << binary << ""
                                         << "a.pdf"
                                         << "a.pdf";
    QTest::newRow("login folder, slash") << binary << "/"
                                         << "b.pdf"
                                         << "b.pdf";
    QTest::newRow("folder") << binary << "incoming"
                            << "daily_report_acme090904.pdf"
                            << "incoming/daily_report_acme090904.pdf";
    QTest::newRow("slashes around and doubled") << binary << "/incoming//sub/"
                                                << "monthly_report_acme0904.pdf"
                                                << "incoming/sub/monthly_report_acme0904.pdf";
    QTest::newRow("blank inside the name") << binary << "incoming"
                                           << "daily_report_acme corp050104.pdf"
                                           << "incoming/daily_report_acme corp050104.pdf";
    QTest::newRow("characters a URL encodes") << binary << "odd #%?; folder"
                                              << "r\u00e9sum\u00e9 #%?;.pdf"
                                              << "odd #%?; folder/r\u00e9sum\u00e9 #%?;.pdf";
    QTest::newRow("empty file") << QByteArray() << "incoming"
                                << "empty.pdf"
                                << "incoming/empty.pdf";
}

void FtpControlTest::fileArrives() {
    QFETCH(QByteArray, content);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, stored);
    const QString local = m_local.filePath("arriving.pdf");
    write(local, content);
    // A longer file of the same name is replaced, not appended to or overwritten in part.
    write(m_plain.path(stored), QByteArray(300000, 'o'));

    FtpControl control;
    control.setServer(m_plain.address());
    control.setUser(User);
    control.setPassword(Password);
    control.setLocalFile(local);
    control.setRemoteFolder(folder);
    control.setRemoteName(name);
    const FtpResult result = control.transfer();

    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.message, QString());
    QCOMPARE(contentOf(m_plain.path(stored)), content);
    QVERIFY(QFile::exists(local));
}

void FtpControlTest::folderFromTheTopOrTheLogonFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("stored");
    const QString home = FtpServer::Home + "/";
    QTest::newRow("logon folder") << "" << home + "h.pdf";
    QTest::newRow("below the logon folder") << "incoming" << home + "incoming/h.pdf";
    QTest::newRow("top folder") << "/"
                                << "h.pdf";
    QTest::newRow("below the top folder") << "/incoming"
                                          << "incoming/h.pdf";
    QTest::newRow("home from the top, slash at the end")
        << "/" + home + "incoming/" << home + "incoming/h.pdf";
}

// On a server whose users log on in their home folders.
void FtpControlTest::folderFromTheTopOrTheLogonFolder() {
    QFETCH(QString, folder);
    QFETCH(QString, stored);
    FtpUpload placed = upload(folder, "h.pdf");
    placed.server = m_home.address();

    const FtpResult result = sendByFtp(placed);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(contentOf(m_home.path(stored)), contentOf(m_localFile));
    QVERIFY(QFile::remove(m_home.path(stored)));
}

void FtpControlTest::serverRefuses_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("reply");

    QTest::newRow("wrong password") << User << "Wr0ng-pa55"
                                    << "incoming"
                                    << "refused the logon of user \"reporter\""
                                    << "The server answered: 530";
    QTest::newRow("unknown user") << "nobody" << Password << "incoming"
                                  << "refused the logon of user \"nobody\""
                                  << "The server answered: 530";
    QTest::newRow("missing folder") << User << Password << "incoming/missing"
                                    << "The folder \"incoming/missing\" was not found"
                                    << "The server answered: 550";
    QTest::newRow("folder without write permission") << User << Password << "readonly"
                                                     << "refused to store the file \"report.pdf\""
                                                     << "The server answered: 550";
}

void FtpControlTest::serverRefuses() {
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QFETCH(QString, reply);
    FtpUpload refused = upload(folder);
    refused.user = user;
    refused.password = password;

    const FtpResult result = sendByFtp(refused);
    expectFailure(result, expected, password);
    expectFailure(result, reply, password);
    // The server refuses AUTH TLS first; that reply says nothing about what went wrong.
    QVERIFY2(!result.message.contains("AUTH"), qPrintable(result.message));
    QVERIFY(!QFile::exists(m_plain.path(folder + "/report.pdf")));
}

void FtpControlTest::serverCannotBeReached_data() {
    QTest::addColumn<QString>("server");
    QTest::newRow("IPv4 address and port") << "127.0.0.1:" + m_closed;
    QTest::newRow("IPv6 address in brackets and port") << "[::1]:" + m_closed;
}

void FtpControlTest::serverCannotBeReached() {
    QFETCH(QString, server);
    FtpUpload unreachable = upload();
    unreachable.server = server;
    expectFailure(sendByFtp(unreachable),
                  QStringLiteral("The FTP server %1 cannot be reached.").arg(server));
}

void FtpControlTest::localFileProblems_data() {
    QTest::addColumn<QString>("localFile");
    QTest::addColumn<QString>("expected");
    const QString missing = m_local.filePath("missing.pdf");
    QTest::newRow("none given") << ""
                                << "No file to send is given.";
    QTest::newRow("missing") << missing << "The file to send was not found: " + missing;
    QTest::newRow("a folder") << m_local.path()
                              << "The file to send is not a file: " + m_local.path();
}

void FtpControlTest::localFileProblems() {
    QFETCH(QString, localFile);
    QFETCH(QString, expected);
    FtpUpload withoutFile = upload("incoming", "never.pdf");
    withoutFile.localFile = localFile;
    expectFailure(sendByFtp(withoutFile), expected);
    QVERIFY(!QFile::exists(m_plain.path("incoming/never.pdf")));
}

void FtpControlTest::refusedInput_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Refused before any connection: were a check missing, the closed port would say so.
    const QString server = "127.0.0.1:" + m_closed;
    const auto row = [&](const char* tag, const QString& serverText, const QString& user,
                         const QString& password, const QString& folder, const QString& name,
                         const QString& expected) {
        QTest::newRow(tag) << serverText << user << password << folder << name << expected;
    };
    const QString badServer = QStringLiteral("The FTP server name \"%1\" is not valid.");
    row("no server", "  ", User, Password, "", "r.pdf", "No FTP server is given.");
    for (const QString& text :
         QStringList{"127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:21:22", "127.0.0.1:port",
                     "reporter@127.0.0.1", "reporter:pw@127.0.0.1", "127.0.0.1/incoming",
                     "ftp://127.0.0.1", "[::1", "::1", "[127.0.0.1]", "ftp host", "a!b"})
        row(qPrintable("server " + text), text, User, Password, "", "r.pdf", badServer.arg(text));
    const QString badFolder = QStringLiteral("The remote folder \"%1\" is not valid.");
    const QList<std::pair<const char*, QString>> folders = {
        {"folder ..", ".."},
        {"folder a/../..", "incoming/../.."},
        {"folder /../x/", "/../x/"},
        {"folder with line break", "in\ncoming"},
        {"folder with tab", "in\tcoming"}};
    for (const auto& [tag, folder] : folders)
        row(tag, server, User, Password, folder, "r.pdf", badFolder.arg(folder));
    const QString badName = QStringLiteral("The remote file name \"%1\" is not valid.");
    row("no name", server, User, Password, "incoming", "", "No remote file name is given.");
    const QList<std::pair<const char*, QString>> names = {
        {"name .", "."},
        {"name ..", ".."},
        {"name with slash", "a/b.pdf"},
        {"name with backslash", "a\\b.pdf"},
        {"name with line break", "r.pdf\r\nDELE x"},
        {"name with DEL", "r\x7f.pdf"}};
    for (const auto& [tag, name] : names)
        row(tag, server, User, Password, "incoming", name, badName.arg(name));
    row("line break in user", server, "reporter\r\nDELE x", Password, "", "r.pdf",
        "The FTP user name holds a line break");
    row("line break in password", server, User, "pw\r\nDELE x", "", "r.pdf",
        "The FTP password holds a line break");
}

void FtpControlTest::refusedInput() {
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    FtpUpload refused = upload(folder, name);
    refused.server = server;
    refused.user = user;
    refused.password = password;
    expectFailure(sendByFtp(refused), expected, password);
}

void FtpControlTest::passwordRepeatedByServerIsHidden() {
    FtpServer echoing;
    QVERIFY2(echoing.start({"--echo-password"}), qPrintable(echoing.log()));
    FtpUpload echoed = upload();
    echoed.server = echoing.address();
    expectFailure(sendByFtp(echoed), "The server answered: 530 Wrong password: ***");
}

void FtpControlTest::tls_data() {
    QTest::addColumn<bool>("serverRequiresTls");
    QTest::addColumn<FtpTls>("tls");
    QTest::addColumn<QString>("expected");

    QTest::newRow("TLS required by the server, used when offered")
        << true << FtpTls::IfOffered << "";
    QTest::newRow("TLS required on both sides, any certificate")
        << true << FtpTls::RequiredAnyCertificate << "";
    QTest::newRow("TLS required on both sides, self-signed certificate refused")
        << true << FtpTls::Required << "The certificate of the FTP server 127.0.0.1:";
    QTest::newRow("no TLS offered, plain when offered") << false << FtpTls::IfOffered << "";
    QTest::newRow("no TLS offered, TLS required")
        << false << FtpTls::RequiredAnyCertificate << "offers no encrypted connection.";
}

void FtpControlTest::tls() {
    QFETCH(bool, serverRequiresTls);
    QFETCH(FtpTls, tls);
    QFETCH(QString, expected);
    const FtpServer& server = serverRequiresTls ? m_tls : m_plain;
    const QString stored = server.path("incoming/tls.pdf");
    QFile::remove(stored);
    FtpUpload secured = upload("incoming", "tls.pdf");
    secured.server = server.address();
    secured.tls = tls;

    const FtpResult result = sendByFtp(secured);
    if (expected.isEmpty()) {
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(contentOf(stored), contentOf(m_localFile));
    } else {
        expectFailure(result, expected);
        QVERIFY(!QFile::exists(stored));
    }
}

void FtpControlTest::silentServerTimesOutWhileEventsRun() {
    // Takes the connection and never greets.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    FtpUpload waiting = upload();
    waiting.server = QStringLiteral("127.0.0.1:%1").arg(silent.serverPort());
    waiting.connectTimeout = 1s;
    waiting.transferTimeout = 60s;
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(50);

    expectFailure(sendByFtp(waiting), "did not answer in time.");
    QVERIFY2(ticks > 0, "the caller's timers stood still during the transfer");
}

FtpUpload FtpControlTest::stalledUpload(const FtpServer& server) const {
    FtpUpload stalled = upload();
    stalled.server = server.address();
    stalled.localFile = m_largeFile;
    stalled.transferTimeout = 60s;
    return stalled;
}

void FtpControlTest::stalledTransferTimesOut_data() {
    QTest::addColumn<QString>("stall");
    QTest::newRow("no answer to STOR") << "--stall-store";
    QTest::newRow("the file's bytes not taken") << "--stall-data";
}

void FtpControlTest::stalledTransferTimesOut() {
    QFETCH(QString, stall);
    FtpServer stalling;
    QVERIFY2(stalling.start({stall}), qPrintable(stalling.log()));
    FtpUpload stalled = stalledUpload(stalling);
    stalled.transferTimeout = 1s;
    const FtpResult result = sendByFtp(stalled);
    expectFailure(result,
                  QStringLiteral("The FTP server %1 did not answer in time.").arg(stalled.server));
    QVERIFY(!result.cancelled);
}

void FtpControlTest::cancelStopsAStalledTransfer_data() {
    stalledTransferTimesOut_data();
}

void FtpControlTest::cancelStopsAStalledTransfer() {
    QFETCH(QString, stall);
    FtpServer stalling;
    QVERIFY2(stalling.start({stall}), qPrintable(stalling.log()));
    FtpTransfer transfer(stalledUpload(stalling));
    // Cancelled once the first bytes have gone, or, when none can go, as soon as it runs.
    QList<std::pair<qint64, qint64>> reported;
    connect(&transfer, &FtpTransfer::progressed, &transfer, [&](qint64 sent, qint64 total) {
        reported << std::pair{sent, total};
        if (sent > 0)
            transfer.cancel();
    });
    const bool bytesMove = stall == "--stall-data";
    if (!bytesMove)
        QTimer::singleShot(0, &transfer, &FtpTransfer::cancel);

    const FtpResult result = transfer.run();
    QVERIFY(result.cancelled);
    expectFailure(result, "The upload was cancelled.");
    if (bytesMove) {
        QVERIFY(!reported.isEmpty());
        QVERIFY(reported.last().first > 0);
        QCOMPARE(reported.last().second, QFileInfo(m_largeFile).size());
    }
}

void FtpControlTest::quittingStopsAStalledTransfer() {
    FtpServer stalling;
    QVERIFY2(stalling.start({"--stall-store"}), qPrintable(stalling.log()));
    FtpTransfer transfer(stalledUpload(stalling));
    // What the program does on SIGTERM.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    const FtpResult result = transfer.run();
    QVERIFY(result.cancelled);
    expectFailure(result, "The upload was cancelled.");
}

QTEST_MAIN(FtpControlTest)
#include "FtpControlTest.moc"
