/*
 * Closes a dialog the way its user would and checks where that leaves the focus. closeDialog
 * leaves a title-bar close to WindowDriver; otherwise it activates and clicks the named tool
 * button, then judges by the dialog's sub-window. isBackIn asks showsOpenerFocused twice, before
 * and after deleted windows are destroyed.
 */
#include "tests/support/DialogReturn.h"

#include "platform/ChildWindow.h"
#include "tests/support/WindowDriver.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

QString nameOf(const QWidget* widget) {
    return widget ? widget->objectName() : QStringLiteral("nothing");
}

// True only when the opener's sub-window is its workspace's active one and the frame's focus is on
// control or inside it. With no sub-window, active stays null and the check fails.
bool showsOpenerFocused(QWidget* opener, QWidget* control) {
    const QMdiSubWindow* sub = subWindowOf(opener);
    const QMdiSubWindow* active = sub ? sub->mdiArea()->activeSubWindow() : nullptr;
    // The frame's focus, also while the platform still hands the activation to a popup that was
    // open meanwhile.
    const QWidget* focused = opener->window()->focusWidget();
    if (active && active->widget() == opener &&
        (focused == control || control->isAncestorOf(focused)))
        return true;
    qWarning("DialogReturn: the active window is %s, the focus on %s",
             qPrintable(nameOf(active ? active->widget() : nullptr)), qPrintable(nameOf(focused)));
    return false;
}

} // namespace

void turnAwayAndBack(QWidget* other, QWidget* dialog) {
    WindowDriver::activate(other);
    WindowDriver::activate(dialog);
}

bool closeDialog(QWidget* dialog, DialogClose how, const QString& button) {
    // A guarded pointer, so a sub-window that the click deletes reads as null.
    const QPointer<QMdiSubWindow> sub = subWindowOf(dialog);
    if (how == DialogClose::TitleBar)
        return WindowDriver::closeByTitleBar(dialog);
    auto* clicked = dialog->findChild<QToolButton*>(button);
    if (!clicked) {
        qWarning("DialogReturn: no button %s", qPrintable(button));
        return false;
    }
    WindowDriver::activate(clicked);
    QTest::mouseClick(clicked, Qt::LeftButton);
    // A dialog outside any sub-window gives null from the start and counts as closed.
    return !sub || !sub->isVisible();
}

bool isBackIn(QWidget* opener, QWidget* control) {
    if (!showsOpenerFocused(opener, control))
        return false;
    // Destroying the closed window can move the activation again, so the second look shows where
    // the user ends up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return showsOpenerFocused(opener, control);
}
