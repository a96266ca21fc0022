#pragma once

#include "common/HandOver.h"
#include "db/LoadedRow.h"
#include "db/PickedRow.h"
#include "db/Reservation.h"
#include "db/Statement.h"
#include "db/TableKeys.h"
#include "platform/ActionGuard.h"
#include "platform/RecordToolbar.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Db;
class QWidget;

// Where a record window is in its cycle.
enum class RecordMode { Idle, Loaded, Adding, Editing };

// The texts of a record window's boxes.
struct RecordTexts {
    QString title;                                    // of the save and update boxes
    QString saved = QStringLiteral("Data Saved");     // after an insert
    QString updated = QStringLiteral("Data Updated"); // after an update
    QString deleteQuestion = QStringLiteral("Do you want to delete this data ?");
    QString deleted{}; // after a delete; empty: no box
    QString deletedTitle = QStringLiteral("Information");
};

// A toolbar button's own steps around the cycle's step: `before` may refuse the step (it tells
// the user and throws ActionAbandoned), `after` follows a step that ran (the focus, lists shown
// for the record).
struct ButtonSteps {
    std::function<void()> before;
    std::function<void()> after;
};

// What a record window supplies to the shared cycle. Every hook may be left empty.
struct RecordHooks {
    std::function<void()> clearFields;
    std::function<void(bool locked)> lockFields;
    // Shows the record with this key from its row as the pick read it (the row a later Edit is
    // checked against: never read again; no row when the record is gone); throws when it cannot
    // (the window then returns to idle).
    std::function<void(qint32 key, const Rows& row)> loadRecord;
    // The statements of Save for a new record (under its key) and for the loaded record, and
    // of Delete, made inside the transaction that runs them (they may first lock what the
    // change relies on). The first statement of an update or delete must change a row. A hook
    // that finds the entry incomplete tells the user and throws ActionAbandoned.
    std::function<QList<Statement>(qint32 key)> insertStatements;
    // For a record whose row exists from Add on (so that dialogs can attach rows to it at once):
    // the statements Add runs under the new key, in the transaction that reads the key. Save
    // then writes the record with updateStatements, as for a loaded record.
    std::function<QList<Statement>(qint32 key)> addStatements;
    std::function<QList<Statement>(qint32 key)> updateStatements;
    // The record's row and its dependent rows, in the order they go; the record must still
    // exist, nothing else need.
    std::function<QList<Statement>(qint32 key)> deleteStatements;
    // Cancel after Add of a record whose row exists from Add on: removes it and what was attached.
    std::function<QList<Statement>(qint32 key)> discardStatements;
    // The rows the record's boxes chose anew (FormFields::picked): Save writes the record only
    // while each exists, locked until it is written, and otherwise says which is gone.
    std::function<QList<PickedRow>()> picked;
    // Steps after a successful action (reload lists, show the window's own state).
    std::function<void()> afterSave;
    std::function<void(bool deleted)> afterDelete; // also after a No to the question
    std::function<void()> afterCancel;
    // Toolbar buttons outside the record cycle (Search, Print).
    std::function<void(ToolRole role)> otherButton;
    // A record named by what its fields show rather than by a key of its own (a setting by its
    // company and report): the row they name now. Edit and Delete act on that row - the one
    // picked as it was picked (pickRow), another as it is now - and a new record takes no key.
    std::function<RowKey()> shownRow;
    // Whether the record's statements go to the change log.
    bool logged = true;
    // The window's own steps of a button, by its role.
    QHash<ToolRole, ButtonSteps> buttons;
};

// The record cycle every record window shares, held by the window (composition): the mode, the
// key reserved at Add and the key loaded by a pick, the toolbar states, one error guard per
// action and reconnecting a window whose connection was lost. Save, Edit and Delete act on the
// loaded key only, never on text typed into a pick list; every write of an action, with its
// change-log rows, commits as one transaction or not at all.
//
// Several desks work on one database: a table whose new records get rows attached before they
// are saved (KeySource::Reserved) reserves the key at Add, and the reservation knows those rows:
// a record saved under a fresh key (another writer took the key meanwhile) takes exactly them
// along, and one that is not kept removes exactly them. An Edit saves only over the row as it was
// loaded (LoadedRow). The dialogs opened for a record in hand belong to the entry (they save
// nothing once it has ended with Save, Cancel, Delete, another pick or the window's closing) or
// to the record (they save on while it exists; a new record's go with its reservation).
class RecordController : public QObject {
    Q_OBJECT
public:
    // `table` is the record's table; its key and key rule are the database layer's (TableKeys).
    RecordController(QWidget* window, Db& db, RecordToolbar* toolbar, const QString& table,
                     RecordTexts texts, RecordHooks hooks);

    RecordMode mode() const { return m_mode; }
    std::optional<qint32> loadedKey() const { return m_loadedKey; }
    // The row of the record picked, as it was read.
    const LoadedRow& loaded() const { return m_loaded; }
    std::optional<qint32> reservedKey() const { return m_reservedKey; }
    // The key of the record the last Save wrote.
    std::optional<qint32> savedKey() const { return m_savedKey; }
    // The key the window works under: the reserved key while adding, else the loaded key.
    std::optional<qint32> currentKey() const;
    // The hand-over for a dialog of one of the record's lists: it files rows under the record
    // in hand (the reserved key while adding), edits `rowKey`, and belongs to the entry or to
    // the record (DialogLife).
    HandOver handOver(EntryMode mode, std::optional<qint32> rowKey,
                      std::function<void(qint32 ownerKey)> refreshOwner,
                      DialogLife life = DialogLife::Entry) const;
    // While a record of a table with reserved keys is added: its reservation.
    Reservation* reservation() const { return m_reservation; }
    // The loaded key, or a clear error when nothing is loaded.
    qint32 requireLoadedKey() const;
    // The current key, or a clear error when there is none.
    qint32 requireCurrentKey() const;
    Db& db() { return m_db; }
    RecordToolbar* toolbar() const { return m_toolbar; }
    const RecordTexts& texts() const { return m_texts; }

    // Names a column's field for the message about a text too long for it.
    void setFieldCaption(const QString& column, const QString& caption) {
        m_guard.setFieldCaption(column, caption);
    }
    void setFieldCaptions(const QHash<QString, QString>& captionsByColumn) {
        m_guard.setFieldCaptions(captionsByColumn);
    }

    // Runs one user action of the window (ActionGuard). Returns whether it ran to its end.
    bool guard(const std::function<void()>& action) const { return m_guard.run(action); }

    // The toolbar's click: each role runs its step, with the window's own steps around it
    // (RecordHooks::buttons), guarded. Close closes the window.
    void buttonClicked(int index);

    // The steps, for windows that call them from their own slots (each is unguarded).
    void add();
    void edit();
    bool save();
    // Edit of a window whose picked record can be changed at once: saves what its fields show;
    // a save that fails leaves the record picked.
    void saveAtOnce();
    bool remove();
    void cancel();
    // Reads the record's whole row once, shows it (loadRecord) and keeps it as loaded.
    void pick(qint32 key);
    // The same for a row the window read already (readRecord), with everything it shows of the
    // record.
    void pick(qint32 key, const Rows& row);
    // For a record named by its fields (shownRow): keeps the row read, as the one picked.
    void pickRow(const RowKey& rowKey, const Rows& row);
    // The record's whole row; none when it is gone.
    Rows readRecord(qint32 key);
    void close();

    // Sets the mode with its toolbar state and field lock (idle and loaded lock the fields).
    void setMode(RecordMode mode);
    // Forgets the loaded and reserved keys and returns to idle.
    void reset();
    // Runs statements (with their change-log rows, where the record's are logged) as one
    // transaction, or in the one under way.
    void runLogged(const QList<Statement>& statements);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static ToolbarState toolbarStateOf(RecordMode mode);
    // A button's step with the window's own steps around it.
    void runButton(ToolRole role);
    bool reservesKeys() const { return m_tableKey && m_tableKey->source == KeySource::Reserved; }
    // The row of the record with that key, or the one its fields name.
    RowKey recordRow(qint32 key) const;
    void keepPicked(qint32 key, const RowKey& rowKey, const Rows& row);
    void startEntry();
    void insertNew();
    // A hook's statements, with the rows picked found and locked in the transaction under way.
    QList<Statement> checkedStatements(const std::function<QList<Statement>(qint32)>& statements,
                                       qint32 key);
    void discardReserved();
    void update(qint32 key);
    void lock(bool locked);
    void notify(const QString& text, const QString& title);

    QWidget* m_window;
    Db& m_db;
    RecordToolbar* m_toolbar;
    // None for a record named by its fields.
    const TableKey* m_tableKey;
    RecordTexts m_texts;
    RecordHooks m_hooks;
    RecordMode m_mode = RecordMode::Idle;
    std::optional<qint32> m_loadedKey;
    std::optional<qint32> m_reservedKey;
    std::optional<qint32> m_savedKey;
    // The loaded row as it was read, to tell whether another desk changed it since.
    LoadedRow m_loaded;
    // While a record of a table with reserved keys is added: its key and the rows filed under it.
    QPointer<Reservation> m_reservation;
    QPointer<QObject> m_entry;
    ActionGuard m_guard;
};
