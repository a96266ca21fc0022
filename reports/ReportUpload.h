#pragma once

#include <QDate>
#include <QString>

// Sending a finished report file to the client's FTP server: the remote file names and what is
// done with the local file (the settings: reports/UploadSettingStore).
namespace ReportUpload {

inline const QString Daily = QStringLiteral("daily");
inline const QString Monthly = QStringLiteral("monthly");

// The short name as it stands in a remote file name: lower case, without outer blanks.
QString namePart(const QString& shortName);
// False for a short name that would put a path separator ("/" or "\") or a control character
// into the remote file name.
bool isSafeNamePart(const QString& shortName);

// Why the Local File Name of a setting cannot name the report file, or nothing when it can: it
// must be a file's name alone, which keeps the file that is sent and then deleted inside the
// folder of the Local Path.
QString localFileNameProblem(const QString& name);

// daily_report_acme090904.pdf: the short name, then day, month and year in two digits each.
QString dailyRemoteName(const QString& shortName, const QDate& reportDate);
// monthly_report_acme0904.pdf: the short name, the month's two digits (1 to 12) and the last two
// characters of the year as typed.
QString monthlyRemoteName(const QString& shortName, int month, const QString& year);

// Deletes a sent report file; only a regular file is deleted (never a folder or a link).
bool deleteSentFile(const QString& path);

// What the user is told when the report did not go: why, and that the local file is still there
// when it is.
QString notSentMessage(const QString& reason, const QString& localFile);

} // namespace ReportUpload
