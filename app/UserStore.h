#pragma once

#include "db/Rows.h"
#include "db/Statement.h"

#include <QString>

class Db;

// The privilege whose active accounts manage the users.
inline const QString SupervisorPrivilege = QStringLiteral("Supervisor");

// What the user window's boxes hold for a save.
struct UserEntry {
    qint32 active = 0;
    QVariant privilege; // as typed, any text; a NULL shown and left as it was
    qint32 company = 0; // 0: no company
    QVariant name;
    QString password; // as typed; empty: none typed
};

// Whether a typed user name reads as it is stored: no blank at either end, no blank but the
// plain space, no invisible mark (zero-width characters, direction marks, control characters).
// Otherwise " boss" or "bo\u200Bss" would be an account apart that looks like "boss".
bool isPlainUserName(const QString& name);

// The reads and writes of the accounts (USERS): rows and statements, no widgets. The sign-in
// and user windows bind their boxes and hand the store what the user typed.
class UserStore {
public:
    explicit UserStore(Db& db)
        : m_db(db) {}

    // The account of that name, as sign-in checks it (ID_USER, USERNAME, PASS, PRIVILEGE, ACT);
    // empty when no account has the name.
    Rows signInAccount(const QString& name) const;
    // Every account, name first, then the key, in name order (the user list).
    Rows users() const;
    // Every company a Client account can belong to, name first, then the key, in name order.
    Rows companies() const;
    // Whether another account than exceptKey has the name.
    bool nameTaken(const QString& name, qint32 exceptKey) const;
    // Whether the account is the only active Supervisor. Inside the writing transaction: every
    // active Supervisor's row stays locked until it ends, so that two desks never each take
    // one of the last two away.
    bool isLastActiveSupervisor(qint32 key) const;

    // An empty password is stored empty: such an account cannot sign in.
    Statement insertStatement(qint32 key, const UserEntry& entry) const;
    // An empty password keeps the stored one.
    Statement updateStatement(qint32 key, const UserEntry& entry) const;
    Statement deleteStatement(qint32 key) const;

private:
    Db& m_db;
};
