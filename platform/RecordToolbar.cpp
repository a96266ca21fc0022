#include "platform/RecordToolbar.h"

#include <QAction>

namespace {

ToolButtonSpec addSpec() {
    return {QStringLiteral("Add"), QStringLiteral("Add Record"), ToolIcon::Add};
}

ToolButtonSpec editSpec() {
    return {QStringLiteral("Edit"), QStringLiteral("Edit Record"), ToolIcon::Edit};
}

ToolButtonSpec deleteSpec() {
    return {QStringLiteral("Delete"), QStringLiteral("Delete Record"), ToolIcon::Delete};
}

ToolButtonSpec saveSpec() {
    return {QStringLiteral("Save"), QStringLiteral("Save Record"), ToolIcon::Save};
}

ToolButtonSpec cancelSpec() {
    return {QStringLiteral("Cancel"), QStringLiteral("Cancel"), ToolIcon::Cancel};
}

ToolButtonSpec closeSpec() {
    return {QStringLiteral("Close"), QStringLiteral("Close"), ToolIcon::Close};
}

ToolButtonSpec searchSpec() {
    return {QStringLiteral("Search"), QStringLiteral("Search"), ToolIcon::Search};
}

// A button without a tooltip is named by its key, less the access-key marks.
QString accessibleNameOf(const ToolButtonSpec& button) {
    return button.toolTip.isEmpty() ? QString(button.key).remove(QLatin1Char('&')) : button.toolTip;
}

} // namespace

RecordToolbar::RecordToolbar(const QList<ToolButtonSpec>& buttons, QWidget* parent)
    : QToolBar(parent) {
    setMovable(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolButtonSpec& button : buttons)
        addButton(button);
}

QList<ToolButtonSpec> RecordToolbar::recordButtons() {
    return {addSpec(),  editSpec(),   deleteSpec(),
            saveSpec(), cancelSpec(), ToolButtonSpec::separator(),
            closeSpec()};
}

QList<ToolButtonSpec> RecordToolbar::articleButtons() {
    return {addSpec(),    editSpec(),
            deleteSpec(), saveSpec(),
            cancelSpec(), ToolButtonSpec::separator(),
            searchSpec(), ToolButtonSpec::separator(),
            closeSpec()};
}

QList<ToolButtonSpec> RecordToolbar::listButtons() {
    return {addSpec(), editSpec(), deleteSpec(), ToolButtonSpec::separator(), closeSpec()};
}

QList<ToolButtonSpec> RecordToolbar::defaultValuesButtons() {
    return {saveSpec(), ToolButtonSpec::separator(), closeSpec()};
}

QAction* RecordToolbar::button(int index) const {
    return m_actions.value(index - 1);
}

void RecordToolbar::setEnabledButtons(const QList<int>& enabled) {
    for (int index = 1; index <= buttonCount(); ++index)
        setButtonEnabled(index, enabled.contains(index));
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
    const int index = int(m_actions.size()) + 1;
    connect(action, &QAction::triggered, this, [this, index] { emit buttonClicked(index); });
    m_actions << action;
}
