#include "articles/MentionDialog.h"

#include "articles/ArticleLists.h"
#include "articles/DialogParts.h"
#include "articles/FrmTSArticle.h"
#include "common/Messages.h"
#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/PickList.h"
#include "platform/PictureButton.h"
#include "platform/Twips.h"

#include <QToolButton>

namespace {

constexpr double RowStep = 360;
constexpr double BoxHeight = 315;

} // namespace

const MentionDescription& MentionDialog::companies() {
    static const MentionDescription description{
        .windowName = QStringLiteral("FrmTblMenCom"),
        .caption = QStringLiteral("View Company"),
        .width = 5175,
        .height = 2685,
        .boxName = QStringLiteral("CmbCom"),
        .boxLabel = QStringLiteral("Company Name "),
        .listQuery = QStringLiteral("SELECT ID_COM,COM_NAME FROM COM WHERE ID_IND = ? "
                                    "ORDER BY COM_NAME"),
        .nameColumn = QStringLiteral("COM_NAME"),
        .keyColumn = QStringLiteral("ID_COM"),
        .table = QStringLiteral("MENCLIENT"),
        .rowKeyColumn = QStringLiteral("ID_MENCLIENT"),
        .chosenColumn = QStringLiteral("ID_COM"),
        .labelLeft = 120,
        .labelWidth = 1575,
        .boxLeft = 1725,
        .boxWidth = 3000,
        .firstTop = 150,
        .saveLeft = 3330,
        .saveTop = 1260,
        .buttonWidth = 676};
    return description;
}

const MentionDescription& MentionDialog::brands() {
    static const MentionDescription description{
        .windowName = QStringLiteral("FrmTblMenBrand"),
        .caption = QStringLiteral("View Company Brand"),
        .width = 5580,
        .height = 2520,
        .boxName = QStringLiteral("CmbComBra"),
        .boxLabel = QStringLiteral("Brand Name "),
        .listQuery = QStringLiteral("SELECT ID_COM_BRA,BRA_NAME FROM COMBRA WHERE ID_IND = ?"),
        .nameColumn = QStringLiteral("BRA_NAME"),
        .keyColumn = QStringLiteral("ID_COM_BRA"),
        .table = QStringLiteral("MENBRAND"),
        .rowKeyColumn = QStringLiteral("ID_MENBRAND"),
        .chosenColumn = QStringLiteral("ID_COM_BRA"),
        .labelLeft = 600,
        .labelWidth = 1305,
        .boxLeft = 1935,
        .boxWidth = 3090,
        .firstTop = 360,
        .saveLeft = 3660,
        .saveTop = 1470,
        .buttonWidth = 675};
    return description;
}

MentionDialog::MentionDialog(const MentionDescription& description, HandOver handOver,
                             QWidget* parent)
    : QWidget(parent)
    , m_description(description)
    , m_handOver(std::move(handOver)) {
    if (auto* article = qobject_cast<FrmTSArticle*>(m_handOver.ownerWindow.data()))
        m_industryEntry = article->industryEntry();
    setObjectName(description.windowName);
    setWindowTitle(description.caption);
    buildControls();
    ModVell::Guarded([this] { Form_Load(); });
}

void MentionDialog::buildControls() {
    const MentionDescription& d = m_description;
    const QList<QPair<QString, QString>> rows{
        {d.boxName, d.boxLabel},
        {QStringLiteral("CmbMentioned"), QStringLiteral("Mentioned ")},
        {QStringLiteral("CmbQuoted"), QStringLiteral("Quoted ")}};
    QList<PickList*> boxes;
    for (int row = 0; row < rows.size(); ++row) {
        const double top = d.firstTop + row * RowStep;
        PickList* box = DialogParts::makePickBox(rows[row].first, this);
        box->setToolTip(QStringLiteral("Chose Media Type"));
        box->setGeometry(twipsToRect(d.boxLeft, top, d.boxWidth, BoxHeight));
        DialogParts::placeLabel(rows[row].second, box, this, d.labelLeft, top, d.labelWidth);
        boxes << box;
    }
    m_pickBox = boxes[0];
    CmbMentioned = boxes[1];
    CmbQuoted = boxes[2];
    CmdClientSp = makePictureButton(ToolIcon::Save, QStringLiteral("CmdClientSp"),
                                    QStringLiteral("Save"), this);
    CmdClientSp->setGeometry(twipsToRect(d.saveLeft, d.saveTop, d.buttonWidth, 585));
    CmdCancel = makePictureButton(ToolIcon::Cancel, QStringLiteral("CmdCancel"),
                                  QStringLiteral("Cancel"), this);
    CmdCancel->setGeometry(twipsToRect(d.saveLeft + 690, d.saveTop, d.buttonWidth, 585));
    connect(CmdClientSp, &QToolButton::clicked, this, &MentionDialog::CmdClientSp_Click);
    connect(CmdCancel, &QToolButton::clicked, this, &MentionDialog::CmdCancel_Click);
}

void MentionDialog::Form_Load() {
    DialogParts::placeDialog(this, 6000, 850, m_description.width, m_description.height);
    m_db.open();
    // An empty industry box has the key 0; a text that is no entry stops the load.
    const qint32 industry = m_industryEntry.isEmpty() ? 0 : ModVell::EntryKey(m_industryEntry);
    m_pickBox->fill(m_db.query(m_description.listQuery, {industry}), m_description.nameColumn,
                    m_description.keyColumn);
    const QStringList yesNo{QStringLiteral("Yes"), QStringLiteral("No")};
    CmbMentioned->fillWords(yesNo);
    CmbQuoted->fillWords(yesNo);
    if (m_handOver.mode == EntryMode::Add) {
        const Rows defaults = m_db.query(QStringLiteral("SELECT MENTIONED,QUOTED FROM ASAL"));
        if (!defaults.isEmpty()) {
            CmbMentioned->showText(defaults.text(0, "MENTIONED"));
            CmbQuoted->showText(defaults.text(0, "QUOTED"));
        }
    } else if (m_handOver.recordKey) {
        showMention(*m_handOver.recordKey);
    }
}

void MentionDialog::showMention(qint32 key) {
    const Rows mention = m_db.query(QStringLiteral("SELECT ID_MENCLIENT,ID_COM,MENTIONED,QUOTED "
                                                   "FROM MENCLIENT WHERE ID_MENCLIENT = ?"),
                                    {key});
    if (mention.isEmpty())
        throw DbError(QStringLiteral("The mention was not found; it may have been deleted "
                                     "meanwhile."));
    CmbMentioned->showText(mention.text(0, "MENTIONED"));
    CmbQuoted->showText(mention.text(0, "QUOTED"));
    // The company shows even when it is not in the industry's list.
    const Rows company =
        m_db.query(QStringLiteral("SELECT ID_COM,COM_NAME FROM COM WHERE ID_COM = ?"),
                   {mention.value(0, "ID_COM")});
    if (!company.isEmpty())
        m_pickBox->showText(
            ModVell::EntryText(company.text(0, "COM_NAME"), company.value(0, "ID_COM")));
}

void MentionDialog::CmdClientSp_Click() {
    const bool saved = ModVell::Guarded([this] {
        m_handOver.requireOwnerOpen();
        // An empty box is no error: the mention is written with the key 0.
        const qint32 chosen = m_pickBox->keyOrZero();
        const MentionDescription& d = m_description;
        const qint32 article = m_handOver.ownerKey;
        if (m_handOver.mode == EntryMode::Add) {
            ArticleLists::attachRow(m_db, article, d.table, d.rowKeyColumn, [&](qint32 key) {
                return Statement{
                    QStringLiteral("INSERT INTO %1 (%2,ID_ART,%3,MENTIONED,QUOTED) "
                                   "VALUES ('?','?','?','?','?')")
                        .arg(d.table, d.rowKeyColumn, d.chosenColumn),
                    {key, article, chosen, CmbMentioned->wordOrEmpty(), CmbQuoted->wordOrEmpty()}};
            });
        } else {
            if (!m_handOver.recordKey)
                throw DbError(QStringLiteral("No mention is chosen: pick one in the list first."));
            m_db.executeLogged(mustChangeRow(Statement{
                QStringLiteral("UPDATE MENCLIENT SET ID_COM = '?', MENTIONED = '?', QUOTED = '?' "
                               "WHERE ID_MENCLIENT = '?'"),
                {chosen, CmbMentioned->wordOrEmpty(), CmbQuoted->wordOrEmpty(),
                 *m_handOver.recordKey}}));
        }
        m_handOver.refresh();
    });
    if (saved)
        closeChild(this);
}

void MentionDialog::CmdCancel_Click() {
    closeChild(this);
}
