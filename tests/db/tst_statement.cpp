// One conversion from a value to its SQL literal serves the bound statement and its change-log
// text: texts, numbers, dates, timestamps and missing values. The builders spell inserts and
// updates as the change log shows them and name the column each value fills.
#include "db/DbError.h"
#include "db/Statement.h"
#include "db/StatementBuilder.h"

#include <QDate>
#include <QDateTime>
#include <QTest>

#include <functional>

// Registers Statement as a metatype so that builtStatements_data can hold whole statements in a
// QTest data column.
Q_DECLARE_METATYPE(Statement)
using Build = std::function<Statement()>;
// Registers the builder callback type, so a data row can carry a builder call that runs only
// later, inside builderMistakes, where QVERIFY_THROWS_EXCEPTION can catch what it throws.
Q_DECLARE_METATYPE(Build)

class TestStatement : public QObject {
    Q_OBJECT
private slots:
    void rendering_data();
    void rendering();
    void boundValues_data();
    void boundValues();
    void bareValueMustBeANumber();
    void placeholdersWithoutValues();
    void typedNumbers_data();
    void typedNumbers();
    void builtStatements_data();
    void builtStatements();
    void builderMistakes_data();
    void builderMistakes();
};

// Each row holds a text with quoted ('?') or bare (?) placeholders, the values in placeholder
// order, and two expected texts: the bound text, where every placeholder becomes a plain ?, and
// the logged text, where each value is written as an SQL literal in its place.
void TestStatement::rendering_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("logged");
    // The text value O'Neil is logged as 'O''Neil', with its quote doubled, and the integer 3 in a
    // quoted slot is logged as '3'.
    QTest::newRow("quoted key and name")
        << "UPDATE MEDTP SET TP_NAME='?' WHERE ID_MEDIA_TP='?'" << QVariantList{"O'Neil", 3}
        << "UPDATE MEDTP SET TP_NAME=? WHERE ID_MEDIA_TP=?"
        << "UPDATE MEDTP SET TP_NAME='O''Neil' WHERE ID_MEDIA_TP='3'";
    // The bare placeholder takes 1 unquoted, while the quoted one takes '8'; both become plain ?
    // in the bound text.
    QTest::newRow("bare number") << "UPDATE CLIENTSPEC SET IS_HOT_TOPIC=? WHERE ID_CLIENTSPEC='?'"
                                 << QVariantList{1, 8}
                                 << "UPDATE CLIENTSPEC SET IS_HOT_TOPIC=? WHERE ID_CLIENTSPEC=?"
                                 << "UPDATE CLIENTSPEC SET IS_HOT_TOPIC=1 WHERE ID_CLIENTSPEC='8'";
    // The fixed '1' is not a placeholder, so it stays in both texts and takes no value: one value
    // serves the one placeholder.
    QTest::newRow("fixed literal stays")
        << "UPDATE USERS SET ACT='1' WHERE ID_USER='?'" << QVariantList{5}
        << "UPDATE USERS SET ACT='1' WHERE ID_USER=?"
        << "UPDATE USERS SET ACT='1' WHERE ID_USER='5'";
    // An empty QString counts as text and is logged as '' rather than NULL.
    QTest::newRow("empty box") << "INSERT INTO T(A) VALUES('?')" << QVariantList{QString()}
                               << "INSERT INTO T(A) VALUES(?)"
                               << "INSERT INTO T(A) VALUES('')";
    // An invalid QVariant and null Int and QDate variants all count as missing. Quoted and bare
    // slots alike then log a bare NULL, without quotes.
    QTest::newRow("missing values")
        << "INSERT INTO T(A,B,C,D) VALUES('?','?',?,'?')"
        << QVariantList{QVariant(), QVariant(QMetaType(QMetaType::Int)), QVariant(),
                        QVariant(QMetaType(QMetaType::QDate))}
        << "INSERT INTO T(A,B,C,D) VALUES(?,?,?,?)"
        << "INSERT INTO T(A,B,C,D) VALUES(NULL,NULL,NULL,NULL)";
    // A date is logged as year-month-day, and a timestamp adds the time to the second after one
    // blank.
    QTest::newRow("date and timestamp")
        << "UPDATE ART SET MEDIA_DATE='?',PUBLISH_DATE='?' WHERE ID_ART='?'"
        << QVariantList{QDate(2026, 2, 3), QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)), 9}
        << "UPDATE ART SET MEDIA_DATE=?,PUBLISH_DATE=? WHERE ID_ART=?"
        << "UPDATE ART SET MEDIA_DATE='2026-02-03',PUBLISH_DATE='2026-02-03 04:05:06' WHERE "
           "ID_ART='9'";
    // Question marks and quotes inside a value are not taken for placeholders: the value is put in
    // as one literal with its quotes doubled, and the second placeholder still takes 2.
    QTest::newRow("question mark inside a value")
        << "UPDATE ART SET TITLE='?' WHERE ID_ART='?'" << QVariantList{"Why? '?'", 2}
        << "UPDATE ART SET TITLE=? WHERE ID_ART=?"
        << "UPDATE ART SET TITLE='Why? ''?''' WHERE ID_ART='2'";
}

// Builds the statement straight from the row and checks both texts, so one conversion is shown to
// serve binding and logging alike.
void TestStatement::rendering() {
    QFETCH(QString, text);
    QFETCH(QVariantList, values);
    QFETCH(QString, bound);
    QFETCH(QString, logged);
    const Statement statement{text, values};
    QCOMPARE(statement.boundText(), bound);
    QCOMPARE(statement.loggedText(), logged);
}

// The null column says two things: whether the bound value must be null, and whether
// SqlValue::isMissing must count the input as missing.
void TestStatement::boundValues_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("null");
    QTest::addColumn<QVariant>("bound");
    QTest::newRow("text") << QVariant("x") << false << QVariant("x");
    // An empty QString binds as an empty, non-null string, which matches the '' it gets in the
    // logged text.
    QTest::newRow("empty box") << QVariant(QString()) << false << QVariant(QStringLiteral(""));
    QTest::newRow("missing") << QVariant() << true << QVariant();
    // A null typed value binds as an untyped null QVariant, just like an invalid one.
    QTest::newRow("null number") << QVariant(QMetaType(QMetaType::Int)) << true << QVariant();
    QTest::newRow("date") << QVariant(QDate(2026, 1, 2)) << false << QVariant(QDate(2026, 1, 2));
}

void TestStatement::boundValues() {
    QFETCH(QVariant, value);
    QFETCH(bool, null);
    QFETCH(QVariant, bound);
    // A single quoted placeholder with one value, so the first bound value is the one converted.
    const QVariant result = Statement{"X='?'", {value}}.boundValues().first();
    QCOMPARE(result.isNull(), null);
    QCOMPARE(SqlValue::isMissing(value), null);
    // Values are compared only when not null, since null results are already checked through
    // isNull.
    if (!null)
        QCOMPARE(result, bound);
}

// A bare slot puts its value into the logged text unquoted, so only numbers are accepted there. A
// text is refused with ProgrammingError, while a negative decimal is logged as -1.5.
void TestStatement::bareValueMustBeANumber() {
    const Statement statement{"UPDATE T SET A=? WHERE B='?'", {"1; DELETE FROM T", 2}};
    // Building the statement succeeds; the refusal comes only when the logged text is rendered.
    QVERIFY_THROWS_EXCEPTION(ProgrammingError, statement.loggedText());
    QCOMPARE((Statement{"UPDATE T SET A=?", {-1.5}}.loggedText()),
             QStringLiteral("UPDATE T SET A=-1.5"));
}

// Two placeholders but only one value: rendering the log text throws instead of leaving a
// placeholder unfilled.
void TestStatement::placeholdersWithoutValues() {
    QVERIFY_THROWS_EXCEPTION(ProgrammingError,
                             (Statement{"UPDATE T SET A='?',B='?'", {1}}.loggedText()));
}

// Each row is what a user typed, the number expected from it, and whether SqlValue::number refuses
// it.
void TestStatement::typedNumbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("value"); // invalid: missing
    QTest::addColumn<bool>("refused");
    // Empty or blank-only text gives a missing value, not an error.
    QTest::newRow("empty") << "" << QVariant() << false;
    QTest::newRow("blanks") << "  " << QVariant() << false;
    // Blanks around the digits are ignored, so " 12 " gives 12.
    QTest::newRow("whole") << " 12 " << QVariant(12LL) << false;
    QTest::newRow("decimal") << "2.5" << QVariant(2.5) << false;
    // Text that is not a number throws DbError, which is wider than the ProgrammingError used for
    // the builder mistakes.
    QTest::newRow("words") << "twelve" << QVariant() << true;
}

void TestStatement::typedNumbers() {
    QFETCH(QString, typed);
    QFETCH(QVariant, value);
    QFETCH(bool, refused);
    if (refused) {
        QVERIFY_THROWS_EXCEPTION(DbError, SqlValue::number(typed, "Circulation"));
        return;
    }
    const QVariant number = SqlValue::number(typed, "Circulation");
    // Validity must match. Numbers are then compared as doubles, so a whole number matches
    // whatever integer type the result holds.
    QCOMPARE(number.isValid(), value.isValid());
    if (value.isValid())
        QCOMPARE(number.toDouble(), value.toDouble());
}

// Each row holds a built statement, its expected logged and bound texts, the table name in upper
// case, and for each placeholder the column it fills, upper-cased.
void TestStatement::builtStatements_data() {
    using namespace StatementBuilder;
    QTest::addColumn<Statement>("statement");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("filledColumns"); // per value, empty for none
    // The pairs give both the column order and the value order; both insert rows and the update
    // rows reuse this key-then-name data.
    const ColumnValues keyAndName{{"ID_MEDIA_TP", 3}, {"TP_NAME", "O'Neil"}};
    QTest::newRow("insert") << insertInto("MEDTP", keyAndName)
                            << "INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('3','O''Neil')"
                            << "INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(?,?)"
                            << "MEDTP" << QStringList{"ID_MEDIA_TP", "TP_NAME"};
    // Blanks::None drops the blank that normally comes before VALUES.
    QTest::newRow("insert, no blank before VALUES")
        << insertInto("MEDTP", keyAndName, {.aroundValues = Blanks::None})
        << "INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME)VALUES('3','O''Neil')"
        << "INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME)VALUES(?,?)"
        << "MEDTP" << QStringList{"ID_MEDIA_TP", "TP_NAME"};
    // Blanks::Around puts a blank on each side of VALUES.
    QTest::newRow("insert, blanks around VALUES")
        << insertInto("MEDTP", keyAndName, {.aroundValues = Blanks::Around})
        << "INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES ('3','O''Neil')"
        << "INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES (?,?)"
        << "MEDTP" << QStringList{"ID_MEDIA_TP", "TP_NAME"};
    // blankAfterTable puts a blank between the table name and the opening parenthesis.
    QTest::newRow("insert, blank after the table")
        << insertInto("ART", {{"ID_ART", 7}},
                      {.blankAfterTable = true, .aroundValues = Blanks::Around})
        << "INSERT INTO ART (ID_ART) VALUES ('7')"
        << "INSERT INTO ART (ID_ART) VALUES (?)"
        << "ART" << QStringList{"ID_ART"};
    // Names keep their spelling in both texts, but table and filledColumns are upper-cased:
    // Jourhis becomes JOURHIS and his_org becomes HIS_ORG.
    QTest::newRow("insert, names spelt as written")
        << insertInto("Jourhis", {{"ID_JOUR_HIS", 1}, {"his_org", "Daily"}})
        << "INSERT INTO Jourhis(ID_JOUR_HIS,his_org) VALUES('1','Daily')"
        << "INSERT INTO Jourhis(ID_JOUR_HIS,his_org) VALUES(?,?)"
        << "JOURHIS" << QStringList{"ID_JOUR_HIS", "HIS_ORG"};
    // blankBeforeColumns adds a blank before REGNO in the column list, and blankBeforeValues adds
    // one before the values of RED_FLAG and IS_HOT_TOPIC. bare leaves IS_HOT_TOPIC unquoted, as 1
    // instead of '1'. Each option names columns as they are spelt.
    QTest::newRow("insert, blanks before some columns and values, a bare number")
        << insertInto(
               "CLIENTSPEC",
               {{"ID_CLIENTSPEC", 1}, {"REGNO", "R-1"}, {"RED_FLAG", "No"}, {"IS_HOT_TOPIC", 1}},
               {.blankBeforeColumns = {"REGNO"},
                .blankBeforeValues = {"RED_FLAG", "IS_HOT_TOPIC"},
                .bare = {"IS_HOT_TOPIC"}})
        << "INSERT INTO CLIENTSPEC(ID_CLIENTSPEC, REGNO,RED_FLAG,IS_HOT_TOPIC) "
           "VALUES('1','R-1', 'No', 1)"
        << "INSERT INTO CLIENTSPEC(ID_CLIENTSPEC, REGNO,RED_FLAG,IS_HOT_TOPIC) VALUES(?,?, ?, ?)"
        << "CLIENTSPEC" << QStringList{"ID_CLIENTSPEC", "REGNO", "RED_FLAG", "IS_HOT_TOPIC"};
    // A missing value is logged as NULL and an empty QString as '', yet both bind as ?.
    QTest::newRow("insert, missing value and empty box")
        << insertInto("ART", {{"ID_ART", 2}, {"ID_MEDIA", QVariant()}, {"TITLE", QString()}})
        << "INSERT INTO ART(ID_ART,ID_MEDIA,TITLE) VALUES('2',NULL,'')"
        << "INSERT INTO ART(ID_ART,ID_MEDIA,TITLE) VALUES(?,?,?)"
        << "ART" << QStringList{"ID_ART", "ID_MEDIA", "TITLE"};
    // insertForRows takes column names only and no values, so there is nothing to log: the logged
    // column is empty, and builtStatements skips that check.
    QTest::newRow("insert for rows")
        << insertForRows("TMP_MONSUM", {"DATES", "FOCUS"}, {.blankAfterTable = true}) << ""
        << "INSERT INTO TMP_MONSUM (DATES,FOCUS) VALUES(?,?)"
        << "TMP_MONSUM" << QStringList{"DATES", "FOCUS"};
    // SET values name their column, while WHERE key values add an empty entry to filledColumns.
    QTest::newRow("update") << update("MEDTP", {{"TP_NAME", "O'Neil"}}, {{"ID_MEDIA_TP", 3}})
                            << "UPDATE MEDTP SET TP_NAME='O''Neil' WHERE ID_MEDIA_TP='3'"
                            << "UPDATE MEDTP SET TP_NAME=? WHERE ID_MEDIA_TP=?"
                            << "MEDTP" << QStringList{"TP_NAME", ""};
    // blankAfterCommas applies between SET assignments, and Blanks::Around applies to every equals
    // sign, the WHERE one included.
    QTest::newRow("update, blank after commas and around equals, a bare number")
        << update(
               "CLIENTSPEC", {{"ID_COM", 2}, {"IS_HOT_TOPIC", 0}}, {{"ID_CLIENTSPEC", 8}},
               {.blankAfterCommas = true, .aroundEquals = Blanks::Around, .bare = {"IS_HOT_TOPIC"}})
        << "UPDATE CLIENTSPEC SET ID_COM = '2', IS_HOT_TOPIC = 0 WHERE ID_CLIENTSPEC = '8'"
        << "UPDATE CLIENTSPEC SET ID_COM = ?, IS_HOT_TOPIC = ? WHERE ID_CLIENTSPEC = ?"
        << "CLIENTSPEC" << QStringList{"ID_COM", "IS_HOT_TOPIC", ""};
    // ownBlanksAroundEquals overrides aroundEquals for one column: ID_KEYMSG gets a blank on both
    // sides, while DESCRIP and POSNEG get one only before the equals sign.
    QTest::newRow("update, blank before equals, the key's own")
        << update("KEYMSG", {{"DESCRIP", "a"}, {"POSNEG", "Positive"}}, {{"ID_KEYMSG", 4}},
                  {.blankAfterCommas = true,
                   .aroundEquals = Blanks::Before,
                   .ownBlanksAroundEquals = {{"ID_KEYMSG", Blanks::Around}}})
        << "UPDATE KEYMSG SET DESCRIP ='a', POSNEG ='Positive' WHERE ID_KEYMSG = '4'"
        << "UPDATE KEYMSG SET DESCRIP =?, POSNEG =? WHERE ID_KEYMSG = ?"
        << "KEYMSG" << QStringList{"DESCRIP", "POSNEG", ""};
    // Only PHOTO, the one named in blankBeforeColumns, gets a blank after the comma before it.
    QTest::newRow("update, blank before one assignment")
        << update("ASAL", {{"LOGO", "No"}, {"PHOTO", "No"}, {"FLAG", "No"}}, {{"ID_ASAL", 1}},
                  {.blankBeforeColumns = {"PHOTO"}})
        << "UPDATE ASAL SET LOGO='No', PHOTO='No',FLAG='No' WHERE ID_ASAL='1'"
        << "UPDATE ASAL SET LOGO=?, PHOTO=?,FLAG=? WHERE ID_ASAL=?"
        << "ASAL" << QStringList{"LOGO", "PHOTO", "FLAG", ""};
    // Two key columns are joined with AND, and each adds an empty entry.
    QTest::newRow("update, two key columns, names spelt as written")
        << update("Jour", {{"jour_name", "Ann"}}, {{"id_jour", 1}, {"JOUR_CODE", "A"}})
        << "UPDATE Jour SET jour_name='Ann' WHERE id_jour='1' AND JOUR_CODE='A'"
        << "UPDATE Jour SET jour_name=? WHERE id_jour=? AND JOUR_CODE=?"
        << "JOUR" << QStringList{"JOUR_NAME", "", ""};
    // RowKey::of makes a key of one table, one column and one value; a delete fills no columns.
    QTest::newRow("delete") << deleteRows(RowKey::of("ART", "ID_ART", 8))
                            << "DELETE FROM ART WHERE ID_ART='8'"
                            << "DELETE FROM ART WHERE ID_ART=?"
                            << "ART" << QStringList{""};
    QTest::newRow("delete, blank after equals, names spelt as written")
        << deleteRows(RowKey::of("Jourhis", "id_jour", 2), {.aroundEquals = Blanks::After})
        << "DELETE FROM Jourhis WHERE id_jour= '2'"
        << "DELETE FROM Jourhis WHERE id_jour= ?"
        << "JOURHIS" << QStringList{""};
    // A braced key can hold several columns. noBlankBeforeAnd joins the first condition straight
    // to AND, and REPORT's own Blanks::Before puts the blank before its equals sign only.
    QTest::newRow("delete, two key columns, a column's own blank, no blank before AND")
        << deleteRows(
               {"REMREP", {{"ID_COM", 1}, {"REPORT", "daily"}}},
               {.ownBlanksAroundEquals = {{"REPORT", Blanks::Before}}, .noBlankBeforeAnd = true})
        << "DELETE FROM REMREP WHERE ID_COM='1'AND REPORT ='daily'"
        << "DELETE FROM REMREP WHERE ID_COM=?AND REPORT =?"
        << "REMREP" << QStringList{"", ""};
    // asWritten keeps the given text. The named values fill the first placeholders in order and
    // the bare values fill the rest, which name no column, so ID_JOUR is followed by three empty
    // entries.
    QTest::newRow("kept as written")
        << asWritten(
               "UPDATE JOURHIS SET ID_JOUR='?' WHERE ID_JOUR='?' AND ID_JOUR_HIS IN ('?','?')",
               "Jourhis", {{"ID_JOUR", 5}}, {2, 10, 11})
        << "UPDATE JOURHIS SET ID_JOUR='5' WHERE ID_JOUR='2' AND ID_JOUR_HIS IN ('10','11')"
        << "UPDATE JOURHIS SET ID_JOUR=? WHERE ID_JOUR=? AND ID_JOUR_HIS IN (?,?)"
        << "JOURHIS" << QStringList{"ID_JOUR", "", "", ""};
}

void TestStatement::builtStatements() {
    QFETCH(Statement, statement);
    QFETCH(QString, logged);
    QFETCH(QString, bound);
    QFETCH(QString, table);
    QFETCH(QStringList, filledColumns);
    // An empty expected log marks a statement without values, whose logged text is not checked.
    if (!logged.isEmpty())
        QCOMPARE(statement.loggedText(), logged);
    QCOMPARE(statement.boundText(), bound);
    QCOMPARE(statement.table, table);
    QCOMPARE(statement.filledColumns, filledColumns);
    // filledColumns has exactly one entry per placeholder in the bound text.
    QCOMPARE(statement.placeholderCount(), filledColumns.size());
    // A statement carries either no values, as for insertForRows, or one value per placeholder.
    QVERIFY(statement.values.isEmpty() || statement.values.size() == filledColumns.size());
}

// Each row wraps a faulty builder call in a lambda, so that the throw happens during the test
// rather than while the data is built.
void TestStatement::builderMistakes_data() {
    using namespace StatementBuilder;
    QTest::addColumn<Build>("build");
    QTest::newRow("insert spelling names another column") << Build([] {
        // A column named in the options must match a statement column exactly, so TP_NAM is
        // refused where TP_NAME exists.
        return insertInto("MEDTP", {{"ID_MEDIA_TP", 3}, {"TP_NAME", "x"}}, {.bare = {"TP_NAM"}});
    });
    QTest::newRow("update spelling names another column") << Build([] {
        // ID_MEDIA is not a column of this update (its key is ID_MEDIA_TP), so its own blank
        // setting is refused.
        return update("MEDTP", {{"TP_NAME", "x"}}, {{"ID_MEDIA_TP", 3}},
                      {.ownBlanksAroundEquals = {{"ID_MEDIA", Blanks::Around}}});
    });
    QTest::newRow("update without a key") << Build([] {
        // An update with an empty key is refused instead of being built as an update of every row.
        return update("MEDTP", {{"TP_NAME", "x"}}, {});
    });
    QTest::newRow("blank before a key column") << Build([] {
        // blankBeforeColumns may name only assigned or inserted columns, never a key column.
        return update("MEDTP", {{"TP_NAME", "x"}}, {{"ID_MEDIA_TP", 3}},
                      {.blankBeforeColumns = {"ID_MEDIA_TP"}});
    });
    QTest::newRow("fewer values than the text takes") << Build([] {
        // The text has two placeholders but only one value is given.
        return asWritten("UPDATE MEDTP SET TP_NAME='?' WHERE ID_MEDIA_TP='?'", "MEDTP",
                         {{"TP_NAME", "x"}});
    });
    QTest::newRow("more values than the text takes") << Build([] {
        // The text has one placeholder but two values are given.
        return asWritten("UPDATE MEDTP SET TP_NAME='?'", "MEDTP", {{"TP_NAME", "x"}}, {3});
    });
    // A delete with an empty key is refused, just as an update without one is.
    QTest::newRow("delete without a key") << Build([] { return deleteRows({"ART", {}}); });
    QTest::newRow("delete spelling names another column") << Build([] {
        return deleteRows(RowKey::of("ART", "ID_ART", 1),
                          {.ownBlanksAroundEquals = {{"ID_MEDIA", Blanks::Around}}});
    });
    QTest::newRow("fewer values than columns") << Build([] {
        // columnValues pairs names with values by position, and two names with one value are
        // refused.
        return insertInto("MEDTP", columnValues({"ID_MEDIA_TP", "TP_NAME"}, {3}));
    });
}

void TestStatement::builderMistakes() {
    QFETCH(Build, build);
    QVERIFY_THROWS_EXCEPTION(ProgrammingError, build());
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestStatement)
#include "tst_statement.moc"
