/*
 * Builds and runs the client-specific assessment dialog. buildControls lays out the pick lists,
 * the two key-message frames and the Save and Cancel buttons in twips, then Form_Load fills the
 * lists and, by the hand-over's mode, either reserves a new key (Default_add) or shows the loaded
 * row (Default_edit). Each database step runs inside m_save.guard, whose result CmdClientSp_Click
 * uses to decide whether to close. Key messages are added through FrmTblKeyMsg and deleted through
 * RowDelete, both filed under m_key, and each rebinds the matching grid afterwards. Save inserts
 * or updates the assessment; a close without an add-mode Save discards the reservation.
 */
#include "articles/FrmTblClientSpec.h"

#include "articles/ArticleStore.h"
#include "articles/DefaultsStore.h"
#include "articles/FrmTblKeyMsg.h"
#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/TableKeys.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/FormParts.h"
#include "platform/PickList.h"
#include "platform/PictureButton.h"
#include "platform/RowDelete.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QToolButton>

namespace {

// The only company name for which showHotTopicFor makes the hot-topic check box visible; it is
// compared with the name part of the company entry.
const QString HotTopicCompany = QStringLiteral("Delmara");
// Title of the information boxes shown by the save steps.
const QString InfoTitle = QStringLiteral("Infomation");

// The columns of both key-message grids, with their widths. They are set again after every bind,
// in Form_Load and in bindKeyMessages.
const QList<GridColumn>& keyMessageColumns() {
    static const QList<GridColumn> columns{{QStringLiteral("ID"), 1005.165},
                                           {QStringLiteral("Key Messages"), 3000.764}};
    return columns;
}

// Every pick list of the dialog is 3150 by 315 twips at the given corner, and all of them share
// the same placeholder text.
PickList* makeChoice(const QString& name, QWidget* parent, double left, double top) {
    PickList* box = makePickList(name, parent, QStringLiteral("Chose Media Type"));
    box->setGeometry(twipsToRect(left, top, 3150, 315));
    return box;
}

// Every picture button of the dialog is 675 by 585 twips.
QToolButton* makeButton(ToolIcon icon, const QString& name, const QString& toolTip, QWidget* parent,
                        double left, double top) {
    QToolButton* button = makePictureButton(icon, name, toolTip, parent);
    button->setGeometry(twipsToRect(left, top, 675, 585));
    return button;
}

// The name part of a pick-list entry.
QString nameOfEntry(const QString& entry) {
    // Cuts at the last " - ", so "North - Wire - 7" gives "North - Wire". With no separator,
    // lastIndexOf gives -1, and left(-1) returns the whole entry.
    return entry.left(entry.lastIndexOf(QStringLiteral(" - ")));
}

} // namespace

FrmTblClientSpec::FrmTblClientSpec(WindowRegistry& windows, HandOver handOver,
                                   ArticleForDialogs article, QWidget* parent)
    : QWidget(parent)
    , m_windows(windows)
    , m_article(std::move(article))
    , m_save(this, m_db, std::move(handOver), QStringLiteral("CLIENTSPEC")) {
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Client Specific"));
    // The nested entry is tied to this dialog. It is handed to the key-message picker, and
    // Simpan_edit deletes it once the assessment is found gone.
    m_entry = m_save.handOver().nestedEntry(this);
    buildControls();
    // This must follow buildControls, because it binds the grids and fills the boxes that
    // buildControls creates.
    Form_Load();
    // Without a key of its own the dialog has nothing it could save.
    CmdClientSp->setEnabled(m_key.has_value());
}

void FrmTblClientSpec::buildControls() {
    CmbCom = makeChoice(QStringLiteral("CmbCom"), this, 1845, 240);
    placeLabel(QStringLiteral("Company "), CmbCom, this, 240, 240, 1575);
    chkHotTopic = new QCheckBox(QStringLiteral("Hot topic of the day"), this);
    chkHotTopic->setObjectName(QStringLiteral("chkHotTopic"));
    chkHotTopic->setGeometry(twipsToRect(1800, 600, 2055, 345));
    CmbFoc = makeChoice(QStringLiteral("CmbFoc"), this, 1845, 960);
    placeLabel(QStringLiteral("File Under "), CmbFoc, this, 240, 960, 1575);
    CmbOri = makeChoice(QStringLiteral("CmbOri"), this, 6765, 240);
    placeLabel(QStringLiteral("Origination"), CmbOri, this, 5160, 240, 1575);
    CmbTone = makeChoice(QStringLiteral("CmbTone"), this, 6765, 600);
    placeLabel(QStringLiteral("Tone "), CmbTone, this, 5160, 600, 1575);
    CmbFlag = makeChoice(QStringLiteral("CmbFlag"), this, 6765, 960);
    placeLabel(QStringLiteral("Red Flag "), CmbFlag, this, 5160, 960, 1575);
    // "Yes" and "No" are offered; any text typed is the flag as typed.
    CmbFlag->allowAnyText();
    // Gives the RED_FLAG column the caption m_save uses when it names that column.
    m_save.setFieldCaption(QStringLiteral("RED_FLAG"), QStringLiteral("Red Flag"));

    // The two frames differ only in their left edge and grid top. The grid's height is 3255 minus
    // its top, so both grids end on the same line.
    FrKeyMsgPos = buildKeyMessageFrame(KeyMessagePolarity::Positive, 240, 390);
    FrKeyMsgNeg = buildKeyMessageFrame(KeyMessagePolarity::Negative, 5160, 360);
    CmdClientSp = makeButton(ToolIcon::Save, QStringLiteral("CmdClientSp"), QStringLiteral("Save"),
                             this, 8490, 5640);
    CmdCancel = makeButton(ToolIcon::Cancel, QStringLiteral("CmdCancel"), QStringLiteral("Cancel"),
                           this, 9180, 5640);

    // Each widget is chained after the one before it, from index 1, so each call links the pair
    // (i-1, i) in this list's order.
    const QList<QWidget*> order{CmbCom,   CmbFoc,    CmdAddKeyPos, CmdDelKeyPos, DGKeyPos,
                                CmbFlag,  CmbTone,   CmdClientSp,  CmdDelKeyNeg, CmdAddKeyNeg,
                                DGKeyNeg, CmdCancel, CmbOri,       chkHotTopic};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The headings and originations are the company's.
    CmbFoc->dependOn(CmbCom,
                     PickList::storedIn(m_db, QStringLiteral("FOC"), QStringLiteral("ID_FOCUS"),
                                        QStringLiteral("ID_COM")));
    CmbOri->dependOn(CmbCom, PickList::storedIn(m_db, QStringLiteral("ORI"),
                                                QStringLiteral("ID_ORIGINATION"),
                                                QStringLiteral("ID_COM")));
    // Picking a company refills the headings and originations in stored order and shows or hides
    // the hot-topic box.
    connect(CmbCom, &PickList::picked, this, &FrmTblClientSpec::CmbCom_Click);
    connect(CmdAddKeyPos, &QToolButton::clicked, this, &FrmTblClientSpec::CmdAddKeyPos_Click);
    connect(CmdAddKeyNeg, &QToolButton::clicked, this, &FrmTblClientSpec::CmdAddKeyNeg_Click);
    connect(CmdDelKeyPos, &QToolButton::clicked, this, &FrmTblClientSpec::CmdDelKeyPos_Click);
    connect(CmdDelKeyNeg, &QToolButton::clicked, this, &FrmTblClientSpec::CmdDelKeyNeg_Click);
    connect(CmdClientSp, &QToolButton::clicked, this, &FrmTblClientSpec::CmdClientSp_Click);
    connect(CmdCancel, &QToolButton::clicked, this, &FrmTblClientSpec::CmdCancel_Click);
}

QGroupBox* FrmTblClientSpec::buildKeyMessageFrame(KeyMessagePolarity polarity, double left,
                                                  double gridTop) {
    // The polarity picks the object-name suffix and which member pointers receive the new grid and
    // buttons. The negative frame's buttons sit 60 twips further right.
    const bool positive = polarity == KeyMessagePolarity::Positive;
    const QString suffix = positive ? QStringLiteral("Pos") : QStringLiteral("Neg");
    QGroupBox* frame = makeFrame(QStringLiteral("FrKeyMsg") + suffix,
                                 QStringLiteral("Key Messages ") + polarityWord(polarity), this);
    frame->setGeometry(twipsToRect(left, 1440, 4815, 4095));
    DataGrid* grid = makeGrid(QStringLiteral("DGKey") + suffix, frame->title(), frame);
    // Worked numbers: the positive grid top of 390 gives a height of 2865, and the negative top of
    // 360 gives 2895. Both grids end at 3255, above the buttons at 3360.
    grid->setGeometry(twipsToRect(120, gridTop, 4575, 3255 - gridTop));
    QToolButton* add = makeButton(ToolIcon::Add, QStringLiteral("CmdAddKey") + suffix,
                                  QStringLiteral("Add"), frame, positive ? 3270 : 3330, 3360);
    QToolButton* remove = makeButton(ToolIcon::Delete, QStringLiteral("CmdDelKey") + suffix,
                                     QStringLiteral("Delete"), frame, positive ? 3960 : 4020, 3360);
    (positive ? DGKeyPos : DGKeyNeg) = grid;
    (positive ? CmdAddKeyPos : CmdAddKeyNeg) = add;
    (positive ? CmdDelKeyPos : CmdDelKeyNeg) = remove;
    return frame;
}

// ---------------------------------------------------------------------------------------------

void FrmTblClientSpec::Form_Load() {
    placeDialog(this, 4500, 850, 10275, 6810);
    // Both grids start bound to empty rows under their captions. In add mode they stay that way
    // until a key message is picked.
    for (DataGrid* grid : {DGKeyPos, DGKeyNeg}) {
        grid->bind(Rows());
        grid->setColumns(keyMessageColumns());
    }
    // The lists are filled before the defaults or stored values are shown, since those select
    // among the filled entries.
    m_save.guard([this] {
        fillLists();
        m_save.mode() == EntryMode::Add ? Default_add() : Default_edit();
    });
}

void FrmTblClientSpec::fillLists() {
    // The companies of the article's industry; an empty industry box has the key 0.
    const QString& industry = m_article.industryEntry;
    // An empty box gives 0. An entry whose key cannot be parsed gives no value: the "Error List"
    // message is shown, and the companies are then asked for with a null QVariant.
    const std::optional<qint32> industryKey =
        industry.isEmpty() ? 0 : ModVell::ParseEntryKey(industry);
    if (!industryKey)
        Messages::information(QStringLiteral("Error List"), Messages::applicationTitle());
    CmbCom->fill(m_store.activeCompaniesOf(industryKey ? QVariant(*industryKey) : QVariant()),
                 QStringLiteral("COM_NAME"), QStringLiteral("ID_COM"));
    CmbTone->fill(m_store.tones(), QStringLiteral("DESCRIP"), QStringLiteral("ID_TONE"));
    // Only these two words are offered; allowAnyText, set in buildControls, lets other text
    // through as typed.
    CmbFlag->fillWords({QStringLiteral("Yes"), QStringLiteral("No")});
}

void FrmTblClientSpec::Default_add() {
    // The box stays hidden until a company with the hot-topic name is picked.
    chkHotTopic->hide();
    // Reserved for this desk alone, not written: the row comes with Save, and the key messages
    // picked meanwhile are filed under it.
    m_reservation = new Reservation(m_db, QStringLiteral("CLIENTSPEC"), this);
    // Taking the reserved key as m_key lets the picker and the Delete buttons work on key messages
    // before the assessment row exists.
    m_key = m_reservation->key();
    // Only tone and red flag are preset, and only when stored defaults exist; all other boxes
    // start empty.
    if (const auto defaults = DefaultsStore(m_db).read()) {
        CmbTone->showText(defaults->tone);
        CmbFlag->showText(defaults->redFlag);
    }
}

void FrmTblClientSpec::Default_edit() {
    // The row as loaded is shown, and Save changes only that.
    const Rows& row = m_save.loadEdited();
    const StoredAssessment stored = m_store.assessment(row);
    // Edit mode needs the hand-over to carry the assessment's key in recordKey.
    m_key = *m_save.handOver().recordKey;
    CmbFlag->showStoredValue(stored.redFlag);
    // A company, heading, origination or tone deleted since, or none stored, shows as an empty
    // box; left so, Save writes back what is stored.
    CmbCom->showStoredKey(row.value(0, "ID_COM"), stored.company);
    showHotTopicFor(nameOfEntry(stored.company));
    chkHotTopic->setChecked(stored.hotTopic);
    // Ordered by name here, while a later company pick in CmbCom_Click refills them in stored
    // order.
    fillFocusAndOrigination(stored.companyKey, HeadingOrder::ByName);
    // This must follow the fill, so that the stored key can be matched among the new entries.
    CmbFoc->showStoredKey(row.value(0, "ID_FOCUS"), stored.focus);
    CmbOri->showStoredKey(row.value(0, "ID_ORIGINATION"), stored.origination);
    CmbTone->showStoredKey(row.value(0, "ID_TONE"), stored.tone);
    bindKeyMessages(KeyMessagePolarity::Positive);
    bindKeyMessages(KeyMessagePolarity::Negative);
}

void FrmTblClientSpec::showHotTopicFor(const QString& companyName) {
    // Any other name, including an empty one, hides the box. A hidden box keeps its checked state,
    // and chosen still reads it.
    chkHotTopic->setVisible(companyName == HotTopicCompany);
}

void FrmTblClientSpec::fillFocusAndOrigination(qint32 companyKey, HeadingOrder order) {
    CmbFoc->fill(m_store.focusesOf(companyKey, order), QStringLiteral("FOC_NAME"),
                 QStringLiteral("ID_FOCUS"));
    CmbOri->fill(m_store.originationsOf(companyKey, order), QStringLiteral("DESCRIP"),
                 QStringLiteral("ID_ORIGINATION"));
}

void FrmTblClientSpec::bindKeyMessages(KeyMessagePolarity polarity) {
    DataGrid* grid = polarity == KeyMessagePolarity::Positive ? DGKeyPos : DGKeyNeg;
    // requireKey throws DbError without a key. Every caller runs inside m_save.guard.
    grid->bind(m_store.attachedKeyMessages(requireKey(), polarity));
    grid->setColumns(keyMessageColumns());
}

// ---------------------------------------------------------------------------------------------

void FrmTblClientSpec::CmbCom_Click() {
    m_save.guard([this] {
        // The key is read before the hot-topic check and the refill that depend on the same pick.
        const qint32 company = CmbCom->pickedKey();
        showHotTopicFor(nameOfEntry(CmbCom->currentText()));
        fillFocusAndOrigination(company, HeadingOrder::AsStored);
    });
}

qint32 FrmTblClientSpec::requireKey() const {
    // m_key is empty only when add mode got no reservation key or edit mode set none.
    if (!m_key)
        throw DbError(QStringLiteral("This dialog has no assessment: close it and open it again."));
    return *m_key;
}

void FrmTblClientSpec::CmdAddKeyPos_Click() {
    openKeyMessages(KeyMessagePolarity::Positive);
}

void FrmTblClientSpec::CmdAddKeyNeg_Click() {
    openKeyMessages(KeyMessagePolarity::Negative);
}

void FrmTblClientSpec::openKeyMessages(KeyMessagePolarity polarity) {
    m_save.guard([this, polarity] {
        // Checked first, so that no picker opens for a dialog with no assessment.
        const qint32 assessment = requireKey();
        const qint32 company = CmbCom->pickedKey();
        const qint32 article = m_save.handOver().ownerKey;
        const KeyMessagePick pick{company, polarity, article};
        // The picker belongs to this assessment while the article's entry lasts, and files key
        // messages only while the assessment (or its reservation) and the article exist.
        HandOver handOver{EntryMode::Add, assessment, std::nullopt, m_entry,
                          [this, polarity](qint32) { bindKeyMessages(polarity); }};
        // The picker's parents are the assessment row and the article row.
        handOver.ownerWindow = this;
        handOver.parents = {tableKey(QStringLiteral("CLIENTSPEC")).row(assessment),
                            ArticleStore::row(article)};
        // Key messages filed under a reserved key belong to the reservation and are discarded with
        // it.
        handOver.reservation = m_reservation;
        // handOver is moved into the picker only when the factory runs, and it is captured by
        // reference within this guard call.
        m_windows.showFor(this, FrmTblKeyMsg::WindowName, m_entry,
                          [&] { return new FrmTblKeyMsg(pick, std::move(handOver)); });
    });
}

void FrmTblClientSpec::CmdDelKeyPos_Click() {
    deleteKeyMessage(KeyMessagePolarity::Positive);
}

void FrmTblClientSpec::CmdDelKeyNeg_Click() {
    deleteKeyMessage(KeyMessagePolarity::Negative);
}

void FrmTblClientSpec::deleteKeyMessage(KeyMessagePolarity polarity) {
    m_save.guard([this, polarity] {
        DataGrid* grid = polarity == KeyMessagePolarity::Positive ? DGKeyPos : DGKeyNeg;
        // The text shown once the row is deleted.
        const RowDelete rowDelete{.deleted = QStringLiteral("Data Deleted !")};
        // Deletes the current row of the grid from CLIENTKEYMSG, running the statements
        // keyMessageDeletes gives for its key. It then rebinds the same polarity's grid and passes
        // the reservation along.
        rowDelete.run(
            m_db, grid, QStringLiteral("CLIENTKEYMSG"),
            [this](qint32 key) { return m_store.keyMessageDeletes(key); },
            [this, polarity] { bindKeyMessages(polarity); }, m_reservation);
    });
}

// ---------------------------------------------------------------------------------------------

void FrmTblClientSpec::CmdClientSp_Click() {
    // The checks come in order: the owning article's entry must still be open, then a key must
    // exist, then the mode picks the insert or the update.
    const bool saved = m_save.guard([this] {
        m_save.handOver().requireOwnerOpen();
        requireKey();
        m_save.mode() == EntryMode::Add ? Simpan_add() : Simpan_edit();
    });
    // A failed save leaves the dialog open with what was typed.
    if (saved)
        closeChild(this);
}

AssessmentChoice FrmTblClientSpec::chosen() const {
    AssessmentChoice choice;
    // Every box must hold an entry, but for a stored key left untouched.
    const auto key = [&choice](const PickList* box, const char* column) {
        if (box->showsStored())
            choice.untouched << QLatin1String(column);
        return box->requiredKeyToSave();
    };
    choice.company = key(CmbCom, "ID_COM");
    choice.focus = key(CmbFoc, "ID_FOCUS");
    choice.origination = key(CmbOri, "ID_ORIGINATION");
    choice.tone = key(CmbTone, "ID_TONE");
    // The red flag is saved as a word, not a key, because its box accepts free text.
    choice.redFlag = CmbFlag->wordToSave();
    choice.hotTopic = chkHotTopic->isChecked();
    return choice;
}

void FrmTblClientSpec::Simpan_add() {
    if (!m_reservation)
        throw DbError(QStringLiteral("This dialog has no assessment: close it and open it again."));
    // The reference number is made of the article's two dates.
    const QDate keyInDate = m_article.keyInDate();
    const QDate mediaDate = m_article.mediaDate();
    // Both dates are checked before anything is written. ActionAbandoned then ends the save with
    // nothing inserted.
    if (!keyInDate.isValid() || !mediaDate.isValid()) {
        Messages::information(QStringLiteral("The article has no key-in date or no media date, "
                                             "which its reference number is made of: please enter "
                                             "both in the article window first."),
                              InfoTitle);
        throw ActionAbandoned();
    }
    // Read before writing, so a box holding no entry stops the save before any insert.
    const AssessmentChoice choice = chosen();
    QString referenceNumber;
    // The company's row is locked first: it keeps the counter to this desk until the commit.
    m_key = m_save.attachReserved(
        *m_reservation,
        [&](qint32 key) {
            // insertStatements fills referenceNumber through the reference, and it is read only
            // after attachReserved has returned.
            return m_store.insertStatements(key, m_save.handOver().ownerKey, choice, keyInDate,
                                            mediaDate, referenceNumber);
        },
        [&] { return m_store.picked(choice); });
    // Set only once attachReserved has returned, so that a close from then on keeps the
    // reservation's rows instead of discarding them.
    m_saved = true;
    // The new reference number goes back to the article window through m_article.
    m_article.showReferenceNumber(referenceNumber);
    Messages::information(QStringLiteral("Data Saved"), InfoTitle);
    // Tells the hand-over's owner to refresh its list of assessments.
    m_save.handOver().refresh();
}

void FrmTblClientSpec::Simpan_edit() {
    const AssessmentChoice choice = chosen();
    try {
        // The update is a single statement for the edited key, passed together with the names of
        // the picked entries.
        m_save.update([&](qint32 key) { return QList{m_store.updateStatement(key, choice)}; },
                      m_store.picked(choice));
    } catch (const NoRowChanged&) {
        // The assessment is gone: no key message may be filed under it any more.
        delete m_entry;
        // Rethrown so that the guard counts the save as failed and the dialog stays open.
        throw;
    }
    Messages::information(QStringLiteral("Data Updated"), InfoTitle);
    m_save.handOver().refresh();
}

void FrmTblClientSpec::CmdCancel_Click() {
    closeChild(this);
}

void FrmTblClientSpec::closeEvent(QCloseEvent* event) {
    // Runs on every close, including the one after a successful Save, which
    // discardUnsavedKeyMessages then skips.
    discardUnsavedKeyMessages();
    QWidget::closeEvent(event);
}

void FrmTblClientSpec::discardUnsavedKeyMessages() {
    // Edit mode has no reservation, and a QPointer to a deleted reservation reads as null, so in
    // both cases there is nothing to discard.
    if (m_saved || !m_reservation)
        return;
    // The discard runs under the guard, so a database error during it is handled there and the
    // close still goes ahead.
    m_save.guard([this] { m_reservation->discard(m_db); });
}
