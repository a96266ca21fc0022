#pragma once

#include "db/Db.h"
#include "lookups/VocabularyDescription.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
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
    void tlbr_ButtonClick(int index);
    void CmbCari_Click();

private:
    void buildControls();
    void buildNameBox();
    void buildSearchFrame();
    void Form_Load();
    void FillList();
    void ClearFields();
    void ShowIdleState();
    void ShowEditingState();
    void ShowRecordState();

    void addEntry();
    void editEntry();
    void deleteEntry();
    void saveEntry();
    void cancelEntry();
    void refuse();

    Statement insertStatement(qint32 key) const;
    Statement updateStatement() const;
    Statement deleteStatement() const;
    // The key of the entry picked last; Save of an edit and Delete act on it alone.
    qint32 loadedKey() const;

    const VocabularyDescription m_description;
    Db m_db;
    bool m_adding = false; // Save inserts after Add and updates after Edit
    qint32 m_reservedKey = 0;
    // The entry picked last: Save of an edit and Delete act on it, whatever is typed over the
    // list meanwhile.
    std::optional<qint32> m_loadedKey;

    RecordToolbar* tlbr = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* CmbCari = nullptr;
    QLineEdit* TxtName = nullptr;
};
