/*
 * Builds the company project dialog at fixed twips positions and saves it through EntrySave
 * against table COMPRO. Six boxes sit one per row beside their labels, and FormFields ties each to
 * its column, so clearing, showing a loaded row and collecting values all go through m_fields. The
 * constructor gives m_save the field captions after buildControls has filled m_fields, then runs
 * Form_Load under m_save's guard. Save passes insert and update makers to m_save and closes the
 * dialog on success.
 */
#include "companies/frmSubCustPro.h"

#include "companies/ShortDate.h"
#include "platform/FormParts.h"

#include "platform/ChildWindow.h"
#include "platform/DatePicker.h"
#include "platform/EnterToTab.h"
#include "platform/FieldLabel.h"
#include "platform/LimitedTextEdit.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Twips layout: labels start at 120 and boxes at 1860, with rows 315 high every 375.
constexpr double labelLeft = 120;
constexpr double labelWidth = 1680;
constexpr double boxLeft = 1860;
constexpr double boxWidth = 2985;
constexpr double rowHeight = 315;
constexpr double rowPitch = 375;

template <class Box>
Box* placeBox(Box* box, const QString& name, const QString& caption, int row, QWidget* dialog,
              double height = rowHeight) {
    // Row n starts at 120 + n × 375 twips, so the note box in row 5 starts at 1995. Its label
    // keeps the standard row height even when the box is given 1440.
    const double top = 120 + row * rowPitch;
    box->setObjectName(name);
    box->setGeometry(twipsToRect(boxLeft, top, boxWidth, height));
    makeFieldLabel(caption, box, dialog)
        ->setGeometry(twipsToRect(labelLeft, top, labelWidth, rowHeight));
    return box;
}

} // namespace

frmSubCustPro::frmSubCustPro(HandOver handOver, QWidget* parent)
    : QWidget(parent)
    , m_save(this, m_db, std::move(handOver), QStringLiteral("COMPRO")) {
    setObjectName(QStringLiteral("frmSubCustPro"));
    setWindowTitle(QStringLiteral("Company Project"));
    buildControls();
    // The captions come from m_fields, so this call has to follow buildControls.
    m_save.setFieldCaptions(m_fields.captionsByColumn());
    m_save.guard([this] { Form_Load(); });
}

void frmSubCustPro::buildControls() {
    setClientSizeTwips(this, 4965, 4200);
    fixSize(this);
    removeTitleBarButtons(this);
    TxtName = placeBox(new QLineEdit(this), "TxtName", "Project Name ", 0, this);
    txtProjectNum = placeBox(new QLineEdit(this), "txtProjectNum", "Project Number ", 1, this);
    txtPLeader = placeBox(new QLineEdit(this), "txtPLeader", "Project Leader ", 2, this);
    dtpSDate = placeBox(new DatePicker(this), "dtpSDate", "Start Date ", 3, this);
    dtpEDate = placeBox(new DatePicker(this), "dtpEDate", "End Date ", 4, this);
    txtNote = placeBox(makeLinesBox(QString(), 0, this), "txtNote", "Note ", 5, this, 1440);
    for (DatePicker* date : {dtpSDate, dtpEDate}) {
        // Both date boxes may be left without a date and show four-digit years.
        date->allowNoDate();
        showShortDates(date);
    }
    // EnterToTab is applied to the three single-line text boxes only, not to the dates or the note
    // box.
    for (QWidget* box : QList<QWidget*>{TxtName, txtProjectNum, txtPLeader})
        EnterToTab(box);
    // cmdPro_Click gets the clicked index and compares it with CancelButton; any other index
    // saves.
    placeButtonArray(this, QStringLiteral("cmdPro"), {SaveButton, CancelButton}, 3660, 3555,
                     [this](int index) { cmdPro_Click(index); });
    // The project's columns in the order the statements take them; dates in the machine's
    // short form.
    m_fields = FormFields({{"PRO_NAME", TxtName},
                           {"PRO_NUMBER", txtProjectNum},
                           {"PRO_LEADER", txtPLeader},
                           dateField("PRO_START", dtpSDate, parseShortDate, shortDateText),
                           dateField("PRO_END", dtpEDate, parseShortDate, shortDateText),
                           {"PRO_NOTE", txtNote}});
}

void frmSubCustPro::Form_Load() {
    // The dialog is placed at 6000, 1000 twips each time it loads.
    placeChild(this, 6000, 1000);
    m_db.open();
    // Add clears every field; Edit shows the loaded row.
    if (m_save.mode() == EntryMode::Add)
        ClearProjectFields();
    else
        showProject();
}

void frmSubCustPro::ClearProjectFields() {
    m_fields.clear();
}

void frmSubCustPro::showProject() {
    const Rows& rows = m_save.loadEdited();
    m_fields.show(rows);
}

QVariantMap frmSubCustPro::projectValues() const {
    return m_fields.values();
}

void frmSubCustPro::cmdPro_Click(int index) {
    if (index == CancelButton) {
        closeChild(this);
        return;
    }
    const bool saved = m_save.saveAndRefresh(
        [this](qint32 key) {
            // A new project is filed under the handover's owner key; an update writes only the
            // project's own values.
            return m_store.insertProject(key, m_save.handOver().ownerKey, projectValues());
        },
        [this](qint32 key) { return m_store.updateProject(key, projectValues()); });
    if (saved)
        closeChild(this);
}
