#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class Db;

// A query as a window runs it: the text with ? placeholders and the values bound to them.
struct BoundQuery {
    QString sql;
    QVariantList values;
};

// Prepares, binds and runs the query and reads every value of the first maxRows rows (all
// rows when maxRows is negative), as a grid or a report reads them; returns the rows read.
// Throws DbError.
int readRows(Db& db, const BoundQuery& query, int maxRows = -1);

// The plan Firebird chooses for a query, from isql-fb with SET PLANONLY ON; the text of
// isql's error when it cannot tell. The database must not be open in this process: the
// embedded engine lets one process at a time open a file.
QString queryPlan(const QString& databasePath, const QString& sql);

// The aliases (or tables) a plan reads from start to end: "A" for "A NATURAL".
QStringList naturalScans(const QString& plan);
