#pragma once

#include <QString>
#include <QVariant>

class Db;

// The pick-list entry of a stored key, read with a query of the key and the name (one bound
// value, the key); empty for a NULL key or a row that is gone.
QString storedEntry(Db& db, const QString& query, const QVariant& key);
