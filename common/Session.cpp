#include "common/Session.h"

#include "db/Db.h"

namespace Session {
namespace {

qint32 signedInKey = 0; // 0: nobody

} // namespace

MenuSet menuSetOf(const QString& privilege) {
    if (privilege == QLatin1String("Tracker"))
        return MenuSet::Tracker;
    if (privilege == QLatin1String("Editor"))
        return MenuSet::Editor;
    if (privilege == QLatin1String("Supervisor"))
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
    return !user.isEmpty() && user.text(0, "PRIVILEGE") == QLatin1String("Supervisor") &&
           user.text(0, "ACT") == QLatin1String("1");
}

} // namespace Session
