/*
 * Builds the person window as a toolbar, a search frame with a pick list and print button, and a
 * detail frame of text boxes, then hands all of them to a ContactCycle that runs loading, picking
 * and printing. The cycle takes these controls and the field set, so they must exist before it is
 * made. Its load step calls back into Form_Load to size the window. The window then places itself,
 * and places itself again each time its MDI sub-window is about to activate.
 */
#include "media/FrmMSPerson.h"

#include "media/PressContact.h"
#include "platform/ChildWindow.h"
#include "platform/FormParts.h"
#include "platform/PickList.h"
#include "platform/RecordToolbar.h"
#include "platform/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each entry gives a box name, its caption and the PER_ column it shows; the address is the only
// multi-line box.
const QList<TextField> personDetails{
    {QStringLiteral("TxtName"), QStringLiteral("Name "), QStringLiteral("PER_NAME")},
    {QStringLiteral("TxtTitle"), QStringLiteral("Title "), QStringLiteral("PER_TITLE")},
    {QStringLiteral("TxtOrganization"), QStringLiteral("Organization "), QStringLiteral("PER_ORG")},
    {.box = QStringLiteral("TxtAddress"),
     .label = QStringLiteral("Address "),
     .column = QStringLiteral("PER_ADD"),
     .multiLine = true},
    {QStringLiteral("TxtCity"), QStringLiteral("City "), QStringLiteral("PER_CITY")},
    {QStringLiteral("TxtZip"), QStringLiteral("Zip Code "), QStringLiteral("PER_ZIP")},
    {QStringLiteral("TxtPhone"), QStringLiteral("Phone  "), QStringLiteral("PER_PHONE")},
    {QStringLiteral("TxtHp"), QStringLiteral("HP "), QStringLiteral("PER_HP")},
    {QStringLiteral("TxtMail"), QStringLiteral("Email "), QStringLiteral("PER_MAIL")},
};

// Given to the cycle as the report file and title of the person list.
const ContactDescription personCycle{
    .reportFile = QStringLiteral("\\rPerson.rpt"),
    .reportTitle = QStringLiteral("Person List"),
};

// The window's outer size in twips, applied by Form_Load; PlaceTwips is the left and top offset,
// used both at construction and at each activation.
constexpr double WidthTwips = 6300;
constexpr double HeightTwips = 6780;
constexpr double PlaceTwips = 100;

} // namespace

FrmMSPerson::FrmMSPerson(WindowRegistry& windows, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("FrmMSPerson"));
    setWindowTitle(QStringLiteral("Master Person"));
    buildControls();
    // Made only after buildControls, because it takes tlbr, the search frame, FrData and
    // *m_fields, which are null until then. Form_Load is passed as the load step rather than
    // called here.
    m_cycle = std::make_unique<ContactCycle>(this, m_db, ContactStore::persons(m_db), windows, tlbr,
                                             SearchFrame{FrCari, CbCariPerson, CmdPrint}, FrData,
                                             *m_fields, personCycle,
                                             ContactSteps{.load = [this] { Form_Load(); }});
    m_cycle->load();
    placeChild(this, PlaceTwips, PlaceTwips);
}

FrmMSPerson::~FrmMSPerson() = default;

void FrmMSPerson::buildControls() {
    tlbr = new RecordToolbar(contactToolbar(), this);
    tlbr->setObjectName(QStringLiteral("tlbr"));

    const SearchFrame search =
        makeSearchFrame(QStringLiteral("CbCariPerson"), QStringLiteral("Select Person "), {},
                        QStringLiteral("Print Person List"), this);
    FrCari = search.frame;
    CbCariPerson = search.list;
    CmdPrint = search.print;
    // A pick in the list and a click on print both go straight to the cycle.
    connect(CbCariPerson, &PickList::picked, this, &FrmMSPerson::CbCariPerson_Click);
    connect(CmdPrint, &QToolButton::clicked, this, &FrmMSPerson::CmdPrint_Click);

    FrData = new QGroupBox(QStringLiteral("Detail Data"), this);
    FrData->setObjectName(QStringLiteral("FrData"));
    auto* grid = new QGridLayout(FrData);
    // m_fields is declared before m_cycle, so it is destroyed after the cycle that holds a
    // reference to it.
    m_fields = std::make_unique<TextFieldSet>(personDetails, FrData, grid);
    grid->setColumnStretch(1, 1);
    keepBelowCaption(FrData, grid);

    stackUnderToolbar(this, tlbr, {FrCari, FrData});
}

void FrmMSPerson::Form_Load() {
    setWindowSizeTwips(this, WidthTwips, HeightTwips);
}

void FrmMSPerson::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window goes back to its place whenever it becomes the active window.
    QMdiSubWindow* sub = subWindowOf(this);
    // The flag stops a second connection on later shows, which would run Form_Activate more than
    // once per activation. While there is no sub-window yet, the connection is tried again at the
    // next show.
    if (sub && !m_followsActivation) {
        connect(sub, &QMdiSubWindow::aboutToActivate, this, &FrmMSPerson::Form_Activate);
        m_followsActivation = true;
    }
}

void FrmMSPerson::Form_Activate() {
    placeChild(this, PlaceTwips, PlaceTwips);
}

void FrmMSPerson::CbCariPerson_Click() {
    m_cycle->pick();
}

void FrmMSPerson::CmdPrint_Click() {
    m_cycle->print();
}
