#pragma once

#include "app/UserStore.h"
#include "common/Session.h"
#include "db/Db.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

// The sign-in window: checks a user name and password against USERS and shows the menus of
// the user's privilege.
class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // Menu sets of the three privileges, handed to the frame.
    void mnu_Tracker();
    void mnu_Editor();
    void mnu_Super();

    QLineEdit* userNameBox() const { return TxtUserName; }
    QLineEdit* passwordBox() const { return txtPassword; }

public slots:
    void CmdLogin_Click();
    void CmdCancel_Click();
    void cmdExit_Click();

signals:
    // The frame shows this menu set.
    void menuSetChosen(Session::MenuSet set);
    // A user signed in; the frame writes the status text and closes what the menus don't reach.
    void signedIn(const QString& statusText);
    // The Exit button: the program ends at once.
    void exitRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void refuse(const QString& message);
    void signIn(qint32 userKey, const QString& userName, const QString& privilege);

    Db m_db;
    UserStore m_users{m_db};
    QLineEdit* TxtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QToolButton* CmdLogin = nullptr;
    QToolButton* CmdCancel = nullptr;
    QToolButton* cmdExit = nullptr;
};
