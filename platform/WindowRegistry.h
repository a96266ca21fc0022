#pragma once

#include "platform/ChildWindow.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

// The frame's child windows: one shared instance per window, reached by the window's name.
// A window is created on first use, deleted when it is closed and created afresh (loading
// anew) the next time it is shown.
class WindowRegistry : public QObject {
    Q_OBJECT
public:
    explicit WindowRegistry(QMdiArea* area, QObject* parent = nullptr);

    // Brings the open window to the front, or creates it with `create` (its constructor loads
    // it) and shows it in a sub-window of its own. Returns the window. For a window the menu
    // opens: no other window opened it.
    QWidget* show(const QString& windowName, const std::function<QWidget*()>& create);
    // The same for a window that another window opens (a dialog, a picker, the article window
    // from the search): when it closes, `opener` comes back to the front with the focus on the
    // control that had it as the window opened (else on its first control that takes the focus),
    // whatever was active meanwhile. It belongs to the window the menu opened at the start of
    // the chain of openers, and closes with it in closeWhere, even once its opener has closed.
    QWidget* showFrom(QWidget* opener, const QString& windowName,
                      const std::function<QWidget*()>& create);
    // The same for a dialog that belongs to an entry (a record in hand, HandOver::owner): the
    // open one comes back when its entry is still on; one whose entry has ended (it could save
    // nothing any more) is closed and a new one made. Without an entry, as showFrom.
    QWidget* showFor(QWidget* opener, const QString& windowName, QObject* entry,
                     const std::function<QWidget*()>& create);
    // The window that a dialog (`dialogName`) works on, for a dialog that outlives it: the open
    // one as it is, or else a new one, made as show() makes it but behind the dialog (which the
    // user comes back to as the dialog closes).
    QWidget* reach(const QString& dialogName, const QString& windowName,
                   const std::function<QWidget*()>& create);
    // The windows `opener` opened go back to `control` as they close, not to the control that
    // had the focus as they opened (one the focus passed through on its way).
    void giveBackTo(QWidget* opener, QWidget* control);
    // The open window of that name, or nullptr.
    QWidget* find(const QString& windowName) const;
    template <class W> W* instance(const QString& windowName) const {
        return qobject_cast<W*>(find(windowName));
    }

    // Closes the open windows (whose name matches, with the windows that belong to them: see
    // showFrom). A window may still refuse in its closeEvent; windows ask nothing when they are
    // closed this way.
    void closeAll();
    void closeWhere(const std::function<bool(const QString& windowName)>& matches);

    // The frame's area that holds the windows (the parent of boxes that belong to the frame).
    QMdiArea* area() const { return m_area; }

private:
    // Who opened a window, and what to give back when it closes.
    struct Opening {
        QPointer<QWidget> opener;
        // The opener's control that had the focus as the window opened.
        QPointer<QWidget> focus;
        // The window the menu opened at the start of the chain.
        QString belongsTo;
    };

    QWidget* showOpened(const QString& windowName, const std::function<QWidget*()>& create,
                        const Opening& opening);
    QMdiSubWindow* wrap(const QString& windowName, QWidget* window);
    void bringToFront(QMdiSubWindow* sub);
    void closed(const QString& windowName, const QWidget* window);
    void bringBack(const Opening& opening);
    Opening openingBy(QWidget* opener) const;
    QString nameOf(const QWidget* window) const;

    QMdiArea* m_area;
    QMap<QString, QPointer<QWidget>> m_windows;
    // The entries the dialogs shown with showFor belong to.
    QMap<QString, QPointer<QObject>> m_entries;
    // How the windows that other windows opened were opened.
    QMap<QString, Opening> m_openings;
};
