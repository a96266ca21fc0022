#pragma once

#include <QString>

#include <functional>

// Tells how far a report build has come (percent of the current step, 0 to 100). It may throw
// (ActionAbandoned when the user cancels) to stop the build where it stands.
using ReportProgress = std::function<void(const QString& step, int percent)>;

// The progress of a part of the build mapped onto the range [from, to] of the whole.
inline ReportProgress progressRange(const ReportProgress& whole, int from, int to) {
    if (!whole)
        return {};
    return [whole, from, to](const QString& step, int percent) {
        whole(step, from + (to - from) * percent / 100);
    };
}
