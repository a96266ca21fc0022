#include "platform/PrintedList.h"

#include "db/DbError.h"

void printedList(WindowRegistry&, Db&, const QString& templateLiteral, const QString&) {
    throw DbError(QStringLiteral("The report %1 cannot be shown yet.").arg(templateLiteral.mid(1)));
}
