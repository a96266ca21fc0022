/*
 * Keeps the signed-in account's key in one file-level variable, set by signIn and cleared to 0 by
 * signOut. isActiveSupervisor checks that key against the database each time instead of relying on
 * what was true at sign-in. The last-Supervisor guard first reads whether the accounts being
 * changed include an active Supervisor. Only then does it lock every active Supervisor's row and
 * compare each one's column with the key.
 */
#include "common/Session.h"

#include "common/Messages.h"
#include "db/Db.h"
#include "db/DbError.h"

namespace Session {
namespace {

qint32 signedInKey = 0; // 0: nobody

const QString supervisor = QStringLiteral("Supervisor");

// Matches every USERS row whose PRIVILEGE is Supervisor and whose ACT is "1". Callers append their
// own column to narrow it.
RowKey activeSupervisors() {
    return {
        QStringLiteral("USERS"),
        {{QStringLiteral("PRIVILEGE"), supervisor}, {QStringLiteral("ACT"), QStringLiteral("1")}}};
}

} // namespace

MenuSet menuSetOf(const QString& privilege) {
    if (privilege == QLatin1String("Tracker"))
        return MenuSet::Tracker;
    if (privilege == QLatin1String("Editor"))
        return MenuSet::Editor;
    if (privilege == supervisor)
        return MenuSet::Supervisor;
    return MenuSet::SignedOut;
}

void signIn(qint32 userKey) {
    signedInKey = userKey;
}

void signOut() {
    signedInKey = 0;
}

bool isActiveSupervisor(Db& db) {
    if (signedInKey == 0)
        return false;
    const Rows user =
        db.query(QStringLiteral("SELECT PRIVILEGE,ACT FROM USERS WHERE ID_USER=?"), {signedInKey});
    // An account deleted since sign-in returns no row, so it is not an active Supervisor.
    return !user.isEmpty() && user.text(0, "PRIVILEGE") == supervisor &&
           user.text(0, "ACT") == QLatin1String("1");
}

bool holdEveryActiveSupervisor(Db& db, const QString& column, qint32 key) {
    RowKey theirs = activeSupervisors();
    theirs.columns.append({column, key});
    // Only a change of an active Supervisor waits for the others' rows.
    if (db.readRow(theirs).isEmpty())
        return false;
    const Rows supervisors = db.lockRow(activeSupervisors());
    // Any locked Supervisor whose column differs from the key survives the change, so the answer
    // is false. For example, key 7 against Supervisors with ID_COM 7 and 9 gives false.
    for (int row = 0; row < supervisors.size(); ++row)
        if (supervisors.value(row, column).toInt() != key)
            return false;
    return true;
}

void keepAnActiveSupervisor(Db& db, const QString& column, qint32 key) {
    if (!holdEveryActiveSupervisor(db, column, key))
        return;
    Messages::stop(QStringLiteral("This is the last active Supervisor: it cannot be deleted, "
                                  "demoted or deactivated, or nobody could manage the users."),
                   QStringLiteral("Users"));
    throw ActionAbandoned();
}

} // namespace Session
