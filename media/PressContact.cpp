/*
 * Builds the parts the journalist and person windows share and runs their record cycle.
 * TextFieldSet lays labelled boxes into a grid and keeps them in a FormFields in the same order,
 * so texts() and columns() line up. makeSearchFrame builds the pick list and Print button, and
 * contactToolbar adjusts the record toolbar's tooltips. ContactCycle creates a RecordController
 * with hooks that call back into the cycle, so every toolbar click, save, delete and cancel passes
 * through those hooks. Window-specific steps come in through ContactSteps, and each of them may be
 * empty.
 */
#include "media/PressContact.h"

#include "db/Db.h"
#include "db/DbError.h"
#include "platform/FieldLabel.h"
#include "platform/LimitedTextEdit.h"
#include "platform/PickList.h"
#include "platform/PrintedList.h"
#include "platform/RecordToolbar.h"
#include "platform/TextBoxes.h"
#include "platform/ToolIcons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolButton>

namespace {

// The characters a search list shows at the least, whatever its entries.
constexpr int SearchListMinimumLength = 12;

// Makes a LimitedTextEdit for a multi-line field and a QLineEdit otherwise, names it, and applies
// the field's typing limit to it.
QWidget* makeBox(const TextField& field, QWidget* parent) {
    QWidget* box = nullptr;
    if (field.multiLine) {
        auto* multi = new LimitedTextEdit(parent);
        multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        multi->setTabChangesFocus(true);
        // Room for two lines at least.
        multi->setMinimumHeight(
            2 * multi->fontMetrics().lineSpacing() +
            2 * (multi->frameWidth() + int(multi->document()->documentMargin())));
        // For example, with a line spacing of 16, a frame width of 1 and a document margin of 4,
        // the minimum height is 2*16 + 2*(1+4) = 42 pixels.
        box = multi;
    } else {
        box = new QLineEdit(parent);
    }
    box->setObjectName(field.box);
    setTypingLimit(box, field.maxLength);
    return box;
}

} // namespace

// Each field goes on the row after the grid's current rows, so the fields appear in list order.
// The same order goes into m_boxes and m_form, and texts() and columns() depend on that order.
TextFieldSet::TextFieldSet(QList<TextField> fields, QWidget* parent, QGridLayout* grid) {
    grid->setVerticalSpacing(4);
    for (const TextField& field : fields) {
        QWidget* box = makeBox(field, parent);
        const int row = grid->rowCount();
        grid->addWidget(makeFieldLabel(field.label, box, parent), row, 0);
        grid->addWidget(box, row, 1);
        // A multi-line box takes the room to spare.
        if (field.multiLine)
            grid->setRowStretch(row, 1);
        m_boxes << box;
        // The form binds the column to its box. columns(), texts(), show() and captions() all read
        // from this binding.
        m_form.add({field.column, box});
    }
}

QHash<QString, QString> TextFieldSet::captions() const {
    return m_form.captionsByColumn();
}

void TextFieldSet::clear() {
    m_form.clear();
}

void TextFieldSet::show(const Rows& rows, int row) {
    m_form.show(rows, row);
}

// Reads the values in the order of m_form.columns(), which is the same order columns() returns.
QVariantList TextFieldSet::texts() const {
    return m_form.values(m_form.columns());
}

QStringList TextFieldSet::columns() const {
    return m_form.columns();
}

// The controller uses these captions to name the field in its message when a text is too long.
void TextFieldSet::nameFieldsIn(RecordController& record) const {
    record.setFieldCaptions(captions());
}

SearchFrame makeSearchFrame(const QString& listName, const QString& listLabel,
                            const QString& printToolTip, const QString& printName,
                            QWidget* parent) {
    SearchFrame search;
    search.frame = new QGroupBox(QStringLiteral("Search Data"), parent);
    search.frame->setObjectName(QStringLiteral("FrCari"));
    search.list = new PickList(listName, search.frame);
    // searchList() is called first, and the width settings that follow then apply to the list set
    // up this way.
    search.list->searchList();
    // The list takes the width the window gives it: a long name never widens the window.
    search.list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    search.list->setMinimumContentsLength(SearchListMinimumLength);
    search.print = makePictureButton(toolIcon(ToolIcon::Print), QStringLiteral("CmdPrint"),
                                     printToolTip, search.frame, printName);
    auto* row = new QHBoxLayout(search.frame);
    row->addWidget(makeFieldLabel(listLabel, search.list, search.frame));
    row->addWidget(search.list, 1);
    row->addWidget(search.print);
    keepBelowCaption(search.frame, row);
    return search;
}

// position() is taken to count from one, and subtracting one turns it into an index into buttons.
// For example, position 3 becomes buttons[2].
ToolbarLayout contactToolbar() {
    ToolbarLayout layout = ToolbarLayout::record();
    layout.buttons[layout.position(ToolRole::Cancel) - 1].toolTip.clear();
    layout.buttons[layout.position(ToolRole::Close) - 1].toolTip = QStringLiteral("Close Form");
    return layout;
}

ContactCycle::ContactCycle(QWidget* window, Db& db, ContactStore store, WindowRegistry& windows,
                           RecordToolbar* toolbar, const SearchFrame& search, QWidget* details,
                           TextFieldSet& fields, ContactDescription description, ContactSteps steps)
    : m_window(window)
    , m_db(db)
    , m_store(std::move(store))
    , m_windows(windows)
    , m_search(search)
    , m_details(details)
    , m_fields(fields)
    , m_description(std::move(description))
    , m_steps(std::move(steps)) {
    // The hooks are lambdas that capture this and run only when the controller calls them. Because
    // of that, m_record can be assigned after the controller is built, and the Edit hook can still
    // reach it.
    m_record = new RecordController(
        window, db, toolbar, m_store.table(),
        {.title = QStringLiteral("Infomation"), .deleted = QStringLiteral("Data Deleted !")},
        hooks());
    // This must come after m_record exists, because the captions are handed to it.
    m_fields.nameFieldsIn(*m_record);
    QObject::connect(toolbar, &RecordToolbar::buttonClicked, m_record,
                     &RecordController::buttonClicked);
}

RecordHooks ContactCycle::hooks() {
    RecordHooks hooks;
    hooks.clearFields = [this] { clearFields(); };
    // The flag is ignored. The mode is read again from the controller, so the locking always
    // matches its current state.
    hooks.lockFields = [this](bool) { showMode(); };
    hooks.loadRecord = [this](qint32 key, const Rows& row) {
        // showPicked runs before the boxes are filled. If reading the lists fails, the boxes still
        // show the previous record.
        if (m_steps.showPicked)
            m_steps.showPicked(key);
        m_fields.show(row);
    };
    hooks.insertStatements = [this](qint32 key) {
        // Columns and texts come from the same field set in matching order, so each value is
        // written to its own column.
        return QList{m_store.insertStatement(key, m_fields.columns(), m_fields.texts())};
    };
    hooks.updateStatements = [this](qint32 key) {
        return QList{m_store.updateStatement(key, m_fields.columns(), m_fields.texts())};
    };
    hooks.deleteStatements = [this](qint32 key) { return m_store.deleteStatements(key); };
    hooks.buttons[ToolRole::Add].after = [this] {
        clearLists();
        m_fields.first()->setFocus();
    };
    // Edit saves the record that is already loaded and changed, instead of first switching into an
    // editing state.
    hooks.buttons[ToolRole::Edit].after = [this] { m_record->saveAtOnce(); };
    hooks.afterSave = [this] {
        // The pick list is filled again so that a name added or changed by the save shows up in
        // it.
        enterBrowseMode();
        load();
    };
    hooks.afterDelete = [this](bool deleted) {
        // A delete that did not happen, for example one the user declined, leaves the fields and
        // lists as they are.
        if (!deleted)
            return;
        clearFields();
        clearLists();
        enterBrowseMode();
        load();
    };
    hooks.afterCancel = [this] {
        enterBrowseMode();
        clearFields();
    };
    return hooks;
}

void ContactCycle::load() {
    // The controller is reset before the list is filled, so the window opens idle even if filling
    // the list fails inside guard.
    m_record->reset();
    m_record->guard([this] {
        m_search.list->fill(m_store.entries(), m_store.nameColumn(), m_store.keyColumn());
    });
    if (m_steps.load)
        m_steps.load();
}

void ContactCycle::pick() {
    m_record->guard([this] {
        const qint32 key = m_search.list->pickedKey();
        // A record deleted meanwhile leaves the window as it was.
        const Rows row = m_record->readRecord(key);
        if (row.isEmpty())
            throw NoRowChanged();
        m_record->pick(key, row);
    });
}

void ContactCycle::print() {
    m_record->guard([this] {
        printedList(m_windows, m_window, m_db, m_description.reportFile, m_description.reportTitle);
    });
}

void ContactCycle::showMode() {
    const RecordMode mode = m_record->mode();
    // Idle locks the details. Adding closes the search, so no other record can be picked halfway
    // through a new one. Loaded and Editing keep both open.
    m_details->setEnabled(mode != RecordMode::Idle);
    m_search.frame->setEnabled(mode != RecordMode::Adding);
    if (m_steps.showMode)
        m_steps.showMode(mode);
}

void ContactCycle::enterBrowseMode() {
    showMode();
    // Focus is set after showMode, because the list can take focus only once its frame is enabled
    // again.
    m_search.list->setFocus();
}

void ContactCycle::clearFields() {
    if (m_description.clearingEmptiesSearch) {
        m_search.list->showNothing();
    }
    m_fields.clear();
}

void ContactCycle::clearLists() {
    if (m_steps.clearLists)
        m_steps.clearLists();
}
