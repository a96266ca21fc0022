#pragma once

#include <QString>

class Db;
class WindowRegistry;

// Runs a printed list (a report template that holds its own query, run without formula values)
// into a preview window titled as given, e.g. printedList(windows, db, "\rMedia.rpt",
// "List of Media"). Throws DbError when the template is missing or broken; nothing else changes.
void printedList(WindowRegistry& windows, Db& db, const QString& templateLiteral,
                 const QString& title);
