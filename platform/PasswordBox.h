#pragma once

class QLineEdit;

// Hides what is typed in the box behind one "*" per character, whatever the desktop style's
// own password character is.
void makePasswordBox(QLineEdit* box);
