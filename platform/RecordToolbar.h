#pragma once

#include "platform/ToolIcons.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QToolBar>

class QAction;

// What a toolbar button does; the record cycle finds its buttons by role.
enum class ToolRole { None, Add, Edit, Delete, Save, Cancel, Search, Print, Close };

// The states of a record window's toolbar.
enum class ToolbarState {
    Idle,    // nothing loaded
    Loaded,  // a record picked
    Adding,  // a new record being entered
    Editing, // the loaded record being changed
};

// One toolbar position: a button, or a separator when the key is empty.
struct ToolButtonSpec {
    QString key;     // the action's objectName, e.g. "Add"
    QString toolTip; // also the button's accessible name; may be empty
    ToolIcon icon = ToolIcon::None;
    ToolRole role = ToolRole::None;

    static ToolButtonSpec separator() { return {}; }
    bool isSeparator() const { return key.isEmpty(); }
};

// A toolbar's buttons, in order, and the buttons each state enables (every other button is
// disabled, except those enabled in every state).
struct ToolbarLayout {
    QList<ToolButtonSpec> buttons;
    QHash<ToolbarState, QList<ToolRole>> states;
    QList<ToolRole> alwaysEnabled;

    // 1 Add, 2 Edit, 3 Delete, 4 Save, 5 Cancel, 6 separator, 7 Close; idle Add and Close,
    // loaded Edit, Delete, Cancel and Close, adding and editing Save and Cancel.
    static ToolbarLayout record();
    // The record toolbar, then 8 separator and 9 Print, enabled in every state.
    static ToolbarLayout recordWithPrint();
    // 1 Add, 2 Edit, 3 Delete, 4 Save, 5 Cancel, 6 separator, 7 Search, 8 separator, 9 Close;
    // idle Add, Search and Close, entering Save and Cancel, loaded Edit, Delete and Cancel. The
    // first four are tipped "... Article"; Search and Close have no tooltip.
    static ToolbarLayout article();
    // 1 Add, 2 Edit, 3 Delete, 4 separator, 5 Close; idle Close, loaded all.
    static ToolbarLayout list();
    // 1 Save, 2 separator, 3 Close; both always enabled.
    static ToolbarLayout defaultValues();

    // The same layout with one state's buttons replaced.
    ToolbarLayout withState(ToolbarState state, const QList<ToolRole>& enabled) const;
    // The 1-based position of the button with that role, 0 if there is none.
    int position(ToolRole role) const;
};

// The toolbar of a record window. Its buttons show pictures only and are addressed by their
// 1-based position, separators counted, as the windows' toolbar states name them.
class RecordToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit RecordToolbar(const ToolbarLayout& layout, QWidget* parent = nullptr);

    const ToolbarLayout& layout() const { return m_layout; }

    // The action at that position (a separator's too), or nullptr past the end.
    QAction* button(int index) const;
    QAction* button(ToolRole role) const { return button(m_layout.position(role)); }
    int buttonCount() const { return int(m_actions.size()); }
    ToolRole roleAt(int index) const;

    // Enables the buttons of the state (and those always enabled); every other is disabled.
    void showState(ToolbarState state);
    // Enables exactly these buttons (and those always enabled); every other is disabled.
    void setEnabledButtons(const QList<int>& enabled);
    void setEnabledRoles(const QList<ToolRole>& enabled);
    void setButtonEnabled(int index, bool enabled);
    void setButtonEnabled(ToolRole role, bool enabled) {
        setButtonEnabled(m_layout.position(role), enabled);
    }
    bool isButtonEnabled(int index) const;
    bool isButtonEnabled(ToolRole role) const { return isButtonEnabled(m_layout.position(role)); }
    QList<ToolRole> enabledRoles() const;

signals:
    void buttonClicked(int index);

private:
    void addButton(const ToolButtonSpec& button);

    ToolbarLayout m_layout;
    QList<QAction*> m_actions;
};
