#include "app/UserStore.h"

#include "db/Db.h"
#include "db/Password.h"

Rows UserStore::signInAccount(const QString& name) const {
    return m_db.query(
        QStringLiteral("SELECT ID_USER,USERNAME,PASS,PRIVILEGE,ACT FROM USERS WHERE USERNAME=?"),
        {name});
}

Rows UserStore::users() const {
    return m_db.query(QStringLiteral("SELECT USERNAME,ID_USER FROM USERS ORDER BY USERNAME ASC"));
}

Rows UserStore::companies() const {
    return m_db.query(QStringLiteral("SELECT COM_NAME,ID_COM FROM COM ORDER BY COM_NAME ASC"));
}

Rows UserStore::user(qint32 key) const {
    return m_db.query(QStringLiteral("SELECT * FROM USERS WHERE ID_USER=?"), {key});
}

bool UserStore::nameTaken(const QString& name, qint32 exceptKey) const {
    return !m_db.query(QStringLiteral("SELECT USERNAME FROM USERS WHERE USERNAME=? AND ID_USER<>?"),
                       {name, exceptKey})
                .isEmpty();
}

bool UserStore::isLastActiveSupervisor(qint32 key) const {
    // One read: is this account an active Supervisor, and is it the only one?
    const Rows supervisors =
        m_db.query(QStringLiteral("SELECT SUM(CASE WHEN ID_USER=? THEN 1 ELSE 0 END) AS THIS_ONE, "
                                  "SUM(CASE WHEN ID_USER<>? THEN 1 ELSE 0 END) AS OTHERS "
                                  "FROM USERS WHERE PRIVILEGE=? AND ACT='1'"),
                   {key, key, SupervisorPrivilege});
    return supervisors.value(0, "THIS_ONE").toInt() > 0 &&
           supervisors.value(0, "OTHERS").toInt() == 0;
}

Statement UserStore::insertStatement(qint32 key, const UserEntry& entry) const {
    const QString stored = entry.password.isEmpty() ? QString() : Password::hash(entry.password);
    return {QStringLiteral("INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,"
                           "PRIVILEGE,ACT) VALUES('?','?', '?', '?', '?', '?')"),
            {key, entry.company, entry.name, stored, entry.privilege, entry.active}};
}

Statement UserStore::updateStatement(qint32 key, const UserEntry& entry) const {
    if (entry.password.isEmpty())
        return {QStringLiteral("UPDATE USERS SET USERNAME='?',ID_COM='?',"
                               "PRIVILEGE='?',ACT='?' WHERE ID_USER='?'"),
                {entry.name, entry.company, entry.privilege, entry.active, key}};
    return {QStringLiteral("UPDATE USERS SET USERNAME='?',ID_COM='?',PASS='?',"
                           "PRIVILEGE='?',ACT='?' WHERE ID_USER='?'"),
            {entry.name, entry.company, Password::hash(entry.password), entry.privilege,
             entry.active, key}};
}

Statement UserStore::deleteStatement(qint32 key) const {
    return {QStringLiteral("DELETE FROM USERS WHERE ID_USER='?'"), {key}};
}
