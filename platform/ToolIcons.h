#pragma once

#include <QIcon>

// The pictures of the toolbar and picture buttons, drawn here so the program ships no image files.
enum class ToolIcon { None, Add, Edit, Delete, Save, Cancel, Close, Search, Print };

QIcon toolIcon(ToolIcon kind);
