#pragma once

#include <QIcon>

// The pictures of the report windows' buttons, drawn here so the program ships no image files.
QIcon viewIcon();   // a report page under a magnifying glass
QIcon uploadIcon(); // an arrow rising from a tray
