#pragma once

#include "common/Messages.h"

#include <QList>
#include <QQueue>

// Answers every message box while it lives and records each one, so no test blocks on a box.
// Boxes answer with the queued answers first, then with their default button.
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void queueAnswer(int answer) { m_answers.enqueue(answer); }
    const QList<Messages::Box>& boxes() const { return m_boxes; }
    Messages::Box last() const { return m_boxes.isEmpty() ? Messages::Box{} : m_boxes.last(); }
    QStringList texts() const;
    void clear() { m_boxes.clear(); }

private:
    QList<Messages::Box> m_boxes;
    QQueue<int> m_answers;
};
