/*
 * Runs one dialog class for both the company and the brand mention, with a static
 * MentionDescription supplying the window name, caption, pick-box columns and layout in twips. The
 * constructor builds three rows of label and pick list (the company or brand, Mentioned, Quoted)
 * and two buttons. Form_Load then fills the lists under m_save.guard and shows either the stored
 * defaults in Add mode or the handed-over mention otherwise. Save turns the boxes into a Mention,
 * lets MentionStore build the insert or update and the rows to check, and closes once the guard
 * returns true.
 */
#include "articles/MentionDialog.h"

#include "articles/DefaultsStore.h"
#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/FormParts.h"
#include "platform/PickList.h"
#include "platform/PictureButton.h"
#include "platform/Twips.h"

#include <QToolButton>

namespace {

// Twips between the tops of successive rows: the company dialog's firstTop of 150 puts its rows at
// 150, 510 and 870.
constexpr double RowStep = 360;
constexpr double BoxHeight = 315;

} // namespace

// A function-local static, so the reference each dialog keeps in m_description stays valid for the
// program's life.
const MentionDescription& MentionDialog::companies() {
    static const MentionDescription description{.kind = MentionKind::Company,
                                                .windowName = QStringLiteral("FrmTblMenCom"),
                                                .caption = QStringLiteral("View Company"),
                                                .width = 5175,
                                                .height = 2685,
                                                .boxName = QStringLiteral("CmbCom"),
                                                .boxLabel = QStringLiteral("Company Name "),
                                                .nameColumn = QStringLiteral("COM_NAME"),
                                                .keyColumn = QStringLiteral("ID_COM"),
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
    static const MentionDescription description{.kind = MentionKind::Brand,
                                                .windowName = QStringLiteral("FrmTblMenBrand"),
                                                .caption = QStringLiteral("View Company Brand"),
                                                .width = 5580,
                                                .height = 2520,
                                                .boxName = QStringLiteral("CmbComBra"),
                                                .boxLabel = QStringLiteral("Brand Name "),
                                                .nameColumn = QStringLiteral("BRA_NAME"),
                                                .keyColumn = QStringLiteral("ID_COM_BRA"),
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

// m_db and m_store are declared before m_save, so both are built by the time m_save is handed m_db
// and m_store.table().
MentionDialog::MentionDialog(const MentionDescription& description, HandOver handOver,
                             const ArticleForDialogs& article, QWidget* parent)
    : QWidget(parent)
    , m_description(description)
    , m_industryEntry(article.industryEntry)
    , m_save(this, m_db, std::move(handOver), m_store.table()) {
    setObjectName(description.windowName);
    setWindowTitle(description.caption);
    buildControls();
    Form_Load();
}

void MentionDialog::buildControls() {
    const MentionDescription& d = m_description;
    const QList<QPair<QString, QString>> rows{
        {d.boxName, d.boxLabel},
        {QStringLiteral("CmbMentioned"), QStringLiteral("Mentioned ")},
        {QStringLiteral("CmbQuoted"), QStringLiteral("Quoted ")}};
    QList<PickList*> boxes;
    for (int row = 0; row < rows.size(); ++row) {
        // The brand dialog's rows thus stand at 360, 720 and 1080 twips.
        const double top = d.firstTop + row * RowStep;
        PickList* box = makePickList(rows[row].first, this);
        box->setToolTip(QStringLiteral("Chose Media Type"));
        box->setGeometry(twipsToRect(d.boxLeft, top, d.boxWidth, BoxHeight));
        placeLabel(rows[row].second, box, this, d.labelLeft, top, d.labelWidth);
        boxes << box;
    }
    // The boxes come in the order of rows, so index 0 is the company or brand box.
    m_pickBox = boxes[0];
    CmbMentioned = boxes[1];
    CmbQuoted = boxes[2];
    // "Yes" and "No" are offered; any text typed is stored as typed.
    CmbMentioned->allowAnyText();
    CmbQuoted->allowAnyText();
    m_save.setFieldCaptions({{QStringLiteral("MENTIONED"), QStringLiteral("Mentioned")},
                             {QStringLiteral("QUOTED"), QStringLiteral("Quoted")}});
    CmdClientSp = makePictureButton(ToolIcon::Save, QStringLiteral("CmdClientSp"),
                                    QStringLiteral("Save"), this);
    CmdClientSp->setGeometry(twipsToRect(d.saveLeft, d.saveTop, d.buttonWidth, 585));
    CmdCancel = makePictureButton(ToolIcon::Cancel, QStringLiteral("CmdCancel"),
                                  QStringLiteral("Cancel"), this);
    // Cancel stands 690 twips right of Save: the company dialog's Save at 3330 puts Cancel at
    // 4020, 14 twips past Save's 676-twip width.
    CmdCancel->setGeometry(twipsToRect(d.saveLeft + 690, d.saveTop, d.buttonWidth, 585));
    connect(CmdClientSp, &QToolButton::clicked, this, &MentionDialog::CmdClientSp_Click);
    connect(CmdCancel, &QToolButton::clicked, this, &MentionDialog::CmdCancel_Click);
}

void MentionDialog::Form_Load() {
    placeDialog(this, 6000, 850, m_description.width, m_description.height);
    m_save.guard([this] {
        fillLists();
        // Add mode shows the defaults; any other mode shows the row handed over for editing.
        if (m_save.mode() == EntryMode::Add)
            showDefaults();
        else
            showMention();
    });
}

void MentionDialog::fillLists() {
    // An empty industry box has the key 0; a text that is no entry stops the load.
    const qint32 industry = m_industryEntry.isEmpty() ? 0 : ModVell::EntryKey(m_industryEntry);
    // Company or brand entries show the description's name column and carry its key column.
    m_pickBox->fill(m_store.choices(industry), m_description.nameColumn, m_description.keyColumn);
    const QStringList yesNo{QStringLiteral("Yes"), QStringLiteral("No")};
    CmbMentioned->fillWords(yesNo);
    CmbQuoted->fillWords(yesNo);
}

void MentionDialog::showDefaults() {
    // When read() gives nothing, the two boxes keep only what fillLists put in them.
    if (const auto defaults = DefaultsStore(m_db).read()) {
        CmbMentioned->showText(defaults->mentioned);
        CmbQuoted->showText(defaults->quoted);
    }
}

void MentionDialog::showMention() {
    // The row as loaded is shown, and Save changes only that.
    const StoredMention mention = m_store.mention(m_save.loadEdited());
    CmbMentioned->showStoredValue(mention.mentioned);
    CmbQuoted->showStoredValue(mention.quoted);
    // A company or brand deleted since shows as an empty box; left so, it is written back.
    m_pickBox->showStoredKey(mention.chosen, mention.chosenEntry);
}

// An empty box is no error: the mention is written with the key 0.
Mention MentionDialog::chosenMention() const {
    // showsStored() becomes chosenAsStored, so an untouched stored company or brand is written
    // back without the check picked() would ask for.
    return {m_pickBox->keyToSave(), CmbMentioned->wordToSave(), CmbQuoted->wordToSave(),
            m_pickBox->showsStored()};
}

void MentionDialog::CmdClientSp_Click() {
    // Statements are built and run inside the guard; the window closes only when it returns true.
    const bool saved = m_save.guard([this] {
        const Mention mention = chosenMention();
        const qint32 article = m_save.handOver().ownerKey;
        // Empty for key 0 and for a stored choice left as shown; otherwise the one company or
        // brand row the write needs.
        const QList<PickedRow> picked = m_store.picked(mention);
        // Add inserts a new mention of the article under the key attach supplies; otherwise update
        // rewrites the handed-over row under its key.
        if (m_save.mode() == EntryMode::Add)
            m_save.attach(
                [&](qint32 key) { return QList{m_store.insertStatement(key, article, mention)}; },
                picked);
        else
            m_save.update([&](qint32 key) { return QList{m_store.updateStatement(key, mention)}; },
                          picked);
        // Reached only if the write did not throw, so the opener's list is rebuilt only after a
        // write.
        m_save.handOver().refresh();
    });
    if (saved)
        closeChild(this);
}

void MentionDialog::CmdCancel_Click() {
    closeChild(this);
}
