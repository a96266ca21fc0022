/*
 * Serves the assessment dialog. It reads the pick lists (companies, tones, headings, originations,
 * key messages), resolves a stored CLIENTSPEC row into its entry names, and builds the statements
 * that write CLIENTSPEC and CLIENTKEYMSG. For a new assessment, insertStatements first calls
 * nextReferenceNumber. That method gathers the company's short name and the numbers already taken,
 * lets ReferenceNumber::make pick the next one, and hands it back through the out parameter.
 * picked names the rows a write must find, leaving out the key columns the dialog returned
 * untouched.
 */
#include "articles/AssessmentStore.h"

#include "articles/ReferenceNumber.h"
#include "articles/StoredEntry.h"
#include "db/Db.h"
#include "db/DbError.h"
#include "db/StatementBuilder.h"
#include "db/TableKeys.h"

namespace {

// ByName appends an ORDER BY on the given column; AsStored appends nothing, so rows come back in
// whatever order the database returns. For example, focusesOf(7, ByName) selects the FOC rows with
// ID_COM = 7, ORDER BY FOC_NAME.
QString orderedBy(HeadingOrder order, const char* column) {
    return order == HeadingOrder::ByName ? QStringLiteral(" ORDER BY ") + QLatin1String(column)
                                         : QString();
}

} // namespace

// Any value other than Positive maps to "Negative".
QString polarityWord(KeyMessagePolarity polarity) {
    return polarity == KeyMessagePolarity::Positive ? QStringLiteral("Positive")
                                                    : QStringLiteral("Negative");
}

// A NULL key compares unequal to every ID_IND in SQL, so no company is returned. Only rows whose
// COM_STS is exactly 'ACTIVE' qualify.
Rows AssessmentStore::activeCompaniesOf(const QVariant& industryKey) const {
    return m_db.query(QStringLiteral("SELECT ID_COM,COM_NAME FROM COM "
                                     "WHERE ID_IND = ? AND COM_STS = 'ACTIVE'"),
                      {industryKey});
}

Rows AssessmentStore::tones() const {
    return m_db.query(QStringLiteral("SELECT ID_TONE,DESCRIP FROM TONE ORDER BY ID_TONE"));
}

Rows AssessmentStore::focusesOf(qint32 companyKey, HeadingOrder order) const {
    return m_db.query(QStringLiteral("SELECT ID_FOCUS,FOC_NAME FROM FOC WHERE ID_COM = ?") +
                          orderedBy(order, "FOC_NAME"),
                      {companyKey});
}

Rows AssessmentStore::originationsOf(qint32 companyKey, HeadingOrder order) const {
    return m_db.query(QStringLiteral("SELECT ID_ORIGINATION,DESCRIP FROM ORI WHERE ID_COM = ?") +
                          orderedBy(order, "DESCRIP"),
                      {companyKey});
}

// Reads row 0 of the given row set. Each key is resolved through storedEntry, which gives an empty
// entry when the key's row is gone.
StoredAssessment AssessmentStore::assessment(const Rows& row) const {
    const auto entry = [&](const char* query, const char* column) {
        return storedEntry(m_db, QLatin1String(query), row.value(0, column));
    };
    StoredAssessment stored;
    // A NULL ID_COM converts to 0.
    stored.companyKey = row.value(0, "ID_COM").toInt();
    stored.company = entry("SELECT ID_COM,COM_NAME FROM COM WHERE ID_COM = ?", "ID_COM");
    stored.focus = entry("SELECT ID_FOCUS,FOC_NAME FROM FOC WHERE ID_FOCUS = ?", "ID_FOCUS");
    stored.origination =
        entry("SELECT ID_ORIGINATION,DESCRIP FROM ORI WHERE ID_ORIGINATION = ?", "ID_ORIGINATION");
    stored.tone = entry("SELECT ID_TONE,DESCRIP FROM TONE WHERE ID_TONE = ?", "ID_TONE");
    // Kept as the raw QVariant, so a NULL red flag is preserved as NULL.
    stored.redFlag = row.value(0, "RED_FLAG");
    // Only a stored 1 counts as a hot topic; 0, NULL or any other number reads as false.
    stored.hotTopic = row.value(0, "IS_HOT_TOPIC").toInt() == 1;
    return stored;
}

// The reference number is written to the out parameter before the statement is built, so the
// caller gets the same number that the row stores.
QList<Statement> AssessmentStore::insertStatements(qint32 key, qint32 articleKey,
                                                   const AssessmentChoice& choice,
                                                   const QDate& keyInDate, const QDate& mediaDate,
                                                   QString& referenceNumber) const {
    referenceNumber = nextReferenceNumber(choice.company.toInt(), keyInDate, mediaDate);
    return {insertStatement(key, articleKey, choice, referenceNumber)};
}

Statement AssessmentStore::insertStatement(qint32 key, qint32 articleKey,
                                           const AssessmentChoice& choice,
                                           const QString& referenceNumber) const {
    // REGNO is written only here, so an update never changes an assessment's reference number. The
    // flag is stored as 1 or 0.
    return StatementBuilder::insertInto(QStringLiteral("CLIENTSPEC"),
                                        {{QStringLiteral("ID_CLIENTSPEC"), key},
                                         {QStringLiteral("ID_ART"), articleKey},
                                         {QStringLiteral("ID_COM"), choice.company},
                                         {QStringLiteral("ID_FOCUS"), choice.focus},
                                         {QStringLiteral("ID_ORIGINATION"), choice.origination},
                                         {QStringLiteral("RED_FLAG"), choice.redFlag},
                                         {QStringLiteral("ID_TONE"), choice.tone},
                                         {QStringLiteral("REGNO"), referenceNumber},
                                         {QStringLiteral("IS_HOT_TOPIC"), choice.hotTopic ? 1 : 0}},
                                        {.blankAfterTable = true,
                                         .aroundValues = Blanks::Around,
                                         .bare = {QStringLiteral("IS_HOT_TOPIC")}});
}

// Rewrites the chosen keys and flags of one row. ID_ART and REGNO are left as stored.
Statement AssessmentStore::updateStatement(qint32 key, const AssessmentChoice& choice) const {
    return StatementBuilder::update(QStringLiteral("CLIENTSPEC"),
                                    {{QStringLiteral("ID_COM"), choice.company},
                                     {QStringLiteral("ID_FOCUS"), choice.focus},
                                     {QStringLiteral("RED_FLAG"), choice.redFlag},
                                     {QStringLiteral("ID_TONE"), choice.tone},
                                     {QStringLiteral("ID_ORIGINATION"), choice.origination},
                                     {QStringLiteral("IS_HOT_TOPIC"), choice.hotTopic ? 1 : 0}},
                                    {{QStringLiteral("ID_CLIENTSPEC"), key}},
                                    {.blankAfterCommas = true,
                                     .aroundEquals = Blanks::Around,
                                     .bare = {QStringLiteral("IS_HOT_TOPIC")}});
}

// Checks the four key tables in turn: the company, heading, origination and tone. A table is
// skipped when its key column is listed in choice.untouched. For example, with the company's
// column in untouched, only the heading, origination and tone rows come back, each with the
// wording used to name it.
QList<PickedRow> AssessmentStore::picked(const AssessmentChoice& choice) const {
    const std::tuple<const char*, const QVariant&, const char*> keys[] = {
        {"COM", choice.company, "company"},
        {"FOC", choice.focus, "File Under heading"},
        {"ORI", choice.origination, "origination"},
        {"TONE", choice.tone, "tone"}};
    QList<PickedRow> picked;
    for (const auto& [table, key, what] : keys) {
        // The table's key rule supplies both the column compared against untouched and the RowKey
        // of the chosen value.
        const TableKey& rule = tableKey(QLatin1String(table));
        if (!choice.untouched.contains(rule.column))
            picked << PickedRow{rule.row(key), QLatin1String(what)};
    }
    return picked;
}

ListedRows AssessmentStore::attachedKeyMessages(qint32 assessmentKey,
                                                KeyMessagePolarity polarity) const {
    // The INNER JOIN drops attachments whose KEYMSG row is gone, and it is needed to filter by
    // KEYMSG.POSNEG. The two values follow the placeholder order: the assessment key, then the
    // polarity word.
    return ListedRows::read(m_db, QStringLiteral("CLIENTKEYMSG"),
                            QStringLiteral("SELECT CLIENTKEYMSG.ID_CLIENTKEYMSG, KEYMSG.DESCRIP "
                                           "FROM CLIENTKEYMSG INNER JOIN KEYMSG ON "
                                           "(CLIENTKEYMSG.ID_KEYMSG = KEYMSG.ID_KEYMSG) "
                                           "WHERE CLIENTKEYMSG.ID_CLIENTSPEC = ? "
                                           "AND KEYMSG.POSNEG = ?"),
                            {assessmentKey, polarityWord(polarity)});
}

Rows AssessmentStore::keyMessagesOf(qint32 companyKey, KeyMessagePolarity polarity) const {
    // The values must match the placeholder order: the polarity first, then the company.
    return m_db.query(QStringLiteral("SELECT ID_KEYMSG,DESCRIP FROM KEYMSG "
                                     "WHERE POSNEG = ? AND ID_COM = ? ORDER BY DESCRIP ASC"),
                      {polarityWord(polarity), companyKey});
}

Statement AssessmentStore::keyMessageInsert(qint32 key, qint32 assessmentKey, qint32 articleKey,
                                            const QVariant& keyMessage) const {
    // ID_ART is stored alongside the assessment key, so deleting the article removes these rows by
    // article key as well.
    return StatementBuilder::insertInto(QStringLiteral("CLIENTKEYMSG"),
                                        {{QStringLiteral("ID_CLIENTKEYMSG"), key},
                                         {QStringLiteral("ID_CLIENTSPEC"), assessmentKey},
                                         {QStringLiteral("ID_ART"), articleKey},
                                         {QStringLiteral("ID_KEYMSG"), keyMessage}},
                                        {.blankAfterTable = true, .aroundValues = Blanks::Around});
}

// Deletes one attachment by its own key, leaving the assessment and its other key messages in
// place.
QList<Statement> AssessmentStore::keyMessageDeletes(const QVariant& attachmentKey) const {
    return {
        StatementBuilder::deleteRows(tableKey(QStringLiteral("CLIENTKEYMSG")).row(attachmentKey))};
}

QString AssessmentStore::nextReferenceNumber(qint32 companyKey, const QDate& keyInDate,
                                             const QDate& mediaDate) const {
    // With no company row, the short name stays empty and the number is made without one.
    const Rows company =
        m_db.query(QStringLiteral("SELECT COM_SHORTNAME FROM COM WHERE ID_COM = ?"), {companyKey});
    const QString shortName = company.isEmpty() ? QString() : company.text(0, 0);
    // Keys are reserved at Add, so key order is not save order: every number of the month
    // counts, and every number the new one could be.
    const Rows numbers = m_db.query(
        QStringLiteral("SELECT REGNO FROM CLIENTSPEC WHERE ID_COM = ? "
                       "AND (SUBSTRING(REGNO FROM 4 FOR 2) = ? OR REGNO STARTING WITH ?)"),
        {companyKey, ReferenceNumber::monthOf(keyInDate),
         ReferenceNumber::prefixOf(shortName, keyInDate, mediaDate)});
    QStringList taken;
    // Every collected REGNO is passed as taken text, so make can choose a number not already used.
    for (int row = 0; row < numbers.size(); ++row)
        taken << numbers.text(row, 0);
    return ReferenceNumber::make(shortName, taken, keyInDate, mediaDate);
}
