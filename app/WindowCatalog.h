#pragma once

#include <QString>
#include <functional>

class QWidget;
class WindowRegistry;

// Which window each menu item opens, and how that window is made.
struct WindowEntry {
    QString item;
    QString window;
    // Makes the window; it reaches the windows it opens through the registry it is given.
    // Empty while the window is not built yet.
    std::function<QWidget*(WindowRegistry&)> create;
};

const QList<WindowEntry>& windowCatalog();
