#include "platform/PrintedList.h"

#include "platform/ReportControl.h"

void printedList(WindowRegistry& windows, Db& db, const QString& templateLiteral,
                 const QString& title) {
    ReportControl(db, windows).run(templateLiteral, {}, title);
}
