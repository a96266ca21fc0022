#pragma once

#include "common/Session.h"

#include <QMainWindow>
#include <QMap>

class QLabel;
class frmLogin;
class QMdiArea;
class QMenu;
class WindowRegistry;
struct WindowEntry;

// The frame window: menus, the workspace that holds every other window, and the status bar.
class Menu : public QMainWindow {
    Q_OBJECT
public:
    using MenuSet = Session::MenuSet;

    explicit Menu(QWidget* parent = nullptr);
    ~Menu() override;

    WindowRegistry& windows() { return *m_windows; }
    QMdiArea* workspace() const { return m_workspace; }

    // Hides every top menu but System; the Data Master items keep their state.
    void logout();
    // Shows the menus of a privilege, replacing whatever was shown before.
    void applyMenuSet(MenuSet set);
    // Closes the open windows that the menus shown now do not reach.
    void closeUnreachableWindows();

    // Status bar panels, 1 to 4.
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    void writeDatePanel();

    // A menu item, separator or top menu by its name (e.g. "Logoff", "sp3", "mnuDataMaster").
    QAction* item(const QString& name) const;
    // True when the item can be reached: it and its top menu are visible.
    bool isReachable(const QString& name) const;

    // Opens (or brings forward) the window of a menu item; nullptr if it has no window yet.
    QWidget* openItemWindow(const QString& itemName);

signals:
    // System > Exit or the sign-in window's Exit: the program ends at once.
    void exitRequested();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildStatusBar();
    void setItemsVisible(const QStringList& names, bool visible);
    void Logoff_Click();
    void connectSignIn(frmLogin* login);

    QMdiArea* m_workspace = nullptr;
    WindowRegistry* m_windows = nullptr;
    QMap<QString, QAction*> m_items;
    QMap<QString, QAction*> m_topMenuOf;         // item name -> its top menu
    QMap<QString, const WindowEntry*> m_catalog; // item name -> the window it opens
    QList<QLabel*> m_panels;
};
