/*
 * Keeps the signed-in user's name and privilege in two function-local statics; signIn sets both,
 * and signOut empties both.
 */
#include "Session.h"

#include "Db.h"

namespace Session {
namespace {

QString& currentUser() {
    static QString name;
    return name;
}

QString& currentPrivilege() {
    static QString privilege;
    return privilege;
}

} // namespace

void signIn(const QString& userName, const QString& privilege) {
    currentUser() = userName;
    currentPrivilege() = privilege;
}

void signOut() {
    currentUser().clear();
    currentPrivilege().clear();
}

QString userName() {
    return currentUser();
}

QString privilege() {
    return currentPrivilege();
}

bool isActiveSupervisor(Db& db) {
    if (currentUser().isEmpty())
        return false;
    const Rows user = db.query(QStringLiteral("SELECT PRIVILEGE,ACT FROM USERS WHERE USERNAME=?"),
                               {currentUser()});
    // Re-reads the row on each call: no row, a privilege other than Supervisor, or an ACT other
    // than "1" gives false.
    return !user.isEmpty() && user.text(0, "PRIVILEGE") == QLatin1String("Supervisor") &&
           user.text(0, "ACT") == QLatin1String("1");
}

} // namespace Session
