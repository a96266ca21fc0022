#pragma once

#include <QString>

class Db;

// Which account is signed in at this desk. Windows that change sensitive data ask it before they
// write.
namespace Session {

// The menu sets a sign-in can show.
enum class MenuSet { SignedOut, Tracker, Editor, Supervisor };

// The menu set of a privilege, compared exactly ("tracker" or "Client" get none).
MenuSet menuSetOf(const QString& privilege);

void signIn(qint32 userKey);
void signOut();

// True when the signed-in account is, according to the database now, an active Supervisor (an
// account may have been changed, or renamed, since it signed in).
bool isActiveSupervisor(Db& db);

} // namespace Session
