#pragma once

#include <QString>

class Db;
class QWidget;
class WindowRegistry;

// Runs a printed list (a report template that holds its own query, run without formula values)
// into a preview window titled as given, e.g. printedList(windows, this, db, "\rMedia.rpt",
// "List of Media"); the preview goes back to `opener`, the window that printed it, as it closes.
// Throws DbError when the template is missing or broken; nothing else changes.
void printedList(WindowRegistry& windows, QWidget* opener, Db& db, const QString& templateLiteral,
                 const QString& title);
