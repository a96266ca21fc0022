#include "platform/RecordController.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/Db.h"
#include "platform/ActionGuard.h"
#include "platform/ChildWindow.h"

#include <QEvent>
#include <QWidget>

namespace {

// Saving under a fresh key gives up after this many keys taken meanwhile.
constexpr int KeyAttempts = 20;

// Two readings of one row hold the same values.
bool sameRow(const Rows& before, const Rows& now) {
    if (before.size() != now.size() || before.columnCount() != now.columnCount())
        return false;
    for (int row = 0; row < before.size(); ++row)
        for (int column = 0; column < before.columnCount(); ++column) {
            const QVariant& a = before.value(row, column);
            const QVariant& b = now.value(row, column);
            if (a.isNull() != b.isNull() || a.toString() != b.toString())
                return false;
        }
    return true;
}

} // namespace

RecordController::RecordController(QWidget* window, Db& db, RecordToolbar* toolbar, KeyRule keyRule,
                                   RecordTexts texts, RecordHooks hooks)
    : QObject(window)
    , m_window(window)
    , m_db(db)
    , m_toolbar(toolbar)
    , m_keyRule(std::move(keyRule))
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
    });
}

void RecordController::add() {
    // A key or row that cannot be had leaves the window as it was.
    const std::optional<qint32> key = takeNewKey();
    m_loadedKey.reset();
    m_loadedRow.reset();
    m_reservedKey = key;
    startEntry();
    if (m_hooks.clearFields)
        m_hooks.clearFields();
    setMode(RecordMode::Adding);
}

std::optional<qint32> RecordController::takeNewKey() {
    // The row exists from here on; a key another desk took meanwhile is passed by.
    if (m_hooks.addStatements)
        return m_db.insertUnderNextKey(m_keyRule.table, m_keyRule.column, m_hooks.addStatements);
    if (m_keyRule.takenAtSave)
        return std::nullopt;
    if (attachesRows())
        return m_db.reserveKey(m_keyRule.table, m_keyRule.column);
    return m_db.nextKey(m_keyRule.table, m_keyRule.column);
}

void RecordController::startEntry() {
    delete m_entry;
    m_entry = new QObject(this);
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

// Inserts the new record. A key another desk took meanwhile never stops the Save: a plain
// record takes the next free key; a record with rows attached takes a fresh reserved key and
// its rows move along, in the same transaction.
void RecordController::insertNew() {
    if (!m_keyRule.takenAtSave && !m_reservedKey)
        throw DbError(QStringLiteral("No key was reserved for the new record."));
    if (!attachesRows()) {
        // The key shown at Add, or the next free one when another desk took it meanwhile.
        m_savedKey =
            m_db.insertUnderNextKey(m_keyRule.table, m_keyRule.column, m_hooks.insertStatements);
        m_reservedKey = m_savedKey;
        return;
    }
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction transaction(m_db);
            qint32 key = *m_reservedKey;
            if (attempt > 1) {
                key = m_db.reserveKey(m_keyRule.table, m_keyRule.column);
                m_db.executeLogged(moveAttached(*m_reservedKey, key));
            }
            m_db.executeLogged(m_hooks.insertStatements(key));
            transaction.commit();
            m_savedKey = key;
            m_reservedKey = key;
            return;
        } catch (const DuplicateKey&) {
            if (attempt == KeyAttempts)
                throw;
        }
    }
}

void RecordController::update(qint32 key) {
    QList<Statement> statements = m_hooks.updateStatements(key);
    if (!statements.isEmpty())
        statements.first() = mustChangeRow(statements.first());
    Transaction transaction(m_db);
    // Only over the row as it was loaded: another desk's change is never overwritten unseen.
    if (m_loadedRow && m_mode == RecordMode::Editing) {
        const Rows now = m_db.lockRow(m_keyRule.table, m_keyRule.column, key);
        if (now.isEmpty())
            throw NoRowChanged();
        if (!sameRow(*m_loadedRow, now))
            throw ChangedMeanwhile();
    }
    runLogged(statements);
    transaction.commit();
    m_savedKey = key;
    notify(m_texts.updated, m_texts.title);
}

bool RecordController::remove() {
    const qint32 key = requireLoadedKey();
    const bool confirmed = Messages::confirm(m_texts.deleteQuestion, QStringLiteral("Delete"));
    if (confirmed) {
        QList<Statement> statements = m_hooks.deleteStatements(key);
        if (!statements.isEmpty())
            statements.first() = mustChangeRow(statements.first());
        runLogged(statements);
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
    if (attachesRows())
        runLogged(discardAttached(*m_reservedKey));
    else if (m_hooks.discardStatements)
        runLogged(m_hooks.discardStatements(*m_reservedKey));
}

QList<Statement> RecordController::discardAttached(qint32 key) {
    // A record saved under the key without the reservation keeps its rows.
    if (!m_db.readRow(m_keyRule.table, m_keyRule.column, key).isEmpty())
        return {};
    // Only what is there, so a plain Cancel logs nothing.
    QList<Statement> statements;
    for (const QString& table : m_hooks.attachedTables) {
        const QString rows = QStringLiteral("FROM %1 WHERE %2").arg(table, m_keyRule.column);
        if (!m_db.query(QStringLiteral("SELECT FIRST 1 1 %1=?").arg(rows), {key}).isEmpty())
            statements << Statement{QStringLiteral("DELETE %1='?'").arg(rows), {key}};
    }
    return statements;
}

QList<Statement> RecordController::moveAttached(qint32 from, qint32 to) const {
    QList<Statement> statements;
    for (const QString& table : m_hooks.attachedTables)
        statements << Statement{
            QStringLiteral("UPDATE %1 SET %2='?' WHERE %2='?'").arg(table, m_keyRule.column),
            {to, from}};
    return statements;
}

void RecordController::pick(qint32 key) {
    std::optional<Rows> loaded;
    try {
        if (m_hooks.loadRecord)
            m_hooks.loadRecord(key);
        loaded = m_db.readRow(m_keyRule.table, m_keyRule.column, key);
    } catch (...) {
        // A record shown only in part must not be saved, over this record or the last one.
        if (m_hooks.clearFields)
            m_hooks.clearFields();
        reset();
        throw;
    }
    m_reservedKey.reset();
    m_loadedKey = key;
    m_loadedRow = std::move(loaded);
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
    m_loadedRow.reset();
    m_reservedKey.reset();
    delete m_entry;
    setMode(RecordMode::Idle);
}

qint32 RecordController::reserveKey() {
    m_reservedKey = attachesRows() ? m_db.reserveKey(m_keyRule.table, m_keyRule.column)
                                   : m_db.nextKey(m_keyRule.table, m_keyRule.column);
    return *m_reservedKey;
}

QList<int> RecordController::runLogged(const QList<Statement>& statements) {
    return m_db.executeLogged(statements);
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
