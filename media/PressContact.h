#pragma once

#include "media/ContactStore.h"
#include "platform/AppStyle.h"
#include "platform/FormFields.h"
#include "platform/PictureButton.h"
#include "platform/RecordController.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class Db;
class PickList;
class QGridLayout;
class QGroupBox;
class QToolButton;
class QWidget;
class RecordToolbar;
class Rows;
class WindowRegistry;

// What the journalist and person windows and the journalist's entry dialogs share: labelled
// text boxes bound to columns, the search frame with its Print button, and the record cycle of
// the two windows.

// One text box and the column it shows.
struct TextField {
    QString box;       // objectName
    QString label;     // caption, shown as given
    QString column;    // as the window's statements spell it
    int maxLength = 0; // 0: as long as the column allows
    bool multiLine = false;
};

// Text boxes with their labels, made into the rows of a grid layout: label left, box right.
class TextFieldSet {
public:
    TextFieldSet(QList<TextField> fields, QWidget* parent, QGridLayout* grid);

    const QList<QWidget*>& boxes() const { return m_boxes; }
    QWidget* first() const { return m_boxes.value(0); }
    // The captions by column (upper case), for the message about a text too long.
    QHash<QString, QString> captions() const;

    void clear();
    // Fills the boxes from the row's columns (a missing value gives an empty box). A stored text
    // longer than its box allows (written elsewhere) shows whole, so saving it never cuts it.
    void show(const Rows& rows, int row = 0);
    // The texts of the boxes, in order.
    QVariantList texts() const;
    // The boxes' columns, in the same order.
    QStringList columns() const;
    // Names each column's field for the message about a text too long for it.
    void nameFieldsIn(RecordController& record) const;

private:
    QList<QWidget*> m_boxes;
    FormFields m_form;
};

// The frame "Search Data": the pick list with its label and the Print button.
struct SearchFrame {
    QGroupBox* frame = nullptr;
    PickList* list = nullptr;
    QToolButton* print = nullptr;
};
SearchFrame makeSearchFrame(const QString& listName, const QString& listLabel,
                            const QString& printToolTip, const QString& printName, QWidget* parent);

// The record toolbar with the contact windows' tooltips: Cancel has none, Close reads
// "Close Form".
ToolbarLayout contactToolbar();

// What tells one contact window's record cycle from another's besides its table.
struct ContactDescription {
    QString reportFile; // the printed list
    QString reportTitle;
    bool clearingEmptiesSearch = false; // emptying the boxes empties the pick list's text too
};

// A window's own steps besides the shared ones; each may be left empty.
struct ContactSteps {
    std::function<void()> load{}; // after the pick list is filled
    // Shows the rest of a picked record: reads everything first, so a failure changes nothing.
    std::function<void(qint32 key)> showPicked{};
    std::function<void()> clearLists{}; // at Add and after a delete
    std::function<void(RecordMode mode)> showMode{};
};

// The record cycle of the journalist and person windows. A picked record can be changed at
// once and Edit saves it; Add and Save work as in every record window. Edit, Delete (and the
// window's lists) act on the record picked, never on text typed into the pick list. Idle: the
// details are locked and the search is open; adding: the search is closed; a record picked:
// both open, so another record can be picked at once.
class ContactCycle {
public:
    // Takes the toolbar's clicks.
    ContactCycle(QWidget* window, Db& db, ContactStore store, WindowRegistry& windows,
                 RecordToolbar* toolbar, const SearchFrame& search, QWidget* details,
                 TextFieldSet& fields, ContactDescription description, ContactSteps steps);

    RecordController& record() { return *m_record; }
    const ContactStore& store() const { return m_store; }

    // The window's opening: the connection, the idle state and the pick list.
    void load();
    // The pick list's click.
    void pick();
    // Prints the list of all records.
    void print();

private:
    RecordHooks hooks();
    void showMode();
    void enterBrowseMode();
    void clearFields();
    void clearLists();

    QWidget* m_window;
    Db& m_db;
    ContactStore m_store;
    WindowRegistry& m_windows;
    SearchFrame m_search;
    QWidget* m_details;
    TextFieldSet& m_fields;
    ContactDescription m_description;
    ContactSteps m_steps;
    RecordController* m_record = nullptr;
};
