#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Tells the registry as soon as the sub-window has agreed to close, not when its deferred
// deletion comes, so that showing the window right after closing it creates a new one.
class RegisteredSubWindow : public QMdiSubWindow {
public:
    explicit RegisteredSubWindow(std::function<void()> closed)
        : m_closed(std::move(closed)) {
        setAttribute(Qt::WA_DeleteOnClose);
    }

    // A sub-window that is dragged grows to its minimum size hint: a window keeps the size it
    // was given, even where its parts would like more room (they share what there is).
    void keepSize() { m_kept = size(); }
    QSize minimumSizeHint() const override {
        return QMdiSubWindow::minimumSizeHint().boundedTo(m_kept);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted())
            m_closed();
    }

private:
    std::function<void()> m_closed;
    QSize m_kept{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

bool canTakeFocus(const QWidget* window, const QWidget* control) {
    return window->isAncestorOf(control) && control->isVisible() && control->isEnabled();
}

// The control that had the focus in the window, while it can still take it; else the window's
// first control in tab order that can.
QWidget* focusControl(QWidget* window, QWidget* remembered) {
    if (remembered && canTakeFocus(window, remembered))
        return remembered;
    for (QWidget* control = window->nextInFocusChain(); control != window;
         control = control->nextInFocusChain()) {
        if (canTakeFocus(window, control) && (control->focusPolicy() & Qt::TabFocus))
            return control;
    }
    return window;
}

} // namespace

WindowRegistry::WindowRegistry(QMdiArea* area, QObject* parent)
    : QObject(parent)
    , m_area(area) {}

QWidget* WindowRegistry::show(const QString& windowName, const std::function<QWidget*()>& create) {
    return showOpened(windowName, create, {});
}

QWidget* WindowRegistry::showFrom(QWidget* opener, const QString& windowName,
                                  const std::function<QWidget*()>& create) {
    return showOpened(windowName, create, openingBy(opener));
}

QWidget* WindowRegistry::showFor(QWidget* opener, const QString& windowName, QObject* entry,
                                 const std::function<QWidget*()>& create) {
    if (!entry)
        return showFrom(opener, windowName, create);
    if (QWidget* open = find(windowName);
        open && m_entries.contains(windowName) && !m_entries.value(windowName))
        closeChild(open);
    const bool creating = !find(windowName);
    QWidget* window = showFrom(opener, windowName, create);
    if (creating)
        m_entries.insert(windowName, entry);
    return window;
}

QWidget* WindowRegistry::reach(const QString& dialogName, const QString& windowName,
                               const std::function<QWidget*()>& create) {
    QWidget* window = find(windowName);
    if (!window) {
        window = show(windowName, create);
        if (QWidget* dialog = find(dialogName))
            bringToFront(subWindowOf(dialog));
    }
    return window;
}

QWidget* WindowRegistry::showOpened(const QString& windowName,
                                    const std::function<QWidget*()>& create,
                                    const Opening& opening) {
    QWidget* window = find(windowName);
    if (window) {
        bringToFront(subWindowOf(window));
    } else {
        window = create();
        if (window->objectName().isEmpty())
            window->setObjectName(windowName);
        m_windows.insert(windowName, window);
        // The box the window's constructor gave the focus keeps it once the window is shown.
        const QPointer<QWidget> focused = window->focusWidget();
        wrap(windowName, window)->show();
        if (focused && focused->isVisibleTo(window))
            focused->setFocus(Qt::OtherFocusReason);
    }
    // The window goes back to the one that showed it last; the menu is none.
    if (opening.opener)
        m_openings.insert(windowName, opening);
    else
        m_openings.remove(windowName);
    return window;
}

QWidget* WindowRegistry::find(const QString& windowName) const {
    return m_windows.value(windowName);
}

void WindowRegistry::closeAll() {
    closeWhere([](const QString&) { return true; });
}

void WindowRegistry::closeWhere(const std::function<bool(const QString& windowName)>& matches) {
    // Closing one window may close or open others, so collect first.
    QList<QPointer<QWidget>> closing;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        const QString belongsTo = m_openings.value(it.key()).belongsTo;
        if (it.value() && (matches(it.key()) || (!belongsTo.isEmpty() && matches(belongsTo))))
            closing << it.value();
    }
    for (const QPointer<QWidget>& window : closing) {
        if (window)
            closeChild(window);
    }
}

QMdiSubWindow* WindowRegistry::wrap(const QString& windowName, QWidget* window) {
    // The place and size the window's constructor gave it while it stood alone.
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const QPoint place = window->pos();
    const bool sized = window->testAttribute(Qt::WA_Resized);
    const QSize size = window->size();

    QPointer<WindowRegistry> registry(this);
    auto* sub = new RegisteredSubWindow([registry, windowName, window] {
        if (registry)
            registry->closed(windowName, window);
    });
    sub->setWidget(window);
    m_area->addSubWindow(sub);
    if (hasFixedSize(window) || !hasTitleBarButtons(window))
        removeMaximizeButton(sub);
    if (sized) {
        resizeClient(window, size);
        sub->keepSize();
    }
    if (placed)
        placeInsideWorkspace(sub, place);
    return sub;
}

void WindowRegistry::bringToFront(QMdiSubWindow* sub) {
    if (sub->isMinimized())
        sub->showNormal();
    m_area->setActiveSubWindow(sub);
    sub->raise();
}

void WindowRegistry::closed(const QString& windowName, const QWidget* window) {
    if (m_windows.value(windowName) != window)
        return;
    m_windows.remove(windowName);
    m_entries.remove(windowName);
    bringBack(m_openings.take(windowName));
}

void WindowRegistry::giveBackTo(QWidget* opener, QWidget* control) {
    for (Opening& opening : m_openings) {
        if (opening.opener == opener)
            opening.focus = control;
    }
}

void WindowRegistry::bringBack(const Opening& opening) {
    // The workspace has made another window active by now (the next one made, or the one that
    // took the focus): the user goes on where the closed window was opened. An opener closed
    // meanwhile, or closing with it, stays closed.
    if (!opening.opener || nameOf(opening.opener).isEmpty())
        return;
    bringToFront(subWindowOf(opening.opener));
    focusControl(opening.opener, opening.focus)->setFocus(Qt::OtherFocusReason);
}

WindowRegistry::Opening WindowRegistry::openingBy(QWidget* opener) const {
    const QString name = nameOf(opener);
    const QString root = m_openings.value(name).belongsTo;
    return {opener, opener->focusWidget(), root.isEmpty() ? name : root};
}

QString WindowRegistry::nameOf(const QWidget* window) const {
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        if (it.value() == window)
            return it.key();
    }
    return {};
}
