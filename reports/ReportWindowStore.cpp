/*
 * Runs ReportWindowStore's two reads on its Db: the active companies sorted by name, and one
 * company's short name, which is none when no COM row matches.
 */
#include "reports/ReportWindowStore.h"

#include "db/Db.h"

Rows ReportWindowStore::activeCompanies() const {
    return m_db.query(QStringLiteral("SELECT COM_NAME,ID_COM FROM COM "
                                     "WHERE COM_STS ='ACTIVE' ORDER BY COM_NAME ASC "));
}

std::optional<QString> ReportWindowStore::shortName(qint32 company) const {
    const Rows found =
        m_db.query(QStringLiteral("SELECT COM_SHORTNAME FROM COM WHERE ID_COM=?"), {company});
    if (found.isEmpty())
        return std::nullopt;
    return found.text(0, "COM_SHORTNAME");
}
