/*
 * Reads REMREP rows, either all report kinds of one company or the setting of one company and
 * kind. Also builds the insert, update and delete statements for a setting and returns them
 * without running them. All three statements take the key's company and report kind, and the
 * insert and update write the same six text columns in textColumns' order.
 */
#include "reports/UploadSettingStore.h"

#include "db/Db.h"
#include "db/StatementBuilder.h"

// Yields one word per row, in REPORT order; a company with no setting gives an empty list.
QStringList UploadSettingStore::reportKinds(qint32 company) const {
    const Rows kinds = m_db.query(
        QStringLiteral("SELECT REPORT FROM REMREP WHERE ID_COM=? ORDER BY REPORT"), {company});
    QStringList words;
    for (int row = 0; row < kinds.size(); ++row)
        words << kinds.text(row, "REPORT");
    return words;
}

std::optional<UploadSetting> UploadSettingStore::setting(const UploadSettingKey& key) const {
    const Rows rows = m_db.query(QStringLiteral("SELECT REMOTEUSER, REMOTEPASS, REMOTEPATH, "
                                                "REMOTESERVER, LOCALPATH, LOCALFILE FROM REMREP "
                                                "WHERE ID_COM=? AND REPORT=?"),
                                 {key.company, key.report});
    // No row for the key gives none; otherwise settingOf reads row 0 alone.
    if (rows.isEmpty())
        return std::nullopt;
    return settingOf(rows);
}

namespace {

// The columns of a setting's texts, in the order the statements write them.
const QStringList textColumns{"REMOTEUSER",   "REMOTEPASS", "REMOTEPATH",
                              "REMOTESERVER", "LOCALPATH",  "LOCALFILE"};

} // namespace

// Reads each field by column name, so the struct's order, server first, need not follow the
// columns' order in the SELECT or in textColumns.
UploadSetting UploadSettingStore::settingOf(const Rows& rows) {
    return {rows.text(0, "REMOTESERVER"), rows.text(0, "REMOTEUSER"), rows.text(0, "REMOTEPASS"),
            rows.text(0, "REMOTEPATH"),   rows.text(0, "LOCALPATH"),  rows.text(0, "LOCALFILE")};
}

// REPORT and ID_COM come from the key; the six texts follow, taken from the map under textColumns'
// names.
Statement UploadSettingStore::insertStatement(const UploadSettingKey& key,
                                              const QVariantMap& texts) const {
    return StatementBuilder::insertInto(QStringLiteral("REMREP"),
                                        ColumnValues{{QStringLiteral("REPORT"), key.report},
                                                     {QStringLiteral("ID_COM"), key.company}} +
                                            StatementBuilder::columnValues(textColumns, texts),
                                        {.blankAfterTable = true, .aroundValues = Blanks::Around});
}

// The six texts fill the SET placeholders in textColumns' order, which the SET list follows; the
// company and report kind then fill the WHERE ones.
Statement UploadSettingStore::updateStatement(const UploadSettingKey& key,
                                              const QVariantMap& texts) const {
    // The two blanks before WHERE are beyond the builders: the text is kept as written.
    return StatementBuilder::asWritten(
        QStringLiteral("UPDATE REMREP SET REMOTEUSER='?',REMOTEPASS='?',"
                       "REMOTEPATH='?',REMOTESERVER='?',LOCALPATH='?',"
                       "LOCALFILE='?'  WHERE ID_COM='?' AND REPORT = '?'"),
        QStringLiteral("REMREP"), StatementBuilder::columnValues(textColumns, texts),
        {key.company, key.report});
}

// The key's row names ID_COM and REPORT, so the delete removes only the setting of that company
// and kind.
Statement UploadSettingStore::deleteStatement(const UploadSettingKey& key) const {
    return StatementBuilder::deleteRows(
        key.row(), {.ownBlanksAroundEquals = {{QStringLiteral("REPORT"), Blanks::Before}},
                    .noBlankBeforeAnd = true});
}
