/*
 * Shows the journalists attached to a media outlet's sections and changes those attachments.
 * Picking an outlet fills the section list and shows the journalists of all its sections. Picking
 * a section narrows the grid to that section. The three buttons under the grid add a journalist
 * through the FrmTblJour1 picker, detach the selected attachment, or reload the list, and each
 * requires a section to be chosen. Every action runs through m_guard, and all reads and statements
 * come from m_store.
 */
#include "media/frmMediaJournalist.h"

#include "media/FrmTblJour1.h"
#include "media/MediaWidgets.h"

#include "common/Messages.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/FieldLabel.h"
#include "platform/PickList.h"
#include "platform/RowDelete.h"
#include "platform/ToolIcons.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {

const QList<GridColumn> journalistColumns{
    {"ID", 1000.835, {}}, {"Journalist Name", 4245.166, {}}, {"Journalist Code", 1200.189, {}}};

} // namespace

frmMediaJournalist::frmMediaJournalist(WindowRegistry& windows, QWidget* parent)
    : QWidget(parent)
    , m_windows(windows) {
    setObjectName(QStringLiteral("frmMediaJournalist"));
    setWindowTitle(QStringLiteral("Media Journalist"));
    buildControls();
    // Form_Load runs through the guard after the controls exist, because it fills cbMediaName.
    m_guard.run([this] { Form_Load(); });
}

void frmMediaJournalist::buildControls() {
    setClientSizeTwips(this, 7560, 5325);
    fixSize(this);

    Frame2 = new QGroupBox(QStringLiteral("Search Media"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsToRect(120, 60, 7320, 1095));
    // Each list and its label share a top edge: the label sits on the left and the list starts at
    // 1740 twips.
    const auto pickList = [this](const char* name, const char* caption, double top) {
        auto* list = new PickList(QLatin1String(name), Frame2);
        list->setGeometry(twipsToRect(1740, top, 3975, 315));
        makeFieldLabel(QLatin1String(caption), list, Frame2)
            ->setGeometry(twipsToRect(240, top, 1455, 315));
        return list;
    };
    cbMediaName = pickList("cbMediaName", "Select Media ", 300);
    cmbSection = pickList("cmbSection", "Select Section ", 690);
    connect(cbMediaName, &PickList::picked, this, &frmMediaJournalist::cbMediaName_Click);
    // The outlet emptied leaves no section to choose and no journalists to list. A journalist
    // goes with the outlet of the section chosen, so the pair needs no check.
    cmbSection->dependOn(cbMediaName);
    connect(cbMediaName, &PickList::emptied, this, [this] { bindJournalists({}); });
    connect(cmbSection, &PickList::picked, this, &frmMediaJournalist::cmbSection_Click);

    Frame1 = new QGroupBox(QStringLiteral(" Media Journalist "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsToRect(120, 1230, 7320, 3975));
    DGJour = new DataGrid(Frame1);
    DGJour->setObjectName(QStringLiteral("DGJour"));
    DGJour->setAccessibleName(QStringLiteral("Media Journalist"));
    DGJour->setGeometry(twipsToRect(120, 300, 7080, 2880));
    // The order here sets each button's index: 0 Add, 1 Delete, 2 Refresh. cmdMediaSec_Click
    // switches on these indexes, so the order has to match.
    const QList<QPair<QIcon, QString>> pictures{
        {toolIcon(ToolIcon::Add), "Add"},
        {toolIcon(ToolIcon::Delete), "Delete"},
        {style()->standardIcon(QStyle::SP_BrowserReload), "Refresh"}};
    for (int index = 0; index < pictures.size(); ++index) {
        QToolButton* button =
            makePictureButton(pictures[index].first, QStringLiteral("cmdMediaSec(%1)").arg(index),
                              pictures[index].second, Frame1);
        // The buttons are laid out left to right at 5250, 5940 and 6630 twips.
        button->setGeometry(twipsToRect(5250 + 690 * index, 3270, 630, 585));
        connect(button, &QToolButton::clicked, this, [this, index] { cmdMediaSec_Click(index); });
        cmdMediaSec << button;
    }
}

void frmMediaJournalist::Form_Load() {
    placeChild(this, 100, 100);
    m_db.open();
    cbMediaName->fill(m_store.outlets(), QStringLiteral("MEDIA_NAME"), QStringLiteral("ID_MEDIA"));
    // When the window opens, no section is picked yet, so this only sets the grid's columns.
    LoadSectionJournalists();
}

void frmMediaJournalist::bindJournalists(const ListedRows& journalists) {
    DGJour->bind(journalists);
    // The columns are set again after each bind, so they apply to the rows just bound.
    media::setGridColumns(DGJour, journalistColumns);
}

void frmMediaJournalist::LoadSectionJournalists() {
    // With no section text, the grid keeps its current rows, for example those of the whole
    // outlet, and only its columns are reset.
    if (cmbSection->currentText().isEmpty()) {
        media::setGridColumns(DGJour, journalistColumns);
        return;
    }
    bindJournalists(m_store.journalistsOfSection(cmbSection->pickedKey()));
}

void frmMediaJournalist::cbMediaName_Click() {
    m_guard.run([this] {
        const qint32 media = cbMediaName->pickedKey();
        // The sections are filled first. The grid then lists the whole outlet's journalists until
        // a section is picked.
        cmbSection->fill(m_store.sectionEntries(media), QStringLiteral("SEC_NAME"),
                         QStringLiteral("ID_MEDIA_SEC"));
        bindJournalists(m_store.journalistsOfOutlet(media));
    });
}

void frmMediaJournalist::cmbSection_Click() {
    m_guard.run([this] { LoadSectionJournalists(); });
}

void frmMediaJournalist::cmdMediaSec_Click(int index) {
    m_guard.run([this, index] {
        // This check covers all three buttons, Refresh included.
        if (cmbSection->currentText().isEmpty()) {
            Messages::exclamation(QStringLiteral("Please select media section"),
                                  QStringLiteral("Information"));
            return;
        }
        switch (index) {
        case 0:
            openPicker();
            break;
        case 1:
            detachJournalist();
            break;
        default:
            LoadSectionJournalists();
            break;
        }
    });
}

void frmMediaJournalist::openPicker() {
    HandOver handOver;
    handOver.owner = this;
    // The key passed back is ignored. The grid is reloaded for whatever section is chosen at that
    // moment.
    handOver.refreshOwner = [this](qint32) { LoadSectionJournalists(); };
    media::showDialogWindow(
        m_windows, this, QStringLiteral("FrmTblJour1"), this, [this, &handOver] {
            // The picker gets a function rather than a key, so it reads the section chosen when it
            // calls the function.
            return new FrmTblJour1(handOver, [this] { return cmbSection->pickedKey(); });
        });
}

void frmMediaJournalist::detachJournalist() {
    // Only the attachment goes; the journalist and the section stay.
    const RowDelete rowDelete{.question = QStringLiteral("Delete Current Record ?")};
    // Only rows in MEDJOUR are deleted, one statement per attachment key. After the delete, the
    // grid is reloaded for the chosen section.
    rowDelete.run(
        m_db, DGJour, QStringLiteral("MEDJOUR"),
        [this](qint32 key) { return QList{m_store.detachStatement(key)}; },
        [this] { LoadSectionJournalists(); });
}
