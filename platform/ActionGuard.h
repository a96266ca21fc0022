#pragma once

#include <QHash>
#include <QString>

#include <functional>

class Db;

// The one guard of a user action on a window's connection: opens the connection first if the
// window's load could not, runs the action, and shows what stopped it ("Wrong"; a text too long
// for its column is named by its field's caption when `captions` has it, keyed by column).
// An action abandoned after telling the user shows nothing more. Returns whether it ran to its
// end.
bool guardAction(Db& db, const QHash<QString, QString>& captions,
                 const std::function<void()>& action);
