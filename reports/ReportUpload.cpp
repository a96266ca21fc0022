#include "reports/ReportUpload.h"

#include <QFile>
#include <QFileInfo>

namespace ReportUpload {

QString namePart(const QString& shortName) {
    return shortName.trimmed().toLower();
}

bool isSafeNamePart(const QString& shortName) {
    for (const QChar c : namePart(shortName))
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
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
