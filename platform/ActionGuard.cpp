#include "platform/ActionGuard.h"

#include "common/ModVell.h"
#include "db/Db.h"

bool guardAction(Db& db, const QHash<QString, QString>& captions,
                 const std::function<void()>& action) {
    try {
        if (!db.isOpen())
            db.open();
        action();
        return true;
    } catch (const ActionAbandoned&) {
    } catch (const TextTooLong& error) {
        const QString caption = captions.value(error.column());
        ModVell::ShowErrorMessage(caption.isEmpty() ? error.description()
                                                    : error.messageFor(caption));
    } catch (const std::exception& error) {
        ModVell::ShowErrorMessage(error);
    }
    return false;
}
