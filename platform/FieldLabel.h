#pragma once

class QLabel;
class QString;
class QWidget;

// The caption of a box on the master-data windows: bold white text, right-aligned, on blue.
// The label is the box's buddy, so the box takes the caption as its accessible name and the
// caption's access key ("&Name") moves to the box. The caption is shown exactly as given.
QLabel* makeFieldLabel(const QString& caption, QWidget* buddy, QWidget* parent);

// The caption a box is known by: its label's text (without the access-key mark and the blanks
// around it), or, without a label, its tooltip or name.
QString fieldCaption(const QWidget* box);
