/*
 * Runs a user action under one guard and turns each kind of exception it throws into the matching
 * message, or into none. The captions stored by setFieldCaption let run name a text that is too
 * long by its field. run returns false for every case it catches.
 */
#include "platform/ActionGuard.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/Db.h"

void ActionGuard::setFieldCaption(const QString& column, const QString& caption) {
    // Column keys are stored upper-cased and captions trimmed. A later caption for the same column
    // replaces the earlier one.
    m_captions.insert(column.toUpper(), caption.trimmed());
}

void ActionGuard::setFieldCaptions(const QHash<QString, QString>& captionsByColumn) {
    for (auto it = captionsByColumn.cbegin(); it != captionsByColumn.cend(); ++it)
        setFieldCaption(it.key(), it.value());
}

bool ActionGuard::run(const std::function<void()>& action) const {
    try {
        // A guard made without a Db skips this step. Anything open throws is caught below, like
        // the action's own errors.
        if (m_db && !m_db->isOpen())
            m_db->open();
        action();
        return true;
    } catch (const ActionAbandoned&) {
    } catch (const TextTooLong& error) {
        // An unknown column, or one whose caption is empty, falls back to the error's own
        // description.
        const QString caption = m_captions.value(error.column());
        ModVell::ShowErrorMessage(caption.isEmpty() ? error.description()
                                                    : error.messageFor(caption));
    } catch (const ProgrammingError& error) {
        qCritical("Program error: %s", error.what());
        Messages::stop(QStringLiteral("A mistake in the program stopped this action; nothing of "
                                      "it was saved. Please tell the program's maintainer: %1")
                           .arg(QString::fromUtf8(error.what())),
                       Messages::ProgramErrorTitle);
    } catch (const std::exception& error) {
        ModVell::ShowErrorMessage(error);
    }
    // Each caught case ends here, so the caller learns only that the action did not finish.
    return false;
}
