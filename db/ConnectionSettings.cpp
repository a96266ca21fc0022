/*
 * Keeps the connection settings in the user's INI file and reads server ports from database
 * strings. load applies defaults for data source and user; databaseString maps a data source name
 * through the DataSources group. Writers sync and close the settings before restricting the file
 * to its owner. serverPortOf returns 0 for a bare path, which isEmbeddedDatabase tests.
 */
#include "db/ConnectionSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

namespace {

// The program's settings file (an INI file under the user's configuration folder).
class KavoltaSettings : public QSettings {
public:
    KavoltaSettings()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kavolta"),
                    QStringLiteral("Kavolta")) {}
};

// A path that does not exist yet is left alone; otherwise only the owner may read or write it.
void restrictToOwner(const QString& path) {
    if (QFile::exists(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

QString dataSourceKey(const QString& name) {
    return QStringLiteral("DataSources/") + name;
}

} // namespace

ConnectionSettings ConnectionSettings::load() {
    KavoltaSettings settings;
    ConnectionSettings result;
    result.dataSource = settings.value("DataSource", defaultDataSource()).toString();
    result.user = settings.value("User", defaultUser()).toString();
    result.password = settings.value("Password").toString();
    return result;
}

QString ConnectionSettings::databaseString() const {
    // An entry under DataSources wins, even for the default source, and an empty entry counts as
    // none; any other source without an entry yields the empty string.
    const QString mapped = KavoltaSettings().value(dataSourceKey(dataSource)).toString();
    if (!mapped.isEmpty())
        return mapped;
    if (dataSource == defaultDataSource())
        return defaultDatabasePath();
    return {};
}

QString ConnectionSettings::defaultDatabasePath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("kavolta/tarnwell.fdb"));
}

QString ConnectionSettings::settingsFilePath() {
    return KavoltaSettings().fileName();
}

void ConnectionSettings::writeDefaults() {
    {
        KavoltaSettings settings;
        if (!settings.contains("DataSource"))
            settings.setValue("DataSource", defaultDataSource());
        if (!settings.contains("User"))
            settings.setValue("User", defaultUser());
        if (!settings.contains(dataSourceKey(defaultDataSource())))
            settings.setValue(dataSourceKey(defaultDataSource()), defaultDatabasePath());
        settings.sync();
    }
    // Runs once the settings object is gone, so the file exists even on a first run and
    // restrictToOwner finds it.
    restrictToOwner(settingsFilePath());
}

void ConnectionSettings::setDataSource(const QString& name, const QString& databaseString) {
    {
        KavoltaSettings settings;
        settings.setValue(dataSourceKey(name), databaseString);
        settings.sync();
    }
    restrictToOwner(settingsFilePath());
}

int serverPortOf(const QString& databaseString) {
    // host:path, host/port:path, [ipv6]/port:path and inet://host:port/path name a server (the
    // port may be a service name); a bare path does not.
    static const QRegularExpression serverForm(
        QStringLiteral("^(?:inet[46]?://(?:\\[[^\\]]*\\]|[^/:\\[]+)(?::(\\w+))?/|"
                       "(?:\\[[^\\]]*\\]|[^/:\\\\\\[]+)(?:/(\\w+))?:)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch server = serverForm.match(databaseString);
    if (!server.hasMatch())
        return 0;
    const QString port = server.captured(1) + server.captured(2);
    bool isNumber = false;
    const int number = port.toInt(&isNumber);
    if (isNumber)
        return number;
    // A non-numeric port is looked up as a TCP service, an empty one as gds_db; a name the system
    // does not know falls back to DefaultServerPort.
    const servent* service =
        getservbyname(port.isEmpty() ? "gds_db" : port.toLatin1().constData(), "tcp");
    return service ? ntohs(quint16(service->s_port)) : DefaultServerPort;
}

bool isEmbeddedDatabase(const QString& databaseString) {
    return serverPortOf(databaseString) == 0;
}

void useOwnFirebirdLockFolder() {
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A folder per user: under the session's runtime folder when there is one, else in the temp
    // folder with the user id in its name, so users do not share one.
    const QString folder =
        runtime.isEmpty()
            ? QDir::temp().filePath(QStringLiteral("kavolta-firebird-%1").arg(getuid()))
            : QDir(runtime).filePath(QStringLiteral("kavolta-firebird"));
    QDir().mkpath(folder);
    // A folder someone else made there is not ours to trust: keep the engine's default then.
    if (QFileInfo(folder).ownerId() != getuid())
        return;
    // Only the owner may enter the folder before the engine is pointed at it through
    // FIREBIRD_LOCK.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}
