#pragma once

#include <QHash>
#include <QString>

#include <functional>

class Db;

// The one guard of a user action: opens the window's (or dialog's) connection first if the
// window's load could not, runs the action, and shows what stopped it ("Wrong"; a text too long
// for its column is named by its field's caption, when the guard knows it). An action abandoned
// after telling the user shows nothing more.
class ActionGuard {
public:
    explicit ActionGuard(Db& db)
        : m_db(&db) {}
    // For an action that needs no connection of the window's (or opens it itself).
    ActionGuard() = default;

    // Names a column's field for the message about a text too long for it.
    void setFieldCaption(const QString& column, const QString& caption);
    void setFieldCaptions(const QHash<QString, QString>& captionsByColumn);

    // Runs the action; returns whether it ran to its end.
    bool run(const std::function<void()>& action) const;

    // Runs an action that needs no connection of its own, guarded.
    static bool once(const std::function<void()>& action) { return ActionGuard().run(action); }

private:
    Db* m_db = nullptr;
    QHash<QString, QString> m_captions;
};
