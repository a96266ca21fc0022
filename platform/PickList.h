#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class Rows;

// A pick list: a combo box whose entries read "name - key" (ModVell::EntryText), or a fixed list
// of plain words. Enter adds no entry.
//
// What the user picks arrives as `picked`, and only when it is an entry other than the one
// shown: choosing it from the list, stepping to it with the arrow keys or the wheel, or typing it
// (or its first letters, which the box completes) and pressing Enter, Tab or clicking elsewhere.
// Leaving the box with what it showed never picks and never changes its text (Qt makes an entry
// whose text matches in any case current when an editable box loses the focus, and says it was
// activated), and nothing the program writes into the box is a pick. A search list, whose pick
// loads a record, counts the shown entry picked again too (searchList()).
class PickList : public QComboBox {
    Q_OBJECT
public:
    explicit PickList(QWidget* parent = nullptr, bool editable = true);
    PickList(const QString& name, QWidget* parent, bool editable = true);

    // Makes every pick count, the shown entry picked again included: it loads its record anew.
    void searchList() { m_everyPick = true; }
    // A list whose text may be any text typed (the list only offers the usual ones): what is
    // typed stays as typed, and only a choice from the list is a pick.
    void allowAnyText() { m_anyText = true; }
    // A list whose entries are those of the entry another list shows (an industry's issues, an
    // outlet's sections): its choice is read only while it belongs to that entry - filled or
    // shown for it - and otherwise refused, naming this box.
    void dependOn(const PickList* parent) { m_parent = parent; }

    // Replaces the entries with one "name - key" entry per row (a NULL name gives an entry
    // beginning with " - "), or with the words. The box is empty afterwards.
    void fill(const Rows& rows, const QString& nameColumn, const QString& keyColumn);
    void fillWords(const QStringList& words);

    // Shows a text the program chose: an entry, which becomes the current one, or a stored text
    // that is none (a deleted record's bare key, an old word), which is kept as it is.
    void showText(const QString& text);
    void showNothing() { showText(QString()); }
    // Shows a stored word as showText does; a NULL shows as an empty box and, while the box
    // stays empty, wordToSave gives the NULL back.
    void showStoredValue(const QVariant& value);
    // Shows the entry with that key; false (and nothing changed) if there is none.
    bool showKey(qint32 key);
    // Drops what was typed over the choice and shows the entry picked or shown last again (a
    // list that is locked shows what it holds, not half a search).
    void dropTyping();

    // Whether the box holds a choice: one of its entries, or the text the program showed.
    bool holdsChoice() const;
    // The key of the choice. A text that is no choice, or one without a key, shows "Error List"
    // and abandons the action.
    qint32 pickedKey() const;
    // The same, with 0 for an empty box.
    qint32 keyOrZero() const;
    // The key the text names, if it names one; says nothing. Only for what the text is about
    // to show (a hint), never for what is saved.
    std::optional<qint32> keyIfAny() const;
    // The word chosen in a list of words: as pickedKey, but the text itself.
    QString pickedWord() const;
    // The same, with an empty box allowed.
    QString wordOrEmpty() const;
    // What a Save writes of a list of words: the word (wordOrEmpty), or the NULL shown.
    QVariant wordToSave() const;
    // The same for a list whose text may also be any text typed: the text as it stands.
    QVariant textToSave() const;

signals:
    void picked(int index);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void replaceEntries(const QStringList& entries);
    void onActivated(int index);
    void acceptTyped();
    // Tells that the text is no choice and abandons the action.
    [[noreturn]] void refuse(bool readingKey) const;
    // The choice, or a refusal when it is none or belongs to another entry of the parent list.
    QString requireChoice(bool readingKey) const;
    void noteParentEntry();

    // The entry the user picked last, or the text the program showed.
    QString m_shown;
    bool m_leaving = false;
    // The NULL the program showed, while the box still shows it.
    bool m_storedNull = false;
    bool m_everyPick = false;
    bool m_anyText = false;
    // The list this one depends on, and the key of its entry this one's entries or text belong to.
    const PickList* m_parent = nullptr;
    std::optional<qint32> m_belongsTo;
};
