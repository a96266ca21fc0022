/*
 * Builds the SQL for media outlets and what hangs from them: the MED row with four vocabulary keys
 * and eleven text columns, its divisions (MEDDIV), its sections (MEDSEC) and attached journalists
 * (MEDJOUR). Read methods run their query on the shared Db at once and return rows. Write methods
 * only return Statement values for a caller to run, and take their new keys from the caller. Row
 * values come from a QVariantMap, built by StatementBuilder::columnValues over fixed column lists:
 * the vocabulary keys, textColumns and DivisionFields::columnNames.
 */
#include "media/OutletStore.h"

#include "db/Db.h"
#include "db/DbError.h"
#include "db/StatementBuilder.h"
#include "db/TableKeys.h"
#include "platform/DivisionFields.h"
#include "platform/FormFields.h"

namespace {

// Gives the key columns in vocabularies() order: ID_MEDIA_TP, ID_MEDIA_GEN, ID_MEDIA_DIS,
// ID_MEDIA_FRE. Insert and update put them before the text columns.
QStringList vocabularyColumns() {
    QStringList columns;
    for (const OutletVocabulary& vocabulary : OutletStore::vocabularies())
        columns << vocabulary.keyColumn;
    return columns;
}

// Turns an empty result into a DbError carrying the given message, so a caller gets either at
// least one row or an exception.
Rows requireRow(Rows rows, const QString& gone) {
    if (rows.isEmpty())
        throw DbError(gone);
    return rows;
}

} // namespace

// The order of this list is the order of the text columns in the outlet insert and update, after
// the vocabulary keys.
const QStringList& OutletStore::textColumns() {
    static const QStringList columns{
        QStringLiteral("MEDIA_NAME"), QStringLiteral("CIRCULATION"), QStringLiteral("READERSHIP"),
        QStringLiteral("ADDRESS"),    QStringLiteral("PHONE"),       QStringLiteral("FAX"),
        QStringLiteral("WEBSITE"),    QStringLiteral("MAIL"),        QStringLiteral("NOTE"),
        QStringLiteral("CITY"),       QStringLiteral("ZIPCODE")};
    return columns;
}

// Each vocabulary gives a lookup table, its key column (which MED also holds), its name column and
// a lowercase name.
const QList<OutletVocabulary>& OutletStore::vocabularies() {
    static const QList<OutletVocabulary> all{
        {"MEDTP", "ID_MEDIA_TP", "TP_NAME", "media type"},
        {"MEDGEN", "ID_MEDIA_GEN", "GEN_NAME", "media genre"},
        {"MEDDIS", "ID_MEDIA_DIS", "DIS_NAME", "media distribution"},
        {"MEDFRE", "ID_MEDIA_FRE", "FRE_NAME", "media frequency"}};
    return all;
}

Rows OutletStore::outlets() const {
    return m_db.query(
        QStringLiteral("SELECT ID_MEDIA,MEDIA_NAME FROM MED ORDER BY MEDIA_NAME ASC"));
}

// arg fills %1, %2 and %3 in order, and %1 appears twice. For MEDTP the query is SELECT
// ID_MEDIA_TP,TP_NAME FROM MEDTP ORDER BY ID_MEDIA_TP ASC.
Rows OutletStore::entries(const OutletVocabulary& vocabulary) const {
    return m_db.query(QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY %1 ASC")
                          .arg(vocabulary.keyColumn, vocabulary.nameColumn, vocabulary.table));
}

std::optional<QString> OutletStore::entry(const OutletVocabulary& vocabulary,
                                          const QVariant& key) const {
    return recordEntry(m_db, vocabulary.table, vocabulary.nameColumn, key);
}

// The new key goes first as ID_MEDIA, followed by the vocabulary keys and text columns taken from
// values.
Statement OutletStore::insertStatement(qint32 key, const QVariantMap& values) const {
    return StatementBuilder::insertInto(
        QStringLiteral("MED"),
        ColumnValues{{QStringLiteral("ID_MEDIA"), key}} +
            StatementBuilder::columnValues(vocabularyColumns() + textColumns(), values));
}

// Rewrites the same columns as the insert, for the row whose ID_MEDIA is key; the key itself is
// not changed.
Statement OutletStore::updateStatement(qint32 key, const QVariantMap& values) const {
    return StatementBuilder::update(
        QStringLiteral("MED"),
        StatementBuilder::columnValues(vocabularyColumns() + textColumns(), values),
        {{QStringLiteral("ID_MEDIA"), key}});
}

// Returns three statements in this order: MED, then MEDDIV, then MEDSEC, each deleting the rows
// whose ID_MEDIA equals key.
QList<Statement> OutletStore::deleteStatements(qint32 key) const {
    QList<Statement> statements;
    for (const char* table : {"MED", "MEDDIV", "MEDSEC"})
        statements << StatementBuilder::deleteRows(
            RowKey::of(QLatin1String(table), QStringLiteral("ID_MEDIA"), key));
    return statements;
}

// Lists one outlet's divisions, in key order, with only five of their columns. The outlet is bound
// as a parameter.
ListedRows OutletStore::divisions(qint32 outlet) const {
    return ListedRows::read(
        m_db, QStringLiteral("MEDDIV"),
        QStringLiteral("SELECT ID_MEDIA_DIV,DIV_NAME,DIV_CONT,DIV_PHONE,DIV_MAIL "
                       "FROM MEDDIV WHERE ID_MEDIA=? ORDER BY ID_MEDIA_DIV ASC"),
        {outlet});
}

// The key and the outlet come before the DivisionFields columns, so a new division always belongs
// to the outlet passed in.
Statement OutletStore::insertDivision(qint32 key, qint32 outlet, const QVariantMap& texts) const {
    return StatementBuilder::insertInto(
        QStringLiteral("MEDDIV"),
        ColumnValues{{QStringLiteral("ID_MEDIA_DIV"), key}, {QStringLiteral("ID_MEDIA"), outlet}} +
            StatementBuilder::columnValues(DivisionFields::columnNames(), texts),
        {.blankBeforeValues = {QStringLiteral("DIV_ADD"), QStringLiteral("DIV_ZIP")}});
}

// Rewrites only the DivisionFields columns, so ID_MEDIA and the outlet link stay as they were.
Statement OutletStore::updateDivision(qint32 key, const QVariantMap& texts) const {
    return StatementBuilder::update(
        QStringLiteral("MEDDIV"),
        StatementBuilder::columnValues(DivisionFields::columnNames(), texts),
        {{QStringLiteral("ID_MEDIA_DIV"), key}}, {.blankAfterCommas = true});
}

Statement OutletStore::deleteDivision(qint32 key) const {
    return StatementBuilder::deleteRows(tableKey(QStringLiteral("MEDDIV")).row(key),
                                        {.aroundEquals = Blanks::After});
}

ListedRows OutletStore::sections(qint32 outlet) const {
    // A section whose type is gone is listed without one, to be changed or deleted.
    return ListedRows::read(m_db, QStringLiteral("MEDSEC"),
                            QStringLiteral("SELECT MEDSEC.ID_MEDIA_SEC,MEDSEC.SEC_NAME,"
                                           "MEDSECTP.SEC_TP_NAME FROM MEDSEC LEFT JOIN MEDSECTP ON "
                                           "MEDSEC.ID_MEDIA_SEC_TP=MEDSECTP.ID_MEDIA_SEC_TP "
                                           "WHERE MEDSEC.ID_MEDIA=?"),
                            {outlet});
}

// Key and name of one outlet's sections, ordered by name.
Rows OutletStore::sectionEntries(qint32 outlet) const {
    return m_db.query(QStringLiteral("SELECT ID_MEDIA_SEC,SEC_NAME FROM MEDSEC  "
                                     "WHERE ID_MEDIA = ? ORDER BY SEC_NAME"),
                      {outlet});
}

// Here the name comes before the key, unlike the other lookups in this class.
Rows OutletStore::sectionTypes() const {
    return m_db.query(QStringLiteral("SELECT SEC_TP_NAME,ID_MEDIA_SEC_TP FROM MEDSECTP "
                                     "ORDER BY SEC_TP_NAME ASC"));
}

// Reads the outlet a section belongs to now. If the section row is gone the result is empty, and
// requireRow throws with the message that nothing was saved. Otherwise ID_MEDIA is returned as an
// int.
qint32 OutletStore::outletOfSection(qint32 section) const {
    const Rows row = requireRow(
        m_db.query(QStringLiteral("SELECT ID_MEDIA FROM MEDSEC WHERE ID_MEDIA_SEC=?"), {section}),
        QStringLiteral("The chosen media section no longer exists; nothing was saved."));
    return row.value(0, QStringLiteral("ID_MEDIA")).toInt();
}

Statement OutletStore::insertSection(qint32 key, qint32 outlet, const QVariant& type,
                                     const QVariant& name) const {
    return StatementBuilder::insertInto(QStringLiteral("MEDSEC"),
                                        {{QStringLiteral("ID_MEDIA_SEC"), key},
                                         {QStringLiteral("ID_MEDIA"), outlet},
                                         {QStringLiteral("ID_MEDIA_SEC_TP"), type},
                                         {QStringLiteral("SEC_NAME"), name}});
}

// Sets only the name and the type; ID_MEDIA is untouched, so a section stays with its outlet.
Statement OutletStore::updateSection(qint32 key, const QVariant& type, const QVariant& name) const {
    return StatementBuilder::update(
        QStringLiteral("MEDSEC"),
        {{QStringLiteral("SEC_NAME"), name}, {QStringLiteral("ID_MEDIA_SEC_TP"), type}},
        {{QStringLiteral("ID_MEDIA_SEC"), key}}, {.blankAfterCommas = true});
}

Statement OutletStore::deleteSection(qint32 key) const {
    return StatementBuilder::deleteRows(tableKey(QStringLiteral("MEDSEC")).row(key),
                                        {.aroundEquals = Blanks::After});
}

// Both of these run the same query and differ only in the MEDJOUR column they filter on: the
// outlet here, the section below.
ListedRows OutletStore::journalistsOfOutlet(qint32 outlet) const {
    return attachedJournalists(QStringLiteral("MEDJOUR.ID_MEDIA"), outlet);
}

ListedRows OutletStore::journalistsOfSection(qint32 section) const {
    return attachedJournalists(QStringLiteral("MEDJOUR.ID_MEDIA_SEC"), section);
}

// `where` becomes part of the SQL text, while the key is bound as a parameter. Only the two fixed
// column names above are ever passed in.
ListedRows OutletStore::attachedJournalists(const QString& where, qint32 key) const {
    // An attachment whose journalist is gone is listed without a name, to be detached.
    return ListedRows::read(
        m_db, QStringLiteral("MEDJOUR"),
        QStringLiteral("SELECT MEDJOUR.ID_MEDIA_JOUR,JOUR.JOUR_NAME,JOUR.JOUR_CODE "
                       "FROM MEDJOUR LEFT JOIN JOUR ON "
                       "MEDJOUR.ID_JOUR = JOUR.ID_JOUR WHERE %1=? "
                       "ORDER BY JOUR.JOUR_NAME")
            .arg(where),
        {key});
}

Rows OutletStore::journalists() const {
    return m_db.query(
        QStringLiteral("SELECT ID_JOUR,JOUR_NAME,JOUR_CODE FROM JOUR ORDER BY JOUR_NAME"));
}

// One MEDJOUR row stores the section and the outlet side by side. The caller supplies outlet, and
// outletOfSection reads it from the section itself.
Statement OutletStore::attachStatement(qint32 key, qint32 journalist, qint32 section,
                                       qint32 outlet) const {
    return StatementBuilder::insertInto(QStringLiteral("MEDJOUR"),
                                        {{QStringLiteral("ID_MEDIA_JOUR"), key},
                                         {QStringLiteral("ID_JOUR"), journalist},
                                         {QStringLiteral("ID_MEDIA_SEC"), section},
                                         {QStringLiteral("ID_MEDIA"), outlet}},
                                        {.aroundValues = Blanks::Around});
}

// Removes only the attachment row; the journalist and the section remain.
Statement OutletStore::detachStatement(qint32 key) const {
    return StatementBuilder::deleteRows(tableKey(QStringLiteral("MEDJOUR")).row(key));
}
