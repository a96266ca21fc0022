#include "common/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace Messages {
namespace {

Messages::Responder& responder() {
    static Messages::Responder instance;
    return instance;
}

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

int showReal(const Box& box) {
    QMessageBox message(toQtIcon(box.icon), box.title.isEmpty() ? applicationTitle() : box.title,
                        box.text, QMessageBox::NoButton, QApplication::activeWindow());
    if (box.buttons == Buttons::YesNo) {
        message.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        message.setDefaultButton(box.defaultAnswer == AnswerYes ? QMessageBox::Yes
                                                                : QMessageBox::No);
        return message.exec() == QMessageBox::Yes ? AnswerYes : AnswerNo;
    }
    message.setStandardButtons(QMessageBox::Ok);
    message.exec();
    return AnswerOk;
}

} // namespace

int show(const Box& box) {
    if (responder())
        return responder()(box);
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
    return show({text, title, Icon::Stop, Buttons::YesNo, AnswerNo}) == AnswerYes;
}

void setResponder(Responder newResponder) {
    responder() = std::move(newResponder);
}

} // namespace Messages
