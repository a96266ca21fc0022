#include "platform/RecordController.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/Db.h"
#include "platform/ActionGuard.h"
#include "platform/ChildWindow.h"

#include <QWidget>

RecordController::RecordController(QWidget* window, Db& db, RecordToolbar* toolbar, KeyRule keyRule,
                                   RecordTexts texts, RecordHooks hooks)
    : QObject(window)
    , m_window(window)
    , m_db(db)
    , m_toolbar(toolbar)
    , m_keyRule(std::move(keyRule))
    , m_texts(std::move(texts))
    , m_hooks(std::move(hooks)) {}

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

void RecordController::setFieldCaption(const QString& column, const QString& caption) {
    m_fieldCaptions.insert(column.toUpper(), caption);
}

bool RecordController::guard(const std::function<void()>& action) {
    return guardAction(m_db, m_fieldCaptions, [&] {
        try {
            action();
        } catch (const DuplicateKey&) {
            // A plain record takes a fresh key, so saving again works; a record with rows
            // attached under its reserved key keeps it, and the clash is shown.
            if (m_mode == RecordMode::Adding && !m_keyRule.takenAtSave &&
                !m_hooks.discardStatements)
                ModVell::Guarded([this] { reserveKey(); });
            throw;
        }
    });
}

void RecordController::buttonClicked(int index) {
    const ToolRole role = m_toolbar->roleAt(index);
    if (role == ToolRole::Close) {
        close();
        return;
    }
    guard([this, role] {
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
    });
}

void RecordController::add() {
    // A key or row that cannot be had leaves the window as it was.
    const std::optional<qint32> key = takeNewKey();
    m_loadedKey.reset();
    m_reservedKey = key;
    if (m_hooks.clearFields)
        m_hooks.clearFields();
    setMode(RecordMode::Adding);
}

std::optional<qint32> RecordController::takeNewKey() {
    if (m_hooks.addStatements) {
        Transaction transaction(m_db);
        const qint32 key = m_db.nextKey(m_keyRule.table, m_keyRule.column);
        m_db.executeLogged(m_hooks.addStatements(key));
        transaction.commit();
        return key;
    }
    if (m_keyRule.takenAtSave)
        return std::nullopt;
    return m_db.nextKey(m_keyRule.table, m_keyRule.column);
}

void RecordController::edit() {
    requireLoadedKey();
    setMode(RecordMode::Editing);
}

bool RecordController::save() {
    if (m_mode == RecordMode::Adding && !m_hooks.addStatements) {
        {
            Transaction transaction(m_db);
            // A key taken at Save is read inside the transaction that writes it.
            const qint32 key = m_keyRule.takenAtSave
                                   ? m_db.nextKey(m_keyRule.table, m_keyRule.column)
                                   : m_reservedKey.value_or(0);
            if (key == 0)
                throw DbError(QStringLiteral("No key was reserved for the new record."));
            m_db.executeLogged(m_hooks.insertStatements(key));
            transaction.commit();
            m_savedKey = key;
        }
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

void RecordController::update(qint32 key) {
    QList<Statement> statements = m_hooks.updateStatements(key);
    if (!statements.isEmpty())
        statements.first() = mustChangeRow(statements.first());
    runLogged(statements);
    m_savedKey = key;
    notify(m_texts.updated, m_texts.title);
}

bool RecordController::remove() {
    const qint32 key = requireLoadedKey();
    ModVell::MsgAnswer = Messages::confirm(m_texts.deleteQuestion, QStringLiteral("Delete"));
    const bool confirmed = ModVell::MsgAnswer == Messages::AnswerYes;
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
    if (m_mode == RecordMode::Adding && m_reservedKey && m_hooks.discardStatements) {
        const QList<Statement> statements = m_hooks.discardStatements(*m_reservedKey);
        if (!statements.isEmpty())
            runLogged(statements);
    }
    reset();
    if (m_hooks.afterCancel)
        m_hooks.afterCancel();
}

void RecordController::pick(qint32 key) {
    try {
        if (m_hooks.loadRecord)
            m_hooks.loadRecord(key);
    } catch (...) {
        // A record shown only in part must not be saved, over this record or the last one.
        if (m_hooks.clearFields)
            m_hooks.clearFields();
        reset();
        throw;
    }
    m_reservedKey.reset();
    m_loadedKey = key;
    setMode(RecordMode::Loaded);
}

void RecordController::close() {
    closeChild(m_window);
}

void RecordController::setMode(RecordMode mode) {
    m_mode = mode;
    m_toolbar->showState(toolbarStateOf(mode));
    lock(mode == RecordMode::Idle || mode == RecordMode::Loaded);
}

void RecordController::reset() {
    m_loadedKey.reset();
    m_reservedKey.reset();
    setMode(RecordMode::Idle);
}

qint32 RecordController::reserveKey() {
    m_reservedKey = m_db.nextKey(m_keyRule.table, m_keyRule.column);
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
