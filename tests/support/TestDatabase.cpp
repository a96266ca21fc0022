/*
 * Sets up one test case's database. Settings are first redirected into the test's own temporary
 * folder and defaults written there. Then either a server copy with its credentials or a local
 * copy of the template file becomes the default data source, and only after that does the test's
 * connection open. The template comes from the file named in KAVOLTA_TEMPLATE_DB, or is built once
 * per process.
 */
#include "tests/support/TestDatabase.h"

#include "db/ConnectionSettings.h"
#include "schema/DatabaseSetup.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// The environment's template is used only when the variable is set and that file exists; otherwise
// it falls through to a template of this process's own.
QString TestDatabase::templatePath() {
    const QString configured = qEnvironmentVariable("KAVOLTA_TEMPLATE_DB");
    if (!configured.isEmpty() && QFile::exists(configured))
        return configured;
    // Run outside CTest: make a template of this process's own.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("template.fdb"));
    // The static folder lives until the process ends, so only the first call creates the template
    // and later calls find the file and reuse it.
    if (!QFile::exists(path))
        createTemplate(path);
    return path;
}

// Test mode moves QStandardPaths to test locations, and the user-scope INI path sends QSettings
// into the given folder.
void isolateSettings(const QString& folder) {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

TestDatabase::TestDatabase(const std::optional<OnServer>& onServer) {
    if (!m_dir.isValid())
        qFatal("No temporary folder for the test database");
    // Isolation must come before writeDefaults, so the defaults land in this test's folder and not
    // in the user's.
    isolateSettings(m_dir.filePath(QStringLiteral("settings")));
    ConnectionSettings::writeDefaults();
    if (onServer) {
        m_path = onServer->database;
        // A server copy needs no file here; its credentials go into the isolated user-scope
        // settings.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Kavolta", "Kavolta");
        settings.setValue("User", onServer->user);
        settings.setValue("Password", onServer->password);
    } else {
        m_path = m_dir.filePath(QStringLiteral("test.fdb"));
        if (!QFile::copy(templatePath(), m_path))
            qFatal("Could not copy the template database");
        // The copy is made readable and writable by its owner so the test can change it.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }
    ConnectionSettings::setDataSource(ConnectionSettings::defaultDataSource(), m_path);
    // Opened only after setDataSource, so this connection reaches m_path.
    m_db.open();
}

int TestDatabase::count(const QString& table) {
    return m_db.query(QStringLiteral("SELECT COUNT(*) FROM ") + table).value(0, 0).toInt();
}

void TestDatabase::createTemplate(const QString& path) {
    // Any older file is removed first, then DatabaseSetup builds a new one with the fixed admin
    // credentials.
    QFile::remove(path);
    DatabaseSetup::Options options;
    options.database = path;
    options.adminName = adminName();
    options.adminPassword = adminPassword();
    DatabaseSetup::create(options);
}
