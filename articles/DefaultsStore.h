#pragma once

#include "db/RowKey.h"
#include "db/Rows.h"
#include "db/Statement.h"

#include <optional>

class Db;

// The choices article entry puts into a new article, assessment and mention: the texts of the
// one row of ASAL, pick-list entries or "Yes"/"No", shown as they are stored.
struct DefaultValues {
    QString industry;
    QString issue;
    QString type;
    QString tone;
    QString logo;
    QString photo;
    QString redFlag;
    QString mentioned;
    QString quoted;
};

// The reads and writes of the default values: the one read every window of article entry
// makes, and the lists and the save of the default-values window.
class DefaultsStore {
public:
    explicit DefaultsStore(Db& db)
        : m_db(db) {}

    // The stored values; none when ASAL has no row.
    std::optional<DefaultValues> read() const;
    // The row of the default values.
    static RowKey row();

    // The lists of the default-values window.
    Rows industries() const;
    Rows issuesOf(qint32 industryKey) const;
    Rows articleTypes() const;
    Rows tones() const;

    // Writes every value back, by column (unlogged).
    Statement updateStatement(const QVariantMap& values) const;

private:
    Db& m_db;
};
