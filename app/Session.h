#pragma once

#include <QString>

class Db;

// Who is signed in at this desk. Windows that change sensitive data ask it before they write.
namespace Session {

void signIn(const QString& userName, const QString& privilege);
void signOut();
QString userName();
QString privilege();

// True when the signed-in user is, according to the database now, an active Supervisor (an
// account may have been changed since it signed in).
bool isActiveSupervisor(Db& db);

} // namespace Session
