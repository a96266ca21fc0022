#include "platform/RecordToolbar.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

QList<ToolButtonSpec> layoutNamed(const QString& name) {
    if (name == "record")
        return RecordToolbar::recordButtons();
    if (name == "article")
        return RecordToolbar::articleButtons();
    if (name == "list")
        return RecordToolbar::listButtons();
    return RecordToolbar::defaultValuesButtons();
}

// The media window's toolbar: the record buttons, then a separator and Print.
QList<ToolButtonSpec> withPrint() {
    QList<ToolButtonSpec> buttons = RecordToolbar::recordButtons();
    buttons << ToolButtonSpec::separator()
            << ToolButtonSpec{QStringLiteral("Print"), QStringLiteral("Print"), ToolIcon::Print};
    return buttons;
}

QList<bool> enabledStates(const RecordToolbar& toolbar) {
    QList<bool> states;
    for (int index = 1; index <= toolbar.buttonCount(); ++index)
        states << toolbar.isButtonEnabled(index);
    return states;
}

} // namespace

class ToolbarTest : public QObject {
    Q_OBJECT

private slots:
    void layouts_data();
    void layouts();
    void enabledSets_data();
    void enabledSets();
    void namesAndTooltips_data();
    void namesAndTooltips();
    void clickReportsPosition();
};

void ToolbarTest::layouts_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("keys"); // empty for a separator
    QTest::newRow("record") << "record"
                            << QStringList{"Add", "Edit", "Delete", "Save", "Cancel", "", "Close"};
    QTest::newRow("article") << "article"
                             << QStringList{"Add", "Edit",   "Delete", "Save", "Cancel",
                                            "",    "Search", "",       "Close"};
    QTest::newRow("list") << "list" << QStringList{"Add", "Edit", "Delete", "", "Close"};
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
        QCOMPARE(action->isSeparator(), key.isEmpty());
        QCOMPARE(action->objectName(), key);
        QCOMPARE(action->icon().isNull(), key.isEmpty());
    }
    QVERIFY(!toolbar.button(0));
    QVERIFY(!toolbar.button(keys.size() + 1));
}

void ToolbarTest::enabledSets_data() {
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<QList<bool>>("states");
    QTest::newRow("idle") << QList<int>{1, 7}
                          << QList<bool>{true, false, false, false, false, false, true};
    QTest::newRow("entering") << QList<int>{4, 5}
                              << QList<bool>{false, false, false, true, true, false, false};
    QTest::newRow("loaded") << QList<int>{2, 3, 5, 7}
                            << QList<bool>{false, true, true, false, true, false, true};
    QTest::newRow("separator ignored")
        << QList<int>{6} << QList<bool>{false, false, false, false, false, false, false};
}

void ToolbarTest::enabledSets() {
    QFETCH(QList<int>, enabled);
    QFETCH(QList<bool>, states);
    RecordToolbar toolbar(RecordToolbar::recordButtons());
    toolbar.setEnabledButtons({2, 3, 4, 5});
    toolbar.setEnabledButtons(enabled);
    QCOMPARE(enabledStates(toolbar), states);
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
    RecordToolbar toolbar({ToolButtonSpec{key, toolTip, ToolIcon::Close}});
    QAction* action = toolbar.button(1);
    QCOMPARE(action->objectName(), key);
    QCOMPARE(action->toolTip(), toolTip);
    auto* button = qobject_cast<QToolButton*>(toolbar.widgetForAction(action));
    QCOMPARE(button->accessibleName(), accessibleName);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

void ToolbarTest::clickReportsPosition() {
    RecordToolbar toolbar(withPrint());
    QSignalSpy clicked(&toolbar, &RecordToolbar::buttonClicked);
    toolbar.button(9)->trigger();
    toolbar.button(1)->trigger();
    toolbar.setButtonEnabled(7, false);
    toolbar.button(7)->trigger();
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked[0][0].toInt(), 9);
    QCOMPARE(clicked[1][0].toInt(), 1);
    QCOMPARE(toolbar.button(9)->objectName(), QStringLiteral("Print"));
}

QTEST_MAIN(ToolbarTest)
#include "ToolbarTest.moc"
