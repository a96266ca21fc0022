/*
 * Builds the frame window and keeps its menus in step with who is signed in. The constructor makes
 * the workspace and a WindowRegistry over it, builds the menus and the status bar, then hides
 * every top menu but System. Menu commands are indexed by name in m_items, with their top menu in
 * m_topMenuOf and their catalog entry in m_catalog. That lets applyMenuSet show groups by name and
 * isReachable check both levels. A sign-in window made through openItemWindow reports the chosen
 * menu set and its status text back here, after which the windows the new menus cannot reach
 * close.
 */
#include "app/Menu.h"

#include "app/frmLogin.h"

#include "app/IndonesianDate.h"
#include "app/WindowCatalog.h"
#include "app/Workspace.h"
#include "common/Session.h"
#include "platform/WindowRegistry.h"

#include "platform/Twips.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {

// One entry of a menu: name becomes the action's object name and the key of m_items, m_topMenuOf
// and the window catalog.
struct ItemSpec {
    const char* name;
    const char* caption; // nullptr: a separator
};

struct TopMenuSpec {
    const char* name;
    const char* caption;
    QList<ItemSpec> items;
};

// Built on first use; separators carry names too, so they can be hidden with their group.
const QList<TopMenuSpec>& menuLayout() {
    static const QList<TopMenuSpec> layout{
        {"mnuSystem",
         "&System",
         {{"login", "Log-in"}, {"Logoff", "Log-out"}, {"sp0", nullptr}, {"exit", "Exit"}}},
        {"mnuUser", "&User Management", {{"use", "User"}}},
        {"mnuDataMaster",
         "&Data Master",
         {{"Media", "Media"},
          {"MediaJournalist", "Media Journalist"},
          {"type", "Media Type"},
          {"Genre", "Media Genre"},
          {"distribution", "Media Distribution"},
          {"Frequency", "Media Frequency"},
          {"MediaSectionType", "Media Section Type"},
          {"sp1", nullptr},
          {"Company", "Company"},
          {"Focus", "Company File Under"},
          {"Ori", "Company Origination"},
          {"sp2", nullptr},
          {"Keymsg", "Key Messages"},
          {"sp3", nullptr},
          {"journalist", "Journalist"},
          {"sp4", nullptr},
          {"Person", "Person"},
          {"sp5", nullptr},
          {"tone", "Article Tone"},
          {"ArticleType", "Article Type"},
          {"sp6", nullptr},
          {"Industry", "Industry"},
          {"Issue", "Industry's Issue"},
          {"BraSeg", "Industry's Brand Segment"}}},
        {"mnuTransaction",
         "&Article's Transaction",
         {{"Articles", "Article's"}, {"search_art", "Search Article's"}}},
        {"mnuReport",
         "&Report",
         {{"mnuDailyReport", "Daily Report"},
          {"mnuMontlyReport", "Monthly Report"},
          {"mnuArticleClippings", "Article Clippings"}}},
        {"mnuOpt",
         "&Options",
         {{"mnuDefaultValue", "Default Value"}, {"mnuUploadSetting", "Upload Setting"}}},
    };
    return layout;
}

const QStringList topMenusBelowSystem{"mnuUser", "mnuDataMaster", "mnuTransaction", "mnuReport",
                                      "mnuOpt"};
// Data Master groups as the privileges see them; "Ori" and "sp3" are never hidden.
const QStringList mediaAndCompanyItems{
    "Media", "MediaJournalist", "type",  "Genre", "distribution", "Frequency", "MediaSectionType",
    "sp1",   "Company",         "Focus", "sp2",   "Keymsg"};
const QStringList contactItems{"journalist", "sp4", "Person"};
const QStringList vocabularyItems{"sp5",      "tone",  "ArticleType", "sp6",
                                  "Industry", "Issue", "BraSeg"};

// One status bar panel per width, in twips, numbered 1 to 4 in this order: 1 holds the sign-in
// status, 3 the date and 4 the time.
constexpr int PanelWidthsTwips[] = {5000, 3500, 3500, 4000};

} // namespace

Menu::Menu(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("Menu"));
    setWindowTitle(QStringLiteral("Kavolta System"));
    m_workspace = new Workspace(this);
    setCentralWidget(m_workspace);
    m_windows = new WindowRegistry(m_workspace);
    buildMenus();
    buildStatusBar();
    writeDatePanel();
    logout();
}

Menu::~Menu() {
    delete m_windows;
}

void Menu::buildMenus() {
    // Points into the static catalog, which lives as long as the program, so the stored addresses
    // stay valid.
    for (const WindowEntry& entry : windowCatalog())
        m_catalog.insert(entry.item, &entry);
    for (const TopMenuSpec& top : menuLayout()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(top.caption));
        const QString topName = QString::fromLatin1(top.name);
        menu->setObjectName(topName);
        menu->menuAction()->setObjectName(topName);
        // A top menu is stored under its own name but gets no entry in m_topMenuOf, so isReachable
        // judges it by its own visibility alone.
        m_items.insert(topName, menu->menuAction());
        for (const ItemSpec& item : top.items) {
            const QString name = QString::fromLatin1(item.name);
            QAction* action = item.caption ? menu->addAction(QString::fromUtf8(item.caption))
                                           : menu->addSeparator();
            action->setObjectName(name);
            m_items.insert(name, action);
            m_topMenuOf.insert(name, menu->menuAction());
            // Items with no catalog entry, such as Log-out and Exit, get their handlers after the
            // loop instead.
            if (const WindowEntry* window = m_catalog.value(name)) {
                // Windows still to be built show as disabled commands.
                action->setEnabled(bool(window->create));
                connect(action, &QAction::triggered, this, [this, name] { openItemWindow(name); });
            }
        }
    }
    connect(item("Logoff"), &QAction::triggered, this, &Menu::Logoff_Click);
    connect(item("exit"), &QAction::triggered, this, &Menu::exitRequested);
}

void Menu::buildStatusBar() {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    statusBar()->setFont(font);
    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    statusBar()->setSizeGripEnabled(false);
    for (int width : PanelWidthsTwips) {
        auto* panel = new QLabel(statusBar());
        panel->setFont(font);
        panel->setFixedWidth(twipsToPixels(width));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(panel);
        m_panels << panel;
    }
    auto* clock = new QTimer(this);
    // Panel 4 shows the time in the locale's short format; the timer rewrites it every second, and
    // the direct call fills it before the first tick.
    auto showTime = [this] {
        setPanelText(4, QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
    };
    connect(clock, &QTimer::timeout, this, showTime);
    clock->start(1000);
    showTime();
}

QString Menu::panelText(int panel) const {
    // panel is 1-based: panel 1 is m_panels[0], and it must be 1 to 4.
    return m_panels.at(panel - 1)->text();
}

void Menu::setPanelText(int panel, const QString& text) {
    m_panels.at(panel - 1)->setText(text);
}

void Menu::writeDatePanel() {
    // Refreshed only at construction and when the frame becomes active, so after midnight the date
    // changes the next time the frame is activated.
    setPanelText(3, indonesianDate(QDate::currentDate()));
}

QAction* Menu::item(const QString& name) const {
    return m_items.value(name);
}

bool Menu::isReachable(const QString& name) const {
    QAction* action = item(name);
    if (!action || !action->isVisible())
        return false;
    // A visible item under a hidden top menu is unreachable: after logout "Ori" is still visible
    // but mnuDataMaster is hidden, so isReachable("Ori") is false.
    QAction* topMenu = m_topMenuOf.value(name);
    return !topMenu || topMenu->isVisible();
}

void Menu::setItemsVisible(const QStringList& names, bool visible) {
    for (const QString& name : names)
        item(name)->setVisible(visible);
}

void Menu::logout() {
    item("mnuSystem")->setVisible(true);
    // Items inside Data Master are left as they are, so groups hidden for a Tracker stay hidden
    // until the next applyMenuSet shows them.
    setItemsVisible(topMenusBelowSystem, false);
}

void Menu::applyMenuSet(MenuSet set) {
    if (set == MenuSet::SignedOut) {
        logout();
        return;
    }
    const bool supervisor = set == MenuSet::Supervisor;
    const bool tracker = set == MenuSet::Tracker;
    // Every group is set both ways, so nothing from the previous set carries over. For Tracker,
    // Data Master keeps Ori, sp3, journalist, sp4 and Person; only Supervisor shows User and
    // Options.
    setItemsVisible({"mnuDataMaster", "mnuTransaction", "mnuReport"}, true);
    setItemsVisible({"mnuUser", "mnuOpt"}, supervisor);
    setItemsVisible(mediaAndCompanyItems, !tracker);
    setItemsVisible(contactItems, true);
    setItemsVisible(vocabularyItems, !tracker);
}

void Menu::closeUnreachableWindows() {
    // The predicate gets a window's name, finds the catalog entry that opens that window by a
    // linear scan, and asks to close it when that entry's item is unreachable; a name no entry has
    // stays open.
    m_windows->closeWhere([this](const QString& window) {
        for (const WindowEntry* entry : std::as_const(m_catalog)) {
            if (entry->window == window)
                return !isReachable(entry->item);
        }
        return false;
    });
}

QWidget* Menu::openItemWindow(const QString& itemName) {
    const WindowEntry* entry = m_catalog.value(itemName);
    if (!entry || !entry->create)
        return nullptr;
    // connectSignIn runs inside the factory, so a sign-in window is connected as it is made, once
    // per window object.
    QWidget* window = m_windows->show(entry->window, [this, entry] {
        QWidget* created = entry->create(*m_windows);
        if (auto* login = qobject_cast<frmLogin*>(created))
            connectSignIn(login);
        return created;
    });
    return window;
}

void Menu::connectSignIn(frmLogin* login) {
    connect(login, &frmLogin::menuSetChosen, this, &Menu::applyMenuSet);
    connect(login, &frmLogin::signedIn, this, [this](const QString& statusText) {
        setPanelText(1, statusText);
        // Windows the new privilege does not reach close (another user may have opened them).
        closeUnreachableWindows();
    });
    connect(login, &frmLogin::exitRequested, this, &Menu::exitRequested);
}

void Menu::Logoff_Click() {
    // Open windows would stay usable after sign-out, so they close with it.
    setPanelText(1, QString());
    // Session is cleared before the windows close, so a window closing now finds nobody signed in.
    Session::signOut();
    m_windows->closeAll();
    logout();
}

void Menu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        writeDatePanel();
    QMainWindow::changeEvent(event);
}

void Menu::closeEvent(QCloseEvent* event) {
    m_windows->closeAll();
    event->accept();
}
