/*
 * Reads and writes the single defaults row of ASAL and supplies the pick lists of the
 * default-values window. read turns the first row into a DefaultValues of texts, or into nothing
 * when ASAL is empty. updateStatement writes the values back to the row whose ID_ASAL is 1, the
 * same row that row() names.
 */
#include "articles/DefaultsStore.h"

#include "db/Db.h"
#include "db/StatementBuilder.h"

std::optional<DefaultValues> DefaultsStore::read() const {
    const Rows row = m_db.query(QStringLiteral("SELECT INDUSTRY,ISSUE,TIPE,TONES,LOGO,PHOTO,FLAG,"
                                               "MENTIONED,QUOTED FROM ASAL"));
    if (row.isEmpty())
        return std::nullopt;
    // Only row 0 is read; any further rows of ASAL are ignored.
    const auto text = [&](const char* column) { return row.text(0, column); };
    return DefaultValues{.industry = text("INDUSTRY"),
                         .issue = text("ISSUE"),
                         .type = text("TIPE"),
                         .tone = text("TONES"),
                         .logo = text("LOGO"),
                         .photo = text("PHOTO"),
                         .redFlag = text("FLAG"),
                         .mentioned = text("MENTIONED"),
                         .quoted = text("QUOTED")};
}

namespace {

// The columns of the values, in the order the update writes them.
const QStringList valueColumns{"INDUSTRY", "ISSUE", "TIPE",      "TONES", "LOGO",
                               "PHOTO",    "FLAG",  "MENTIONED", "QUOTED"};

} // namespace

RowKey DefaultsStore::row() {
    return RowKey::of(QStringLiteral("ASAL"), QStringLiteral("ID_ASAL"), 1);
}

Rows DefaultsStore::industries() const {
    return m_db.query(QStringLiteral("SELECT IND_NAME,ID_IND FROM IND ORDER BY IND_NAME"));
}

Rows DefaultsStore::issuesOf(qint32 industryKey) const {
    // The industry key is bound, so only the issues of that industry are listed.
    return m_db.query(QStringLiteral("SELECT ISSUE_NAME,ID_ISSUE FROM ISS WHERE ID_IND = ?"),
                      {industryKey});
}

Rows DefaultsStore::articleTypes() const {
    return m_db.query(QStringLiteral("SELECT TP_NAME,ID_ART_TP FROM ARTTP"));
}

Rows DefaultsStore::tones() const {
    return m_db.query(QStringLiteral("SELECT DESCRIP,ID_TONE FROM TONE"));
}

Statement DefaultsStore::updateStatement(const QVariantMap& values) const {
    // Only the row with ID_ASAL 1 is updated, the same key that row() gives.
    return StatementBuilder::update(
        QStringLiteral("ASAL"), StatementBuilder::columnValues(valueColumns, values),
        {{QStringLiteral("ID_ASAL"), 1}}, {.blankBeforeColumns = {QStringLiteral("PHOTO")}});
}
