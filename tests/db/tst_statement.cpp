// One conversion from a value to its SQL literal serves the bound statement and its change-log
// text: texts, numbers, dates, timestamps and missing values.
#include "db/DbError.h"
#include "db/Statement.h"

#include <QDate>
#include <QDateTime>
#include <QTest>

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
};

void TestStatement::rendering_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("logged");
    QTest::newRow("quoted key and name")
        << "UPDATE MEDTP SET TP_NAME='?' WHERE ID_MEDIA_TP='?'" << QVariantList{"O'Neil", 3}
        << "UPDATE MEDTP SET TP_NAME=? WHERE ID_MEDIA_TP=?"
        << "UPDATE MEDTP SET TP_NAME='O''Neil' WHERE ID_MEDIA_TP='3'";
    QTest::newRow("bare number") << "UPDATE CLIENTSPEC SET IS_HOT_TOPIC=? WHERE ID_CLIENTSPEC='?'"
                                 << QVariantList{1, 8}
                                 << "UPDATE CLIENTSPEC SET IS_HOT_TOPIC=? WHERE ID_CLIENTSPEC=?"
                                 << "UPDATE CLIENTSPEC SET IS_HOT_TOPIC=1 WHERE ID_CLIENTSPEC='8'";
    QTest::newRow("fixed literal stays")
        << "UPDATE USERS SET ACT='1' WHERE ID_USER='?'" << QVariantList{5}
        << "UPDATE USERS SET ACT='1' WHERE ID_USER=?"
        << "UPDATE USERS SET ACT='1' WHERE ID_USER='5'";
    QTest::newRow("empty box") << "INSERT INTO T(A) VALUES('?')" << QVariantList{QString()}
                               << "INSERT INTO T(A) VALUES(?)"
                               << "INSERT INTO T(A) VALUES('')";
    QTest::newRow("missing values")
        << "INSERT INTO T(A,B,C,D) VALUES('?','?',?,'?')"
        << QVariantList{QVariant(), QVariant(QMetaType(QMetaType::Int)), QVariant(),
                        QVariant(QMetaType(QMetaType::QDate))}
        << "INSERT INTO T(A,B,C,D) VALUES(?,?,?,?)"
        << "INSERT INTO T(A,B,C,D) VALUES(NULL,NULL,NULL,NULL)";
    QTest::newRow("date and timestamp")
        << "UPDATE ART SET MEDIA_DATE='?',PUBLISH_DATE='?' WHERE ID_ART='?'"
        << QVariantList{QDate(2026, 2, 3), QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)), 9}
        << "UPDATE ART SET MEDIA_DATE=?,PUBLISH_DATE=? WHERE ID_ART=?"
        << "UPDATE ART SET MEDIA_DATE='2026-02-03',PUBLISH_DATE='2026-02-03 04:05:06' WHERE "
           "ID_ART='9'";
    QTest::newRow("question mark inside a value")
        << "UPDATE ART SET TITLE='?' WHERE ID_ART='?'" << QVariantList{"Why? '?'", 2}
        << "UPDATE ART SET TITLE=? WHERE ID_ART=?"
        << "UPDATE ART SET TITLE='Why? ''?''' WHERE ID_ART='2'";
}

void TestStatement::rendering() {
    QFETCH(QString, text);
    QFETCH(QVariantList, values);
    QFETCH(QString, bound);
    QFETCH(QString, logged);
    const Statement statement{text, values};
    QCOMPARE(statement.boundText(), bound);
    QCOMPARE(statement.loggedText(), logged);
}

void TestStatement::boundValues_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("null");
    QTest::addColumn<QVariant>("bound");
    QTest::newRow("text") << QVariant("x") << false << QVariant("x");
    QTest::newRow("empty box") << QVariant(QString()) << false << QVariant(QStringLiteral(""));
    QTest::newRow("missing") << QVariant() << true << QVariant();
    QTest::newRow("null number") << QVariant(QMetaType(QMetaType::Int)) << true << QVariant();
    QTest::newRow("date") << QVariant(QDate(2026, 1, 2)) << false << QVariant(QDate(2026, 1, 2));
}

void TestStatement::boundValues() {
    QFETCH(QVariant, value);
    QFETCH(bool, null);
    QFETCH(QVariant, bound);
    const QVariant result = Statement{"X='?'", {value}}.boundValues().first();
    QCOMPARE(result.isNull(), null);
    QCOMPARE(SqlValue::isMissing(value), null);
    if (!null)
        QCOMPARE(result, bound);
}

void TestStatement::bareValueMustBeANumber() {
    const Statement statement{"UPDATE T SET A=? WHERE B='?'", {"1; DELETE FROM T", 2}};
    QVERIFY_THROWS_EXCEPTION(DbError, statement.loggedText());
    QCOMPARE((Statement{"UPDATE T SET A=?", {-1.5}}.loggedText()),
             QStringLiteral("UPDATE T SET A=-1.5"));
}

void TestStatement::placeholdersWithoutValues() {
    QVERIFY_THROWS_EXCEPTION(DbError, (Statement{"UPDATE T SET A='?',B='?'", {1}}.loggedText()));
}

void TestStatement::typedNumbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("value"); // invalid: missing
    QTest::addColumn<bool>("refused");
    QTest::newRow("empty") << "" << QVariant() << false;
    QTest::newRow("blanks") << "  " << QVariant() << false;
    QTest::newRow("whole") << " 12 " << QVariant(12LL) << false;
    QTest::newRow("decimal") << "2.5" << QVariant(2.5) << false;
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
    QCOMPARE(number.isValid(), value.isValid());
    if (value.isValid())
        QCOMPARE(number.toDouble(), value.toDouble());
}

QTEST_GUILESS_MAIN(TestStatement)
#include "tst_statement.moc"
