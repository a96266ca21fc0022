#pragma once

class QWidget;

// Locks or unlocks an entry field. A locked field keeps its normal look, so what it shows stays
// easy to read: a text box or date becomes read-only; a pick list keeps its text and focus but
// neither opens nor changes; other controls are disabled.
void setFieldReadOnly(QWidget* field, bool readOnly);
bool isFieldReadOnly(const QWidget* field);
