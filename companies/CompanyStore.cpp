/*
 * Builds the company window's queries and change statements over COM and its child tables COMDIV,
 * COMBRA and COMPRO. Reads go through the store's Db, and every insert, update or delete comes
 * back as a Statement for the caller to run. Fixed column lists set the order in which values are
 * taken from the windows' maps or lists, after the key columns. list hands out one static
 * description per child list, chosen by CompanyRows.
 */
#include "companies/CompanyStore.h"

#include "db/Db.h"
#include "db/StatementBuilder.h"
#include "platform/DivisionFields.h"
#include "platform/FormFields.h"

using StatementBuilder::columnValues;

namespace {

// The columns of COM that Save writes after the key, in the order of its values.
const QStringList companyColumns{"ID_IND",     "COM_NAME", "COM_ADD",       "COM_CITY", "COM_ZIP",
                                 "COM_PHONE",  "COM_FAX",  "COM_WEBSITE",   "COM_MAIL", "COM_NOTE",
                                 "START_DATE", "END_DATE", "COM_SHORTNAME", "COM_STS"};

// The columns of COMPRO that the project dialog writes, in the order of its values.
const QStringList projectColumns{"PRO_NAME",  "PRO_NUMBER", "PRO_LEADER",
                                 "PRO_START", "PRO_END",    "PRO_NOTE"};

} // namespace

Rows CompanyStore::companies() const {
    return m_db.query(QStringLiteral("SELECT COM_NAME,ID_COM FROM COM ORDER BY COM_NAME ASC"));
}

Rows CompanyStore::industries() const {
    return m_db.query(QStringLiteral("SELECT IND_NAME,ID_IND FROM IND ORDER BY IND_NAME ASC"));
}

// Static, because the words are fixed and need no database.
QStringList CompanyStore::statuses() {
    return {QStringLiteral("ACTIVE"), QStringLiteral("NOT ACTIVE")};
}

std::optional<QString> CompanyStore::industryEntry(const QVariant& key) const {
    return recordEntry(m_db, QStringLiteral("IND"), QStringLiteral("IND_NAME"), key);
}

// The key comes first, then each of the fourteen companyColumns taken from the map. The insert's
// columns therefore run ID_COM, ID_IND, COM_NAME and so on to COM_STS.
Statement CompanyStore::insertCompany(qint32 key, const QVariantMap& values) const {
    return StatementBuilder::insertInto(QStringLiteral("COM"),
                                        ColumnValues{{QStringLiteral("ID_COM"), key}} +
                                            columnValues(companyColumns, values));
}

// The key appears only in the WHERE part, so the update sets the same fourteen columns and keeps
// the company's key.
Statement CompanyStore::updateCompany(qint32 key, const QVariantMap& values) const {
    return StatementBuilder::update(QStringLiteral("COM"), columnValues(companyColumns, values),
                                    {{QStringLiteral("ID_COM"), key}});
}

// Gives one delete per table keyed by ID_COM. The company row comes first, then its divisions,
// projects, brands and user accounts, in the order the caller receives them.
QList<Statement> CompanyStore::deleteCompany(qint32 key) const {
    QList<Statement> statements;
    for (const char* table : {"COM", "COMDIV", "COMPRO", "COMBRA", "USERS"})
        statements << StatementBuilder::deleteRows(
            RowKey::of(QLatin1String(table), QStringLiteral("ID_COM"), key));
    return statements;
}

const ChildList& CompanyStore::list(CompanyRows rows) {
    // Their deletes are spelt "KEY= '1'".
    const DeleteSpelling spelling{.aroundEquals = Blanks::After};
    // Built once on the first call and returned by reference, so a caller may keep the reference.
    // Each entry holds the table, its query with the company key as its one placeholder, the
    // captions each paired with a number, and the delete spelling.
    static const ChildList lists[] = {
        {"COMDIV",
         "SELECT ID_COM_DIV,DIV_NAME,DIV_PHONE,DIV_MAIL FROM COMDIV WHERE ID_COM=? "
         "ORDER BY ID_COM_DIV ASC",
         {{"ID", 989.8583}, {"Division Name", 3495.118}, {"Phone", 1995.024}, {"E-Mail", 2505.26}},
         spelling},
        // A brand whose segment is gone is listed with a blank segment.
        {"COMBRA",
         "SELECT COMBRA.ID_COM_BRA,COMBRA.BRA_NAME,BRASEG.SEG_NAME FROM COMBRA "
         "LEFT JOIN BRASEG ON COMBRA.ID_BRA_SEG=BRASEG.ID_BRA_SEG WHERE COMBRA.ID_COM=? "
         "ORDER BY COMBRA.ID_COM_BRA ASC",
         {{"ID", 800}, {"Brands Name", 2500}, {"Segment Name", 2500}},
         spelling},
        {"COMPRO",
         "SELECT ID_COM_PRO,PRO_NAME,PRO_NUMBER,PRO_LEADER,PRO_START,PRO_END FROM COMPRO "
         "WHERE ID_COM=? ORDER BY ID_COM_PRO ASC",
         {{"ID", 800},
          {"Name", 2500},
          {"Number", 850},
          {"Leader", 1500},
          {"Start", 1500},
          {"End", 1500}},
         spelling},
    };
    // The enum's order (Divisions, Brands, Projects) must match the array's order, and the value
    // must be one of those three.
    return lists[int(rows)];
}

Statement CompanyStore::insertDivision(qint32 key, qint32 company,
                                       const QVariantMap& values) const {
    // The division's own key and the company's key lead, followed by the division columns in
    // DivisionFields' order, taken from the map.
    return StatementBuilder::insertInto(
        QStringLiteral("COMDIV"),
        ColumnValues{{QStringLiteral("ID_COM_DIV"), key}, {QStringLiteral("ID_COM"), company}} +
            columnValues(DivisionFields::columnNames(), values),
        {.blankBeforeValues = {QStringLiteral("DIV_CITY"), QStringLiteral("DIV_PHONE")}});
}

Statement CompanyStore::updateDivision(qint32 key, const QVariantMap& values) const {
    return StatementBuilder::update(QStringLiteral("COMDIV"),
                                    columnValues(DivisionFields::columnNames(), values),
                                    {{QStringLiteral("ID_COM_DIV"), key}});
}

// Only the given industry's segments are read, ordered by key rather than by name, unlike
// companies and industries.
Rows CompanyStore::segments(qint32 industry) const {
    return m_db.query(QStringLiteral("SELECT SEG_NAME,ID_BRA_SEG FROM BRASEG WHERE "
                                     "ID_IND=? ORDER BY ID_BRA_SEG ASC"),
                      {industry});
}

std::optional<QString> CompanyStore::segmentEntry(const QVariant& key) const {
    return recordEntry(m_db, QStringLiteral("BRASEG"), QStringLiteral("SEG_NAME"), key);
}

// Takes a list, not a map: the four values pair with ID_COM, ID_IND, ID_BRA_SEG and BRA_NAME by
// position, so callers must keep that order.
Statement CompanyStore::insertBrand(qint32 key, const QVariantList& values) const {
    return StatementBuilder::insertInto(
        QStringLiteral("COMBRA"),
        ColumnValues{{QStringLiteral("ID_COM_BRA"), key}} +
            columnValues({QStringLiteral("ID_COM"), QStringLiteral("ID_IND"),
                          QStringLiteral("ID_BRA_SEG"), QStringLiteral("BRA_NAME")},
                         values));
}

// Only the segment and the name change. The company and industry the brand was added under stay as
// they were.
Statement CompanyStore::updateBrand(qint32 key, const QVariantList& values) const {
    return StatementBuilder::update(
        QStringLiteral("COMBRA"),
        columnValues({QStringLiteral("ID_BRA_SEG"), QStringLiteral("BRA_NAME")}, values),
        {{QStringLiteral("ID_COM_BRA"), key}});
}

// Follows the same shape as insertDivision: own key, company key, then the six projectColumns from
// the map.
Statement CompanyStore::insertProject(qint32 key, qint32 company, const QVariantMap& values) const {
    return StatementBuilder::insertInto(
        QStringLiteral("COMPRO"),
        ColumnValues{{QStringLiteral("ID_COM_PRO"), key}, {QStringLiteral("ID_COM"), company}} +
            columnValues(projectColumns, values),
        {.blankBeforeValues = {QStringLiteral("PRO_START"), QStringLiteral("PRO_NOTE")}});
}

// Sets the same six columns. The project's company is left as it was inserted.
Statement CompanyStore::updateProject(qint32 key, const QVariantMap& values) const {
    // The key column is spelt so in the change log.
    return StatementBuilder::update(QStringLiteral("COMPRO"), columnValues(projectColumns, values),
                                    {{QStringLiteral("ID_COM_pro"), key}});
}
