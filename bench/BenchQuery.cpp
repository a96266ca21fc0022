/*
 * Runs benchmark queries through Qt SQL, and asks the isql-fb tool for the plan Firebird picks for
 * a query. readRows reads every value, so the timing covers fetching, and naturalScans picks the
 * full-table scans out of a plan's text.
 */
#include "bench/BenchQuery.h"

#include "db/ConnectionSettings.h"
#include "db/Db.h"
#include "db/DbError.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

int readRows(Db& db, const BoundQuery& query, int maxRows) {
    QSqlQuery sql(db.database());
    // Forward-only, so rows already read are not kept for scrolling back.
    sql.setForwardOnly(true);
    if (!sql.prepare(query.sql))
        throw DbError(sql.lastError().text());
    for (const QVariant& value : query.values)
        sql.addBindValue(value);
    if (!sql.exec())
        throw DbError(sql.lastError().text());
    const int columns = sql.record().count();
    int rows = 0;
    // With maxRows 0 no row is fetched and 0 is returned; with -1 the loop runs until next()
    // fails.
    while ((maxRows < 0 || rows < maxRows) && sql.next()) {
        for (int column = 0; column < columns; ++column)
            sql.value(column);
        ++rows;
    }
    return rows;
}

QString queryPlan(const QString& databasePath, const QString& sql) {
    // isql must find the database under the same lock folder as this process.
    useOwnFirebirdLockFolder();
    QProcess isql;
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"),
                                           QStringLiteral("SYSDBA"), databasePath});
    if (!isql.waitForStarted())
        return QStringLiteral("(isql-fb could not be started: %1)").arg(isql.errorString());
    // The script turns on plan-only mode and ends the query with a semicolon. Closing the write
    // channel ends isql's input so it can exit.
    isql.write(QStringLiteral("SET PLANONLY ON;\n%1;\n").arg(sql).toUtf8());
    isql.closeWriteChannel();
    isql.waitForFinished(60000);
    const QString output = QString::fromUtf8(isql.readAllStandardOutput()).trimmed();
    const QString errors = QString::fromUtf8(isql.readAllStandardError()).trimmed();
    // Standard error is returned only when there is no standard output.
    return output.isEmpty() ? errors : output;
}

QStringList naturalScans(const QString& plan) {
    // Example: "PLAN JOIN (A NATURAL, C INDEX (X))" gives ["A"].
    static const QRegularExpression natural(QStringLiteral("(\\w+) NATURAL"));
    QStringList scans;
    for (auto match = natural.globalMatch(plan); match.hasNext();)
        scans << match.next().captured(1);
    return scans;
}
