#pragma once

#include "platform/RecordToolbar.h"

#include <QList>
#include <QString>
#include <QStringList>

class Db;
class DataGrid;
class QComboBox;
class QDate;
class QDateEdit;
class QTabWidget;
class QWidget;

// Drives a window as a user does, with the mouse and the keyboard on an active window: clicks
// its toolbar buttons, clicks into boxes and types into them key by key, opens lists and picks
// their entries, moves on with Tab; and reads what the user sees and what reached the change
// log. Nothing is set behind the user's back, so whatever a focus change sets off happens here
// too.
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

    // Clicks into the list, opens it and picks the entry with that exact text (or, failing
    // that, the first entry that begins with it); returns false when there is none or the list
    // does not open (a locked list). The list's Enter picks the entry, as Qt's own pick does.
    bool choose(const QString& listName, const QString& entry) const;
    static bool choose(QComboBox* list, const QString& entry);
    // Clicks into the box, selects what it holds and types the text over it key by key (a line,
    // text or list box). A locked box keeps its text.
    void type(const QString& boxName, const QString& text) const;
    static void type(QWidget* box, const QString& text);
    // Clicks into a date box and types the date key by key, part after part.
    void typeDate(const QString& boxName, const QDate& date) const;
    static void typeDate(QDateEdit* box, const QDate& date);
    // Types the text key by key into the focused control, at its cursor.
    static void typeKeys(QWidget* target, const QString& text);
    // Replaces a box's text as an assistive tool (a screen reader, a check through AT-SPI) does,
    // through the box's accessible editable text: no keys, and no typing limit stops it.
    static void replaceAccessibly(QWidget* box, const QString& text);
    // Clicks into a control, as the mouse moves the focus there.
    void click(const QString& controlName) const;
    static void click(QWidget* control);
    // Clicks the caption of a page of a tab control; false when there is none or it is disabled.
    bool showPage(const QString& tabsName, const QString& caption) const;
    static bool showPage(QTabWidget* tabs, const QString& caption);
    // Clicks a row of a grid (twice for a double-click); false when the grid has no such row.
    bool clickRow(const QString& gridName, int row, bool twice = false) const;
    static bool clickRow(DataGrid* grid, int row, bool twice = false);
    // Moves the focus on from the focused control with Tab (Shift+Tab backwards), `times` times.
    static void tab(int times = 1);
    static void backtab(int times = 1);
    // Leaves the focused box for the next control, as a user moves on.
    static void leave() { tab(); }
    // Shows the window of the control and makes it the active one, as a user turns to it.
    static void activate(QWidget* control);
    // Clicks the close button on the title bar of the window's sub-window; false when the click
    // did not close it.
    static bool closeByTitleBar(QWidget* window);
    // Clicks the caption on the title bar of the window's sub-window, as the user turns back to
    // a window behind others.
    static void clickCaption(QWidget* window);
    // Presses the keys that close the window's sub-window (Ctrl+W or Ctrl+F4, as the platform
    // has them) as the frame's shortcuts take them: also keys typed as a long action began,
    // which reach the window once its progress box shows. False when it is still open.
    static bool closeByKeys(QWidget* window);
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
