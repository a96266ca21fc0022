#include "tests/support/WindowDriver.h"

#include "db/Db.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

QObject* WindowDriver::find(const QString& name, const QMetaObject* type) const {
    if (!m_window) {
        qWarning("WindowDriver: no window");
        return nullptr;
    }
    const QList<QObject*> candidates = m_window->findChildren<QObject*>(name);
    for (QObject* candidate : candidates)
        if (type->cast(candidate))
            return candidate;
    qWarning("WindowDriver: no %s named %s", type->className(), qPrintable(name));
    return nullptr;
}

RecordToolbar* WindowDriver::toolbar(const QString& name) const {
    if (auto* named = m_window->findChild<RecordToolbar*>(name))
        return named;
    return m_window->findChild<RecordToolbar*>();
}

bool WindowDriver::press(ToolRole role) const {
    RecordToolbar* bar = toolbar();
    if (!bar || !bar->isButtonEnabled(role)) {
        qWarning("WindowDriver: the button is missing or disabled");
        return false;
    }
    bar->button(role)->trigger();
    return true;
}

bool WindowDriver::pressAt(int position) const {
    RecordToolbar* bar = toolbar();
    if (!bar || !bar->isButtonEnabled(position)) {
        qWarning("WindowDriver: button %d is missing or disabled", position);
        return false;
    }
    bar->button(position)->trigger();
    return true;
}

QList<ToolRole> WindowDriver::enabledButtons() const {
    return toolbar()->enabledRoles();
}

QList<int> WindowDriver::enabledPositions() const {
    QList<int> enabled;
    RecordToolbar* bar = toolbar();
    for (int index = 1; index <= bar->buttonCount(); ++index)
        if (bar->isButtonEnabled(index))
            enabled << index;
    return enabled;
}

bool WindowDriver::choose(const QString& listName, const QString& entry) const {
    return choose(control<QComboBox>(listName), entry);
}

bool WindowDriver::choose(QComboBox* list, const QString& entry) {
    if (!list)
        return false;
    int index = list->findText(entry);
    if (index < 0)
        index = list->findText(entry, Qt::MatchStartsWith);
    if (index < 0) {
        qWarning("WindowDriver: no entry %s", qPrintable(entry));
        return false;
    }
    list->setCurrentIndex(index);
    emit list->activated(index);
    return true;
}

void WindowDriver::type(const QString& boxName, const QString& text) const {
    type(control<QWidget>(boxName), text);
}

void WindowDriver::type(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->clear();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->clear();
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        rich->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(box)) {
        combo->setCurrentIndex(-1);
        combo->clearEditText();
        box = combo->lineEdit() ? static_cast<QWidget*>(combo->lineEdit()) : combo;
    }
    QTest::keyClicks(box, text);
}

QString WindowDriver::text(const QString& name) const {
    QObject* object = find(name, &QWidget::staticMetaObject);
    if (auto* line = qobject_cast<QLineEdit*>(object))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(object))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(object))
        return rich->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return combo->currentText();
    if (auto* date = qobject_cast<QDateEdit*>(object))
        return date->text();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    return {};
}

QStringList WindowDriver::entries(const QString& listName) const {
    QStringList texts;
    const QComboBox* list = control<QComboBox>(listName);
    for (int i = 0; list && i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

QStringList WindowDriver::lastLog(Db& db, int count) {
    const Rows rows =
        db.query(QStringLiteral("SELECT FIRST %1 QUERY FROM SQL_LOG ORDER BY ID DESC").arg(count));
    QStringList texts;
    for (int i = rows.size() - 1; i >= 0; --i)
        texts << rows.text(i, "QUERY");
    return texts;
}

QStringList WindowDriver::wholeLog(Db& db) {
    const Rows rows = db.query(QStringLiteral("SELECT QUERY FROM SQL_LOG ORDER BY ID"));
    QStringList texts;
    for (int i = 0; i < rows.size(); ++i)
        texts << rows.text(i, "QUERY");
    return texts;
}
