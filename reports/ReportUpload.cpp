/*
 * Makes the remote names of report files from a company's short name and checks short names and
 * local file names before anything is sent. Each remote name takes namePart, the same trimmed,
 * lower-case text isSafeNamePart checks; deleteSentFile removes only a regular file.
 */
#include "reports/ReportUpload.h"

#include "platform/FileNames.h"

#include <QFile>
#include <QFileInfo>

namespace ReportUpload {

QString namePart(const QString& shortName) {
    return shortName.trimmed().toLower();
}

bool isSafeNamePart(const QString& shortName) {
    const QString part = namePart(shortName);
    // Checked on namePart's result, the exact text the remote names take, so outer whitespace,
    // tabs included, is trimmed away before the check.
    return !part.contains(QLatin1Char('/')) && !part.contains(QLatin1Char('\\')) &&
           !hasControlCharacter(part);
}

QString localFileNameProblem(const QString& name) {
    const QString give = QStringLiteral("Give only the name of the report file, which lies in "
                                        "the folder of the Local Path");
    if (name.isEmpty())
        return QStringLiteral("The Local File Name is empty. %1.").arg(give);
    if (!isPlainFileName(name))
        return QStringLiteral("The Local File Name \"%1\" is not a plain file name. %2: no "
                              "\"/\", \"\\\" or control character, and not \".\" or \"..\".")
            .arg(name, give);
    return {};
}

QString dailyRemoteName(const QString& shortName, const QDate& reportDate) {
    return QStringLiteral("daily_report_") + namePart(shortName) +
           reportDate.toString(QStringLiteral("ddMMyy")) + QStringLiteral(".pdf");
}

QString monthlyRemoteName(const QString& shortName, int month, const QString& year) {
    return QStringLiteral("monthly_report_") + namePart(shortName) +
           QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) + year.right(2) +
           QStringLiteral(".pdf");
}

bool deleteSentFile(const QString& path) {
    const QFileInfo file(path);
    // QFileInfo::isFile follows links, so a link to a regular file passes it; isSymLink refuses
    // that case before removal.
    if (!file.isFile() || file.isSymLink())
        return false;
    return QFile::remove(path);
}

QString notSentMessage(const QString& reason, const QString& localFile) {
    QString message = QStringLiteral("The report was not sent. ") + reason;
    if (QFileInfo::exists(localFile))
        message += QStringLiteral(" The local file was kept.");
    return message;
}

} // namespace ReportUpload
