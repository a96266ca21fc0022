#pragma once

#include "platform/ToolIcons.h"

#include <QList>
#include <QString>
#include <QToolBar>

class QAction;

// One toolbar position: a button, or a separator when the key is empty.
struct ToolButtonSpec {
    QString key;     // the action's objectName, e.g. "Add"
    QString toolTip; // also the button's accessible name; may be empty
    ToolIcon icon = ToolIcon::None;

    static ToolButtonSpec separator() { return {}; }
    bool isSeparator() const { return key.isEmpty(); }
};

// The toolbar of a record window. Its buttons show pictures only and are addressed by their
// 1-based position, separators counted, as the windows' toolbar states name them.
class RecordToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit RecordToolbar(const QList<ToolButtonSpec>& buttons, QWidget* parent = nullptr);

    // 1 Add, 2 Edit, 3 Delete, 4 Save, 5 Cancel, 6 separator, 7 Close.
    static QList<ToolButtonSpec> recordButtons();
    // 1 Add, 2 Edit, 3 Delete, 4 Save, 5 Cancel, 6 separator, 7 Search, 8 separator, 9 Close.
    static QList<ToolButtonSpec> articleButtons();
    // 1 Add, 2 Edit, 3 Delete, 4 separator, 5 Close.
    static QList<ToolButtonSpec> listButtons();
    // 1 Save, 2 separator, 3 Close.
    static QList<ToolButtonSpec> defaultValuesButtons();

    // The action at that position (a separator's too), or nullptr past the end.
    QAction* button(int index) const;
    int buttonCount() const { return int(m_actions.size()); }
    // Enables exactly these buttons; every other button is disabled.
    void setEnabledButtons(const QList<int>& enabled);
    void setButtonEnabled(int index, bool enabled);
    bool isButtonEnabled(int index) const;

signals:
    void buttonClicked(int index);

private:
    void addButton(const ToolButtonSpec& button);

    QList<QAction*> m_actions;
};
