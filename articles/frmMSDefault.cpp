#include "articles/frmMSDefault.h"

#include "articles/DialogParts.h"
#include "common/Messages.h"
#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/PickList.h"
#include "platform/RecordToolbar.h"
#include "platform/Twips.h"

#include <QGroupBox>

namespace {

constexpr double FrameLeft = 120;
constexpr double FrameWidth = 4785;
constexpr double RowStep = 360;
const QStringList YesNo{QStringLiteral("Yes"), QStringLiteral("No")};

} // namespace

frmMSDefault::frmMSDefault(QWidget* parent)
    : QWidget(parent) {
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Default Data Option"));
    buildControls();
    ModVell::Guarded([this] { Form_Load(); });
}

void frmMSDefault::buildControls() {
    tlbr = new RecordToolbar(ToolbarLayout::defaultValues(), this);
    tlbr->setObjectName(QStringLiteral("tlbr"));
    connect(tlbr, &RecordToolbar::buttonClicked, this, &frmMSDefault::tlbr_ButtonClick);

    buildFrame(QStringLiteral("Frame2"), QStringLiteral("Industry Default Data"), 1080,
               {{QStringLiteral("CmbInd|Industry "), &CmbInd},
                {QStringLiteral("CmbIss|Issue "), &CmbIss}});
    // Offers nothing: its lists are never filled, read or stored.
    Frame1 = buildFrame(QStringLiteral("Frame1"), QStringLiteral("Company Default Data"), 2160,
                        {{QStringLiteral("CmbCom|Company "), &CmbCom},
                         {QStringLiteral("CmbFocus|File Under "), &CmbFocus},
                         {QStringLiteral("CmbOri|Origination "), &CmbOri}});
    buildFrame(QStringLiteral("Frame3"), QStringLiteral("Other Default Data"), 3600,
               {{QStringLiteral("CmbTipe|Article's Type "), &CmbTipe},
                {QStringLiteral("CmbTone|Article's Tone "), &CmbTone},
                {QStringLiteral("CmbLogo|Logo "), &CmbLogo},
                {QStringLiteral("CmbPhoto|Photo "), &CmbPhoto},
                {QStringLiteral("CmbFlag|Red Flag "), &CmbFlag},
                {QStringLiteral("CmbMention|Mention "), &CmbMention},
                {QStringLiteral("CmbQuoted|Quoted"), &CmbQuoted}});
    connect(CmbInd, &PickList::picked, this, &frmMSDefault::CmbInd_Click);
}

void frmMSDefault::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    tlbr->setGeometry(0, 0, width(), twipsToPixels(870));
}

// A frame of rows, each a caption and its list; a row is named "ListName|Caption".
QGroupBox* frmMSDefault::buildFrame(const QString& name, const QString& caption, double top,
                                    const QList<QPair<QString, PickList**>>& rows) {
    QGroupBox* frame = DialogParts::makeFrame(name, caption, this);
    frame->setGeometry(twipsToRect(FrameLeft, top, FrameWidth, 240 + rows.size() * RowStep + 60));
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList parts = rows[row].first.split(QLatin1Char('|'));
        const double rowTop = 240 + row * RowStep;
        PickList* box = DialogParts::makePickBox(parts[0], frame);
        box->setGeometry(twipsToRect(1740, rowTop, 2895, 315));
        DialogParts::placeLabel(parts[1], box, frame, 120, rowTop, 1575);
        *rows[row].second = box;
    }
    return frame;
}

void frmMSDefault::Form_Load() {
    m_db.open();
    DialogParts::sizeAsDesigned(this, 5115, 6975);
    placeChild(this, 100, 100);
    CmbInd->fill(m_db.query(QStringLiteral("SELECT IND_NAME,ID_IND FROM IND ORDER BY IND_NAME")),
                 QStringLiteral("IND_NAME"), QStringLiteral("ID_IND"));
    CmbTipe->fill(m_db.query(QStringLiteral("SELECT TP_NAME,ID_ART_TP FROM ARTTP")),
                  QStringLiteral("TP_NAME"), QStringLiteral("ID_ART_TP"));
    CmbTone->fill(m_db.query(QStringLiteral("SELECT DESCRIP,ID_TONE FROM TONE")),
                  QStringLiteral("DESCRIP"), QStringLiteral("ID_TONE"));
    for (PickList* box : {CmbLogo, CmbPhoto, CmbFlag, CmbMention, CmbQuoted})
        box->fillWords(YesNo);
    Frame1->setEnabled(false);
    const Rows stored = m_db.query(QStringLiteral("SELECT INDUSTRY,ISSUE,TIPE,TONES,LOGO,PHOTO,"
                                                  "FLAG,MENTIONED,QUOTED FROM ASAL"));
    if (stored.isEmpty())
        throw DbError(QStringLiteral("The default values are missing (the table ASAL has no "
                                     "row)."));
    const QList<PickList*> boxes{CmbInd,   CmbIss,  CmbTipe,    CmbTone,  CmbLogo,
                                 CmbPhoto, CmbFlag, CmbMention, CmbQuoted};
    for (int column = 0; column < boxes.size(); ++column)
        boxes[column]->showText(stored.text(0, column));
}

void frmMSDefault::CmbInd_Click() {
    ModVell::Guarded([this] {
        CmbIss->fill(m_db.query(QStringLiteral("SELECT ISSUE_NAME,ID_ISSUE FROM ISS "
                                               "WHERE ID_IND = ?"),
                                {CmbInd->pickedKey()}),
                     QStringLiteral("ISSUE_NAME"), QStringLiteral("ID_ISSUE"));
    });
}

void frmMSDefault::tlbr_ButtonClick(int index) {
    switch (tlbr->roleAt(index)) {
    case ToolRole::Save:
        ModVell::Guarded([this] { save(); });
        break;
    case ToolRole::Close:
        closeChild(this);
        break;
    default:
        break;
    }
}

void frmMSDefault::save() {
    if (!m_db.isOpen())
        m_db.open();
    // The defaults are not logged. A missing row is said, not reported as updated.
    m_db.execute(mustChangeRow(Statement{
        QStringLiteral("UPDATE ASAL SET INDUSTRY='?',ISSUE='?',TIPE='?',TONES='?',LOGO='?', "
                       "PHOTO='?',FLAG='?',MENTIONED='?',QUOTED='?' WHERE ID_ASAL='1'"),
        {CmbInd->wordOrEmpty(), CmbIss->wordOrEmpty(), CmbTipe->wordOrEmpty(),
         CmbTone->wordOrEmpty(), CmbLogo->wordOrEmpty(), CmbPhoto->wordOrEmpty(),
         CmbFlag->wordOrEmpty(), CmbMention->wordOrEmpty(), CmbQuoted->wordOrEmpty()}}));
    Messages::information(QStringLiteral("Data Updated !"), QStringLiteral("Information"));
}
