#pragma once

#include <QPlainTextEdit>
#include <QString>

// A multi-line text box that holds at most a given number of characters. Typing stops at the
// limit and a paste or drop is cut to the room left, so the undo history only ever holds texts
// within the limit; text that arrives any other way (code, input methods) is cut as it changes.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LimitedTextEdit(QWidget* parent = nullptr);

    // 0 means no limit. A longer text already in the box is cut at its end.
    void setMaxLength(int length);
    int maxLength() const { return m_maxLength; }

    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters may still go in, in place of the selection; -1 without a limit.
    int room() const;
    void enforceLimit();

    int m_maxLength = 0;
};
