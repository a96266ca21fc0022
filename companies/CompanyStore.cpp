#include "companies/CompanyStore.h"

#include "common/ModVell.h"
#include "db/Db.h"
#include "platform/DivisionFields.h"

namespace {

// The columns of COM that Save writes after the key, in the order of its values.
const QStringList companyColumns{"ID_IND",     "COM_NAME", "COM_ADD",       "COM_CITY", "COM_ZIP",
                                 "COM_PHONE",  "COM_FAX",  "COM_WEBSITE",   "COM_MAIL", "COM_NOTE",
                                 "START_DATE", "END_DATE", "COM_SHORTNAME", "COM_STS"};

// "A='?',B='?',...": every column set to its quoted value.
QString assignments(const QStringList& columns) {
    QStringList assigned;
    for (const QString& column : columns)
        assigned << column + QStringLiteral("='?'");
    return assigned.join(QLatin1Char(','));
}

QString joined(const QStringList& columns) {
    return columns.join(QLatin1Char(','));
}

} // namespace

Rows CompanyStore::companies() const {
    return m_db.query(QStringLiteral("SELECT COM_NAME,ID_COM FROM COM ORDER BY COM_NAME ASC"));
}

Rows CompanyStore::industries() const {
    return m_db.query(QStringLiteral("SELECT IND_NAME,ID_IND FROM IND ORDER BY IND_NAME ASC"));
}

QStringList CompanyStore::statuses() {
    return {QStringLiteral("ACTIVE"), QStringLiteral("NOT ACTIVE")};
}

Rows CompanyStore::company(qint32 key) const {
    return m_db.query(QStringLiteral("SELECT * FROM COM WHERE ID_COM=?"), {key});
}

std::optional<QString> CompanyStore::industryEntry(const QVariant& key) const {
    return entry(QStringLiteral("IND"), QStringLiteral("IND_NAME"), QStringLiteral("ID_IND"), key);
}

std::optional<QString> CompanyStore::entry(const QString& table, const QString& nameColumn,
                                           const QString& keyColumn, const QVariant& key) const {
    const Rows rows = m_db.query(
        QStringLiteral("SELECT %2,%3 FROM %1 WHERE %3=?").arg(table, nameColumn, keyColumn), {key});
    if (rows.isEmpty())
        return std::nullopt;
    return ModVell::EntryText(rows.text(0, nameColumn), rows.value(0, keyColumn));
}

const QStringList& CompanyStore::columns() {
    return ::companyColumns;
}

Statement CompanyStore::insertCompany(qint32 key, const QVariantList& values) const {
    const QStringList placeholders(companyColumns.size() + 1, QStringLiteral("'?'"));
    return {QStringLiteral("INSERT INTO COM(ID_COM,%1) VALUES(%2)")
                .arg(joined(companyColumns), joined(placeholders)),
            QVariantList{key} + values};
}

Statement CompanyStore::updateCompany(qint32 key, const QVariantList& values) const {
    return {QStringLiteral("UPDATE COM SET %1 WHERE ID_COM='?'").arg(assignments(companyColumns)),
            QVariantList(values) << key};
}

QList<Statement> CompanyStore::deleteCompany(qint32 key) const {
    QList<Statement> statements;
    for (const char* table : {"COM", "COMDIV", "COMPRO", "COMBRA", "USERS"})
        statements << Statement{
            QStringLiteral("DELETE FROM %1 WHERE ID_COM='?'").arg(QLatin1String(table)), {key}};
    return statements;
}

const ChildList& CompanyStore::list(CompanyRows rows) {
    static const ChildList lists[] = {
        {"SELECT ID_COM_DIV,DIV_NAME,DIV_PHONE,DIV_MAIL FROM COMDIV WHERE ID_COM=? "
         "ORDER BY ID_COM_DIV ASC",
         {{"ID", 989.8583}, {"Division Name", 3495.118}, {"Phone", 1995.024}, {"E-Mail", 2505.26}}},
        {"SELECT COMBRA.ID_COM_BRA,COMBRA.BRA_NAME,BRASEG.SEG_NAME FROM COMBRA,BRASEG "
         "WHERE COMBRA.ID_BRA_SEG=BRASEG.ID_BRA_SEG AND COMBRA.ID_COM=? "
         "ORDER BY COMBRA.ID_COM_BRA ASC",
         {{"ID", 800}, {"Brands Name", 2500}, {"Segment Name", 2500}}},
        {"SELECT ID_COM_PRO,PRO_NAME,PRO_NUMBER,PRO_LEADER,PRO_START,PRO_END FROM COMPRO "
         "WHERE ID_COM=? ORDER BY ID_COM_PRO ASC",
         {{"ID", 800},
          {"Name", 2500},
          {"Number", 850},
          {"Leader", 1500},
          {"Start", 1500},
          {"End", 1500}}},
    };
    return lists[int(rows)];
}

QString CompanyStore::listTable(CompanyRows rows) {
    static const QString tables[] = {QStringLiteral("COMDIV"), QStringLiteral("COMBRA"),
                                     QStringLiteral("COMPRO")};
    return tables[int(rows)];
}

Statement CompanyStore::deleteListRow(CompanyRows rows, qint32 key) const {
    static const QString deletes[] = {
        QStringLiteral("DELETE FROM COMDIV WHERE ID_COM_DIV= '?'"),
        QStringLiteral("DELETE FROM COMBRA WHERE ID_COM_BRA= '?'"),
        QStringLiteral("DELETE FROM COMPRO WHERE ID_COM_PRO= '?'"),
    };
    return {deletes[int(rows)], {key}};
}

Statement CompanyStore::insertDivision(qint32 key, qint32 company,
                                       const QVariantList& values) const {
    return {QStringLiteral("INSERT INTO COMDIV(ID_COM_DIV,ID_COM,DIV_NAME,DIV_CONT,DIV_ADD,"
                           "DIV_CITY,DIV_ZIP,DIV_PHONE,DIV_FAX,DIV_MAIL,DIV_WEB) VALUES('?','?',"
                           "'?','?','?', '?','?', '?','?','?','?')"),
            QVariantList{key, company} + values};
}

Statement CompanyStore::updateDivision(qint32 key, const QVariantList& values) const {
    return {QStringLiteral("UPDATE COMDIV SET %1 WHERE ID_COM_DIV='?'")
                .arg(assignments(DivisionFields::columnNames())),
            QVariantList(values) << key};
}

Rows CompanyStore::segments(qint32 industry) const {
    return m_db.query(QStringLiteral("SELECT SEG_NAME,ID_BRA_SEG FROM BRASEG WHERE "
                                     "ID_IND=? ORDER BY ID_BRA_SEG ASC"),
                      {industry});
}

std::optional<QString> CompanyStore::segmentEntry(const QVariant& key) const {
    return entry(QStringLiteral("BRASEG"), QStringLiteral("SEG_NAME"), QStringLiteral("ID_BRA_SEG"),
                 key);
}

Statement CompanyStore::insertBrand(qint32 key, const QVariantList& values) const {
    return {QStringLiteral("INSERT INTO COMBRA(ID_COM_BRA,ID_COM,ID_IND,ID_BRA_SEG,BRA_NAME) "
                           "VALUES('?','?','?','?','?')"),
            QVariantList{key} + values};
}

Statement CompanyStore::updateBrand(qint32 key, const QVariantList& values) const {
    return {QStringLiteral("UPDATE COMBRA SET ID_BRA_SEG='?',BRA_NAME='?' WHERE ID_COM_BRA='?'"),
            QVariantList(values) << key};
}

Statement CompanyStore::insertProject(qint32 key, qint32 company,
                                      const QVariantList& values) const {
    return {QStringLiteral("INSERT INTO COMPRO(ID_COM_PRO,ID_COM,PRO_NAME,PRO_NUMBER,"
                           "PRO_LEADER,PRO_START,PRO_END,PRO_NOTE) VALUES('?','?','?',"
                           "'?','?', '?','?', '?')"),
            QVariantList{key, company} + values};
}

Statement CompanyStore::updateProject(qint32 key, const QVariantList& values) const {
    return {QStringLiteral("UPDATE COMPRO SET PRO_NAME='?',PRO_NUMBER='?',PRO_LEADER='?',"
                           "PRO_START='?',PRO_END='?',PRO_NOTE='?' WHERE ID_COM_pro='?'"),
            QVariantList(values) << key};
}
