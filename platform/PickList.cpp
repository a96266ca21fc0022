#include "platform/PickList.h"

#include "common/ModVell.h"
#include "db/Rows.h"

#include <QComboBox>

namespace {

void replaceEntries(QComboBox* combo, const QStringList& entries) {
    // clear() can leave a typed text behind and adding to an empty list makes its first entry
    // current; no current entry also means no text.
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(-1);
}

} // namespace

void preparePickList(QComboBox* combo, bool editable) {
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
}

void fillPickList(QComboBox* combo, const Rows& rows, const QString& nameColumn,
                  const QString& keyColumn) {
    const int name = rows.columnIndex(nameColumn);
    const int key = rows.columnIndex(keyColumn);
    QStringList entries;
    for (int row = 0; row < rows.size(); ++row)
        entries << ModVell::EntryText(rows.text(row, name), rows.value(row, key));
    replaceEntries(combo, entries);
}

void fillPlainList(QComboBox* combo, const QStringList& words) {
    replaceEntries(combo, words);
}

bool selectEntryByKey(QComboBox* combo, qint32 key) {
    for (int i = 0; i < combo->count(); ++i) {
        if (ModVell::ParseEntryKey(combo->itemText(i)) == key) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

qint32 pickedKey(const QComboBox* combo) {
    return ModVell::EntryKey(combo->currentText());
}

std::optional<qint32> pickedKeyIfAny(const QComboBox* combo) {
    return ModVell::ParseEntryKey(combo->currentText());
}
