#pragma once

#include <QComboBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class Db;
class Rows;

// A pick list: a combo box whose entries read "name - key" (ModVell::EntryText), or a fixed list
// of plain words. Enter adds no entry.
//
// What the user picks arrives as `picked`: an entry chosen from the open list (the one shown
// too, so that the lists depending on it are filled anew), an entry stepped to with the arrow
// keys or the wheel, or an entry typed (or its first letters, which the box completes) and
// accepted with Enter, Tab or a click elsewhere, unless it is the entry shown. Leaving the box
// with what it showed never picks and never changes its text (Qt makes an entry whose text matches
// in any case current when an editable box loses the focus, and says it was activated), and nothing
// the program writes into the box is a pick. A search list, whose pick loads a record, counts every
// activation of the shown entry (searchList()). A box the user empties and leaves (Tab, a click
// elsewhere) holds no choice, a stored one neither, and says so as `emptied`.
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
    // outlet's sections). The parent emptied by the user empties this list too, as the pick of
    // another entry there fills it anew. With `belongs` (the parent's key is written with this
    // one's), once the user has changed either list, the choice - a stored one too - is read only
    // while `belongs` says, as the database stands, that it belongs to the parent's entry (the
    // entries the list holds may be another parent's); otherwise it is refused, naming this box.
    using BelongsCheck = std::function<bool(qint32 key, qint32 parentKey)>;
    void dependOn(const PickList* parent, BelongsCheck belongs = {});
    // The check that a row of `table` with that key (`keyColumn`) is filed under the parent's key
    // (`parentColumn`); a row that is gone is left to the save's own check.
    static BelongsCheck storedIn(Db& db, const QString& table, const QString& keyColumn,
                                 const QString& parentColumn);

    // Replaces the entries with one "name - key" entry per row (a NULL name gives an entry
    // beginning with " - "), or with the words. The box is empty afterwards.
    void fill(const Rows& rows, const QString& nameColumn, const QString& keyColumn);
    void fillWords(const QStringList& words);

    // Shows a text the program chose: an entry, which becomes the current one, or a stored text
    // that is none (a deleted record's bare key, an old word), which is kept as it is.
    void showText(const QString& text);
    void showNothing() { showText(QString()); }
    // Shows a stored word as showText does (a NULL as an empty box); while the box shows it
    // untouched, wordToSave gives the stored value back.
    void showStoredValue(const QVariant& value);
    // Shows a stored key as its entry (`entry`; empty for a key whose record is gone); while the
    // box shows it untouched, keyToSave gives the stored key back, NULL included.
    void showStoredKey(const QVariant& stored, const QString& entry);
    // The same with the list's own entry for the key, or the bare key where the list has none.
    void showStoredKey(const QVariant& stored);
    // The same with the entry looked up for the key (`found`), or the bare key where its record
    // is gone.
    void showFoundKey(const QVariant& stored, const std::optional<QString>& found);
    // Shows the entry with that key; false (and nothing changed) if there is none.
    bool showKey(qint32 key);
    // The entry with that key; empty if there is none.
    QString entryOf(qint32 key) const;
    // Locks or unlocks the list (setFieldReadOnly, platform/FieldLock.h). A locked list drops
    // what was typed over its choice and shows the entry picked or shown last again (it shows
    // what it holds, not half a search), and does not open.
    void setLocked(bool locked);

    // Whether the box holds a choice: one of its entries, or the text the program showed.
    bool holdsChoice() const;
    // The key of the choice. A text that is no choice, or one without a key, shows "Error List"
    // and abandons the action.
    qint32 pickedKey() const;
    // The same, with 0 for an empty box.
    qint32 keyOrZero() const;
    // The key of the choice in a box that must hold one: without a choice, "Error List" (for a
    // text that holds no key) is followed by a box that names this one, which takes the focus.
    qint32 requiredKey() const;
    // What a Save writes of such a box: keyToSave with requiredKey.
    QVariant requiredKeyToSave() const;
    // The key the text names, if it names one; says nothing. Only for what the text is about
    // to show (a hint), never for what is saved.
    std::optional<qint32> keyIfAny() const;
    // The word chosen in a list of words: as pickedKey, but the text itself.
    QString pickedWord() const;
    // The same, with an empty box allowed.
    QString wordOrEmpty() const;
    // What a Save writes of a list of words: the stored value shown untouched, else the word
    // (wordOrEmpty); a list that takes any text (allowAnyText): the text as it stands.
    QVariant wordToSave() const;
    // What a Save writes of a list of records: the stored key shown untouched (NULL included, and
    // a key whose record is gone), else the key of the entry chosen as `chosen` reads it
    // (keyOrZero; pickedKey or requiredKey where the box must hold a choice).
    QVariant keyToSave(qint32 (PickList::*chosen)() const = &PickList::keyOrZero) const;
    // Whether a Save writes back the stored value the box was given: it shows it untouched, and
    // the list whose key is written with this one's (dependOn) shows what it was given too.
    bool showsStored() const { return m_stored && showsProgramText() && !parentChanged(); }

signals:
    void picked(int index);
    // The user emptied the box and left it: it holds no choice any more.
    void emptied();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void showPopup() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void replaceEntries(const QStringList& entries);
    void widenPopup();
    void onActivated(int index);
    void acceptTyped();
    void chooseNothing();
    // Tells that the text is no choice and abandons the action; a box that must hold a choice is
    // named after "Error List" too.
    [[noreturn]] void refuse(bool readingKey, bool required = false) const;
    // The choice, or a refusal when it is none or the user's choice belongs to another entry of
    // the parent list.
    QString requireChoice(bool readingKey, bool required = false) const;
    void requireBelongsToParent(const QString& text) const;
    // The key of what the box shows: a stored key left untouched (its record may be gone, so
    // that the text is the bare key), else the key the text names.
    std::optional<qint32> shownKey() const;
    // Whether the box shows what the program showed (no pick or typing since).
    bool showsProgramText() const { return m_shownByProgram && currentText() == m_shown; }
    // Whether the user changed the list this one's choice must belong to.
    bool parentChanged() const { return m_parent && m_belongs && !m_parent->showsProgramText(); }

    // The entry the user picked last, or the text the program showed.
    QString m_shown;
    bool m_shownByProgram = true;
    bool m_leaving = false;
    bool m_locked = false;
    // Whether the user chose from the open list: the entry shown, chosen again, is a pick too.
    bool m_chosenFromList = false;
    // The stored value the program showed, while the box still shows it.
    std::optional<QVariant> m_stored;
    bool m_everyPick = false;
    bool m_anyText = false;
    // The list this one depends on, and how to tell that a key belongs to its entry.
    QPointer<const PickList> m_parent;
    BelongsCheck m_belongs;
};
