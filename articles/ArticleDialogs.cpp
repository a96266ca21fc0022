/*
 * Opens the article window's dialogs for the record the controller has in hand, each through one
 * shared open path. The three public methods differ only in the window name, mode, key and the
 * factory that builds the dialog. open runs under the controller's guard: it gets a HandOver from
 * the controller, then asks the registry to show the named window for that hand-over's owner,
 * building a new dialog only through the factory. The article's current state comes from m_article
 * when the factory runs.
 */
#include "articles/ArticleDialogs.h"

#include "articles/ContactPicker.h"
#include "articles/FrmTblClientSpec.h"
#include "articles/MentionDialog.h"
#include "platform/RecordController.h"
#include "platform/WindowRegistry.h"

void ArticleDialogs::openAssessment(EntryMode mode, std::optional<qint32> assessmentKey,
                                    Rebind rebind) {
    open(FrmTblClientSpec::WindowName, mode, assessmentKey, std::move(rebind),
         [this](HandOver handOver) {
             // m_article() is read when the dialog is built, so the dialog gets the article
             // window's state at that moment.
             return new FrmTblClientSpec(m_windows, std::move(handOver), m_article());
         });
}

void ArticleDialogs::openMention(const MentionDescription& description, EntryMode mode,
                                 std::optional<qint32> mentionKey, Rebind rebind) {
    open(description.windowName, mode, mentionKey, std::move(rebind),
         [this, &description](HandOver handOver) {
             return new MentionDialog(description, std::move(handOver), m_article());
         });
}

void ArticleDialogs::openPicker(const ContactPickerDescription& description, Rebind rebind) {
    // A picker always opens in Add mode with no record key.
    open(description.windowName, EntryMode::Add, std::nullopt, std::move(rebind),
         [&description](HandOver handOver) {
             return new ContactPicker(description, std::move(handOver));
         });
}

void ArticleDialogs::open(const QString& windowName, EntryMode mode,
                          std::optional<qint32> recordKey, Rebind rebind,
                          const std::function<QWidget*(HandOver)>& create) {
    // Inside the controller's guard, a failure to build the hand-over or the window is handled by
    // the controller.
    m_record.guard([&] {
        // The dialog's owner key is the article's.
        HandOver handOver = m_record.handOver(mode, recordKey, std::move(rebind));
        // The owner is read before the hand-over is moved into the factory. showFor uses it to
        // find a dialog already open for the same owner.
        QObject* entry = handOver.owner;
        m_windows.showFor(m_window, windowName, entry, [&] { return create(std::move(handOver)); });
    });
}
