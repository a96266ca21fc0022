#pragma once

#include "db/Rows.h"

#include <QString>

#include <optional>

class Db;

// What the report windows and the upload settings window read besides the report builds
// (reports/ReportRows.h): the client companies they offer and a company's short name for the
// remote file name.
class ReportWindowStore {
public:
    explicit ReportWindowStore(Db& db)
        : m_db(db) {}

    // The active client companies, name (COM_NAME) and key (ID_COM), in name order.
    Rows activeCompanies() const;
    // The company's short name; none when the company is gone.
    std::optional<QString> shortName(qint32 company) const;

private:
    Db& m_db;
};
