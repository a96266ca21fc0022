#pragma once

#include <QString>

class Db;

// The change log (SQL_LOG): every statement with which the program changed master data, users
// and articles, for syncing elsewhere. Nothing in the program reads it back.
namespace ChangeLog {
// Appends a statement's text within the connection's current transaction (one of its own
// otherwise), so the log row commits with the change. The key is the highest key plus one;
// when another desk takes that key at the same moment, the next free key is used.
void append(Db& db, const QString& statementText);
} // namespace ChangeLog
