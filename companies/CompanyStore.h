#pragma once

#include "db/Rows.h"
#include "db/Statement.h"
#include "platform/ChildList.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class Db;

// The three lists of a company's rows.
enum class CompanyRows { Divisions, Brands, Projects };

// The reads and writes of the company window and of its division, brand and project dialogs:
// rows and statements, no widgets. The windows bind their boxes and hand the store what the user
// typed, as value lists in the order of the statements' columns.
class CompanyStore {
public:
    explicit CompanyStore(Db& db)
        : m_db(db) {}

    // The search list and the industries offered: name and key, by name.
    Rows companies() const;
    Rows industries() const;
    // The words a company's status can be.
    static QStringList statuses();
    // The industry's pick-list entry, "name - key"; none when the industry is gone.
    std::optional<QString> industryEntry(const QVariant& key) const;

    // The company's values by column.
    Statement insertCompany(qint32 key, const QVariantMap& values) const;
    Statement updateCompany(qint32 key, const QVariantMap& values) const;
    // The company with its divisions, projects, brands and user accounts.
    QList<Statement> deleteCompany(qint32 key) const;

    // One of the company's lists: its table, its rows (the company's key bound), their columns
    // and the delete of a row.
    static const ChildList& list(CompanyRows rows);

    // `values`: the nine division columns in that order.
    Statement insertDivision(qint32 key, qint32 company, const QVariantMap& values) const;
    Statement updateDivision(qint32 key, const QVariantMap& values) const;

    // The brand segments of an industry: name and key, by key.
    Rows segments(qint32 industry) const;
    // The segment's pick-list entry, "name - key"; none when the segment is gone.
    std::optional<QString> segmentEntry(const QVariant& key) const;
    // `values`: ID_COM, ID_IND, ID_BRA_SEG, BRA_NAME.
    Statement insertBrand(qint32 key, const QVariantList& values) const;
    // `values`: ID_BRA_SEG, BRA_NAME.
    Statement updateBrand(qint32 key, const QVariantList& values) const;

    // `values`: PRO_NAME, PRO_NUMBER, PRO_LEADER, PRO_START, PRO_END, PRO_NOTE.
    Statement insertProject(qint32 key, qint32 company, const QVariantMap& values) const;
    Statement updateProject(qint32 key, const QVariantMap& values) const;

private:
    Db& m_db;
};
