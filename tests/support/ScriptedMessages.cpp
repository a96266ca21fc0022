#include "tests/support/ScriptedMessages.h"

ScriptedMessages::ScriptedMessages() {
    Messages::setResponder([this](const Messages::Box& box) {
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
