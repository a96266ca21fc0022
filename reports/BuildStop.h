#pragma once

#include "common/Messages.h"

#include <QString>

#include <optional>

// Why a report build stops before its end. The lines written before it stay, and the user is
// told as the build's own error handler tells an error, after a notice when the data ask for one.
struct BuildStop {
    std::optional<Messages::Box> notice;
    // Its text may be empty: the handler runs although no error occurred.
    QString error;

    void tell() const;
};
