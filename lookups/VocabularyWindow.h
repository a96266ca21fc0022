#pragma once

#include "db/Db.h"
#include "lookups/VocabularyDescription.h"
#include "lookups/VocabularyStore.h"
#include "platform/FormFields.h"
#include "platform/RecordController.h"

#include <QWidget>

#include <functional>

class PickList;
class QGroupBox;
class QLineEdit;
class RecordToolbar;

// The window of one vocabulary: pick an entry from the search list, add an entry, rename the
// entry shown or delete it. Every change is written with its change-log row.
class VocabularyWindow : public QWidget {
    Q_OBJECT
public:
    explicit VocabularyWindow(const VocabularyDescription& description, QWidget* parent = nullptr);

    // Makes the window of the vocabulary whose window has that name (for the frame's menu).
    static std::function<QWidget*()> factory(const QString& windowName);

public slots:
    void CmbCari_Click();

private:
    void buildControls();
    void buildNameBox();
    void buildSearchFrame();
    RecordHooks hooks();
    void Form_Load();
    void FillList();
    void ClearFields();
    void ShowIdleState();

    void editStarted();
    void requireShown(const QString& text) const;
    // The name as a Save writes it.
    QVariant name() const;

    const VocabularyDescription m_description;
    Db m_db;
    VocabularyStore m_store{m_db, m_description};

    RecordToolbar* tlbr = nullptr;
    RecordController* m_record = nullptr;
    QGroupBox* Frame1 = nullptr;
    PickList* CmbCari = nullptr;
    QLineEdit* TxtName = nullptr;
    FormFields m_fields;
};
