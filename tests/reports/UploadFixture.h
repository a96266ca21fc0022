#pragma once

// The daily and monthly windows on a database of their own, with a report file in a folder of
// its own, ready for Upload: for the upload tests and the program they run to end by a signal.
#include "reports/ReportUpload.h"
#include "reports/frmDailyReport.h"
#include "reports/frmMontlyReport.h"
#include "tests/reports/ReportData.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/WindowDriver.h"

#include "platform/DatePicker.h"
#include "platform/FtpControl.h"
#include "platform/WindowRegistry.h"

#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace UploadTest {

inline const QByteArray Content = QByteArrayLiteral("%PDF-1.4\r\nreport \x00\x01\xff\n");

inline bool writeFile(const QString& path, const QByteArray& content = Content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

inline QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct Setting {
    qint32 company = 1;
    QString report = ReportUpload::Daily;
    QString server;
    QString user = FtpTestServer::User;
    QString password = FtpTestServer::Password;
    QString folder = QStringLiteral("incoming");
    QString localPath;
    QString localFile = QStringLiteral("report.pdf");
};

inline void addSetting(Db& db, const Setting& s) {
    db.execute(
        {"INSERT INTO REMREP(REPORT,ID_COM,REMOTEUSER,REMOTEPASS,REMOTEPATH,REMOTESERVER,"
         "LOCALPATH,LOCALFILE) VALUES(?,?,?,?,?,?,?,?)",
         {s.report, s.company, s.user, s.password, s.folder, s.server, s.localPath, s.localFile}});
}

// A report window whose report file lies in a folder of its own.
template <class Window> struct Fixture : ReportWorld {
    QMdiArea area;
    WindowRegistry windows{&area};
    Window* window = nullptr;
    WindowDriver driver;
    QTemporaryDir local;

    Fixture() {
        using namespace std::chrono_literals;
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
    QToolButton* uploadButton() const { return driver.control<QToolButton>("cmdUpload"); }
    // Clicks Upload; the button is usable again once the upload has ended.
    void upload() {
        uploadButton()->click();
        QVERIFY(uploadButton()->isEnabled());
    }
};

struct DailyUpload : Fixture<frmDailyReport> {
    void choose(const QString& company, const QDate& day) {
        driver.choose("cbComp", company);
        driver.typeDate("dtDaily", day);
        QCOMPARE(driver.control<DatePicker>("dtDaily")->date(), day);
    }
};

struct MonthlyUpload : Fixture<frmMontlyReport> {
    void choose(const QString& company, const QString& month, const QString& year) {
        driver.choose("cbComp", company);
        driver.choose("cmbMonth", month);
        driver.type("txtYear", year);
    }
};

} // namespace UploadTest
