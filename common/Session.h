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

// Inside the writing transaction: whether the accounts whose `column` holds `key` (an account by
// ID_USER, a company's accounts by ID_COM) are every active Supervisor there is, so that deleting,
// demoting or deactivating them would leave nobody to manage the users. Once they hold one, every
// active Supervisor's row stays locked until the transaction ends, so that two desks never each
// take one of the last two.
bool holdEveryActiveSupervisor(Db& db, const QString& column, qint32 key);
// Before those accounts are deleted, demoted or deactivated: when they hold every active
// Supervisor, says so and abandons the action (ActionAbandoned).
void keepAnActiveSupervisor(Db& db, const QString& column, qint32 key);

} // namespace Session
