#pragma once

#include <QString>
#include <functional>

class QWidget;

// Which window each menu item opens, and how that window is made.
struct WindowEntry {
    QString item;
    QString window;
    std::function<QWidget*()> create; // empty while the window is not built yet
};

const QList<WindowEntry>& windowCatalog();
