/*
 * Every modal box passes through show(): an installed responder answers it if there is one, the
 * box's default answer is returned once the program is ending, and otherwise a QMessageBox is
 * built and run. setResponder and show share one responder slot, a function-local static.
 * information, stop and exclamation ignore the answer. confirm asks Yes/No and compares the answer
 * with AnswerYes.
 */
#include "common/Messages.h"

#include "db/Ending.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace Messages {
namespace {

// The static is built on the first call, so setResponder and show reach the same object whatever
// order other statics start in.
Messages::Responder& responder() {
    static Messages::Responder instance;
    return instance;
}

// None, and any value the switch does not list, gives Qt's NoIcon.
QMessageBox::Icon toQtIcon(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A short text makes a narrow box, and the window manager then cuts its title ("In... n");
// keep the box wide enough for the title and the title bar's buttons.
void keepTitleWhole(QMessageBox& message) {
    auto* grid = qobject_cast<QGridLayout*>(message.layout());
    if (!grid)
        return;
    QFont titleFont = message.font();
    titleFont.setBold(true);
    // Room for the title bar's buttons is eight line heights of the box's font; for example, 16 px
    // lines give 128 px.
    const int titleBarButtons = 4 * message.fontMetrics().height() * 2;
    // The title is measured in the box's own font made bold, so the width errs on the wide side.
    const int width =
        QFontMetrics(titleFont).horizontalAdvance(message.windowTitle()) + titleBarButtons;
    // A zero-height spacer in a new row spanning every column raises the grid's minimum width
    // without adding height.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

int showReal(const Box& box) {
    // An empty title falls back to the application title. The active window, if there is one,
    // becomes the parent.
    QMessageBox message(toQtIcon(box.icon), box.title.isEmpty() ? applicationTitle() : box.title,
                        box.text, QMessageBox::NoButton, QApplication::activeWindow());
    keepTitleWhole(message);
    if (box.buttons == Buttons::YesNo) {
        message.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        message.setDefaultButton(box.defaultAnswer == AnswerYes ? QMessageBox::Yes
                                                                : QMessageBox::No);
        // Any result other than Yes counts as No.
        return message.exec() == QMessageBox::Yes ? AnswerYes : AnswerNo;
    }
    // Every other Buttons value shows only OK, and the answer is AnswerOk however the box is
    // closed.
    message.setStandardButtons(QMessageBox::Ok);
    message.exec();
    return AnswerOk;
}

} // namespace

int show(const Box& box) {
    // An installed responder answers first, even while the program is ending. An empty
    // std::function converts to false here.
    if (responder())
        return responder()(box);
    // Once the program ends nobody is there to answer, and a box would hold up its end.
    if (Ending::underway())
        return box.defaultAnswer;
    return showReal(box);
}

QString applicationTitle() {
    const QString name = QApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Kavolta") : name;
}

void information(const QString& text, const QString& title) {
    show({text, title, Icon::Information});
}

void stop(const QString& text, const QString& title) {
    show({text, title, Icon::Stop});
}

void exclamation(const QString& text, const QString& title) {
    show({text, title, Icon::Exclamation});
}

bool confirm(const QString& text, const QString& title) {
    // With No preselected, both the default answer and the answer while the program is ending are
    // No, so confirm returns false.
    return show({text, title, Icon::Stop, Buttons::YesNo, AnswerNo}) == AnswerYes;
}

void setResponder(Responder newResponder) {
    responder() = std::move(newResponder);
}

} // namespace Messages
