#pragma once

#include "companies/MasterListDescription.h"
#include "db/LoadedRow.h"
#include "db/Rows.h"
#include "db/Statement.h"

#include <QStringList>

class Db;

// The reads and writes of one master list, for its list window and its entry dialog: rows and
// statements, no widgets. The texts of a row come and go in the order of the description's
// fields.
class MasterListStore {
public:
    MasterListStore(Db& db, const MasterListDescription& description)
        : m_db(db)
        , m_description(description) {}

    // The companies (or industries) to choose from: key and name, by name.
    Rows parents() const;
    // The rows of one company (or industry), key first, then the fields; for key messages only
    // those of the polarity.
    ListedRows rows(qint32 parentKey, const QString& polarity) const;

    // A new row under the company (or industry), with its polarity for key messages.
    Statement insertStatement(qint32 key, qint32 parentKey, const QString& polarity,
                              const QVariantList& texts) const;
    Statement updateStatement(qint32 key, const QVariantList& texts) const;
    Statement deleteStatement(qint32 key) const;

private:
    QStringList fieldColumns() const;

    Db& m_db;
    const MasterListDescription& m_description;
};
