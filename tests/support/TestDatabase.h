#pragma once

#include "db/Db.h"

#include <QTemporaryDir>

#include <optional>

// A fresh database for one test case: a copy of the template database made once per test
// run, with the program's settings pointed at it (data source "Tarnwell").
class TestDatabase {
public:
    // A copy made elsewhere: on a server (FirebirdServer::copyDatabase), with its credentials.
    struct OnServer {
        QString database;
        QString user;
        QString password;
    };

    explicit TestDatabase(const std::optional<OnServer>& onServer = std::nullopt);
    QString path() const { return m_path; }
    // An open connection of the test's own, for setting up rows and checking them.
    Db& db() { return m_db; }
    Rows query(const QString& sql, const QVariantList& values = {}) {
        return m_db.query(sql, values);
    }
    int count(const QString& table);

    static QString adminName() { return QStringLiteral("admin"); }
    static QString adminPassword() { return QStringLiteral("secret"); }
    // Creates the template database at the given path (replacing an older one).
    static void createTemplate(const QString& path);
    // The template database of this test run.
    static QString templatePath();

private:
    QTemporaryDir m_dir;
    QString m_path;
    Db m_db;
};

// Points the settings and data folders at a temporary folder, so no test sees the user's own.
void isolateSettings(const QString& folder);
