/*
 * Builds a picker window from a ContactPickerDescription and turns its events into store reads and
 * one save. Construction lays out the frame, the grid, the Close button and one line edit per
 * search box, then loads every contact into the grid. Typing in a search box reloads the grid with
 * the rows whose column starts with the typed text. A double-click writes one mention row through
 * m_save for the article in the hand-over, refreshes the article window and closes the picker.
 * Reads and the save run inside m_save.guard, and its result decides whether the window closes.
 */
#include "articles/ContactPicker.h"

#include "platform/ChildWindow.h"
#include "platform/FormParts.h"
#include "platform/PictureButton.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

QRect toPixels(const QRectF& twips) {
    return twipsToRect(twips.left(), twips.top(), twips.width(), twips.height());
}

} // namespace

// The description is a function-local static, so a picker's m_description reference stays valid
// while the picker lives. Its searchPlace is empty, so searching leaves the journalist window
// where it is.
const ContactPickerDescription& ContactPicker::journalists() {
    static const ContactPickerDescription description{
        .kind = ContactKind::Journalist,
        .windowName = QStringLiteral("frmTblJour"),
        .caption = QStringLiteral("View Journalist"),
        .place = QRectF(6000, 850, 5940, 7050),
        .searchPlace = {},
        .frameCaption = QStringLiteral("Search Journalist"),
        .frameHeight = 1095,
        .searchBoxes = {{QStringLiteral("TxtJourName"), QStringLiteral("Journalist Name"),
                         QStringLiteral("JOUR_NAME"), 240, 150},
                        {QStringLiteral("TxtJourCode"), QStringLiteral("Journalist Code"),
                         QStringLiteral("JOUR_CODE"), 600, 50}},
        .gridName = QStringLiteral("DGJour"),
        .gridPlace = QRectF(90, 1320, 5670, 4650),
        .columns = {{QStringLiteral("ID"), 1005.16},
                    {QStringLiteral("Name"), 2700.28},
                    {QStringLiteral("Code"), 1005.16}},
        .hint = QStringLiteral("Double click the list to select journalist"),
        .hintPlace = QPointF(120, 6120),
        .closePlace = QPointF(5040, 6000)};
    return description;
}

// Unlike the journalist picker, searchPlace is set here, so each keystroke in the name box sizes
// and places the window again by it.
const ContactPickerDescription& ContactPicker::persons() {
    static const ContactPickerDescription description{
        .kind = ContactKind::Person,
        .windowName = QStringLiteral("FrmTblPerson"),
        .caption = QStringLiteral("View Person"),
        .place = QRectF(5000, 850, 9465, 6660),
        .searchPlace = QRectF(5000, 850, 9495, 6675),
        .frameCaption = QStringLiteral("Search Person"),
        .frameHeight = 855,
        .searchBoxes = {{QStringLiteral("TxtPerName"), QStringLiteral("Person Name"),
                         QStringLiteral("PER_NAME"), 360, 150}},
        .gridName = QStringLiteral("DGPerson"),
        .gridPlace = QRectF(120, 1080, 9135, 4530),
        .columns = {{QStringLiteral("ID"), 1005.16},
                    {QStringLiteral("Name"), 2550.05},
                    {QStringLiteral("Title"), 2550.05},
                    {QStringLiteral("Organization"), 2429.86}},
        .hint = QStringLiteral("Double click the list to select person"),
        .hintPlace = QPointF(240, 5685),
        .closePlace = QPointF(8550, 5670)};
    return description;
}

ContactPicker::ContactPicker(const ContactPickerDescription& description, HandOver handOver,
                             QWidget* parent)
    : QWidget(parent)
    , m_description(description)
    , m_save(this, m_db, std::move(handOver), m_store.table()) {
    setObjectName(description.windowName);
    setWindowTitle(description.caption);
    buildControls();
    // The grid must exist before Form_Load binds the full list into it, so buildControls runs
    // first.
    Form_Load();
}

void ContactPicker::buildControls() {
    const ContactPickerDescription& d = m_description;
    QGroupBox* frame = makeFrame(QStringLiteral("Frame1"), d.frameCaption, this);
    frame->setGeometry(twipsToRect(120, 120, 4935, d.frameHeight));
    // The grid comes first in the tab order, the Close button second.
    m_grid = makeGrid(d.gridName, d.caption, this);
    m_grid->setGeometry(toPixels(d.gridPlace));
    cmdClose = makePictureButton(ToolIcon::Close, QStringLiteral("cmdClose"),
                                 QStringLiteral("Close"), this);
    cmdClose->setGeometry(twipsToRect(d.closePlace.x(), d.closePlace.y(), 675, 585));
    setTabOrder(m_grid, cmdClose);
    for (const SearchBox& box : d.searchBoxes) {
        auto* text = new QLineEdit(frame);
        text->setObjectName(box.name);
        text->setGeometry(twipsToRect(1680, box.top, 3135, 315));
        setTypingLimit(text, box.limit);
        placeLabel(box.label, text, frame, 120, box.top, 1515);
        // Each box filters by its own column. The lambda keeps a reference to the box inside the
        // static description, which outlives the picker.
        onTextChanged(text, this, [this, &box](const QString& prefix) { search(box, prefix); });
    }
    makeHint(d.hint, this, d.hintPlace.x(), d.hintPlace.y(), 3795);
    connect(m_grid, &DataGrid::rowDoubleClicked, this, &ContactPicker::grid_DblClick);
    connect(cmdClose, &QToolButton::clicked, this, &ContactPicker::cmdClose_Click);
}

void ContactPicker::Form_Load() {
    const QRectF& place = m_description.place;
    placeDialog(this, place.left(), place.top(), place.width(), place.height());
    m_save.guard([this] { showList(m_store.all()); });
}

void ContactPicker::showList(const Rows& rows) {
    m_grid->bind(rows);
    // Columns are set after every bind, so the first list and each searched list get the
    // description's headings and widths.
    m_grid->setColumns(m_description.columns);
}

void ContactPicker::search(const SearchBox& box, const QString& prefix) {
    m_save.guard([&] {
        const QRectF& place = m_description.searchPlace;
        if (!place.isEmpty())
            placeDialog(this, place.left(), place.top(), place.width(), place.height());
        // The prefix is bound: a quote in it is searched for like any other character. A
        // failed search leaves the list as it was.
        showList(m_store.startingWith(box.column, prefix));
    });
}

void ContactPicker::grid_DblClick(int row) {
    const bool picked = m_save.guard([this, row] {
        const qint32 article = m_save.handOver().ownerKey;
        // Column 0 holds the contact's key, because it is the first field of the store's SELECT.
        const QVariant contact = m_grid->cell(row, 0);
        // attach supplies a key for the new mention row and writes the statement the builder
        // returns for it. The picked row is passed with it, as the row that the write must find.
        m_save.attach(
            [&](qint32 key) { return QList{m_store.insertStatement(key, article, contact)}; },
            {m_store.picked(contact)});
        // refresh runs after attach inside the same guard, so the article window's list is rebound
        // only once the write has gone through.
        m_save.handOver().refresh();
    });
    // When guard returns false the picker stays open for another try.
    if (picked)
        closeChild(this);
}

void ContactPicker::cmdClose_Click() {
    closeChild(this);
}
