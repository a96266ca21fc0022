/*
 * Drives widgets through real input events. Each action first shows and activates the control's
 * top window and its MDI sub-window, then sends mouse clicks or key presses with QTest, so focus
 * changes and what they set off run as they would for a user. Named controls are found under
 * m_window by objectName and meta-object, while the static overloads take widgets directly.
 * Title-bar clicks land where the sub-window's style places each part. Read-back methods return
 * the texts widgets show, and the log methods read SQL_LOG rows through a Db connection.
 */
#include "tests/support/WindowDriver.h"

#include "db/Db.h"
#include "platform/DataGrid.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace {

QMdiSubWindow* childWindowOf(QWidget* control) {
    // The walk starts at the control itself, so a sub-window passed in is returned as it is; the
    // result is null when no ancestor is a QMdiSubWindow.
    for (QWidget* widget = control; widget; widget = widget->parentWidget())
        if (auto* child = qobject_cast<QMdiSubWindow*>(widget))
            return child;
    return nullptr;
}

// The frame itself, not a popup that was open over it (the platform may still hand the
// activation to a popup once it is hidden).
void activateFrame(QWidget* top) {
    // An already active frame is left alone; otherwise qWaitFor polls until the frame is active,
    // and a timeout only warns, so the caller goes on.
    if (QApplication::activeWindow() != top) {
        top->activateWindow();
        if (!QTest::qWaitFor([top] { return QApplication::activeWindow() == top; }))
            qWarning("WindowDriver: the window did not become active");
    }
}

// The centre of a part of the sub-window's title bar, as the sub-window lays it out: inside its
// border, as high as the style says.
QPoint titleBarSpot(QMdiSubWindow* child, QStyle::SubControl part) {
    // Builds the title-bar style option the way the sub-window paints it, in the active state, so
    // the style places the buttons where they are drawn.
    QStyleOptionTitleBar bar;
    bar.initFrom(child);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = child->windowFlags();
    bar.titleBarState = child->windowState();
    bar.state |= QStyle::State_Active;
    bar.titleBarState |= QStyle::State_Active;
    constexpr int border = 4;
    const int height = child->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, child);
    // The bar starts inside a fixed border, spans the width minus both borders and is the style's
    // title-bar height less one border; for example, a sub-window 300 wide with a bar height of 30
    // gives QRect(4, 4, 292, 26).
    bar.rect = QRect(border, border, child->width() - 2 * border, height - border);
    return child->style()->subControlRect(QStyle::CC_TitleBar, &bar, part, child).center();
}

QMdiSubWindow* titledChildOf(QWidget* window) {
    QMdiSubWindow* child = childWindowOf(window);
    // Only a warning: callers return false or do nothing on null.
    if (!child)
        qWarning("WindowDriver: the window has no title bar");
    return child;
}

void closePopup() {
    // Escape goes to the open popup; with no popup nothing is sent.
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
}

bool clickButton(RecordToolbar* bar, QAction* action) {
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    // When the action has no visible tool button, the action is triggered directly instead of
    // clicked; both paths return true.
    if (!button || !button->isVisible()) {
        action->trigger();
        return true;
    }
    WindowDriver::activate(button);
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

} // namespace

QObject* WindowDriver::find(const QString& name, const QMetaObject* type) const {
    if (!m_window) {
        qWarning("WindowDriver: no window");
        return nullptr;
    }
    // findChildren searches the whole tree by objectName, and the first candidate of the wanted
    // type wins, so a same-named object of another type is skipped.
    const QList<QObject*> candidates = m_window->findChildren<QObject*>(name);
    for (QObject* candidate : candidates)
        if (type->cast(candidate))
            return candidate;
    // Returns null after the warning; control<W> then casts that null to a null W.
    qWarning("WindowDriver: no %s named %s", type->className(), qPrintable(name));
    return nullptr;
}

void WindowDriver::activate(QWidget* control) {
    QWidget* top = control->window();
    if (!top->isVisible())
        top->show();
    // A hidden sub-window is shown and made its area's active one before the frame is activated.
    if (QMdiSubWindow* child = childWindowOf(control)) {
        if (!child->isVisible())
            child->show();
        if (QMdiArea* area = child->mdiArea(); area && area->activeSubWindow() != child)
            area->setActiveSubWindow(child);
    }
    activateFrame(top);
}

bool WindowDriver::closeByTitleBar(QWidget* window) {
    QMdiSubWindow* child = titledChildOf(window);
    if (!child)
        return false;
    activate(child);
    const QPoint button = titleBarSpot(child, QStyle::SC_TitleBarCloseButton);
    // QPointer turns null if the click deletes the sub-window, so the check below never touches a
    // destroyed widget.
    const QPointer<QMdiSubWindow> closing = child;
    // The sub-window takes the button the mouse comes over, then the click on it.
    QMouseEvent over(QEvent::MouseMove, button, child->mapToGlobal(button), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // The move is sent straight to the sub-window before the click, so the close button is the
    // hovered part when the press arrives.
    QApplication::sendEvent(child, &over);
    QTest::mouseClick(child, Qt::LeftButton, {}, button);
    // Closed means deleted or hidden.
    return !closing || !closing->isVisible();
}

void WindowDriver::clickCaption(QWidget* window) {
    QMdiSubWindow* child = titledChildOf(window);
    if (!child)
        return;
    // Only the frame is activated, not the sub-window, so the caption click is what brings the
    // sub-window to the front.
    activateFrame(child->window());
    QTest::mouseClick(child, Qt::LeftButton, {}, titleBarSpot(child, QStyle::SC_TitleBarLabel));
}

bool WindowDriver::closeByKeys(QWidget* window) {
    QMdiSubWindow* child = titledChildOf(window);
    if (!child)
        return false;
    const QPointer<QMdiSubWindow> closing = child;
    // The platform's close bindings are matched against the system menu's action shortcuts, and
    // the matching action is triggered instead of keys being sent.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    for (QAction* action : child->systemMenu()->actions()) {
        const QList<QKeySequence> taken = action->shortcuts();
        if (std::any_of(keys.cbegin(), keys.cend(),
                        [&](const auto& key) { return taken.contains(key); })) {
            // What the keys do once the frame's shortcuts take them.
            action->trigger();
            // Only the first matching action fires; when none matches nothing happens and the
            // result reports the window still open.
            break;
        }
    }
    return !closing || !closing->isVisible();
}

RecordToolbar* WindowDriver::toolbar(const QString& name) const {
    // The named toolbar wins; otherwise the first RecordToolbar found anywhere under the window,
    // or null when there is none.
    if (auto* named = m_window->findChild<RecordToolbar*>(name))
        return named;
    return m_window->findChild<RecordToolbar*>();
}

bool WindowDriver::press(ToolRole role) const {
    RecordToolbar* bar = toolbar();
    // A missing toolbar or disabled button warns and returns false without any click.
    if (!bar || !bar->isButtonEnabled(role)) {
        qWarning("WindowDriver: the button is missing or disabled");
        return false;
    }
    return clickButton(bar, bar->button(role));
}

bool WindowDriver::pressAt(int position) const {
    RecordToolbar* bar = toolbar();
    if (!bar || !bar->isButtonEnabled(position)) {
        qWarning("WindowDriver: button %d is missing or disabled", position);
        return false;
    }
    return clickButton(bar, bar->button(position));
}

QList<ToolRole> WindowDriver::enabledButtons() const {
    return toolbar()->enabledRoles();
}

QList<int> WindowDriver::enabledPositions() const {
    QList<int> enabled;
    RecordToolbar* bar = toolbar();
    // Positions run from 1 to buttonCount inclusive; for example, a count of 3 with button 2
    // disabled gives [1, 3].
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
    // An exact match comes first, then the first entry that starts with the text; for example,
    // "Ber" against "Bern", "Berlin" picks index 0.
    int index = list->findText(entry);
    if (index < 0)
        index = list->findText(entry, Qt::MatchStartsWith);
    if (index < 0) {
        qWarning("WindowDriver: no entry %s", qPrintable(entry));
        return false;
    }
    click(list);
    // A drop-down list opens at the click; an editable one with Alt+Down.
    if (!list->view()->isVisible())
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = list->view();
    if (!view->isVisible()) {
        qWarning("WindowDriver: the list %s does not open", qPrintable(list->objectName()));
        return false;
    }
    // The keys walk the open list to the entry; Enter picks it.
    QTest::keyClick(view, Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    // What the pick sets off may change the list again (a record that fails to load clears it).
    return !view->isVisible();
}

void WindowDriver::type(const QString& boxName, const QString& text) const {
    type(control<QWidget>(boxName), text);
}

void WindowDriver::type(QWidget* box, const QString& text) {
    click(box);
    // After the click the focus may rest on an inner widget, such as an editable list's line edit
    // or a widget whose focus proxy is the box; keys go there when it belongs to the box, and
    // otherwise to the box itself.
    QWidget* focused = QApplication::focusWidget();
    QWidget* target =
        focused && (focused == box || box->isAncestorOf(focused) || focused->focusProxy() == box)
            ? focused
            : box;
    // Ctrl+A then Delete clears what the box held, so the typed text replaces it.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    typeKeys(target, text);
}

void WindowDriver::typeDate(const QString& boxName, const QDate& date) const {
    typeDate(control<QDateEdit>(boxName), date);
}

void WindowDriver::typeDate(QDateEdit* box, const QDate& date) {
    // Home, then Shift+Right over the first part selects it; each part typed in full moves on to
    // the next one, selected.
    click(box);
    QTest::keyClick(box, Qt::Key_Home);
    const QString format = box->displayFormat();
    // The first part runs up to the format's first non-letter; for example, "dd.MM.yyyy" gives 2,
    // so two Shift+Right presses select the day. A format without a separator selects its whole
    // length.
    const qsizetype firstPart = format.indexOf(QRegularExpression(QStringLiteral("[^A-Za-z]")));
    for (qsizetype i = 0; i < (firstPart < 0 ? format.size() : firstPart); ++i)
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    // Only the digits are typed, with no separators; "dd.MM.yyyy" gives eight digits, two for the
    // day, two for the month and four for the year.
    typeKeys(box, date.toString(format).remove(QRegularExpression(QStringLiteral("[^0-9]"))));
}

void WindowDriver::typeKeys(QWidget* target, const QString& text) {
    // One key per character; a character beyond ASCII (an emoji: two UTF-16 units) comes as the
    // text of its key, as a keyboard layout or an input method sends it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Pair is true only for a high surrogate followed by another unit; both units then go as
        // one key's text and the loop skips the second.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        if (text[i].unicode() < 128) {
            // An ASCII character goes through QTest's character click, which maps it to its key.
            QTest::keyClick(target, text[i].toLatin1());
            continue;
        }
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, pair ? 2 : 1),
                            Qt::NoModifier);
        i += pair ? 1 : 0;
    }
}

void WindowDriver::replaceAccessibly(QWidget* box, const QString& text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleEditableTextInterface* editable =
        accessible ? accessible->editableTextInterface() : nullptr;
    QAccessibleTextInterface* shown = accessible ? accessible->textInterface() : nullptr;
    // When either interface is missing, QVERIFY2 fails the test and returns before replaceText is
    // reached.
    QVERIFY2(editable && shown, "The box has no editable text for assistive tools.");
    // The range from 0 to the character count covers the whole text.
    editable->replaceText(0, shown->characterCount(), text);
}

void WindowDriver::click(const QString& controlName) const {
    click(control<QWidget>(controlName));
}

void WindowDriver::click(QWidget* control) {
    activate(control);
    // The control's part under the centre takes the click (the text of an editable list, the
    // page of a text box), as under the mouse.
    const QPoint centre = control->rect().center();
    QWidget* target = control->childAt(centre);
    // Item views always take the click on themselves, whatever child lies under the centre.
    if (!target || qobject_cast<QAbstractItemView*>(control))
        target = control;
    // mapFrom moves the centre into the target's coordinates; when the target is the control, the
    // point stays the same.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(control, centre));
    // A click into a drop-down list opens it; a click only meant to move there closes it again.
    if (auto* list = qobject_cast<QComboBox*>(control); list && !list->isEditable())
        return;
    closePopup();
}

bool WindowDriver::showPage(const QString& tabsName, const QString& caption) const {
    return showPage(control<QTabWidget>(tabsName), caption);
}

bool WindowDriver::showPage(QTabWidget* tabs, const QString& caption) {
    QTabBar* bar = tabs ? tabs->tabBar() : nullptr;
    int index = -1;
    // The loop keeps the last tab with exactly that caption; a null tab widget leaves the bar null
    // and the index at -1.
    for (int i = 0; bar && i < bar->count(); ++i)
        if (bar->tabText(i) == caption)
            index = i;
    if (index < 0 || !bar->isEnabled() || !bar->isTabEnabled(index)) {
        qWarning("WindowDriver: no page %s to show", qPrintable(caption));
        return false;
    }
    activate(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    // Succeeds only when the click made that page current.
    return tabs->currentIndex() == index;
}

bool WindowDriver::clickRow(const QString& gridName, int row, bool twice) const {
    return clickRow(control<DataGrid>(gridName), row, twice);
}

bool WindowDriver::clickRow(DataGrid* grid, int row, bool twice) {
    if (!grid || row >= grid->rowCount()) {
        qWarning("WindowDriver: no row %d to click", row);
        return false;
    }
    activate(grid);
    const QModelIndex cell = grid->model()->index(row, 0);
    // The cell is scrolled into view first, so its visual rectangle gives a point on the viewport.
    grid->scrollTo(cell);
    const QPoint centre = grid->visualRect(cell).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    // A double-click is a click followed by the second press.
    if (twice)
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    return true;
}

void WindowDriver::tab(int times) {
    for (int i = 0; i < times; ++i)
        if (QWidget* focused = QApplication::focusWidget())
            QTest::keyClick(focused, Qt::Key_Tab);
}

void WindowDriver::backtab(int times) {
    for (int i = 0; i < times; ++i)
        if (QWidget* focused = QApplication::focusWidget())
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
}

QString WindowDriver::text(const QString& name) const {
    // Any widget of that name matches; the casts below pick the kind, and any other kind, or no
    // widget, gives an empty string.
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
    // A missing list gives an empty result.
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
    // The whole log, in ascending ID order.
    const Rows rows = db.query(QStringLiteral("SELECT QUERY FROM SQL_LOG ORDER BY ID"));
    QStringList texts;
    for (int i = 0; i < rows.size(); ++i)
        texts << rows.text(i, "QUERY");
    return texts;
}
