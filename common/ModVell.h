#pragma once

#include "db/DbError.h"

#include <QString>
#include <QVariant>

#include <exception>
#include <optional>

class Db;
class QWidget;

// The shared module: the procedures every window uses and the variables through which one
// window hands values to the window it opens.
namespace ModVell {

// --- Hand-over variables (set by the opener right before it shows the other window) ---
inline QString EditMode;          // "1" new row, "2" existing row
inline QString DialogMode;        // "add"/"edit" ("Add"/"Edit" for the mention dialogs)
inline QString ArticleMode;       // "add" or "edit"
inline QString KeyMsgPolarity;    // "Positive" or "Negative"
inline QVariant RecordId;         // key of the grid row a detail dialog edits
inline QVariant CurrentMediaId;   // media outlet shown in the media window
inline QVariant CompanyId;        // company in hand
inline QString ParentCompanyId;   // company of new company divisions
inline QVariant CurrentArticleId; // article open in the article window
inline QVariant SelectedClientSpecId;
inline QVariant ClientKeyMsgId;
inline qint32 SelectedId = 0; // key picked in the current window's pick list
inline qint32 SelectedBrandMentionId = 0;
inline QString ChosenIndustryId; // text of a key, "0" for none
inline QString ChosenBrandId;
inline QString ChosenFocusId;
inline QString ChosenOriginationId;
inline QString ChosenToneId;
inline QString PickedKeyMsgId;
inline QString SelectedComMentionId;

// --- Results of the shared procedures, read right after the call ---
inline qint16 IdLength = 0;
inline QString EscapedText;
inline int MsgAnswer = 0; // answer of the last confirmation (6 = Yes)

// Shows the description of the error that stopped the current action (stop icon, "Wrong").
void ShowErrorMessage(const QString& description);
void ShowErrorMessage(const std::exception& error);

// Sets IdLength to the length of the key part of a pick-list entry: the characters after the
// first "-", less one. An entry without "-" shows "Error List" and leaves IdLength at 0.
void GetIdLength(const QString& entry);

// Appends a statement's text to the change log over the given connection (within its
// current transaction, so the log row commits with the change).
void LogSql(Db& db, const QString& statementText);

// Sets EscapedText to the text with every single quote doubled. Throws std::out_of_range for a
// text of more than 10,000 characters, leaving EscapedText as it was.
void EscapeQuotes(const QString& text);

// --- Pick-list entries: name, " - ", key ---
QString EntryText(const QString& name, const QVariant& key);
// The whole number after the last " - " of an entry, if there is one.
std::optional<qint32> ParseEntryKey(const QString& entry);
// The key of an entry; an entry without one shows "Error List" and abandons the action.
qint32 EntryKey(const QString& entry);

// Runs one user action: a failure shows ShowErrorMessage and ends the action. Returns whether
// the action ran to its end.
template <typename Action> bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const ActionAbandoned&) {
        return false;
    } catch (const std::exception& error) {
        ShowErrorMessage(error);
        return false;
    }
}

} // namespace ModVell
