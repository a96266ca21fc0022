#include "media/frmMediaJournalist.h"

#include "media/FrmTblJour1.h"
#include "media/MediaWidgets.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/FieldLabel.h"
#include "platform/PickList.h"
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
    guard([this] { Form_Load(); });
}

void frmMediaJournalist::buildControls() {
    setClientSizeTwips(this, 7560, 5325);
    fixSize(this);

    Frame2 = new QGroupBox(QStringLiteral("Search Media"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsToRect(120, 60, 7320, 1095));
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
    connect(cmbSection, &PickList::picked, this, &frmMediaJournalist::cmbSection_Click);

    Frame1 = new QGroupBox(QStringLiteral(" Media Journalist "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsToRect(120, 1230, 7320, 3975));
    DGJour = new DataGrid(Frame1);
    DGJour->setObjectName(QStringLiteral("DGJour"));
    DGJour->setAccessibleName(QStringLiteral("Media Journalist"));
    DGJour->setGeometry(twipsToRect(120, 300, 7080, 2880));
    const QList<QPair<QIcon, QString>> pictures{
        {toolIcon(ToolIcon::Add), "Add"},
        {toolIcon(ToolIcon::Delete), "Delete"},
        {style()->standardIcon(QStyle::SP_BrowserReload), "Refresh"}};
    for (int index = 0; index < pictures.size(); ++index) {
        QToolButton* button =
            makePictureButton(pictures[index].first, QStringLiteral("cmdMediaSec(%1)").arg(index),
                              pictures[index].second, Frame1);
        button->setGeometry(twipsToRect(5250 + 690 * index, 3270, 630, 585));
        connect(button, &QToolButton::clicked, this, [this, index] { cmdMediaSec_Click(index); });
        cmdMediaSec << button;
    }
}

bool frmMediaJournalist::guard(const std::function<void()>& action) {
    return media::guardEntry(m_db, {}, action);
}

void frmMediaJournalist::Form_Load() {
    placeChild(this, 100, 100);
    m_db.open();
    cbMediaName->fill(m_db.query(QStringLiteral("SELECT MEDIA_NAME,ID_MEDIA FROM MED "
                                                "ORDER BY MEDIA_NAME ASC")),
                      QStringLiteral("MEDIA_NAME"), QStringLiteral("ID_MEDIA"));
    LoadSectionJournalists();
}

void frmMediaJournalist::bindJournalists(const QString& where, qint32 key) {
    DGJour->bind(m_db.query(QStringLiteral("SELECT MEDJOUR.ID_MEDIA_JOUR,JOUR.JOUR_NAME,"
                                           "JOUR.JOUR_CODE FROM MEDJOUR INNER JOIN JOUR ON "
                                           "MEDJOUR.ID_JOUR = JOUR.ID_JOUR WHERE %1=? "
                                           "ORDER BY JOUR.JOUR_NAME")
                                .arg(where),
                            {key}));
    media::setGridColumns(DGJour, journalistColumns);
}

void frmMediaJournalist::LoadSectionJournalists() {
    if (cmbSection->currentText().isEmpty()) {
        media::setGridColumns(DGJour, journalistColumns);
        return;
    }
    bindJournalists(QStringLiteral("MEDJOUR.ID_MEDIA_SEC"), cmbSection->pickedKey());
}

frmMediaJournalist::SectionChoice frmMediaJournalist::chosenSection() {
    // The outlet is the section's own, whatever has been typed over the outlet list since.
    const qint32 section = cmbSection->pickedKey();
    const Rows row =
        m_db.query(QStringLiteral("SELECT ID_MEDIA FROM MEDSEC WHERE ID_MEDIA_SEC=?"), {section});
    if (row.isEmpty())
        throw DbError(QStringLiteral("The chosen media section no longer exists; nothing was "
                                     "saved."));
    return {section, row.value(0, "ID_MEDIA").toInt()};
}

void frmMediaJournalist::cbMediaName_Click() {
    guard([this] {
        const qint32 media = cbMediaName->pickedKey();
        cmbSection->fill(m_db.query(QStringLiteral("SELECT ID_MEDIA_SEC,SEC_NAME FROM MEDSEC  "
                                                   "WHERE ID_MEDIA = ? ORDER BY SEC_NAME"),
                                    {media}),
                         QStringLiteral("SEC_NAME"), QStringLiteral("ID_MEDIA_SEC"));
        bindJournalists(QStringLiteral("MEDJOUR.ID_MEDIA"), media);
    });
}

void frmMediaJournalist::cmbSection_Click() {
    guard([this] { LoadSectionJournalists(); });
}

void frmMediaJournalist::cmdMediaSec_Click(int index) {
    guard([this, index] {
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
    handOver.refreshOwner = [this] { LoadSectionJournalists(); };
    media::showDialog<FrmTblJour1>(m_windows, QStringLiteral("FrmTblJour1"), handOver);
}

void frmMediaJournalist::detachJournalist() {
    const qint32 key = DGJour->requireCurrentKey();
    if (!Messages::confirm(QStringLiteral("Delete Current Record ?"), QStringLiteral("Delete")))
        return;
    // Only the attachment goes; the journalist and the section stay.
    m_db.executeLogged(
        mustChangeRow({QStringLiteral("DELETE FROM MEDJOUR WHERE ID_MEDIA_JOUR='?'"), {key}}));
    LoadSectionJournalists();
}
