/*
 * Qt Test cases for RecordToolbar, which builds one action per entry of a ToolbarLayout and
 * enables those actions by state, by role or by 1-based position. Each data-driven case names a
 * layout in its data function, and layoutNamed turns that name into a ToolbarLayout. The test
 * function then builds a fresh toolbar from it, so no state carries from one row to the next.
 * enabledPositions reads the toolbar back as the list of enabled positions, the form every enable
 * expectation is written in. Separators count as positions throughout, so the position numbers in
 * the data include them.
 */
#include "platform/RecordToolbar.h"

#include <QAccessible>
#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Maps the layout column of a data row to a ToolbarLayout factory; any other name, such as
// "defaults" in the data rows, falls through to defaultValues.
ToolbarLayout layoutNamed(const QString& name) {
    if (name == "record")
        return ToolbarLayout::record();
    if (name == "print")
        return ToolbarLayout::recordWithPrint();
    if (name == "article")
        return ToolbarLayout::article();
    if (name == "list")
        return ToolbarLayout::list();
    return ToolbarLayout::defaultValues();
}

// Scans positions 1 to buttonCount inclusive, so the result is ascending and 1-based like the
// enabled columns. A separator position appears only if the toolbar reports it enabled, which
// enabledSetsIgnoreSeparators expects never to happen.
QList<int> enabledPositions(const RecordToolbar& toolbar) {
    QList<int> enabled;
    for (int index = 1; index <= toolbar.buttonCount(); ++index)
        if (toolbar.isButtonEnabled(index))
            enabled << index;
    return enabled;
}

} // namespace

// Lets ToolbarState values be stored in QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(ToolbarState)

class ToolbarTest : public QObject {
    Q_OBJECT

private slots:
    void layouts_data();
    void layouts();
    void states_data();
    void states();
    void enabledSetsIgnoreSeparators();
    void replacedState();
    void namesAndTooltips_data();
    void namesAndTooltips();
    void tooltipsOfTheLayouts_data();
    void tooltipsOfTheLayouts();
    void clickReportsPosition();
};

void ToolbarTest::layouts_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("keys"); // empty for a separator
    QTest::newRow("record") << "record"
                            << QStringList{"Add", "Edit", "Delete", "Save", "Cancel", "", "Close"};
    QTest::newRow("record with print")
        << "print"
        << QStringList{"Add", "Edit", "Delete", "Save", "Cancel", "", "Close", "", "Print"};
    QTest::newRow("article") << "article"
                             << QStringList{"Add", "Edit",   "Delete", "Save", "Cancel",
                                            "",    "Search", "",       "Close"};
    QTest::newRow("list") << "list" << QStringList{"Add", "Edit", "Delete", "", "Close"};
    // A name that layoutNamed does not know gives the default layout: Save, a separator, then
    // Close.
    QTest::newRow("default values") << "defaults" << QStringList{"Save", "", "Close"};
}

void ToolbarTest::layouts() {
    QFETCH(QString, layout);
    QFETCH(QStringList, keys);
    const RecordToolbar toolbar(layoutNamed(layout));
    QCOMPARE(toolbar.buttonCount(), keys.size());
    for (int index = 1; index <= keys.size(); ++index) {
        const QString& key = keys[index - 1];
        QAction* action = toolbar.button(index);
        // Each entry is checked three ways: a separator has an empty object name and a null icon,
        // and every real button has its key as object name and a non-null icon.
        QCOMPARE(action->isSeparator(), key.isEmpty());
        QCOMPARE(action->objectName(), key);
        QCOMPARE(action->icon().isNull(), key.isEmpty());
    }
    // Positions are 1-based and bounded, so 0 and one past the last return null rather than a
    // neighbouring action.
    QVERIFY(!toolbar.button(0));
    QVERIFY(!toolbar.button(keys.size() + 1));
}

void ToolbarTest::states_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<ToolbarState>("state");
    QTest::addColumn<QList<int>>("enabled");
    // In record, position 6 is the separator and 7 is Close, so Idle leaves Add and Close, and
    // Loaded enables Edit 2, Delete 3, Cancel 5 and Close 7.
    QTest::newRow("record idle") << "record" << ToolbarState::Idle << QList<int>{1, 7};
    QTest::newRow("record loaded") << "record" << ToolbarState::Loaded << QList<int>{2, 3, 5, 7};
    QTest::newRow("record adding") << "record" << ToolbarState::Adding << QList<int>{4, 5};
    QTest::newRow("record editing") << "record" << ToolbarState::Editing << QList<int>{4, 5};
    QTest::newRow("print idle") << "print" << ToolbarState::Idle << QList<int>{1, 7, 9};
    QTest::newRow("print adding") << "print" << ToolbarState::Adding << QList<int>{4, 5, 9};
    QTest::newRow("article idle") << "article" << ToolbarState::Idle << QList<int>{1, 7, 9};
    QTest::newRow("article entering") << "article" << ToolbarState::Adding << QList<int>{4, 5};
    QTest::newRow("article selected") << "article" << ToolbarState::Loaded << QList<int>{2, 3, 5};
    // In list, Close sits at 5 after the separator at 4, so Idle leaves only Close.
    QTest::newRow("list idle") << "list" << ToolbarState::Idle << QList<int>{5};
    QTest::newRow("list chosen") << "list" << ToolbarState::Loaded << QList<int>{1, 2, 3, 5};
    QTest::newRow("defaults") << "defaults" << ToolbarState::Idle << QList<int>{1, 3};
}

void ToolbarTest::states() {
    QFETCH(QString, layout);
    QFETCH(ToolbarState, state);
    QFETCH(QList<int>, enabled);
    RecordToolbar toolbar(layoutNamed(layout));
    // Enabling positions 1 to 9 first, as many as the largest layout has, shows that showState
    // replaces the enabled set instead of adding to it. For record, positions 8 and 9 lie past its
    // 7 entries.
    toolbar.setEnabledButtons({1, 2, 3, 4, 5, 6, 7, 8, 9});
    toolbar.showState(state);
    QCOMPARE(enabledPositions(toolbar), enabled);
}

void ToolbarTest::enabledSetsIgnoreSeparators() {
    RecordToolbar toolbar(ToolbarLayout::record());
    // Position 6 of record is its separator, so enabling only that position leaves nothing
    // enabled.
    toolbar.setEnabledButtons({6});
    QCOMPARE(enabledPositions(toolbar), QList<int>{});
    // Print is not in the record layout, so only Save at position 4 becomes enabled, and
    // enabledRoles reports Save alone.
    toolbar.setEnabledRoles({ToolRole::Save, ToolRole::Print});
    QCOMPARE(enabledPositions(toolbar), QList<int>{4});
    QCOMPARE(toolbar.enabledRoles(), QList<ToolRole>{ToolRole::Save});
}

void ToolbarTest::replacedState() {
    // withState replaces the role set of one state, here giving Edit 2, Save 4, Cancel 5 and Close
    // 7 while editing. position maps a role to its 1-based slot and returns 0 for a role the
    // layout lacks.
    const ToolbarLayout layout = ToolbarLayout::record().withState(
        ToolbarState::Editing, {ToolRole::Edit, ToolRole::Save, ToolRole::Cancel, ToolRole::Close});
    RecordToolbar toolbar(layout);
    toolbar.showState(ToolbarState::Editing);
    QCOMPARE(enabledPositions(toolbar), (QList<int>{2, 4, 5, 7}));
    QCOMPARE(layout.position(ToolRole::Close), 7);
    QCOMPARE(layout.position(ToolRole::Print), 0);
}

void ToolbarTest::namesAndTooltips_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("tooltip") << "Add"
                             << "Add Record"
                             << "Add Record";
    QTest::newRow("no tooltip") << "&Close"
                                << ""
                                << "Close";
}

void ToolbarTest::namesAndTooltips() {
    QFETCH(QString, key);
    QFETCH(QString, toolTip);
    QFETCH(QString, accessibleName);
    // A one-button layout built from a ToolButtonSpec of key, tooltip and icon, with both of the
    // following braces left empty.
    RecordToolbar toolbar(ToolbarLayout{{ToolButtonSpec{key, toolTip, ToolIcon::Close}}, {}, {}});
    QAction* action = toolbar.button(1);
    QCOMPARE(action->objectName(), key);
    QCOMPARE(action->toolTip(), toolTip);
    auto* button = qobject_cast<QToolButton*>(toolbar.widgetForAction(action));
    // The accessible name is expected to be the tooltip when there is one, else the key without
    // its ampersand mnemonic: "&Close" gives "Close". Buttons are expected to show only their
    // icon.
    QCOMPARE(button->accessibleName(), accessibleName);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

void ToolbarTest::clickReportsPosition() {
    RecordToolbar toolbar(ToolbarLayout::recordWithPrint());
    QSignalSpy clicked(&toolbar, &RecordToolbar::buttonClicked);
    // Triggering Print at 9 and then Add reports positions 9 and 1 as the signal's argument. The
    // disabled Close at 7 emits nothing, so the spy holds two signals.
    toolbar.button(9)->trigger();
    // button also looks an action up by role.
    toolbar.button(ToolRole::Add)->trigger();
    toolbar.setButtonEnabled(7, false);
    toolbar.button(7)->trigger();
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked[0][0].toInt(), 9);
    QCOMPARE(clicked[1][0].toInt(), 1);
    QCOMPARE(toolbar.button(9)->objectName(), QStringLiteral("Print"));
    QCOMPARE(toolbar.roleAt(9), ToolRole::Print);
}

void ToolbarTest::tooltipsOfTheLayouts_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("tips"); // empty for a separator or a button without one
    QTest::newRow("record") << "record"
                            << QStringList{"Add Record",  "Edit Record", "Delete Record",
                                           "Save Record", "Cancel",      "",
                                           "Close"};
    // In article, only the first five buttons have tooltips; the separators at 6 and 8, Search at
    // 7 and Close at 9 all read empty.
    QTest::newRow("article") << "article" << QStringList{"Add Article",
                                                         "Edit Article",
                                                         "Delete Article",
                                                         "Save Article",
                                                         "Cancel",
                                                         "",
                                                         "",
                                                         "",
                                                         ""};
}

void ToolbarTest::tooltipsOfTheLayouts() {
    QFETCH(QString, layout);
    QFETCH(QStringList, tips);
    const RecordToolbar toolbar(layoutNamed(layout));
    QStringList shown;
    for (int index = 1; index <= toolbar.buttonCount(); ++index)
        shown << toolbar.button(index)->toolTip();
    QCOMPARE(shown, tips);
    // Assistive tools count the same positions, separators included and nothing else, each
    // button's tooltip as its description.
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(const_cast<RecordToolbar*>(&toolbar));
    // The accessible children are the toolbar's button widgets in position order, so a child's
    // index is its position minus one.
    QCOMPARE(accessible->childCount(), tips.size());
    for (int index = 1; index <= toolbar.buttonCount(); ++index) {
        QAccessibleInterface* child = accessible->child(index - 1);
        QCOMPARE(child->object(), toolbar.widgetForAction(toolbar.button(index)));
        QCOMPARE(child->text(QAccessible::Description), tips[index - 1]);
        QCOMPARE(accessible->indexOfChild(child), index - 1);
        QCOMPARE(child->parent()->object(), &toolbar);
    }
}

QTEST_MAIN(ToolbarTest)
#include "ToolbarTest.moc"
