/*
 * Builds the defaults window from a toolbar and three framed groups of pick lists placed in twips,
 * and loads and saves the single ASAL row through them. The constructor builds the controls, then
 * runs Form_Load under m_guard: the lists are filled, the row is read into m_loaded and shown
 * through m_values, which maps its columns to the lists. Picking an industry refills the issue
 * list. The toolbar's Save, also guarded, checks the picked entries and writes the shown values
 * over the loaded row; Close closes the window.
 */
#include "articles/frmMSDefault.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/DbError.h"
#include "platform/ChildWindow.h"
#include "platform/FormFields.h"
#include "platform/FormParts.h"
#include "platform/PickList.h"
#include "platform/RecordToolbar.h"
#include "platform/Twips.h"

#include <QGroupBox>

namespace {

constexpr double FrameLeft = 120;
constexpr double FrameWidth = 4785;
// Twips between rows in a frame; the first row's top is 240 inside it.
constexpr double RowStep = 360;
const QStringList YesNo{QStringLiteral("Yes"), QStringLiteral("No")};

} // namespace

frmMSDefault::frmMSDefault(QWidget* parent)
    : QWidget(parent) {
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Default Data Option"));
    buildControls();
    // Guarded because loading reads the database and throws when the row is missing.
    m_guard.run([this] { Form_Load(); });
}

void frmMSDefault::buildControls() {
    tlbr = new RecordToolbar(ToolbarLayout::defaultValues(), this);
    tlbr->setObjectName(QStringLiteral("tlbr"));
    connect(tlbr, &RecordToolbar::buttonClicked, this, &frmMSDefault::tlbr_ButtonClick);

    // Frame heights are 240 + rows × 360 + 60: this two-row frame is 1020 twips tall and ends at
    // 2100, before the next frame at 2160; the seven-row one at 3600 ends at 6420.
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
    // The issue list is tied to the industry list through the ISS table's ID_ISSUE and ID_IND
    // columns.
    CmbIss->dependOn(CmbInd,
                     PickList::storedIn(m_db, QStringLiteral("ISS"), QStringLiteral("ID_ISSUE"),
                                        QStringLiteral("ID_IND")));
    connect(CmbInd, &PickList::picked, this, &frmMSDefault::CmbInd_Click);
    // The entries of records are stored as they read, "name - key".
    const auto entryField = [](const char* column, PickList* box, PickedTable from) {
        return FormField{.column = column, .box = box, .picks = std::move(from)};
    };
    // Only the four entry fields name a table and a word, which the picked-row check in save uses;
    // the five yes/no lists name none.
    m_values = FormFields({entryField("INDUSTRY", CmbInd, {"IND", "industry"}),
                           entryField("ISSUE", CmbIss, {"ISS", "issue"}),
                           entryField("TIPE", CmbTipe, {"ARTTP", "article type"}),
                           entryField("TONES", CmbTone, {"TONE", "tone"}),
                           {"LOGO", CmbLogo},
                           {"PHOTO", CmbPhoto},
                           {"FLAG", CmbFlag},
                           {"MENTIONED", CmbMention},
                           {"QUOTED", CmbQuoted}});
}

void frmMSDefault::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The toolbar is 870 twips tall.
    tlbr->setGeometry(0, 0, width(), twipsToPixels(870));
}

// A frame of rows, each a caption and its list; a row is named "ListName|Caption".
QGroupBox* frmMSDefault::buildFrame(const QString& name, const QString& caption, double top,
                                    const QList<QPair<QString, PickList**>>& rows) {
    QGroupBox* frame = makeFrame(name, caption, this);
    frame->setGeometry(twipsToRect(FrameLeft, top, FrameWidth, 240 + rows.size() * RowStep + 60));
    for (int row = 0; row < rows.size(); ++row) {
        // Before the bar comes the list's object name, after it the label's caption.
        const QStringList parts = rows[row].first.split(QLatin1Char('|'));
        const double rowTop = 240 + row * RowStep;
        PickList* box = makePickList(parts[0], frame);
        box->setGeometry(twipsToRect(1740, rowTop, 2895, 315));
        placeLabel(parts[1], box, frame, 120, rowTop, 1575);
        *rows[row].second = box;
    }
    return frame;
}

// Runs guarded: the guard opens the connection first.
void frmMSDefault::Form_Load() {
    sizeAsDesigned(this, 5115, 6975);
    placeChild(this, 100, 100);
    CmbInd->fill(m_store.industries(), QStringLiteral("IND_NAME"), QStringLiteral("ID_IND"));
    CmbTipe->fill(m_store.articleTypes(), QStringLiteral("TP_NAME"), QStringLiteral("ID_ART_TP"));
    CmbTone->fill(m_store.tones(), QStringLiteral("DESCRIP"), QStringLiteral("ID_TONE"));
    for (PickList* box : {CmbLogo, CmbPhoto, CmbFlag, CmbMention, CmbQuoted})
        box->fillWords(YesNo);
    Frame1->setEnabled(false);
    // The row as loaded: shown, and Save writes only over it.
    const Rows& stored = m_loaded.read(m_db, DefaultsStore::row());
    if (stored.isEmpty())
        throw DbError(QStringLiteral("The default values are missing (the table ASAL has no "
                                     "row)."));
    // The issue list offers the issues of the industry shown.
    if (const auto industry = ModVell::ParseEntryKey(stored.text(0, "INDUSTRY")))
        fillIssues(*industry);
    m_values.show(stored);
}

void frmMSDefault::fillIssues(qint32 industryKey) {
    CmbIss->fill(m_store.issuesOf(industryKey), QStringLiteral("ISSUE_NAME"),
                 QStringLiteral("ID_ISSUE"));
}

QVariantMap frmMSDefault::shownValues() const {
    return m_values.values();
}

void frmMSDefault::CmbInd_Click() {
    // Guarded because it reads the issues from the database.
    m_guard.run([this] { fillIssues(CmbInd->pickedKey()); });
}

void frmMSDefault::tlbr_ButtonClick(int index) {
    // Roles other than Save and Close are ignored.
    switch (tlbr->roleAt(index)) {
    case ToolRole::Save:
        m_guard.run([this] { save(); });
        break;
    case ToolRole::Close:
        closeChild(this);
        break;
    default:
        break;
    }
}

void frmMSDefault::save() {
    // The defaults are not logged. A missing row, or one another desk changed since it was
    // shown, is said, not reported as updated.
    const QVariantMap values = shownValues();
    try {
        m_loaded.writeOver(m_db, [&] {
            // Runs before the update, so when it throws, the update is never executed.
            requirePicked(m_db, m_values.picked());
            m_db.execute(mustChangeRow(m_store.updateStatement(values)));
        });
    } catch (const ChangedMeanwhile&) {
        // Rethrown with a message telling the user to reopen the window.
        throw ChangedMeanwhile(QStringLiteral("Close this window and open it again to see what "
                                              "they hold now"));
    }
    // Reached only when writeOver returns without throwing.
    Messages::information(QStringLiteral("Data Updated !"), QStringLiteral("Information"));
}
