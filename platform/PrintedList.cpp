/*
 * Hands the template and title to a temporary ReportControl, with an empty set of formula values.
 */
#include "platform/PrintedList.h"

#include "platform/ReportControl.h"

void printedList(WindowRegistry& windows, QWidget* opener, Db& db, const QString& templateLiteral,
                 const QString& title) {
    ReportControl(db, windows, opener).run(templateLiteral, {}, title);
}
