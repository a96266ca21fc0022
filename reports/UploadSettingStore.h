#pragma once

#include "db/RowKey.h"
#include "db/Statement.h"

#include <QString>
#include <QStringList>

#include <optional>

class Db;
class Rows;

// The company key and report kind that name a row of REMREP.
struct UploadSettingKey {
    qint32 company = 0;
    QString report;

    bool operator==(const UploadSettingKey&) const = default;
    RowKey row() const {
        return {QStringLiteral("REMREP"),
                {{QStringLiteral("ID_COM"), company}, {QStringLiteral("REPORT"), report}}};
    }
};

// Where a company's report of one kind goes and which local file is sent.
struct UploadSetting {
    QString server;
    QString user;
    QString password;
    QString remoteFolder;
    QString localPath;
    QString localFile;

    // The folder is written directly before the name, as it is set up.
    QString localFilePath() const { return localPath + localFile; }
};

// The reads and writes of the upload settings (REMREP, one row per company and report kind):
// rows and statements, no widgets. The settings window and the report windows' Upload use it.
class UploadSettingStore {
public:
    explicit UploadSettingStore(Db& db)
        : m_db(db) {}

    // The report kinds the company has a setting for, in order.
    QStringList reportKinds(qint32 company) const;
    // The setting of that company and kind, if it has one.
    std::optional<UploadSetting> setting(const UploadSettingKey& key) const;
    // A setting as a row of REMREP holds it.
    static UploadSetting settingOf(const Rows& rows);

    Statement insertStatement(const UploadSettingKey& key, const QVariantMap& texts) const;
    Statement updateStatement(const UploadSettingKey& key, const QVariantMap& texts) const;
    Statement deleteStatement(const UploadSettingKey& key) const;

private:
    Db& m_db;
};
