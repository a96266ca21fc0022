#pragma once

#include "platform/WindowRegistry.h"

#include <QMainWindow>
#include <QMdiArea>

// A shown frame with its MDI area and window registry, for the tests of child windows.
struct MdiFrame {
    MdiFrame()
        : area(new QMdiArea)
        , registry(new WindowRegistry(area, &window)) {
        window.setCentralWidget(area);
        window.resize(1200, 900);
        window.show();
    }

    QMainWindow window;
    QMdiArea* area;
    WindowRegistry* registry;
};
