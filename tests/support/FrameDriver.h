#pragma once

#include <QString>

#include <memory>

class Menu;
class frmLogin;

// The frame as a user meets it: shown and active, so focus and Enter behave as on a desktop.
std::unique_ptr<Menu> showActiveFrame();

// Opens the sign-in window (or takes the open one), types the name and password and presses
// Enter in each box, as a user signs in.
void typeSignIn(Menu& frame, const QString& name, const QString& password);
