/*
 * Makes a line edit hide its text behind asterisks. A proxy style answers the password-character
 * hint with '*' and passes every other hint on. makePasswordBox() sets that style and password
 * echo mode.
 */
#include "platform/PasswordBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>

namespace {

class PasswordStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return QLatin1Char('*').unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One style serves every password box; the application owns it.
PasswordStyle* passwordStyle() {
    // Created on first call, which needs qApp to exist, and parented to qApp so it is deleted with
    // the application.
    static auto* style = [] {
        auto* created = new PasswordStyle;
        created->setParent(qApp);
        return created;
    }();
    return style;
}

} // namespace

void makePasswordBox(QLineEdit* box) {
    box->setStyle(passwordStyle());
    box->setEchoMode(QLineEdit::Password);
}
