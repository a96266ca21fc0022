#include "tests/support/FrameDriver.h"

#include "app/Menu.h"
#include "app/frmLogin.h"

#include <QLineEdit>
#include <QTest>

std::unique_ptr<Menu> showActiveFrame() {
    auto frame = std::make_unique<Menu>();
    // As large as the program's maximised frame on a common desktop: the windows' designed places
    // lie inside its workspace, which keeps a placed window inside it.
    frame->resize(1280, 1024);
    frame->show();
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame.get()))
        qWarning("The frame did not become active");
    return frame;
}

void typeSignIn(Menu& frame, const QString& name, const QString& password) {
    auto* login = qobject_cast<frmLogin*>(frame.openItemWindow(QStringLiteral("login")));
    login->userNameBox()->clear();
    QTest::keyClicks(login->userNameBox(), name);
    QTest::keyClick(login->userNameBox(), Qt::Key_Return);
    login->passwordBox()->clear();
    QTest::keyClicks(login->passwordBox(), password);
    QTest::keyClick(login->passwordBox(), Qt::Key_Return);
}
