#pragma once

class QWidget;

// Makes Enter in the box move the focus on as Tab does; the Enter goes no further.
void EnterToTab(QWidget* box);
