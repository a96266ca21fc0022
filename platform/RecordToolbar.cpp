/*
 * Builds the record windows' toolbars from a layout: the button specs in order (an empty key makes
 * a separator) and, for each state, the roles it enables. The toolbar makes one action per
 * position, separators included, and a click emits the button's 1-based position. showState turns
 * roles into positions through ToolbarLayout::position and enables exactly those, plus the buttons
 * that are always enabled. An accessibility factory, installed once, shows assistive tools the
 * same positions.
 */
#include "platform/RecordToolbar.h"

#include <QAccessibleWidget>
#include <QAction>

namespace {

// Each spec gives the action's objectName key, its tooltip, its icon and the role by which the
// cycle finds it.
ToolButtonSpec addSpec() {
    return {QStringLiteral("Add"), QStringLiteral("Add Record"), ToolIcon::Add, ToolRole::Add};
}

ToolButtonSpec editSpec() {
    return {QStringLiteral("Edit"), QStringLiteral("Edit Record"), ToolIcon::Edit, ToolRole::Edit};
}

ToolButtonSpec deleteSpec() {
    return {QStringLiteral("Delete"), QStringLiteral("Delete Record"), ToolIcon::Delete,
            ToolRole::Delete};
}

ToolButtonSpec saveSpec() {
    return {QStringLiteral("Save"), QStringLiteral("Save Record"), ToolIcon::Save, ToolRole::Save};
}

ToolButtonSpec cancelSpec() {
    return {QStringLiteral("Cancel"), QStringLiteral("Cancel"), ToolIcon::Cancel, ToolRole::Cancel};
}

ToolButtonSpec closeSpec() {
    return {QStringLiteral("Close"), QStringLiteral("Close"), ToolIcon::Close, ToolRole::Close};
}

ToolButtonSpec searchSpec() {
    return {QStringLiteral("Search"), QStringLiteral("Search"), ToolIcon::Search, ToolRole::Search};
}

ToolButtonSpec printSpec() {
    return {QStringLiteral("Print"), QStringLiteral("Print"), ToolIcon::Print, ToolRole::Print};
}

// A button without a tooltip is named by its key, less the access-key marks.
QString accessibleNameOf(const ToolButtonSpec& button) {
    // For example, a spec with key "Search" and an empty tooltip gets the accessible name
    // "Search".
    return button.toolTip.isEmpty() ? QString(button.key).remove(QLatin1Char('&')) : button.toolTip;
}

// The same button under another tooltip.
ToolButtonSpec tipped(ToolButtonSpec button, const QString& toolTip) {
    // Takes the spec by value, so only the returned copy carries the new tooltip.
    button.toolTip = toolTip;
    return button;
}

using enum ToolRole;

} // namespace

// Adding and Editing enable the same buttons. No button is always enabled.
ToolbarLayout ToolbarLayout::record() {
    return {{addSpec(), editSpec(), deleteSpec(), saveSpec(), cancelSpec(),
             ToolButtonSpec::separator(), closeSpec()},
            {{ToolbarState::Idle, {Add, Close}},
             {ToolbarState::Loaded, {Edit, Delete, Cancel, Close}},
             {ToolbarState::Adding, {Save, Cancel}},
             {ToolbarState::Editing, {Save, Cancel}}},
            {}};
}

ToolbarLayout ToolbarLayout::recordWithPrint() {
    ToolbarLayout layout = record();
    // Print goes to position 9 after the separator at 8. Listing it in alwaysEnabled keeps it on
    // in every state, because setEnabledButtons adds alwaysEnabled to whatever a state lists.
    layout.buttons << ToolButtonSpec::separator() << printSpec();
    layout.alwaysEnabled = {Print};
    return layout;
}

ToolbarLayout ToolbarLayout::article() {
    // Search and Close are given an empty tooltip, so their accessible names fall back to their
    // keys. Unlike record(), the loaded state leaves Close disabled.
    return {{tipped(addSpec(), QStringLiteral("Add Article")),
             tipped(editSpec(), QStringLiteral("Edit Article")),
             tipped(deleteSpec(), QStringLiteral("Delete Article")),
             tipped(saveSpec(), QStringLiteral("Save Article")), cancelSpec(),
             ToolButtonSpec::separator(), tipped(searchSpec(), {}), ToolButtonSpec::separator(),
             tipped(closeSpec(), {})},
            {{ToolbarState::Idle, {Add, Search, Close}},
             {ToolbarState::Loaded, {Edit, Delete, Cancel}},
             {ToolbarState::Adding, {Save, Cancel}},
             {ToolbarState::Editing, {Save, Cancel}}},
            {}};
}

ToolbarLayout ToolbarLayout::list() {
    return {{addSpec(), editSpec(), deleteSpec(), ToolButtonSpec::separator(), closeSpec()},
            {{ToolbarState::Idle, {Close}},
             {ToolbarState::Loaded, {Add, Edit, Delete, Close}},
             {ToolbarState::Adding, {Add, Edit, Delete, Close}},
             {ToolbarState::Editing, {Add, Edit, Delete, Close}}},
            {}};
}

ToolbarLayout ToolbarLayout::defaultValues() {
    // There are no states here: showState then looks up an empty list, so only the always-enabled
    // Save and Close come on.
    return {{saveSpec(), ToolButtonSpec::separator(), closeSpec()}, {}, {Save, Close}};
}

ToolbarLayout ToolbarLayout::withState(ToolbarState state, const QList<ToolRole>& enabled) const {
    ToolbarLayout changed = *this;
    changed.states[state] = enabled;
    return changed;
}

int ToolbarLayout::position(ToolRole role) const {
    // Separators are skipped. Positions count from 1, so in record() Close at index 6 gives 7. The
    // 0 returned for a missing role matches no action, because button(0) is null.
    for (int index = 0; index < buttons.size(); ++index)
        if (buttons[index].role == role && !buttons[index].isSeparator())
            return index + 1;
    return 0;
}

namespace {

// The toolbar as assistive tools see it: its positions, separators counted, as the program
// addresses them, and nothing else (not the hidden extension button Qt puts first).
class AccessibleRecordToolbar : public QAccessibleWidget {
public:
    explicit AccessibleRecordToolbar(RecordToolbar* toolbar)
        : QAccessibleWidget(toolbar, QAccessible::ToolBar) {}

    // Separators are counted as children, so a child index plus one is the program's button
    // position.
    int childCount() const override { return toolbar()->buttonCount(); }
    QAccessibleInterface* child(int index) const override {
        // A position with no widget gives no interface.
        QWidget* shown = widgetAt(index);
        return shown ? QAccessible::queryAccessibleInterface(shown) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Returns -1 for a null child or for one that is not among the toolbar's widgets.
        for (int index = 0; index < childCount(); ++index)
            if (child && child->object() == widgetAt(index))
                return index;
        return -1;
    }

private:
    RecordToolbar* toolbar() const { return static_cast<RecordToolbar*>(widget()); }
    QWidget* widgetAt(int index) const {
        return toolbar()->widgetForAction(toolbar()->button(index + 1));
    }
};

QAccessibleInterface* accessibleRecordToolbar(const QString& className, QObject* object) {
    auto* toolbar = qobject_cast<RecordToolbar*>(object);
    // Qt asks the factory about every object. Returning nullptr for anything else leaves those
    // objects to Qt's default interfaces.
    return className == QLatin1String("RecordToolbar") && toolbar
               ? new AccessibleRecordToolbar(toolbar)
               : nullptr;
}

} // namespace

RecordToolbar::RecordToolbar(const ToolbarLayout& layout, QWidget* parent)
    : QToolBar(parent)
    , m_layout(layout) {
    // A function-local static is initialised once, so the factory is installed when the first
    // toolbar is built and never again.
    static const bool accessible = (QAccessible::installFactory(accessibleRecordToolbar), true);
    Q_UNUSED(accessible);
    setMovable(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolButtonSpec& button : layout.buttons)
        addButton(button);
}

QAction* RecordToolbar::button(int index) const {
    // Positions of 0 or below, and those past the end (QList::value), give nullptr.
    return index >= 1 ? m_actions.value(index - 1) : nullptr;
}

ToolRole RecordToolbar::roleAt(int index) const {
    // A separator's spec keeps the default role, None.
    return index >= 1 && index <= m_layout.buttons.size() ? m_layout.buttons[index - 1].role
                                                          : ToolRole::None;
}

void RecordToolbar::showState(ToolbarState state) {
    setEnabledRoles(m_layout.states.value(state));
}

void RecordToolbar::setEnabledRoles(const QList<ToolRole>& enabled) {
    QList<int> positions;
    for (ToolRole role : enabled)
        positions << m_layout.position(role);
    setEnabledButtons(positions);
}

void RecordToolbar::setEnabledButtons(const QList<int>& enabled) {
    // Every position is visited, so any button not listed is disabled. setButtonEnabled ignores
    // separators.
    for (int index = 1; index <= buttonCount(); ++index)
        setButtonEnabled(index,
                         enabled.contains(index) || m_layout.alwaysEnabled.contains(roleAt(index)));
}

void RecordToolbar::setButtonEnabled(int index, bool enabled) {
    QAction* action = button(index);
    if (action && !action->isSeparator())
        action->setEnabled(enabled);
}

bool RecordToolbar::isButtonEnabled(int index) const {
    const QAction* action = button(index);
    return action && !action->isSeparator() && action->isEnabled();
}

QList<ToolRole> RecordToolbar::enabledRoles() const {
    QList<ToolRole> roles;
    for (int index = 1; index <= buttonCount(); ++index)
        if (isButtonEnabled(index))
            roles << roleAt(index);
    return roles;
}

void RecordToolbar::addButton(const ToolButtonSpec& button) {
    if (button.isSeparator()) {
        m_actions << addSeparator();
        return;
    }
    // The tooltip is also the text: with no text an action shows no tooltip of its own.
    QAction* action = addAction(toolIcon(button.icon), button.toolTip);
    action->setObjectName(button.key);
    action->setToolTip(button.toolTip);
    widgetForAction(action)->setAccessibleName(accessibleNameOf(button));
    // The index is taken before the action is appended, so it is this action's position. Because
    // separators are appended too, the positions count them. The lambda captures the index by
    // value, so each click emits a fixed position.
    const int index = int(m_actions.size()) + 1;
    connect(action, &QAction::triggered, this, [this, index] { emit buttonClicked(index); });
    m_actions << action;
}
