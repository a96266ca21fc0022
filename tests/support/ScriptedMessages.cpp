#include "tests/support/ScriptedMessages.h"

#include <QTest>

ScriptedMessages::ScriptedMessages() {
    Messages::setResponder([this](const Messages::Box& box) {
        // A mistake in the program fails the test, whatever the test expects of the boxes.
        if (box.title == Messages::ProgramErrorTitle)
            QTest::qFail(qPrintable(box.text), __FILE__, __LINE__);
        m_boxes << box;
        return m_answers.isEmpty() ? box.defaultAnswer : m_answers.dequeue();
    });
}

ScriptedMessages::~ScriptedMessages() {
    Messages::setResponder({});
}

QStringList ScriptedMessages::texts() const {
    QStringList result;
    for (const Messages::Box& box : m_boxes)
        result << box.text;
    return result;
}
