/*
 * Shows the stop's notice, when there is one, then its error.
 */
#include "reports/BuildStop.h"

#include "common/ModVell.h"

void BuildStop::tell() const {
    if (notice)
        Messages::show(*notice);
    ModVell::ShowErrorMessage(error);
}
