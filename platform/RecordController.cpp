#include "platform/RecordController.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/Db.h"
#include "db/FreshTransaction.h"
#include "platform/ActionGuard.h"
#include "platform/ChildWindow.h"
#include "platform/RowDelete.h"

#include <QEvent>
#include <QWidget>

#include <memory>

RecordController::RecordController(QWidget* window, Db& db, RecordToolbar* toolbar,
                                   const QString& table, RecordTexts texts, RecordHooks hooks)
    : QObject(window)
    , m_window(window)
    , m_db(db)
    , m_toolbar(toolbar)
    , m_tableKey(hooks.shownRow ? nullptr : &tableKey(table))
    , m_texts(std::move(texts))
    , m_hooks(std::move(hooks))
    , m_guard(db) {
    window->installEventFilter(this);
}

std::optional<qint32> RecordController::currentKey() const {
    return m_mode == RecordMode::Adding ? m_reservedKey : m_loadedKey;
}

qint32 RecordController::requireLoadedKey() const {
    if (!m_loadedKey)
        throw DbError(QStringLiteral("No record is chosen: pick one in the list first."));
    return *m_loadedKey;
}

qint32 RecordController::requireCurrentKey() const {
    if (const auto key = currentKey())
        return *key;
    throw DbError(QStringLiteral("No record is chosen: pick one in the list first."));
}

void RecordController::buttonClicked(int index) {
    const ToolRole role = m_toolbar->roleAt(index);
    if (role == ToolRole::Close) {
        close();
        return;
    }
    guard([this, role] {
        try {
            runButton(role);
        } catch (const LockTimeout&) {
            // Said of what the button does (a delete says so itself).
            if (role != ToolRole::Add)
                throw;
            throw LockTimeout(QStringLiteral("nothing was added"));
        }
    });
}

void RecordController::runButton(ToolRole role) {
    const ButtonSteps steps = m_hooks.buttons.value(role);
    if (steps.before)
        steps.before();
    switch (role) {
    case ToolRole::Add:
        add();
        break;
    case ToolRole::Edit:
        edit();
        break;
    case ToolRole::Delete:
        remove();
        break;
    case ToolRole::Save:
        save();
        break;
    case ToolRole::Cancel:
        cancel();
        break;
    default:
        if (m_hooks.otherButton)
            m_hooks.otherButton(role);
        break;
    }
    if (steps.after)
        steps.after();
}

void RecordController::add() {
    // A key or row that cannot be had leaves the window as it was.
    std::unique_ptr<Reservation> reservation;
    std::optional<qint32> key;
    if (m_hooks.addStatements) {
        // The row exists from here on; a key another desk took meanwhile is passed by.
        key = m_db.insertUnderNextKey(m_tableKey->table, m_hooks.addStatements);
    } else if (reservesKeys()) {
        reservation = std::make_unique<Reservation>(m_db, m_tableKey->table);
        key = reservation->key();
    }
    // Any other record takes its key at Save.
    m_loadedKey.reset();
    m_loaded.forget();
    m_reservedKey = key;
    startEntry();
    if (reservation) {
        reservation->setParent(this);
        m_reservation = reservation.release();
    }
    if (m_hooks.clearFields)
        m_hooks.clearFields();
    setMode(RecordMode::Adding);
}

void RecordController::startEntry() {
    delete m_entry;
    delete m_reservation;
    m_entry = new QObject(this);
}

HandOver RecordController::handOver(EntryMode mode, std::optional<qint32> rowKey,
                                    std::function<void(qint32 ownerKey)> refreshOwner,
                                    DialogLife life) const {
    const qint32 key = requireCurrentKey();
    HandOver handOver{mode, key, rowKey, nullptr, std::move(refreshOwner)};
    handOver.life = life;
    if (life == DialogLife::Entry) {
        // The dialog belongs to the entry in progress; the window tells an ended entry from a
        // closed window.
        handOver.owner = m_entry;
        handOver.ownerWindow = m_window;
    }
    handOver.parents = {recordRow(key)};
    if (m_mode == RecordMode::Adding)
        handOver.reservation = m_reservation;
    return handOver;
}

void RecordController::edit() {
    requireLoadedKey();
    setMode(RecordMode::Editing);
}

bool RecordController::save() {
    if (m_mode == RecordMode::Adding && !m_hooks.addStatements) {
        insertNew();
        notify(m_texts.saved, m_texts.title);
    } else if (m_mode == RecordMode::Adding || m_mode == RecordMode::Editing) {
        update(requireCurrentKey());
    } else {
        return false;
    }
    // The saved record must be picked again to be changed.
    reset();
    if (m_hooks.afterSave)
        m_hooks.afterSave();
    return true;
}

void RecordController::saveAtOnce() {
    try {
        save();
    } catch (...) {
        setMode(RecordMode::Loaded);
        throw;
    }
}

// Inserts the new record. A key another desk took meanwhile never stops the Save: a plain
// record takes the next free key; a record with rows attached takes a fresh reserved key and
// its rows move along, in the same transaction.
void RecordController::insertNew() {
    const auto insert = [this](qint32 key) {
        return checkedStatements(m_hooks.insertStatements, key);
    };
    if (!m_tableKey) {
        // Named by its fields: it takes no key.
        inFreshTransaction(m_db, [&] { runLogged(insert(0)); });
        return;
    }
    m_savedKey = m_reservation ? m_reservation->save(m_db, insert)
                               : m_db.insertUnderNextKey(m_tableKey->table, insert);
    m_reservedKey = m_savedKey;
}

QList<Statement>
RecordController::checkedStatements(const std::function<QList<Statement>(qint32)>& statements,
                                    qint32 key) {
    QList<Statement> made = statements(key);
    if (m_hooks.picked)
        requirePicked(m_db, m_hooks.picked());
    return made;
}

RowKey RecordController::recordRow(qint32 key) const {
    return m_tableKey ? m_tableKey->row(key) : m_hooks.shownRow();
}

void RecordController::update(qint32 key) {
    // The statements are made inside the transaction, as those of an insert or a delete are, so
    // that they may first lock what the change relies on.
    const auto write = [&] {
        QList<Statement> statements = checkedStatements(m_hooks.updateStatements, key);
        if (!statements.isEmpty())
            statements.first() = mustChangeRow(statements.first());
        runLogged(statements);
    };
    // Only over the row as it was loaded: another desk's change is never overwritten unseen. A
    // record named by its fields may name another row now: that one as it is.
    if (m_mode == RecordMode::Editing) {
        LoadedRow changed = m_loaded;
        const RowKey row = recordRow(key);
        if (changed.key() != row)
            changed.read(m_db, row);
        changed.writeOver(m_db, write);
    } else {
        inFreshTransaction(m_db, write);
    }
    m_savedKey = key;
    notify(m_texts.updated, m_texts.title);
}

bool RecordController::remove() {
    const qint32 key = requireLoadedKey();
    const bool confirmed = Messages::confirm(m_texts.deleteQuestion, QStringLiteral("Delete"));
    if (confirmed) {
        const RowKey row = recordRow(key);
        // The record as it was picked; a record named by its fields may name another row now.
        deleteStored(
            m_db, row, [&] { return m_hooks.deleteStatements(key); }, m_hooks.logged,
            [&](const Rows& now) { return m_loaded.key() != row || m_loaded.isAsRead(now); });
        reset();
        if (!m_texts.deleted.isEmpty())
            notify(m_texts.deleted, m_texts.deletedTitle);
    }
    if (m_hooks.afterDelete)
        m_hooks.afterDelete(confirmed);
    return confirmed;
}

void RecordController::cancel() {
    discardReserved();
    reset();
    if (m_hooks.afterCancel)
        m_hooks.afterCancel();
}

// A new record that is not kept takes the rows dialogs attached to it along.
void RecordController::discardReserved() {
    if (m_mode != RecordMode::Adding || !m_reservedKey)
        return;
    if (m_reservation)
        m_reservation->discard(m_db);
    else if (m_hooks.discardStatements)
        runLogged(m_hooks.discardStatements(*m_reservedKey));
}

Rows RecordController::readRecord(qint32 key) {
    return m_db.readRow(recordRow(key));
}

void RecordController::pick(qint32 key) {
    pick(key, readRecord(key));
}

void RecordController::pick(qint32 key, const Rows& row) {
    keepPicked(key, recordRow(key), row);
}

void RecordController::pickRow(const RowKey& rowKey, const Rows& row) {
    // The loaded key stands for the row kept.
    keepPicked(0, rowKey, row);
}

void RecordController::keepPicked(qint32 key, const RowKey& rowKey, const Rows& row) {
    try {
        // The one read of the row is what the window shows and what an Edit is checked
        // against: a change another desk makes meanwhile is never taken for what it showed.
        m_loaded.keep(rowKey, row);
        if (m_hooks.loadRecord)
            m_hooks.loadRecord(key, row);
    } catch (...) {
        // A record shown only in part must not be saved, over this record or the last one.
        if (m_hooks.clearFields)
            m_hooks.clearFields();
        reset();
        throw;
    }
    m_reservedKey.reset();
    m_loadedKey = key;
    startEntry();
    setMode(RecordMode::Loaded);
}

void RecordController::close() {
    closeChild(m_window);
}

bool RecordController::eventFilter(QObject* watched, QEvent* event) {
    // A window closed while a new record is entered (its Close, the frame's, signing out, the
    // program ending) keeps nothing of it.
    if (watched == m_window && event->type() == QEvent::Close) {
        if (m_mode == RecordMode::Adding)
            guard([this] { discardReserved(); });
        delete m_entry;
        delete m_reservation;
    }
    return QObject::eventFilter(watched, event);
}

void RecordController::setMode(RecordMode mode) {
    m_mode = mode;
    m_toolbar->showState(toolbarStateOf(mode));
    lock(mode == RecordMode::Idle || mode == RecordMode::Loaded);
}

void RecordController::reset() {
    m_loadedKey.reset();
    m_loaded.forget();
    m_reservedKey.reset();
    delete m_entry;
    delete m_reservation;
    setMode(RecordMode::Idle);
}

void RecordController::runLogged(const QList<Statement>& statements) {
    if (m_hooks.logged) {
        m_db.executeLogged(statements);
        return;
    }
    Transaction transaction(m_db);
    for (const Statement& statement : statements)
        m_db.execute(statement);
    transaction.commit();
}

ToolbarState RecordController::toolbarStateOf(RecordMode mode) {
    switch (mode) {
    case RecordMode::Loaded:
        return ToolbarState::Loaded;
    case RecordMode::Adding:
        return ToolbarState::Adding;
    case RecordMode::Editing:
        return ToolbarState::Editing;
    case RecordMode::Idle:
        break;
    }
    return ToolbarState::Idle;
}

void RecordController::lock(bool locked) {
    if (m_hooks.lockFields)
        m_hooks.lockFields(locked);
}

void RecordController::notify(const QString& text, const QString& title) {
    if (!text.isEmpty())
        Messages::information(text, title);
}
