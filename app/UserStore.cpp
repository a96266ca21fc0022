#include "app/UserStore.h"

#include "common/Session.h"
#include "db/Db.h"
#include "db/Password.h"
#include "db/StatementBuilder.h"
#include "db/TableKeys.h"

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

bool UserStore::nameTaken(const QString& name, qint32 exceptKey) const {
    return !m_db.query(QStringLiteral("SELECT USERNAME FROM USERS WHERE USERNAME=? AND ID_USER<>?"),
                       {name, exceptKey})
                .isEmpty();
}

bool UserStore::isLastActiveSupervisor(qint32 key) const {
    return Session::holdEveryActiveSupervisor(m_db, QStringLiteral("ID_USER"), key);
}

Statement UserStore::insertStatement(qint32 key, const UserEntry& entry) const {
    const QString stored = entry.password.isEmpty() ? QString() : Password::hash(entry.password);
    return StatementBuilder::insertInto(
        QStringLiteral("USERS"),
        {{QStringLiteral("ID_USER"), key},
         {QStringLiteral("ID_COM"), entry.company},
         {QStringLiteral("USERNAME"), entry.name},
         {QStringLiteral("PASS"), stored},
         {QStringLiteral("PRIVILEGE"), entry.privilege},
         {QStringLiteral("ACT"), entry.active}},
        {.blankBeforeValues = {QStringLiteral("USERNAME"), QStringLiteral("PASS"),
                               QStringLiteral("PRIVILEGE"), QStringLiteral("ACT")}});
}

Statement UserStore::updateStatement(qint32 key, const UserEntry& entry) const {
    ColumnValues set{{QStringLiteral("USERNAME"), entry.name},
                     {QStringLiteral("ID_COM"), entry.company}};
    if (!entry.password.isEmpty())
        set << ColumnValue{QStringLiteral("PASS"), Password::hash(entry.password)};
    set << ColumnValue{QStringLiteral("PRIVILEGE"), entry.privilege}
        << ColumnValue{QStringLiteral("ACT"), entry.active};
    return StatementBuilder::update(QStringLiteral("USERS"), set,
                                    {{QStringLiteral("ID_USER"), key}});
}

Statement UserStore::deleteStatement(qint32 key) const {
    return StatementBuilder::deleteRows(tableKey(QStringLiteral("USERS")).row(key));
}
