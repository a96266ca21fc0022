/*
 * Tests FTP uploads through FtpControl, FtpTransfer and sendByFtp against FtpTestServer instances
 * started with options that make them refuse, stall, run out of room or use TLS, and checks the
 * stored files and the message of each failure. initTestCase starts two shared servers, one plain
 * and one whose users log on in a home folder, makes a self-signed certificate with openssl,
 * writes three local files of different sizes and picks a closed port; later tests rely on all of
 * these. upload builds the base FtpUpload for the plain server with five-second limits, and each
 * test changes only the fields it needs. The cancel and time-out tests hook FtpTransfer's
 * progressed signal to act at a given byte count.
 */
#include "platform/FtpControl.h"
#include "tests/support/FtpTestServer.h"

#include <QDir>
#include <QElapsedTimer>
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

// Taken from the test server, so the logons of most tests use the user and password it accepts.
const QString User = FtpTestServer::User;
const QString Password = FtpTestServer::Password;
using FtpServer = FtpTestServer;

// Runs a program to its end; false with its output in *log when it fails.
bool run(const QString& program, const QStringList& arguments, QString* log) {
    QProcess process;
    // Merged channels put the error output into the same buffer, so the log shows the program's
    // error text too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits at most 30 seconds; a program still running then counts as failed, and the output it
    // has written so far still goes into the log.
    const bool done = process.waitForFinished(30000);
    *log = QString::fromLocal8Bit(process.readAll());
    // A crash or a nonzero exit code also counts as failure, even when the program ends in time.
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    // A marker instead of an empty array, so a missing file never compares equal to the empty
    // content the "empty file" row expects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& content) {
    QFile file(path);
    // A failing QVERIFY here returns from write only: the test is marked failed, but the caller
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// A failed transfer whose message holds the expected words and never the password.
void expectFailure(const FtpResult& result, const QString& expected,
                   const QString& password = Password) {
    QVERIFY2(!result.ok, "the transfer should have failed");
    QVERIFY2(result.message.contains(expected), qPrintable(result.message));
    // Checked against the password actually sent, which differs from the default in rows with a
    // wrong or unusual password.
    QVERIFY2(!result.message.contains(password), qPrintable(result.message));
}

// What Cancel and the program's end must beat by far: the 30-second no-progress limit, here a
// minute, and the server-response time-out that curl waits out for a reply.
constexpr qint64 PromptMs = 3000;

} // namespace

// Each slot is one test or the _data table of the slot with the same name; QTest runs them in the
// order they are declared.
class FtpControlTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all other slots, so every test shares the servers, files, certificate and
    // port it sets up.
    void initTestCase();

    void fileArrives_data();
    void fileArrives();
    void folderFromTheTopOrTheLogonFolder_data();
    void folderFromTheTopOrTheLogonFolder();
    void serverRefuses_data();
    void serverRefuses();
    void brokenOffUploadKeepsTheEarlierFile_data();
    void brokenOffUploadKeepsTheEarlierFile();
    void serverCannotBeReached_data();
    void serverCannotBeReached();
    void localFileProblems_data();
    void localFileProblems();
    void refusedInput_data();
    void refusedInput();
    void passwordNeverInMessages_data();
    void passwordNeverInMessages();
    void ipv6Server();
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
    // An upload of the file to a server started to stall; given up only after a minute.
    FtpUpload stalledUpload(const FtpServer& server, const QString& localFile) const;
    // The server's options with the certificate and key added when it offers TLS.
    QStringList withCertificate(QStringList options) const;

    // Holds the local files, the certificate and the key; QTemporaryDir removes it with the test
    // object.
    QTemporaryDir m_local;
    QString m_localFile;
    // Larger than the buffers on the way hold.
    QString m_largeFile;
    // Smaller than they hold: all its bytes leave at once, and then curl waits for the reply.
    QString m_mediumFile;
    QString m_certificate;
    QString m_key;
    // Serves most tests; a test that needs other server behaviour starts a server of its own, so
    // this one and m_home stay unchanged.
    FtpServer m_plain;
    // Logons here start in a home folder below the top, so relative and absolute remote folders
    // store in different places.
    FtpServer m_home;
    QString m_closed;
};

void FtpControlTest::initTestCase() {
    // The server's log goes into the failure message, so a failed start shows why.
    QVERIFY2(m_plain.start(), qPrintable(m_plain.log()));

    QString log;
    m_certificate = m_local.filePath("cert.pem");
    m_key = m_local.filePath("key.pem");
    QVERIFY2(
        run("openssl",
            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-days", "2", "-subj", "/CN=127.0.0.1", "-keyout", m_key, "-out", m_certificate},
            &log),
        qPrintable(log));
    // m_home is started with homeFolder's options; folderFromTheTopOrTheLogonFolder depends on
    // this server.
    QVERIFY2(m_home.start(FtpServer::homeFolder()), qPrintable(m_home.log()));

    m_localFile = m_local.filePath("report.pdf");
    // Carriage return, line feed, a zero byte and 0xFF make any line-end conversion or cut at a
    // zero byte show up in the content comparisons.
    write(m_localFile, QByteArrayLiteral("%PDF-1.4\r\nbinary \x00\x01\xff\n"));
    m_largeFile = m_local.filePath("large.pdf");
    // 64 << 20 is 67,108,864 bytes of 'x'.
    write(m_largeFile, QByteArray(64 << 20, 'x'));
    m_mediumFile = m_local.filePath("medium.pdf");
    // 3 << 20 is 3,145,728 bytes, larger than every stall point used below.
    write(m_mediumFile, QByteArray(3 << 20, 'm'));

    // A port nobody listens on: taken from the system, then given back.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    m_closed = QString::number(probe.serverPort());
}

QStringList FtpControlTest::withCertificate(QStringList options) const {
    // Only TLS servers get the certificate and key; plain servers get the option list as it is.
    if (options.contains("--tls"))
        options << "--cert" << m_certificate << "--key" << m_key;
    return options;
}

FtpUpload FtpControlTest::upload(const QString& folder, const QString& name) const {
    FtpUpload upload;
    upload.server = m_plain.address();
    upload.user = User;
    upload.password = Password;
    upload.localFile = m_localFile;
    upload.remoteFolder = folder;
    upload.remoteName = name;
    // Short limits keep failing tests quick; stalledUpload raises transferTimeout to a minute for
    // the stall tests.
    upload.connectTimeout = 5s;
    upload.transferTimeout = 5s;
    return upload;
}

void FtpControlTest::fileArrives_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");

    // Line ends of both kinds, a zero byte and 0xFF, then 200000 bytes, so any change in transit
    // or a short write alters the content.
    const QByteArray binary =
        QByteArrayLiteral("%PDF-1.4\r\n\x00\xff\r\n") + QByteArray(200000, 'x');
    // On the plain server the logon folder is the top, so an empty folder and "/" both store the
    // file at the top.
    QTest::newRow("login folder, empty") << binary << ""
                                         << "a.pdf"
                                         << "a.pdf";
    QTest::newRow("login folder, slash") << binary << "/"
                                         << "b.pdf"
                                         << "b.pdf";
    QTest::newRow("folder") << binary << "incoming"
                            << "daily_report_acme090904.pdf"
                            << "incoming/daily_report_acme090904.pdf";
    // Leading, trailing and doubled slashes are dropped: "/incoming//sub/" stores in incoming/sub.
    QTest::newRow("slashes around and doubled") << binary << "/incoming//sub/"
                                                << "monthly_report_acme0904.pdf"
                                                << "incoming/sub/monthly_report_acme0904.pdf";
    QTest::newRow("blank inside the name") << binary << "incoming"
                                           << "daily_report_acme corp050104.pdf"
                                           << "incoming/daily_report_acme corp050104.pdf";
    // Blanks, '#', '%', '?', ';' and accented letters have a meaning in URLs or need escaping, yet
    // must arrive as typed in both folder and name.
    QTest::newRow("characters a URL encodes") << binary << "odd #%?; folder"
                                              << "r\u00e9sum\u00e9 #%?;.pdf"
                                              << "odd #%?; folder/r\u00e9sum\u00e9 #%?;.pdf";
    // An empty local file still creates the remote file, with no bytes.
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
    // The local file is rewritten for each row, so every row sends its own content under one local
    // name.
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
    // This test goes through FtpControl's setters; the other tests fill an FtpUpload and call
    // sendByFtp or FtpTransfer.
    const FtpResult result = control.transfer();

    QVERIFY2(result.ok, qPrintable(result.message));
    // A success carries an empty message.
    QCOMPARE(result.message, QString());
    QCOMPARE(contentOf(m_plain.path(stored)), content);
    // parts lists the hidden partial files, named like ".report.pdf." followed by more text, in
    // the stored file's folder; none may remain after a success.
    QVERIFY(m_plain.parts(QFileInfo(stored).path()).isEmpty());
    // Sending leaves the local file in place.
    QVERIFY(QFile::exists(local));
}

void FtpControlTest::folderFromTheTopOrTheLogonFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("stored");
    // Home is the logon folder below the server's top, and stored paths are relative to the top:
    // "" stores at Home + "/h.pdf", "/incoming" at "incoming/h.pdf".
    const QString home = FtpServer::Home + "/";
    QTest::newRow("logon folder") << "" << home + "h.pdf";
    QTest::newRow("below the logon folder") << "incoming" << home + "incoming/h.pdf";
    QTest::newRow("top folder") << "/"
                                << "h.pdf";
    QTest::newRow("below the top folder") << "/incoming"
                                          << "incoming/h.pdf";
    // An absolute folder that names the home folder from the top stores in the same place as the
    // relative "incoming".
    QTest::newRow("home from the top, slash at the end")
        << "/" + home + "incoming/" << home + "incoming/h.pdf";
}

// On a server whose users log on in their home folders.
void FtpControlTest::folderFromTheTopOrTheLogonFolder() {
    QFETCH(QString, folder);
    QFETCH(QString, stored);
    FtpUpload placed = upload(folder, "h.pdf");
    // Sent to m_home, where the logon folder differs from the top.
    placed.server = m_home.address();

    const FtpResult result = sendByFtp(placed);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(contentOf(m_home.path(stored)), contentOf(m_localFile));
    // Named in the folder it was sent to.
    QVERIFY(m_home.parts(QFileInfo(stored).path()).isEmpty());
    // Removed so the next row starts without the file; a file stored somewhere else would already
    // have failed the comparison.
    QVERIFY(QFile::remove(m_home.path(stored)));
}

void FtpControlTest::serverRefuses_data() {
    QTest::addColumn<QStringList>("serverOptions");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("reply");

    // An empty option list means the shared plain server; the other rows start a server of their
    // own.
    const QStringList plain;
    // A wrong password and an unknown user both get 530, and the message names the user that
    // tried.
    QTest::newRow("wrong password") << plain << User << "Wr0ng-pa55"
                                    << "incoming"
                                    << "refused the logon of user \"reporter\""
                                    << "The server answered: 530 Authentication failed.";
    QTest::newRow("unknown user") << plain << "nobody" << Password << "incoming"
                                  << "refused the logon of user \"nobody\""
                                  << "The server answered: 530 Authentication failed.";
    // No reply to the logon: the reply to AUTH, the last one there is, says nothing of it.
    QTest::newRow("connection closed at the logon")
        << QStringList{"--hang-up-on-logon"} << User << Password << "incoming"
        << "broke off."
        << "";
    // Both rows get a 550 reply, yet the expected messages differ, so the reply code alone does
    // not decide the wording.
    QTest::newRow("missing folder") << plain << User << Password << "incoming/missing"
                                    << "The folder \"incoming/missing\" was not found"
                                    << "The server answered: 550";
    QTest::newRow("folder without write permission") << plain << User << Password << "readonly"
                                                     << "refused to store the file \"report.pdf\""
                                                     << "The server answered: 550";
    const QString noRoom = QStringLiteral("has no room left for the file.");
    // 552 and 452 lead to the same message, whether the server refuses before the file or once it
    // has taken it.
    QTest::newRow("no room for the file (552)")
        << QStringList{"--no-room", "552"} << User << Password << "incoming" << noRoom
        << "The server answered: 552 Insufficient storage space.";
    QTest::newRow("no room for the file (452)")
        << QStringList{"--no-room", "452"} << User << Password << "incoming" << noRoom
        << "The server answered: 452 Insufficient storage space.";
    QTest::newRow("no room once the file is in (452)")
        << QStringList{"--no-room-after-file", "452"} << User << Password << "incoming" << noRoom
        << "The server answered: 452 Disk full";
}

void FtpControlTest::serverRefuses() {
    QFETCH(QStringList, serverOptions);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QFETCH(QString, reply);
    FtpServer own;
    // own starts only when options are given; otherwise it stays unused and the shared server
    // answers.
    if (!serverOptions.isEmpty())
        QVERIFY2(own.start(serverOptions), qPrintable(own.log()));
    const FtpServer& server = serverOptions.isEmpty() ? m_plain : own;
    FtpUpload refused = upload(folder);
    refused.server = server.address();
    refused.user = user;
    refused.password = password;

    const FtpResult result = sendByFtp(refused);
    // Called twice to find both the general wording and the server's reply in the same message.
    expectFailure(result, expected, password);
    expectFailure(result, reply, password);
    // The server refuses AUTH TLS first; that reply says nothing about what went wrong.
    QVERIFY2(!result.message.contains("AUTH"), qPrintable(result.message));
    // With no reply from the server, the message must not claim that it answered.
    if (reply.isEmpty())
        QVERIFY2(!result.message.contains("answered"), qPrintable(result.message));
    // No refused case stores anything under the name.
    QVERIFY(!QFile::exists(server.path(folder + "/report.pdf")));
}

void FtpControlTest::brokenOffUploadKeepsTheEarlierFile_data() {
    QTest::addColumn<QStringList>("serverOptions");
    // Reported bytes sent at which Cancel is pressed; 0: never.
    QTest::addColumn<qint64>("cancelAt");
    QTest::addColumn<QString>("expected");
    // The server keeps the part: it refuses to delete it.
    QTest::addColumn<bool>("partLeft");

    const QString brokenOff = QStringLiteral("The connection to the FTP server %1 broke off.");
    const QString notNamed = QStringLiteral(
        "The FTP server %1 took the whole file but refused to give it the name \"report.pdf\" in "
        "the folder \"incoming\"; the user may lack the permission to rename files there. The "
        "server answered: 550 RNTO is not allowed here.");
    // The server stops taking data after 245760 bytes; the Cancel rows press at that same count,
    // so Cancel falls while curl waits.
    const QStringList stall{"--stall-after", "245760"};
    // The server runs out of room after 307200 bytes, inside the 3,145,728-byte medium file, so
    // the connection breaks off mid-transfer.
    QTest::newRow("disk full in mid-transfer")
        << QStringList{"--full-after", "307200"} << qint64(0) << brokenOff << false;
    QTest::newRow("no room once the file is in")
        << QStringList{"--no-room-after-file", "452"} << qint64(0)
        << "The FTP server %1 has no room left for the file." << false;
    QTest::newRow("stalled in mid-transfer")
        << stall << qint64(0) << "The FTP server %1 did not answer in time." << false;
    QTest::newRow("Cancel in mid-transfer")
        << stall << qint64(245760) << "The upload was cancelled." << false;
    // The whole file arrives under its part name, but the server refuses the rename to report.pdf,
    // and the message says so.
    QTest::newRow("rename refused")
        << QStringList{"--refuse", "RNTO"} << qint64(0) << notNamed << false;
    // With DELE refused, the part cannot be removed, so exactly one part stays and the message
    // names it.
    QTest::newRow("disk full, delete refused")
        << QStringList{"--full-after", "307200", "--refuse", "DELE"} << qint64(0) << brokenOff
        << true;
    QTest::newRow("Cancel, delete refused")
        << stall + QStringList{"--refuse", "DELE"} << qint64(245760) << "The upload was cancelled."
        << true;
    // The removal gives up on its own, well before the transfer's limit of a minute.
    QTest::newRow("Cancel, no answer to the delete")
        << stall + QStringList{"--ignore", "DELE"} << qint64(245760) << "The upload was cancelled."
        << true;
}

// A file sent earlier under the name stays whole whatever breaks the upload off; the part sent
// is deleted, or else the message names it.
void FtpControlTest::brokenOffUploadKeepsTheEarlierFile() {
    QFETCH(QStringList, serverOptions);
    QFETCH(qint64, cancelAt);
    QFETCH(QString, expected);
    QFETCH(bool, partLeft);
    FtpServer server;
    QVERIFY2(server.start(serverOptions), qPrintable(server.log()));
    const QByteArray earlier = QByteArrayLiteral("%PDF-1.4\nthe report sent earlier\n");
    write(server.path("incoming/report.pdf"), earlier);
    // The medium file is far larger than 245760 and 307200 bytes, so every stall point falls
    // inside it.
    FtpUpload broken = stalledUpload(server, m_mediumFile);
    // Rows without Cancel end by the time-out, cut to one second; Cancel rows keep the minute, so
    // only Cancel can end them quickly.
    if (cancelAt == 0)
        broken.transferTimeout = 1s;
    FtpTransfer transfer(broken);
    // progressed is delivered while run is still going, so cancel is called from inside the
    // running transfer.
    connect(&transfer, &FtpTransfer::progressed, &transfer, [&](qint64 sent, qint64) {
        if (cancelAt != 0 && sent >= cancelAt)
            transfer.cancel();
    });

    const FtpResult result = transfer.run();
    // replace changes expected in place, putting the server's address in for %1.
    expectFailure(result, expected.replace("%1", broken.server));
    QCOMPARE(result.cancelled, cancelAt != 0);
    QCOMPARE(contentOf(server.path("incoming/report.pdf")), earlier);
    const QFileInfoList parts = server.parts("incoming");
    // Exactly one part when the server refused or ignored DELE, and none otherwise.
    QCOMPARE(parts.size(), partLeft ? 1 : 0);
    const QString partNamed = "Part of the file may be left on the server as \"";
    if (partLeft) {
        // Part names start with a dot, so they are hidden files and cannot clash with the final
        // name.
        QVERIFY(parts.first().fileName().startsWith(".report.pdf."));
        // The message ends with the part's exact name, so the user can find and remove it.
        QVERIFY2(result.message.endsWith(partNamed + parts.first().fileName() + "\"."),
                 qPrintable(result.message));
    } else {
        QVERIFY2(!result.message.contains(partNamed), qPrintable(result.message));
    }
    // Hidden files are counted too: the folder holds the earlier report plus any part, and nothing
    // else.
    QCOMPARE(QDir(server.path("incoming")).entryList(QDir::Files | QDir::Hidden).size(),
             parts.size() + 1);
}

void FtpControlTest::serverCannotBeReached_data() {
    QTest::addColumn<QString>("server");
    QTest::newRow("IPv4 address and port") << "127.0.0.1:" + m_closed;
    // An IPv6 address takes brackets when a port follows it.
    QTest::newRow("IPv6 address in brackets and port") << "[::1]:" + m_closed;
}

void FtpControlTest::serverCannotBeReached() {
    QFETCH(QString, server);
    FtpUpload unreachable = upload();
    unreachable.server = server;
    // The message repeats the server text exactly as given.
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
    // The local file is checked before anything is sent, so the server never gets the name.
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
    // Blank server text counts as no server given, not as an invalid name.
    row("no server", "  ", User, Password, "", "r.pdf", "No FTP server is given.");
    // Every text is refused as a server: port 0 and 65536 are outside 1 to 65535; the others have
    // two ports, a user part, a path, a scheme, a missing bracket, an IPv6 address without
    // brackets, an IPv4 address in brackets, a blank or a '!'.
    for (const QString& text :
         QStringList{"127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:21:22", "127.0.0.1:port",
                     "reporter@127.0.0.1", "reporter:pw@127.0.0.1", "127.0.0.1/incoming",
                     "ftp://127.0.0.1", "[::1", "::1", "[127.0.0.1]", "ftp host", "a!b"})
        row(qPrintable("server " + text), text, User, Password, "", "r.pdf", badServer.arg(text));
    const QString badFolder = QStringLiteral("The remote folder \"%1\" is not valid.");
    // A folder that climbs above the top through "..", or holds a line break or tab, is refused;
    // "incoming/../.." climbs one level too far.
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
    // "." and ".." name no file, slashes make a path, and a line break or DEL in the name would
    // split or garble the FTP command line.
    const QList<std::pair<const char*, QString>> names = {
        {"name .", "."},
        {"name ..", ".."},
        {"name with slash", "a/b.pdf"},
        {"name with backslash", "a\\b.pdf"},
        {"name with line break", "r.pdf\r\nDELE x"},
        {"name with DEL", "r\x7f.pdf"}};
    for (const auto& [tag, name] : names)
        row(tag, server, User, Password, "incoming", name, badName.arg(name));
    // The expected texts are only the start of the message, since expectFailure checks that the
    // message contains them.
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
    // The row's own password goes to expectFailure, so the message is checked for the one actually
    // sent.
    expectFailure(sendByFtp(refused), expected, password);
}

void FtpControlTest::passwordNeverInMessages_data() {
    QTest::addColumn<QStringList>("serverOptions");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("localFile");
    QTest::addColumn<QString>("expected");

    const QString missing = m_local.filePath("missing report.pdf");
    // The server's 530 text is cut where it starts repeating the password.
    const QString repeated = QStringLiteral("The server answered: 530 (the rest repeats the "
                                            "password and is left out)");
    // The server refuses every logon, repeating the password in its reply.
    QTest::newRow("repeated by the server")
        << QStringList{"--echo-password"} << Password << m_localFile << repeated;
    // Even a one-letter password is left out where the server repeats it.
    QTest::newRow("one letter, repeated by the server")
        << QStringList{"--echo-password"} << "p" << m_localFile << repeated;
    // Nothing is masked: the password's letters inside other words say nothing about it.
    QTest::newRow("one letter, refused")
        << QStringList() << "p" << m_localFile << "The server answered: 530 Authentication failed.";
    QTest::newRow("one letter, in the local path")
        << QStringList() << "p" << missing << "The file to send was not found: " + missing;
    // curl's own error follows in brackets; its word "port" holds the letter p and must come
    // through unchanged.
    QTest::newRow("one letter, in the closed port")
        << QStringList{"--closed"} << "p" << m_localFile
        << QStringLiteral("cannot be reached. (Failed to connect to 127.0.0.1 port %1 ")
               .arg(m_closed);
}

void FtpControlTest::passwordNeverInMessages() {
    QFETCH(QStringList, serverOptions);
    QFETCH(QString, password);
    QFETCH(QString, localFile);
    QFETCH(QString, expected);
    FtpServer server;
    FtpUpload refused = upload();
    // "--closed" starts no server: it means sending to the closed port.
    if (serverOptions == QStringList{"--closed"}) {
        refused.server = "127.0.0.1:" + m_closed;
    } else if (!serverOptions.isEmpty()) {
        QVERIFY2(server.start(serverOptions), qPrintable(server.log()));
        refused.server = server.address();
    }
    refused.password = password;
    refused.localFile = localFile;

    const FtpResult result = sendByFtp(refused);
    QVERIFY(!result.ok);
    QVERIFY2(result.message.contains(expected), qPrintable(result.message));
    // No '*' may appear: the password is left out, never replaced by stars.
    QVERIFY2(!result.message.contains("*"), qPrintable(result.message));
    // A one-letter password can occur in ordinary words, so this check runs only for longer
    // passwords.
    if (password.size() > 1)
        QVERIFY2(!result.message.contains(password), qPrintable(result.message));
}

void FtpControlTest::ipv6Server() {
    FtpServer server;
    QVERIFY2(server.start({"--host", "::1"}), qPrintable(server.log()));
    FtpUpload placed = upload();
    placed.server = server.address();
    // address gives an IPv6 server in brackets with its port.
    QVERIFY(placed.server.startsWith("[::1]:"));
    const FtpResult result = sendByFtp(placed);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(contentOf(server.path("incoming/report.pdf")), contentOf(m_localFile));
}

void FtpControlTest::tls_data() {
    QTest::addColumn<QStringList>("serverOptions");
    QTest::addColumn<FtpTls>("tls");
    QTest::addColumn<QString>("expected");

    const QStringList required{"--tls", "required"};
    const QStringList optional{"--tls", "optional"};
    // IfOffered uses TLS when offered and plain otherwise; RequiredAnyCertificate insists on TLS
    // but takes any certificate; Required also checks it, so the self-signed one fails.
    QTest::newRow("TLS required by the server, used when offered")
        << required << FtpTls::IfOffered << "";
    QTest::newRow("TLS required on both sides, any certificate")
        << required << FtpTls::RequiredAnyCertificate << "";
    QTest::newRow("TLS required on both sides, self-signed certificate refused")
        << required << FtpTls::Required << "The certificate of the FTP server 127.0.0.1:";
    QTest::newRow("TLS offered, used") << optional << FtpTls::IfOffered << "";
    QTest::newRow("no TLS offered, plain when offered") << QStringList() << FtpTls::IfOffered << "";
    // A server with no TLS fails a client that insists on TLS.
    QTest::newRow("no TLS offered, TLS required")
        << QStringList() << FtpTls::RequiredAnyCertificate << "offers no encrypted connection.";
    // pyftpdlib as its documentation sets it up resets a data connection whose TLS handshake
    // begins before the transfer command; curl begins it as soon as the connection opens.
    const QString brokenOff = "took the logon but broke off the encrypted connection for the "
                              "file as soon as it opened.";
    QTest::newRow("pyftpdlib's own data connections, TLS required")
        << required + QStringList{"--stock-tls-data"} << FtpTls::IfOffered << brokenOff;
    QTest::newRow("pyftpdlib's own data connections, TLS offered")
        << optional + QStringList{"--stock-tls-data"} << FtpTls::IfOffered << brokenOff;
}

void FtpControlTest::tls() {
    QFETCH(QStringList, serverOptions);
    QFETCH(FtpTls, tls);
    QFETCH(QString, expected);
    FtpServer server;
    // withCertificate adds the certificate and key only for rows that start a TLS server.
    QVERIFY2(server.start(withCertificate(serverOptions)), qPrintable(server.log()));
    const QString stored = server.path("incoming/tls.pdf");
    // Binary, with line ends of both kinds, over many TLS records.
    const QByteArray content =
        QByteArrayLiteral("%PDF-1.4\r\n\x00\xff\r\n\n\r") + QByteArray(300000, '\x7f');
    const QString local = m_local.filePath("tls.pdf");
    write(local, content);
    FtpUpload secured = upload("incoming", "tls.pdf");
    secured.server = server.address();
    secured.localFile = local;
    secured.tls = tls;

    const FtpResult result = sendByFtp(secured);
    if (expected.isEmpty()) {
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(contentOf(stored), content);
    } else {
        expectFailure(result, expected);
        // A failed TLS row stores no file.
        QVERIFY(!QFile::exists(stored));
    }
}

void FtpControlTest::silentServerTimesOutWhileEventsRun() {
    // Takes the connection and never greets.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    FtpUpload waiting = upload();
    waiting.server = QStringLiteral("127.0.0.1:%1").arg(silent.serverPort());
    // The connect limit is one second and the transfer limit a minute, so a quick failure comes
    // from the connect limit.
    waiting.connectTimeout = 1s;
    waiting.transferTimeout = 60s;
    int ticks = 0;
    QTimer timer;
    // The timer counts ticks while sendByFtp runs; a call that blocked without running events
    // would leave ticks at zero.
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(50);

    expectFailure(sendByFtp(waiting), "did not answer in time.");
    QVERIFY2(ticks > 0, "the caller's timers stood still during the transfer");
}

FtpUpload FtpControlTest::stalledUpload(const FtpServer& server, const QString& localFile) const {
    FtpUpload stalled = upload();
    stalled.server = server.address();
    stalled.localFile = localFile;
    // A minute, far beyond PromptMs, so a quick end comes only from Cancel or from a shorter limit
    // the test sets.
    stalled.transferTimeout = 60s;
    return stalled;
}

void FtpControlTest::stalledTransferTimesOut_data() {
    QTest::addColumn<QStringList>("stall");
    QTest::addColumn<bool>("large");
    // Reported bytes sent at which Cancel is pressed: 0 as soon as the transfer runs, -1 once
    // the whole file has gone.
    QTest::addColumn<qint64>("cancelAt");
    // The server never answers STOR, so no byte is reported; cancelAt 0 presses Cancel as soon as
    // the transfer runs.
    QTest::newRow("no answer to STOR") << QStringList{"--stall-store"} << true << qint64(0);
    // The 64 MiB file outgrows the buffers on the way, so curl blocks writing; Cancel comes at the
    // first reported byte.
    QTest::newRow("the file's bytes not taken") << QStringList{"--stall-data"} << true << qint64(1);
    QTest::newRow("the file taken in part")
        << QStringList{"--stall-after", "245760"} << false << qint64(245760);
    // The whole medium file leaves and the reply is held back; -1 presses Cancel once sent reaches
    // the file's size.
    QTest::newRow("no reply after the whole file")
        << QStringList{"--hold-reply"} << false << qint64(-1);
}

void FtpControlTest::stalledTransferTimesOut() {
    QFETCH(QStringList, stall);
    QFETCH(bool, large);
    FtpServer stalling;
    QVERIFY2(stalling.start(stall), qPrintable(stalling.log()));
    FtpUpload stalled = stalledUpload(stalling, large ? m_largeFile : m_mediumFile);
    // One second lets each stall reach the time-out quickly.
    stalled.transferTimeout = 1s;
    const FtpResult result = sendByFtp(stalled);
    expectFailure(result,
                  QStringLiteral("The FTP server %1 did not answer in time.").arg(stalled.server));
    // A time-out is not a cancel.
    QVERIFY(!result.cancelled);
}

void FtpControlTest::cancelStopsAStalledTransfer_data() {
    // Same stalls and files as the time-out test; only this test reads cancelAt.
    stalledTransferTimesOut_data();
}

// Cancel ends the transfer at once, wherever curl waits: for the server to take bytes, or for
// its reply to STOR or to the whole file.
void FtpControlTest::cancelStopsAStalledTransfer() {
    QFETCH(QStringList, stall);
    QFETCH(bool, large);
    QFETCH(qint64, cancelAt);
    FtpServer stalling;
    QVERIFY2(stalling.start(stall), qPrintable(stalling.log()));
    const QString local = large ? m_largeFile : m_mediumFile;
    const qint64 size = QFileInfo(local).size();
    FtpTransfer transfer(stalledUpload(stalling, local));
    QElapsedTimer sinceCancel;
    // Cancel is pressed once: later progress reports are ignored, and sinceCancel times from the
    // first press.
    const auto cancel = [&] {
        if (sinceCancel.isValid())
            return;
        sinceCancel.start();
        transfer.cancel();
    };
    QList<std::pair<qint64, qint64>> reported;
    connect(&transfer, &FtpTransfer::progressed, &transfer, [&](qint64 sent, qint64 total) {
        reported << std::pair{sent, total};
        // -1 stands for the file's size: with the medium file, Cancel comes once sent reaches
        // 3,145,728.
        if (cancelAt != 0 && sent >= (cancelAt < 0 ? size : cancelAt))
            cancel();
    });
    if (cancelAt == 0)
        QTimer::singleShot(0, &transfer, cancel);

    const FtpResult result = transfer.run();
    QVERIFY(sinceCancel.isValid());
    // Cancel must end run within 3 seconds, far short of the one-minute limit.
    QVERIFY2(sinceCancel.elapsed() < PromptMs, qPrintable(QString::number(sinceCancel.elapsed())));
    QVERIFY(result.cancelled);
    expectFailure(result, "The upload was cancelled.");
    if (cancelAt != 0) {
        QVERIFY(!reported.isEmpty());
        QVERIFY(reported.last().first > 0);
        // The total reported is the local file's size, and some bytes had gone before Cancel.
        QCOMPARE(reported.last().second, size);
    }
    // Cancelling leaves the local file in place.
    QVERIFY(QFile::exists(local));
}

void FtpControlTest::quittingStopsAStalledTransfer() {
    FtpServer stalling;
    // The server takes the whole file but holds back its reply, so curl is left waiting.
    QVERIFY2(stalling.start({"--hold-reply"}), qPrintable(stalling.log()));
    FtpTransfer transfer(stalledUpload(stalling, m_mediumFile));
    // What the program does on SIGTERM, once curl waits for the reply after the whole file.
    QElapsedTimer sinceQuit;
    connect(&transfer, &FtpTransfer::progressed, &transfer, [&](qint64 sent, qint64 total) {
        if (sent == total && !sinceQuit.isValid()) {
            sinceQuit.start();
            // Asks the running event loop to end with code 0; run is expected to end at once and
            // report a cancel.
            QCoreApplication::exit(0);
        }
    });
    const FtpResult result = transfer.run();
    QVERIFY(sinceQuit.isValid());
    QVERIFY2(sinceQuit.elapsed() < PromptMs, qPrintable(QString::number(sinceQuit.elapsed())));
    // Quitting counts as a cancel.
    QVERIFY(result.cancelled);
    expectFailure(result, "The upload was cancelled.");
}

QTEST_MAIN(FtpControlTest)
#include "FtpControlTest.moc"
