/*
 * Builds the sign-in window, checks a typed user name and password against the stored accounts,
 * and on success tells the frame which menu set to show. The constructor builds the controls, then
 * Form_Load sizes and places the window and opens the database once. Every sign-in attempt goes
 * through CmdLogin_Click, which the Login button and Enter in the password box both reach. It
 * checks, in order, that both boxes are filled, that the name is known, that the password matches
 * and that the account is active. Only then does signIn pick the menu set, record the session,
 * emit the status text and close the window.
 */
#include "app/frmLogin.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/Password.h"
#include "platform/ActionGuard.h"
#include "platform/ChildWindow.h"
#include "platform/PasswordBox.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStyle>
#include <QToolButton>

namespace {

// USERS.USERNAME
constexpr int UserNameLength = 50;

// The parent must not be null, because its style supplies the icon.
QToolButton* pictureButton(QStyle::StandardPixmap picture, const QString& name,
                           const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setIconSize(QSize(32, 32));
    button->setToolTip(tooltip);
    button->setAccessibleName(name.mid(3)); // "Login", "Cancel", "Exit"
    return button;
}

} // namespace

frmLogin::frmLogin(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    buildControls();
    Form_Load();
}

void frmLogin::buildControls() {
    // The heading spans all four grid columns.
    auto* heading = new QLabel(QStringLiteral("                         User Login"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    heading->setFont(headingFont);

    TxtUserName = new QLineEdit(this);
    TxtUserName->setObjectName(QStringLiteral("TxtUserName"));
    // No account name is longer than its column.
    setTypingLimit(TxtUserName, UserNameLength);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    // The password box gets no typing limit here, unlike the name box.
    makePasswordBox(txtPassword);
    auto* userLabel = new QLabel(QStringLiteral("username :"), this);
    userLabel->setBuddy(TxtUserName);
    auto* passwordLabel = new QLabel(QStringLiteral("password :"), this);
    passwordLabel->setBuddy(txtPassword);

    CmdLogin = pictureButton(QStyle::SP_DialogApplyButton, QStringLiteral("CmdLogin"),
                             QStringLiteral("Login"), this);
    CmdCancel = pictureButton(QStyle::SP_DialogCancelButton, QStringLiteral("CmdCancel"),
                              QStringLiteral("Login"), this);
    cmdExit = pictureButton(QStyle::SP_DialogCloseButton, QStringLiteral("cmdExit"),
                            QStringLiteral("Exit"), this);

    // Rows: heading, name, password, then a button row pushed right by a stretch. The boxes span
    // columns one to three.
    auto* layout = new QGridLayout(this);
    layout->addWidget(heading, 0, 0, 1, 4);
    layout->addWidget(userLabel, 1, 0);
    layout->addWidget(TxtUserName, 1, 1, 1, 3);
    layout->addWidget(passwordLabel, 2, 0);
    layout->addWidget(txtPassword, 2, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdLogin);
    buttons->addWidget(CmdCancel);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons, 3, 0, 1, 4);
    // Tab moves from the name box to the password box. Enter in the name box does the same through
    // the connection below.
    setTabOrder(TxtUserName, txtPassword);

    // Enter in the name moves on; Enter in the password signs in.
    connect(TxtUserName, &QLineEdit::returnPressed, txtPassword,
            [this] { txtPassword->setFocus(Qt::TabFocusReason); });
    connect(txtPassword, &QLineEdit::returnPressed, this, &frmLogin::CmdLogin_Click);
    connect(CmdLogin, &QToolButton::clicked, this, &frmLogin::CmdLogin_Click);
    connect(CmdCancel, &QToolButton::clicked, this, &frmLogin::CmdCancel_Click);
    connect(cmdExit, &QToolButton::clicked, this, &frmLogin::cmdExit_Click);
}

void frmLogin::Form_Load() {
    // The client area is set in twips, and the window is placed inside its parent by placeChild.
    setClientSizeTwips(this, 6345, 2940);
    placeChild(this, 4275, 3075);
    // The database is opened inside ActionGuard::once. CmdLogin_Click opens it again if it is
    // still closed at sign-in.
    ActionGuard::once([this] { m_db.open(); });
    TxtUserName->setFocus();
}

// Each time the window is shown, its sub-window frame is removed if still present, and the focus
// returns to the name box.
void frmLogin::showEvent(QShowEvent* event) {
    // Drawn without border or title bar.
    if (QMdiSubWindow* sub = subWindowOf(this);
        sub && !(sub->windowFlags() & Qt::FramelessWindowHint)) {
        // The flag check makes this run only while the sub-window still has its frame, so in
        // practice on the first show. The client size is set again after the frame change.
        sub->setWindowFlags(Qt::FramelessWindowHint);
        setClientSizeTwips(this, 6345, 2940);
    }
    QWidget::showEvent(event);
    TxtUserName->setFocus();
}

void frmLogin::refuse(const QString& message) {
    Messages::stop(message, QStringLiteral("Login"));
}

// Empty boxes are refused before any database work. Both boxes are read as typed, with no
// trimming, so a name of only spaces passes this test.
void frmLogin::CmdLogin_Click() {
    if (TxtUserName->text().isEmpty() || txtPassword->text().isEmpty()) {
        refuse(QStringLiteral("Enter Username and Password !"));
        return;
    }
    ActionGuard::once([this] {
        // The database may have come up since the window opened.
        if (!m_db.isOpen())
            m_db.open();
        // The name is looked up in lower case: "Admin" typed is searched as "admin". The password
        // is compared as typed.
        const Rows user = m_users.signInAccount(TxtUserName->text().toLower());
        if (user.isEmpty()) {
            refuse(QStringLiteral("Unknown User Name ... !"));
            return;
        }
        // The password is checked before the active flag, so an inactive account with a wrong
        // password is refused as a wrong password.
        if (!Password::verify(user.text(0, "PASS"), txtPassword->text())) {
            refuse(QStringLiteral("Password is wrong ... !"));
            return;
        }
        // Only the text "1" counts as active. Any other stored value refuses the account.
        if (user.text(0, "ACT") != QLatin1String("1")) {
            refuse(QStringLiteral("This user is not active ... !"));
            return;
        }
        // Only the first row of the result is used.
        signIn(user.value(0, "ID_USER").toInt(), user.text(0, "USERNAME"),
               user.text(0, "PRIVILEGE"));
    });
}

// Each case emits exactly one menuSetChosen. A privilege that maps to SignedOut still records the
// session, emits the status and closes the window.
void frmLogin::signIn(qint32 userKey, const QString& userName, const QString& privilege) {
    switch (Session::menuSetOf(privilege)) {
    case Session::MenuSet::Tracker:
        mnu_Tracker();
        break;
    case Session::MenuSet::Editor:
        mnu_Editor();
        break;
    case Session::MenuSet::Supervisor:
        mnu_Super();
        break;
    case Session::MenuSet::SignedOut:
        emit menuSetChosen(Session::MenuSet::SignedOut);
        break;
    }
    Session::signIn(userKey);
    // Example: user "admin" with privilege "Supervisor" gives "User : admin Supervisor".
    emit signedIn(QStringLiteral("User : ") + userName + QLatin1Char(' ') + privilege);
    closeChild(this);
}

void frmLogin::mnu_Tracker() {
    emit menuSetChosen(Session::MenuSet::Tracker);
}

void frmLogin::mnu_Editor() {
    emit menuSetChosen(Session::MenuSet::Editor);
}

void frmLogin::mnu_Super() {
    emit menuSetChosen(Session::MenuSet::Supervisor);
}

// Closes the window without signing in. The Exit button instead asks the frame to end the program.
void frmLogin::CmdCancel_Click() {
    closeChild(this);
}

void frmLogin::cmdExit_Click() {
    emit exitRequested();
}
