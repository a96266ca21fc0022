#pragma once

#include <QDate>
#include <QString>

#include <optional>

class Db;

// Sending a finished report file to the client's FTP server: the remote file names and the
// client's upload settings (REMREP, one row per company and report kind).
namespace ReportUpload {

inline const QString Daily = QStringLiteral("daily");
inline const QString Monthly = QStringLiteral("monthly");

// The short name as it stands in a remote file name: lower case, without outer blanks.
QString namePart(const QString& shortName);
// False for a short name that would put a path separator ("/" or "\") or a control character
// into the remote file name.
bool isSafeNamePart(const QString& shortName);

// daily_report_acme090904.pdf: the short name, then day, month and year in two digits each.
QString dailyRemoteName(const QString& shortName, const QDate& reportDate);
// monthly_report_acme0904.pdf: the short name, the month's two digits (1 to 12) and the last two
// characters of the year as typed.
QString monthlyRemoteName(const QString& shortName, int month, const QString& year);

struct Settings {
    QString server;
    QString user;
    QString password;
    QString remoteFolder;
    QString localPath;
    QString localFile;

    // The folder is written directly before the name, as it is set up.
    QString localFilePath() const { return localPath + localFile; }
};

// The company's settings for the report kind, if it has some.
std::optional<Settings> findSettings(Db& db, qint32 company, const QString& report);

// Deletes a sent report file; only a regular file is deleted (never a folder or a link).
bool deleteSentFile(const QString& path);

// What the user is told when the report did not go: why, and that the local file is still there
// when it is.
QString notSentMessage(const QString& reason, const QString& localFile);

} // namespace ReportUpload
