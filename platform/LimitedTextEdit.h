#pragma once

#include <QPlainTextEdit>
#include <QString>

// A multi-line text box that takes at most a given number of characters from the user. Typing
// stops at the limit and a paste or drop is cut to the room left, so the undo history only ever
// holds texts within the limit; text that arrives any other way (insertPlainText, input methods)
// is cut as it changes. A text the program shows with setText is never cut: while it is in the
// box, the box takes as much as it holds.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LimitedTextEdit(QWidget* parent = nullptr);

    // 0 means no limit. A longer text already in the box is cut at its end.
    void setMaxLength(int length);
    int maxLength() const { return m_maxLength; }

    QString text() const { return toPlainText(); }
    void setText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters may still go in, in place of the selection; -1 without a limit.
    int room() const;
    void enforceLimit();

    int m_maxLength = 0;
    // The limit while a longer text the program showed is in the box.
    int m_allowed = 0;
};

// A box of several lines that takes at most `maxLength` characters from the user (0: no limit),
// with a vertical scroll bar always shown; Tab leaves it.
LimitedTextEdit* makeLinesBox(const QString& name, int maxLength, QWidget* parent);
