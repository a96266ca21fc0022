#pragma once

#include "platform/RecordToolbar.h"

#include <QList>
#include <QString>
#include <QStringList>

class Db;
class QComboBox;
class QWidget;

// Drives a window as a user does: presses its toolbar buttons, chooses list entries, types
// into boxes; and reads what the user sees and what reached the change log.
class WindowDriver {
public:
    explicit WindowDriver(QWidget* window = nullptr)
        : m_window(window) {}

    void setWindow(QWidget* window) { m_window = window; }
    QWidget* window() const { return m_window; }

    // The window's control of that objectName (a failed test when there is none).
    template <class W> W* control(const QString& name) const {
        return static_cast<W*>(find(name, &W::staticMetaObject));
    }

    // The window's record toolbar (the first one, or the one named).
    RecordToolbar* toolbar(const QString& name = QStringLiteral("tlbr")) const;
    // Presses the button with that role; fails the test when it is missing or disabled.
    bool press(ToolRole role) const;
    bool pressAt(int position) const;
    QList<ToolRole> enabledButtons() const;
    QList<int> enabledPositions() const;

    // Chooses the entry with that exact text (or, failing that, the first entry that begins
    // with it), as with the mouse; returns false when there is none.
    bool choose(const QString& listName, const QString& entry) const;
    static bool choose(QComboBox* list, const QString& entry);
    // Clears the box and types the text into it key by key (a line, text or list box).
    void type(const QString& boxName, const QString& text) const;
    static void type(QWidget* box, const QString& text);
    // The text a box, list, label or date shows.
    QString text(const QString& name) const;
    QStringList entries(const QString& listName) const;

    // The last `count` change-log statements, oldest first.
    static QStringList lastLog(Db& db, int count = 1);
    static QStringList wholeLog(Db& db);

private:
    QObject* find(const QString& name, const QMetaObject* type) const;

    QWidget* m_window;
};
