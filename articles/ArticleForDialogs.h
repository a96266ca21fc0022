#pragma once

#include <QDate>
#include <QString>

#include <functional>

// What the dialogs of the article window take from the article in hand and give back to it,
// handed to them when they open: a dialog never reaches into the article window itself.
struct ArticleForDialogs {
    // The text of the industry box when the dialog opens: its companies and brands are offered.
    QString industryEntry;
    // The dates as the article window shows them when a new assessment is saved.
    std::function<QDate()> keyInDate;
    std::function<QDate()> mediaDate;
    // Shows the reference number a new assessment got.
    std::function<void(const QString& referenceNumber)> showReferenceNumber;
};
