#pragma once

#include "articles/ArticleForDialogs.h"
#include "common/HandOver.h"

#include <QString>

#include <functional>
#include <optional>

struct ContactPickerDescription;
struct MentionDescription;
class QWidget;
class RecordController;
class WindowRegistry;

// Opens the dialogs of the article window for the article in hand, through the frame's
// registry. A dialog belongs to that article: once it is saved, cancelled or another one is
// shown, the dialog attaches nothing to it; one already open for it comes back as it is. After
// each save the dialog rebinds the article window's list for the article (`rebind`).
class ArticleDialogs {
public:
    using Rebind = std::function<void(qint32 articleKey)>;

    // `article` tells what the article window (`window`) shows when a dialog opens.
    ArticleDialogs(QWidget* window, WindowRegistry& windows, const RecordController& record,
                   std::function<ArticleForDialogs()> article)
        : m_window(window)
        , m_windows(windows)
        , m_record(record)
        , m_article(std::move(article)) {}

    // The client-specific assessment dialog.
    void openAssessment(EntryMode mode, std::optional<qint32> assessmentKey, Rebind rebind);
    // The company- or brand-mention dialog.
    void openMention(const MentionDescription& description, EntryMode mode,
                     std::optional<qint32> mentionKey, Rebind rebind);
    // The journalist or person picker.
    void openPicker(const ContactPickerDescription& description, Rebind rebind);

private:
    void open(const QString& windowName, EntryMode mode, std::optional<qint32> recordKey,
              Rebind rebind, const std::function<QWidget*(HandOver)>& create);

    QWidget* m_window;
    WindowRegistry& m_windows;
    const RecordController& m_record;
    std::function<ArticleForDialogs()> m_article;
};
