// Every window that shows stored text, driven as a user changes a record without meaning to
// change anything: the record loaded, Edit, Tab through every box, Save. Every text column of
// every table holds as much as its column takes (a quote, a non-ASCII and a non-BMP character
// among it), and afterwards the whole database is as it was, NULLs included. Then what focus
// moves, typed texts that are no entries, long look-up texts, stored defaults and project dates
// in the short form do to the same records.
#include "app/Menu.h"
#include "app/WindowCatalog.h"
#include "common/ModVell.h"
#include "companies/MasterLists.h"
#include "lookups/Vocabularies.h"
#include "media/OutletStore.h"
#include "platform/DataGrid.h"
#include "platform/RecordToolbar.h"
#include "platform/WindowRegistry.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Firebird's codes of the column types the windows show as text.
constexpr int CharType = 14;
constexpr int VarcharType = 37;
constexpr int BlobType = 261;
constexpr int TextSubType = 1;
// A stored long text: more than any box takes from the user.
constexpr int LongTextLength = 12000;

struct Column {
    QString name;
    int type = 0;
    int subType = 0;
    int length = 0;
    bool isText() const {
        return type == CharType || type == VarcharType ||
               (type == BlobType && subType == TextSubType);
    }
};

QList<Column> columnsOf(Db& db, const QString& table) {
    const Rows rows = db.query(
        "SELECT TRIM(RF.RDB$FIELD_NAME) AS NAME, F.RDB$FIELD_TYPE AS TYPE, "
        "F.RDB$FIELD_SUB_TYPE AS SUB_TYPE, F.RDB$CHARACTER_LENGTH AS LEN "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION",
        {table});
    QList<Column> columns;
    for (int row = 0; row < rows.size(); ++row)
        columns << Column{rows.text(row, "NAME"), rows.value(row, "TYPE").toInt(),
                          rows.value(row, "SUB_TYPE").toInt(), rows.value(row, "LEN").toInt()};
    return columns;
}

// The tables that hold the program's data (not the change log, not the report work tables).
QStringList dataTables(Db& db) {
    const Rows rows = db.query("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                               "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$RELATION_TYPE = 0 "
                               "AND RDB$RELATION_NAME <> 'SQL_LOG' ORDER BY 1");
    QStringList tables;
    for (int row = 0; row < rows.size(); ++row)
        tables << rows.text(row, 0);
    return tables;
}

// How the text columns not given are filled: to their width, or every other one NULL and the
// rest with Windows line breaks (CR LF) every few words.
enum class Filling { Full, NullsAndLineBreaks };

// A text of exactly `length` characters for a column: a quote, a non-ASCII and a non-BMP
// character, then the column's name over and over (in a long text, line by line; with `crlf`
// every few words, each line ended by CR LF). It never ends in a blank.
QString filledText(const QString& column, int length, bool lines = false, bool crlf = false) {
    QList<char32_t> characters{U'\'', U'\u00C4', U'\U0001F600'};
    const QString words = column + QLatin1Char(' ');
    const int lineLength = crlf ? 24 : 80;
    for (int i = 0; characters.size() < length; ++i) {
        const int place = int(characters.size()) % lineLength;
        if (crlf && place == lineLength - 2)
            characters << U'\r';
        else if ((lines || crlf) && place == lineLength - 1)
            characters << U'\n';
        else
            characters << char32_t(words[i % words.size()].unicode());
    }
    characters.resize(length);
    if (characters.last() == U' ')
        characters.last() = U'x';
    return QString::fromUcs4(characters.constData(), characters.size());
}

// Inserts a row of `table`: the values given, every other text column filled as `filling` says.
void storeRow(Db& db, const QString& table, const QVariantMap& given,
              Filling filling = Filling::Full) {
    QStringList names;
    QVariantList values;
    const bool breaks = filling == Filling::NullsAndLineBreaks;
    int texts = 0;
    for (const Column& column : columnsOf(db, table)) {
        names << column.name;
        if (given.contains(column.name))
            values << given.value(column.name);
        else if (!column.isText() || (breaks && texts++ % 2 == 1))
            values << QVariant();
        else if (column.type == BlobType)
            values << filledText(column.name, LongTextLength, true, breaks);
        else
            values << filledText(column.name, column.length, false, breaks);
    }
    db.execute({QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                    .arg(table, names.join(','), QStringList(names.size(), "?").join(',')),
                values});
}

const QDate projectStart(2035, 6, 30);

// One of everything, each row the first of its table (key 1) and every reference to another
// row's key 1. Words and dates the program reads keep their form; the start of the project is
// stored in the short form with a two-digit year, as older rows hold it.
void storeWorld(Db& db, Filling filling) {
    const QList<QPair<QString, QVariantMap>> rows{
        {"IND", {{"ID_IND", 1}}},
        {"ISS", {{"ID_ISSUE", 1}, {"ID_IND", 1}}},
        {"BRASEG", {{"ID_BRA_SEG", 1}, {"ID_IND", 1}}},
        {"MEDTP", {{"ID_MEDIA_TP", 1}}},
        {"MEDGEN", {{"ID_MEDIA_GEN", 1}}},
        {"MEDDIS", {{"ID_MEDIA_DIS", 1}}},
        {"MEDFRE", {{"ID_MEDIA_FRE", 1}}},
        {"MEDSECTP", {{"ID_MEDIA_SEC_TP", 1}}},
        {"TONE", {{"ID_TONE", 1}}},
        {"ARTTP", {{"ID_ART_TP", 1}}},
        {"MED",
         {{"ID_MEDIA", 1},
          {"ID_MEDIA_TP", 1},
          {"ID_MEDIA_GEN", 1},
          {"ID_MEDIA_DIS", 1},
          {"ID_MEDIA_FRE", 1}}},
        {"MEDDIV", {{"ID_MEDIA_DIV", 1}, {"ID_MEDIA", 1}}},
        {"MEDSEC", {{"ID_MEDIA_SEC", 1}, {"ID_MEDIA", 1}, {"ID_MEDIA_SEC_TP", 1}}},
        {"MEDJOUR", {{"ID_MEDIA_JOUR", 1}, {"ID_JOUR", 1}, {"ID_MEDIA_SEC", 1}, {"ID_MEDIA", 1}}},
        {"JOUR", {{"ID_JOUR", 1}}},
        {"JOURHIS", {{"ID_JOUR_HIS", 1}, {"ID_JOUR", 1}}},
        {"JOURSEL", {{"ID_JOUR_SEL", 1}, {"ID_JOUR", 1}}},
        {"PER", {{"ID_PER", 1}}},
        {"COM",
         {{"ID_COM", 1},
          {"ID_IND", 1},
          {"START_DATE", QVariant()},
          {"END_DATE", "2025-12-31"},
          {"COM_STS", "ACTIVE"}}},
        {"COMDIV", {{"ID_COM_DIV", 1}, {"ID_COM", 1}}},
        {"COMBRA", {{"ID_COM_BRA", 1}, {"ID_COM", 1}, {"ID_IND", 1}, {"ID_BRA_SEG", 1}}},
        {"COMPRO",
         {{"ID_COM_PRO", 1},
          {"ID_COM", 1},
          {"PRO_START", QLocale::system().toString(projectStart, QLocale::ShortFormat)},
          {"PRO_END", QVariant()}}},
        {"FOC", {{"ID_FOCUS", 1}, {"ID_COM", 1}}},
        {"ORI", {{"ID_ORIGINATION", 1}, {"ID_COM", 1}}},
        {"KEYMSG", {{"ID_KEYMSG", 1}, {"ID_COM", 1}, {"POSNEG", "Positive"}}},
        {"ART",
         {{"ID_ART", 1},
          {"ID_IND", 1},
          {"ID_MEDIA", 1},
          {"ID_MEDIA_SEC", 1},
          {"ID_ISSUE", 1},
          {"ID_ART_TP", 1},
          {"KEY_IN_DATE", "2024-03-07"},
          {"MEDIA_DATE", QDate(2024, 3, 5)},
          {"PUBLISH_DATE", "2024-03-08"},
          {"STATUS", "2"}}},
        {"CLIENTSPEC",
         {{"ID_CLIENTSPEC", 1},
          {"ID_ART", 1},
          {"ID_COM", 1},
          {"ID_FOCUS", 1},
          {"ID_ORIGINATION", 1},
          {"ID_TONE", 1},
          {"IS_HOT_TOPIC", 1}}},
        {"CLIENTKEYMSG",
         {{"ID_CLIENTKEYMSG", 1}, {"ID_CLIENTSPEC", 1}, {"ID_ART", 1}, {"ID_KEYMSG", 1}}},
        {"MENCLIENT", {{"ID_MENCLIENT", 1}, {"ID_ART", 1}, {"ID_COM", 1}}},
        {"MENBRAND", {{"ID_MENBRAND", 1}, {"ID_ART", 1}, {"ID_COM_BRA", 1}}},
        {"JOURMEN", {{"ID_JOUR_MEN", 1}, {"ID_ART", 1}, {"ID_JOUR", 1}}},
        {"PERMEN", {{"ID_PER_MEN", 1}, {"ID_ART", 1}, {"ID_PER", 1}}},
        // The program stores user names in lower case.
        {"USERS",
         {{"ID_USER", 2},
          {"ID_COM", 0},
          {"USERNAME", filledText("username", 50).toLower()},
          {"ACT", "1"}}},
        {"REMREP", {{"REPORT", "daily"}, {"ID_COM", 1}}},
    };
    for (const auto& [table, given] : rows)
        storeRow(db, table, given, filling);
    db.execute({"DELETE FROM ASAL", {}});
    storeRow(db, "ASAL", {{"ID_ASAL", 1}}, filling);
}

// Every row of every data table, in key order.
using Snapshot = QMap<QString, QList<QVariantList>>;

// Read through the driver itself, as it gives the values: what the program's own reading makes of
// a NULL is what is under test.
Snapshot snapshot(Db& db) {
    Snapshot tables;
    for (const QString& table : dataTables(db)) {
        QSqlQuery query(db.database());
        if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(table)))
            qFatal("%s", qPrintable(query.lastError().text()));
        while (query.next()) {
            QVariantList row;
            for (int column = 0; column < query.record().count(); ++column)
                row << query.value(column);
            tables[table] << row;
        }
    }
    return tables;
}

QString shown(const QVariant& value) {
    if (value.isNull())
        return QStringLiteral("NULL");
    const QString text = value.typeId() == QMetaType::QByteArray
                             ? QString::fromUtf8(value.toByteArray())
                             : value.toString();
    return text.size() > 60 ? text.left(60) + QStringLiteral("... (%1)").arg(text.size()) : text;
}

// What differs between two snapshots, column by column.
QStringList differences(Db& db, const Snapshot& before, const Snapshot& after) {
    QStringList found;
    for (auto table = before.cbegin(); table != before.cend(); ++table) {
        const QList<QVariantList>& now = after.value(table.key());
        if (now.size() != table->size()) {
            found << QStringLiteral("%1 has %2 rows, had %3")
                         .arg(table.key())
                         .arg(now.size())
                         .arg(table->size());
            continue;
        }
        const QList<Column> columns = columnsOf(db, table.key());
        for (int row = 0; row < now.size(); ++row)
            for (int column = 0; column < columns.size(); ++column) {
                const QVariant& was = table->at(row).at(column);
                const QVariant& is = now[row].at(column);
                if (was.isNull() != is.isNull() || (!was.isNull() && was != is))
                    found << QStringLiteral("%1.%2: %3 became %4")
                                 .arg(table.key(), columns[column].name, shown(was), shown(is));
            }
    }
    return found;
}

// The controls a user types into or picks from.
bool isBox(const QWidget* widget) {
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           (qobject_cast<const QLineEdit*>(widget) &&
            !qobject_cast<const QComboBox*>(widget->parentWidget()) &&
            !qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()));
}

// The box a focused widget belongs to (the text part of a list is the list).
QWidget* boxOf(QWidget* focused) {
    for (QWidget* widget = focused; widget; widget = widget->parentWidget())
        if (isBox(widget))
            return widget;
    return focused;
}

// Presses Tab from the focused control of the window until the focus comes round to it again;
// fails when Tab stays in a control (one Tab leaves every box, a date box too) or leaves the
// window. Returns the boxes the focus passed.
QSet<QWidget*> tabRound(QWidget* window) {
    QSet<QWidget*> passed;
    QWidget* start = QApplication::focusWidget();
    if (!start || !window->isAncestorOf(start))
        return passed;
    QWidget* previous = start;
    for (int step = 0; step < 500; ++step) {
        passed << boxOf(QApplication::focusWidget());
        WindowDriver::tab();
        QWidget* now = QApplication::focusWidget();
        if (!now || !window->isAncestorOf(now)) {
            qWarning("Tab left the window from %s", qPrintable(previous->objectName()));
            return passed;
        }
        if (now == start)
            return passed;
        if (now == previous) {
            qWarning("Tab stays in %s", qPrintable(boxOf(now)->objectName()));
            return passed;
        }
        previous = now;
    }
    return passed;
}

// Tabs round every page of the window as a user does, clicking each page's caption first, and
// checks that the focus passed every box shown.
void tabThrough(QWidget* window) {
    const QList<QTabWidget*> tabControls = window->findChildren<QTabWidget*>();
    const auto roundOfPage = [window] {
        if (!window->isAncestorOf(QApplication::focusWidget())) {
            // The first box of the page takes the click.
            for (QWidget* box : window->findChildren<QWidget*>())
                if (isBox(box) && box->isVisible() && box->isEnabled()) {
                    WindowDriver::click(box);
                    break;
                }
        }
        const QSet<QWidget*> passed = tabRound(window);
        for (QWidget* box : window->findChildren<QWidget*>())
            if (isBox(box) && box->isVisible() && box->isEnabled())
                QVERIFY2(passed.contains(box),
                         qPrintable("Tab never reached " + box->objectName()));
    };
    if (tabControls.isEmpty()) {
        roundOfPage();
        return;
    }
    for (QTabWidget* tabs : tabControls)
        for (int page = 0; page < tabs->count(); ++page)
            if (tabs->isTabEnabled(page) && tabs->tabBar()->isEnabled()) {
                QVERIFY(WindowDriver::showPage(tabs, tabs->tabText(page)));
                roundOfPage();
            }
}

// The menu item that opens a window.
QString menuItemOf(const QString& windowName) {
    for (const WindowEntry& entry : windowCatalog())
        if (entry.window == windowName)
            return entry.item;
    return {};
}

// The database above, the frame signed in as the Supervisor, and the window whose boxes the
// user goes through.
struct World {
    TestDatabase database;
    ScriptedMessages messages;
    std::unique_ptr<Menu> frame;
    WindowDriver changed;

    // `changes` alter the rows above before the frame opens.
    explicit World(const QStringList& changes = {}, Filling filling = Filling::Full,
                   const std::optional<TestDatabase::OnServer>& onServer = std::nullopt)
        : database(onServer) {
        storeWorld(database.db(), filling);
        for (const QString& statement : changes)
            db().execute({statement, {}});
        frame = showActiveFrame();
        typeSignIn(*frame, TestDatabase::adminName(), TestDatabase::adminPassword());
    }

    Db& db() { return database.db(); }
    // Opens a window from its menu item.
    WindowDriver open(const QString& windowName) {
        frame->item(menuItemOf(windowName))->trigger();
        return window(windowName);
    }
    WindowDriver window(const QString& name) const {
        return WindowDriver(frame->windows().find(name));
    }
    // The pick-list entry of a row, "name - key" (the key is the table's first column).
    QString entry(const QString& table, const QString& nameColumn, int key = 1) {
        const QString keyColumn = columnsOf(db(), table).first().name;
        return ModVell::EntryText(database
                                      .query(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                                                 .arg(nameColumn, table, keyColumn),
                                             {key})
                                      .text(0, 0),
                                  key);
    }
};

// Where the database of a test case lies: a file of the embedded engine, or on a server.
enum class Where { File, Server };

// A copy of the template database on the tests' server for a case there; none for a file.
std::optional<TestDatabase::OnServer> copyFor(Where where) {
    return where == Where::Server ? copyOnServer() : std::nullopt;
}

// Loads the record as a user does and starts changing it; sets the window that shows it.
using Loader = std::function<void(World&)>;
// Finishes the change: a toolbar button, or a button of a dialog.
using Saver = std::function<void(const WindowDriver&)>;
// Deletes the record the test changed, as a user does.
using Remover = Loader;

// A window whose record is picked from a list; Edit starts the change unless the window changes
// a picked record at once.
Loader picked(const QString& windowName, const QString& list, const QString& table,
              const QString& nameColumn, bool edit = true, int key = 1) {
    return [=](World& w) {
        w.changed = w.open(windowName);
        QVERIFY(w.changed.window());
        QVERIFY(w.changed.choose(list, w.entry(table, nameColumn, key)));
        if (edit)
            QVERIFY(w.changed.press(ToolRole::Edit));
    };
}

// A dialog the window of `owner` opens from one of its pages: on the first row of the page's
// list (clicked, then the button pressed; or double-clicked without a button), or with a button
// alone.
Loader rowDialog(const Loader& owner, const QString& tabs, const QString& page, const QString& grid,
                 const QString& button, const QString& dialog) {
    return [=](World& w) {
        owner(w);
        if (QTest::currentTestFailed())
            return;
        const WindowDriver window = w.changed;
        if (!tabs.isEmpty())
            QVERIFY(window.showPage(tabs, page));
        if (!grid.isEmpty())
            QVERIFY(window.clickRow(grid, 0, button.isEmpty()));
        if (!button.isEmpty())
            window.click(button);
        w.changed = w.window(dialog);
        QVERIFY2(w.changed.window(), qPrintable(dialog));
    };
}

// An article found in the article search, opened with a double-click, then Edit.
void foundArticle(World& w) {
    const WindowDriver search = w.open("FrmTblArticles");
    QVERIFY(search.choose("CmbInd", w.entry("IND", "IND_NAME")));
    search.click("CmdCari");
    QVERIFY(search.clickRow("DGArticles", 0, true));
    w.changed = w.window("FrmTSArticle");
    QVERIFY(w.changed.window());
    QVERIFY(w.changed.press(ToolRole::Edit));
}

// The second article found (an article of bare keys: no texts, no dates, no status), opened
// after the first, then Edit.
void secondFoundArticle(World& w) {
    const WindowDriver search = w.open("FrmTblArticles");
    QVERIFY(search.choose("CmbInd", w.entry("IND", "IND_NAME")));
    search.click("CmdCari");
    QVERIFY(search.clickRow("DGArticles", 0, true));
    QVERIFY(search.clickRow("DGArticles", 1, true));
    w.changed = w.window("FrmTSArticle");
    QVERIFY(w.changed.window());
    QCOMPARE(w.changed.text("TxtTitle"), QString());
    QVERIFY(w.changed.press(ToolRole::Edit));
}

const QStringList articleOfBareKeys{
    "INSERT INTO ART(ID_ART,ID_IND,ID_MEDIA,ID_MEDIA_SEC,ID_ISSUE,ID_ART_TP) VALUES(2,1,1,1,1,1)",
    "INSERT INTO CLIENTSPEC(ID_CLIENTSPEC,ID_ART,ID_COM,ID_FOCUS,ID_ORIGINATION,ID_TONE,"
    "IS_HOT_TOPIC) VALUES(2,2,1,1,1,1,0)"};

// One of the five lists kept per company or per industry: the owner picked (and the polarity),
// the row chosen in the grid, then Edit.
Loader masterRow(const MasterListDescription& list) {
    const bool company = list.parent == ListParent::Company;
    return [=, &list](World& w) {
        w.changed = w.open(list.windowName);
        QVERIFY(w.changed.window());
        QVERIFY(w.changed.choose(list.parentListName, company ? w.entry("COM", "COM_NAME")
                                                              : w.entry("IND", "IND_NAME")));
        if (list.byPolarity())
            QVERIFY(w.changed.choose(list.polarityListName, "Positive"));
        QVERIFY(w.changed.clickRow(list.gridName, 0));
        QVERIFY(w.changed.press(ToolRole::Edit));
        w.changed = w.window(list.dialogName);
        QVERIFY(w.changed.window());
    };
}

Saver pressing(ToolRole role) {
    return [role](const WindowDriver& d) { QVERIFY(d.press(role)); };
}

Saver clicking(const QString& button) {
    return [button](const WindowDriver& d) { d.click(button); };
}

} // namespace

Q_DECLARE_METATYPE(Loader)
Q_DECLARE_METATYPE(Saver)
Q_DECLARE_METATYPE(Filling)
Q_DECLARE_METATYPE(Where)

namespace {

// The defaults of article entry name entries of their lists (the other defaults stay as stored).
const QStringList articleDefaults{
    "UPDATE ASAL SET INDUSTRY=(SELECT IND_NAME FROM IND) || ' - 1',"
    "ISSUE=(SELECT ISSUE_NAME FROM ISS) || ' - 1',TIPE=(SELECT TP_NAME FROM ARTTP) || ' - 1'"};

// A new article, Add pressed in the article window.
void newArticle(World& w) {
    w.changed = w.open("FrmTSArticle");
    QVERIFY(w.changed.press(ToolRole::Add));
}

// A dialog or picker the article found opens with a button of one of its pages.
Loader articleDialog(const QString& page, const QString& button, const QString& dialog) {
    return rowDialog(foundArticle, "SSTArticle", page, {}, button, dialog);
}

// A window that shows no record of its own: opened, nothing more.
Loader opened(const QString& windowName) {
    return [windowName](World& w) { w.changed = w.open(windowName); };
}

// A project of the company being changed, in its dialog: the one stored, or a new one.
Loader project(bool stored) {
    return rowDialog(picked("FrmMSCust", "CmbCariCust", "COM", "COM_NAME"), "SSTab1",
                     "Company Project", stored ? "Dat3" : "",
                     stored ? "cmdEditComPro" : "cmdAddComPro", "frmSubCustPro");
}

// The Save ran to its end: it said so (or said nothing) and complained of nothing.
void expectSaved(const World& w) {
    for (const QString& text : w.messages.texts())
        QVERIFY2(text.startsWith("Data Updated") || text == "Data Saved", qPrintable(text));
}

// A record window's own record, picked again (by the key, under whatever name it has now), then
// Delete answered with Yes.
Remover deletingRecord(const QString& windowName, const QString& list, const QString& table,
                       const QString& nameColumn, int key = 1) {
    return [=](World& w) {
        const WindowDriver window = w.window(windowName);
        QVERIFY(window.choose(list, w.entry(table, nameColumn, key)));
        w.messages.queueAnswer(Messages::AnswerYes);
        QVERIFY(window.press(ToolRole::Delete));
    };
}

// The first row of a window's list, clicked, then the list's delete button answered with Yes.
Remover deletingListRow(const QString& windowName, const QString& grid, const QString& button) {
    return [=](World& w) {
        const WindowDriver window = w.window(windowName);
        QVERIFY(window.clickRow(grid, 0));
        w.messages.queueAnswer(Messages::AnswerYes);
        window.click(button);
    };
}

// The article found, its lists shown; then another desk deletes a row, and the first row of a
// list of the article is opened in its dialog.
Loader articleRowAfter(const QString& deleted, const QString& page, const QString& grid,
                       const QString& button, const QString& dialog) {
    const Loader owner = [deleted](World& w) {
        foundArticle(w);
        w.db().execute({deleted, {}});
    };
    return rowDialog(owner, "SSTArticle", page, grid, button, dialog);
}

} // namespace

class TestStoredRows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void editWithoutChangeKeepsEveryRow_data();
    void editWithoutChangeKeepsEveryRow();
    void pickOfARowGoneIsKept_data();
    void pickOfARowGoneIsKept();
    void newBrandOfAnIndustryGoneIsRefused_data();
    void newBrandOfAnIndustryGoneIsRefused();
    void focusMovesKeepWhatTheBoxesShow_data();
    void focusMovesKeepWhatTheBoxesShow();
    void typedTextThatIsNoEntryIsRefused_data();
    void typedTextThatIsNoEntryIsRefused();
    void typedWordsAreStoredAsTyped_data();
    void typedWordsAreStoredAsTyped();
    void firstLettersPickTheEntry_data();
    void firstLettersPickTheEntry();
    void emptiedListEmptiesTheListsThatDependOnIt_data();
    void emptiedListEmptiesTheListsThatDependOnIt();
    void longLookUpTextIsCutAtItsColumn_data();
    void longLookUpTextIsCutAtItsColumn();
    void projectDatesInTheShortForm_data();
    void projectDatesInTheShortForm();
};

void TestStoredRows::initTestCase() {
    QCOMPARE(QLocale::system().name(), QStringLiteral("en_US"));
}

void TestStoredRows::editWithoutChangeKeepsEveryRow_data() {
    QTest::addColumn<Loader>("load");
    QTest::addColumn<Saver>("save");
    // Words stored in another case than the list's entries, as older rows or other desks hold
    // them (a privilege "tracker" signs in with the System menu only).
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<Filling>("filling");
    QTest::addColumn<Where>("where");
    // Each with the texts at their full width, and with NULLs and Windows line breaks.
    const auto row = [](const QString& name, const Loader& load, const Saver& save,
                        const QStringList& stored = {}, Where where = Where::File) {
        const QString place = where == Where::Server ? QStringLiteral(", on a server") : QString();
        QTest::newRow(qPrintable(name + place)) << load << save << stored << Filling::Full << where;
        if (stored.isEmpty())
            QTest::newRow(qPrintable(name + ", NULLs and CR LF" + place))
                << load << save << stored << Filling::NullsAndLineBreaks << where;
    };
    // A long text (a BLOB) and a short one stored NULL stay NULL, on a file and on a server.
    const auto nullRows = [&row](const QString& name, const Loader& load, const Saver& save,
                                 const QString& nulls) {
        for (const Where where : {Where::File, Where::Server})
            row(name + ", NULLs", load, save, {nulls}, where);
    };
    const Saver save = pressing(ToolRole::Save);
    const Saver saveByEdit = pressing(ToolRole::Edit);
    const Loader article = foundArticle;
    const Loader clientSpecific = rowDialog(article, "SSTArticle", "Client Specific", "DGClient",
                                            "CmdEdComSp", "FrmTblClientSpec");
    const Loader companyMention = rowDialog(article, "SSTArticle", "Company and Brand Mentioned",
                                            "DGClientMen", {}, "FrmTblMenCom");
    const Loader company = picked("FrmMSCust", "CmbCariCust", "COM", "COM_NAME");
    const Loader media = picked("FrmMSMed", "cbMediaName", "MED", "MEDIA_NAME");
    const Loader journalist =
        picked("frmMSJournalist", "CbCariJurnalist", "JOUR", "JOUR_NAME", false);
    const Loader users = picked("frmSecurity", "cmbIDUser", "USERS", "USERNAME", true, 2);
    const Loader defaults = opened("frmMSDefault");

    row("article", article, save);
    row("article", article, save, {}, Where::Server);
    nullRows("article", article, save,
             "UPDATE ART SET SUMMARY=NULL,SUMMARY_ENG=NULL,COMMENT=NULL,QUOTES=NULL,TITLE=NULL");
    row("article, words in another case", article, save,
        {"UPDATE ART SET LOGO='yes',PICTURE='no'"});
    // Nothing of the published article before it is taken over, and no date is made up.
    row("article of bare keys, opened after another", secondFoundArticle, save, articleOfBareKeys);
    row("client specific", clientSpecific, clicking("CmdClientSp"));
    row("client specific, word in another case", clientSpecific, clicking("CmdClientSp"),
        {"UPDATE CLIENTSPEC SET RED_FLAG='yes'"});
    row("company mention", companyMention, clicking("CmdClientSp"));
    row("company mention, words in another case", companyMention, clicking("CmdClientSp"),
        {"UPDATE MENCLIENT SET MENTIONED='yes',QUOTED='no'"});
    row("company", company, save);
    row("company, status in another case", company, save, {"UPDATE COM SET COM_STS='active'"});
    row("company division",
        rowDialog(company, "SSTab1", "Company Division", "Dat1", "cmdEditComDiv", "FrmSubCustDiv"),
        clicking("cmdButton(0)"));
    row("company brand",
        rowDialog(company, "SSTab1", "Company Brands ", "Dat2", "cmdEditComBrand", "FrmSubCustBra"),
        clicking("cmdButton(0)"));
    row("company project",
        rowDialog(company, "SSTab1", "Company Project", "Dat3", "cmdEditComPro", "frmSubCustPro"),
        clicking("cmdPro(0)"));
    for (const MasterListDescription& list : masterLists())
        row(list.dialogName, masterRow(list), clicking("CmdSave"));
    row("media", media, save);
    row("media division",
        rowDialog(media, "SSTab1", "Media Division", "Dat1", "CmdEditMedDev", "FrmSubMedDivision"),
        clicking("CmdSaveMedDev"));
    row("media section",
        rowDialog(media, "SSTab1", "Media Section", "Dat2", "CmdEditMedSec", "frmSubMedSection"),
        clicking("CmdSaveMedSec"));
    row("journalist", journalist, saveByEdit);
    row("working history",
        rowDialog(journalist, "SSTab", "Working Histories", "DGWork", {}, "FrmSubJourHis"),
        clicking("CmdSave"));
    const Loader selectedWork =
        rowDialog(journalist, "SSTab", "Selected Work", "DGSel", {}, "FrmSubJourSel");
    row("selected work", selectedWork, clicking("CmdSave"));
    nullRows("selected work", selectedWork, clicking("CmdSave"),
             "UPDATE JOURSEL SET SEL_MEMO=NULL,SEL_NAME=NULL");
    row("person", picked("FrmMSPerson", "CbCariPerson", "PER", "PER_NAME", false), saveByEdit);
    for (const VocabularyDescription& vocabulary : vocabularies()) {
        const Loader entry = picked(vocabulary.windowName, vocabulary.searchListName,
                                    vocabulary.table, vocabulary.nameColumn);
        row(vocabulary.windowName, entry, save);
        nullRows(
            vocabulary.windowName, entry, save,
            QStringLiteral("UPDATE %1 SET %2=NULL").arg(vocabulary.table, vocabulary.nameColumn));
    }
    row("users", users, save);
    row("users, privilege in lower case", users, save,
        {"UPDATE USERS SET PRIVILEGE='tracker' WHERE ID_USER=2"});
    row(
        "upload settings",
        [](World& w) {
            w.changed = w.open("frmOptUpload");
            QVERIFY(w.changed.choose("CmbCariCom", w.entry("COM", "COM_NAME")));
            QVERIFY(w.changed.choose("CmbCariRep", "daily"));
        },
        saveByEdit);
    row("default values", defaults, save);
    row("default values, entries and words in another case", defaults, save,
        {"UPDATE ASAL SET INDUSTRY=LOWER((SELECT IND_NAME FROM IND)) || ' - 1',"
         "LOGO='yes',PHOTO='no',MENTIONED='yes',QUOTED='no',FLAG='no'"});
}

void TestStoredRows::editWithoutChangeKeepsEveryRow() {
    QFETCH(Loader, load);
    QFETCH(Saver, save);
    QFETCH(QStringList, stored);
    QFETCH(Filling, filling);
    QFETCH(Where, where);
    if (where == Where::Server && !testServer())
        QSKIP(qPrintable(FirebirdServer::unavailableReason()));
    const std::optional<TestDatabase::OnServer> onServer = copyFor(where);
    QVERIFY(where == Where::File || onServer);
    World w(stored, filling, onServer);
    const Snapshot before = snapshot(w.db());
    const int logged = w.database.count("SQL_LOG");
    load(w);
    if (QTest::currentTestFailed())
        return;
    tabThrough(w.changed.window());
    if (QTest::currentTestFailed())
        return;
    save(w.changed);

    // The save ran: it said so, or at least wrote its change-log row.
    expectSaved(w);
    QVERIFY(!w.messages.texts().isEmpty() || w.database.count("SQL_LOG") > logged);
    const QStringList changes = differences(w.db(), before, snapshot(w.db()));
    QVERIFY2(changes.isEmpty(), qPrintable(changes.join('\n')));
}

// A record whose stored pick names a row another desk deleted: the window shows it and its stored
// key (bare, where its list has no entry for it; the article's dialogs show none), a change of
// another box by keys saves, and the stored key is written back as it stands; then the record can
// be deleted. On a file and on a server.
void TestStoredRows::pickOfARowGoneIsKept_data() {
    QTest::addColumn<QStringList>("changes"); // before the window opens: the picked row deleted
    QTest::addColumn<Loader>("load");
    QTest::addColumn<QString>("box");       // the box that shows the stored pick
    QTest::addColumn<QStringList>("shown"); // what it shows; none: the entry of a row there
    QTest::addColumn<QStringList>("typed"); // the other box, and what is typed into it
    QTest::addColumn<Saver>("save");        // none: the window only lists the record
    QTest::addColumn<QString>("written");   // the stored key and the typed text, joined by "|"
    QTest::addColumn<Remover>("remove");    // none: the record is no longer listed
    QTest::addColumn<QString>("left");      // a count of the record, 0 once deleted
    QTest::addColumn<Where>("where");
    const Loader company = picked("FrmMSCust", "CmbCariCust", "COM", "COM_NAME");
    const Loader media = picked("FrmMSMed", "cbMediaName", "MED", "MEDIA_NAME");
    const Loader brand =
        rowDialog(company, "SSTab1", "Company Brands ", "Dat2", "cmdEditComBrand", "FrmSubCustBra");
    const QStringList bareKey{"1"};
    const Remover companyDelete = deletingRecord("FrmMSCust", "CmbCariCust", "COM", "COM_NAME");
    const Remover brandDelete = deletingListRow("FrmMSCust", "Dat2", "cmdDelComBrand");
    const Remover mediaDelete = deletingRecord("FrmMSMed", "cbMediaName", "MED", "MEDIA_NAME");
    for (const Where where : {Where::File, Where::Server}) {
        const QString place = where == Where::Server ? ", on a server" : ", on a file";
        const auto row = [&](const QString& name, const QStringList& changes, const Loader& load,
                             const QString& box, const QStringList& shown, const QStringList& typed,
                             const Saver& save, const QString& written, const Remover& remove,
                             const QString& left) {
            QTest::newRow(qPrintable(name + place)) << changes << load << box << shown << typed
                                                    << save << written << remove << left << where;
        };
        // A fax and a user name short enough for their boxes, so that what is typed replaces them.
        row("company's industry", {"UPDATE COM SET COM_FAX='1'", "DELETE FROM IND"}, company,
            "cmbIndustry", bareKey, {"TxtFax", "555"}, pressing(ToolRole::Save),
            "SELECT ID_IND || '|' || COM_FAX FROM COM WHERE ID_COM=1", companyDelete,
            "SELECT COUNT(*) FROM COM");
        row("user's company",
            {"UPDATE USERS SET USERNAME='client',PRIVILEGE='Client',ID_COM=1 WHERE ID_USER=2",
             "DELETE FROM COM"},
            picked("frmSecurity", "cmbIDUser", "USERS", "USERNAME", true, 2), "cbIDCustomer",
            bareKey, {"txtUsername", "renamed"}, pressing(ToolRole::Save),
            "SELECT ID_COM || '|' || USERNAME FROM USERS WHERE ID_USER=2",
            deletingRecord("frmSecurity", "cmbIDUser", "USERS", "USERNAME", 2),
            "SELECT COUNT(*) FROM USERS WHERE ID_USER=2");
        const QStringList vocabularyBoxes{"CmbType", "CmbGenre", "CmbDistribution", "CmbFrequency"};
        for (int i = 0; i < vocabularyBoxes.size(); ++i) {
            const OutletVocabulary& vocabulary = OutletStore::vocabularies()[i];
            row("media outlet's " + vocabulary.what, {"DELETE FROM " + vocabulary.table}, media,
                vocabularyBoxes[i], bareKey, {"TxtFax", "555"}, pressing(ToolRole::Save),
                QString("SELECT %1 || '|' || FAX FROM MED WHERE ID_MEDIA=1")
                    .arg(vocabulary.keyColumn),
                mediaDelete, "SELECT COUNT(*) FROM MED");
        }
        row("media section's type", {"DELETE FROM MEDSECTP"},
            rowDialog(media, "SSTab1", "Media Section", "Dat2", "CmdEditMedSec",
                      "frmSubMedSection"),
            "cmbSectionTy", bareKey, {"txtSectionNm", "Sport"}, clicking("CmdSaveMedSec"),
            "SELECT ID_MEDIA_SEC_TP || '|' || SEC_NAME FROM MEDSEC WHERE ID_MEDIA_SEC=1",
            deletingListRow("FrmMSMed", "Dat2", "CmdDelMedSec"), "SELECT COUNT(*) FROM MEDSEC");
        row("brand's segment", {"DELETE FROM BRASEG"}, brand, "cbBrandSeg", bareKey,
            {"txtBrandsName", "Gold"}, clicking("cmdButton(0)"),
            "SELECT ID_BRA_SEG || '|' || BRA_NAME FROM COMBRA WHERE ID_COM_BRA=1", brandDelete,
            "SELECT COUNT(*) FROM COMBRA");
        row("brand's industry", {"DELETE FROM IND"}, brand, "cbBrandSeg", {},
            {"txtBrandsName", "Gold"}, clicking("cmdButton(0)"),
            "SELECT ID_IND || '|' || BRA_NAME FROM COMBRA WHERE ID_COM_BRA=1", brandDelete,
            "SELECT COUNT(*) FROM COMBRA");
        row(
            "section journalist", {"DELETE FROM JOUR"},
            [](World& w) {
                w.changed = w.open("frmMediaJournalist");
                QVERIFY(w.changed.choose("cbMediaName", w.entry("MED", "MEDIA_NAME")));
                QVERIFY(w.changed.choose("cmbSection", w.entry("MEDSEC", "SEC_NAME")));
                QCOMPARE(w.changed.control<DataGrid>("DGJour")->rowCount(), 1);
            },
            {}, {}, {}, {}, {}, deletingListRow("frmMediaJournalist", "DGJour", "cmdMediaSec(1)"),
            "SELECT COUNT(*) FROM MEDJOUR");
        // Deleted once the article lists them: its lists show no row whose pick is gone.
        row("company mention's company", {},
            articleRowAfter("DELETE FROM COM", "Company and Brand Mentioned", "DGClientMen", {},
                            "FrmTblMenCom"),
            "CmbCom", {""}, {"CmbQuoted", "Yes"}, clicking("CmdClientSp"),
            "SELECT ID_COM || '|' || QUOTED FROM MENCLIENT WHERE ID_MENCLIENT=1", {}, {});
        row("client specific's heading", {},
            articleRowAfter("DELETE FROM FOC", "Client Specific", "DGClient", "CmdEdComSp",
                            "FrmTblClientSpec"),
            "CmbFoc", {""}, {"CmbFlag", "Yes"}, clicking("CmdClientSp"),
            "SELECT ID_FOCUS || '|' || RED_FLAG FROM CLIENTSPEC WHERE ID_CLIENTSPEC=1", {}, {});
    }
}

void TestStoredRows::pickOfARowGoneIsKept() {
    QFETCH(QStringList, changes);
    QFETCH(Loader, load);
    QFETCH(QString, box);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(Saver, save);
    QFETCH(QString, written);
    QFETCH(Remover, remove);
    QFETCH(QString, left);
    QFETCH(Where, where);
    if (where == Where::Server && !testServer())
        QSKIP(qPrintable(FirebirdServer::unavailableReason()));
    const std::optional<TestDatabase::OnServer> onServer = copyFor(where);
    QVERIFY(where == Where::File || onServer);
    World w(changes, Filling::Full, onServer);
    load(w);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(w.messages.texts().isEmpty(), qPrintable(w.messages.texts().join('\n')));
    if (!shown.isEmpty())
        QCOMPARE(w.changed.text(box), shown.first());
    if (save) {
        if (qobject_cast<QComboBox*>(w.changed.control<QWidget>(typed.first())))
            QVERIFY(w.changed.choose(typed.first(), typed.last()));
        else
            w.changed.type(typed.first(), typed.last());
        save(w.changed);
        expectSaved(w);
        QCOMPARE(w.database.query(written).text(0, 0).trimmed(), "1|" + typed.last());
    }
    if (!remove)
        return;
    w.messages.clear();
    remove(w);
    for (const Messages::Box& shownBox : w.messages.boxes())
        QVERIFY2(shownBox.title != QStringLiteral("Wrong"), qPrintable(shownBox.text));
    QCOMPARE(w.database.query(left).text(0, 0), QStringLiteral("0"));
}

void TestStoredRows::newBrandOfAnIndustryGoneIsRefused_data() {
    QTest::addColumn<Where>("where");
    QTest::newRow("on a file") << Where::File;
    QTest::newRow("on a server") << Where::Server;
}

// A company keeps its industry deleted since, but a new brand is no row of the company's own: it
// offers the segments left of that industry and is refused as one of a row gone.
void TestStoredRows::newBrandOfAnIndustryGoneIsRefused() {
    QFETCH(Where, where);
    if (where == Where::Server && !testServer())
        QSKIP(qPrintable(FirebirdServer::unavailableReason()));
    const std::optional<TestDatabase::OnServer> onServer = copyFor(where);
    QVERIFY(where == Where::File || onServer);
    World w({"DELETE FROM IND"}, Filling::Full, onServer);
    rowDialog(picked("FrmMSCust", "CmbCariCust", "COM", "COM_NAME"), "SSTab1", "Company Brands ",
              {}, "cmdAddComBrand", "FrmSubCustBra")(w);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w.window("FrmMSCust").text("cmbIndustry"), QStringLiteral("1"));
    const QString segment = w.entry("BRASEG", "SEG_NAME");
    QCOMPARE(w.changed.entries("cbBrandSeg"), QStringList{segment});
    QVERIFY(w.changed.choose("cbBrandSeg", segment));
    w.changed.type("txtBrandsName", "Gold");
    w.changed.click("cmdButton(0)");
    QCOMPARE(w.messages.texts(),
             QStringList{"The chosen industry was not found (another desk may have deleted it "
                         "meanwhile); nothing was saved."});
    QCOMPARE(w.database.count("COMBRA"), 1);
}

// Clicks into a box, or leaves one with Tab, and the boxes that depend on it keep what they show;
// the stored defaults a new article and the dialogs that add to it start with survive a Tab round
// through them. The Save writes what the boxes show.
void TestStoredRows::focusMovesKeepWhatTheBoxesShow_data() {
    QTest::addColumn<Loader>("load");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("steps"); // boxes clicked into, "Tab", or "round" (tabThrough)
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<Saver>("save");
    QTest::addColumn<QString>("written"); // a query that gives 1 for what the Save wrote
    const Saver save = pressing(ToolRole::Save);
    const Saver saveDialog = clicking("CmdClientSp");
    const Loader article = foundArticle;
    // A dialog that adds to the article found, with the entries the user must choose chosen:
    // list, table, name column.
    const auto adding = [](const QString& page, const QString& button, const QString& dialog,
                           const QList<QStringList>& choices) {
        return Loader([=](World& w) {
            articleDialog(page, button, dialog)(w);
            for (const QStringList& choice : choices)
                if (!QTest::currentTestFailed())
                    QVERIFY(w.changed.choose(choice[0], w.entry(choice[1], choice[2])));
        });
    };
    const QStringList round{"round"};
    const QStringList mentionKept{"CmbMentioned", "CmbQuoted"};
    const QString mentionWritten = "SELECT COUNT(*) FROM %1 M, ASAL A WHERE %2=2 AND %3=1 AND "
                                   "M.MENTIONED=A.MENTIONED AND M.QUOTED=A.QUOTED";

    QTest::newRow("found article: Industry, then Title")
        << article << QStringList{} << QStringList{"CmbInd", "TxtTitle"} << QStringList{"cmdIssue"}
        << save << "SELECT ID_ISSUE FROM ART WHERE ID_ART=1";
    QTest::newRow("found article: Media Name, then Title")
        << article << QStringList{} << QStringList{"cmbMediaName", "TxtTitle"}
        << QStringList{"cmdMediaSection"} << save << "SELECT ID_MEDIA_SEC FROM ART WHERE ID_ART=1";
    QTest::newRow("found article: Media Name, then Media Section")
        << article << QStringList{} << QStringList{"cmbMediaName", "cmdMediaSection"}
        << QStringList{"cmdMediaSection"} << save << "SELECT ID_MEDIA_SEC FROM ART WHERE ID_ART=1";
    QTest::newRow("new article: Tab out of Industry")
        << Loader(newArticle) << articleDefaults << QStringList{"Tab"} << QStringList{"cmdIssue"}
        << save << "SELECT ID_ISSUE FROM ART WHERE ID_ART=2";
    QTest::newRow("new article: a Tab round")
        << Loader(newArticle) << articleDefaults << round
        << QStringList{"CmbInd", "cmdIssue", "cmbType", "CmbLogo", "cmbPicture"} << save
        << "SELECT COUNT(*) FROM ART, ASAL WHERE ID_ART=2 AND ID_IND=1 AND ID_ISSUE=1 AND "
           "ID_ART_TP=1 AND ART.LOGO=ASAL.LOGO AND PICTURE=PHOTO";
    QTest::newRow("client specific: Company, then Tone")
        << rowDialog(article, "SSTArticle", "Client Specific", "DGClient", "CmdEdComSp",
                     "FrmTblClientSpec")
        << QStringList{} << QStringList{"CmbCom", "CmbTone"} << QStringList{"CmbFoc", "CmbOri"}
        << saveDialog << "SELECT COUNT(*) FROM CLIENTSPEC WHERE ID_FOCUS=1 AND ID_ORIGINATION=1";
    QTest::newRow("new client specific: a Tab round")
        << adding("Client Specific", "CmdAddComSp", "FrmTblClientSpec",
                  {{"CmbCom", "COM", "COM_NAME"},
                   {"CmbFoc", "FOC", "FOC_NAME"},
                   {"CmbOri", "ORI", "DESCRIP"}})
        << QStringList{"UPDATE ASAL SET TONES=(SELECT DESCRIP FROM TONE) || ' - 1'"} << round
        << QStringList{"CmbTone", "CmbFlag"} << saveDialog
        << "SELECT COUNT(*) FROM CLIENTSPEC, ASAL WHERE ID_CLIENTSPEC=2 AND ID_TONE=1 AND "
           "RED_FLAG=FLAG";
    QTest::newRow("new company mention: a Tab round")
        << adding("Company and Brand Mentioned", "CmdAddComMen", "FrmTblMenCom",
                  {{"CmbCom", "COM", "COM_NAME"}})
        << QStringList{} << round << mentionKept << saveDialog
        << mentionWritten.arg("MENCLIENT", "ID_MENCLIENT", "ID_COM");
    QTest::newRow("new brand mention: a Tab round")
        << adding("Company and Brand Mentioned", "CmdAddBraMen", "FrmTblMenBrand",
                  {{"CmbComBra", "COMBRA", "BRA_NAME"}})
        << QStringList{} << round << mentionKept << saveDialog
        << mentionWritten.arg("MENBRAND", "ID_MENBRAND", "ID_COM_BRA");
    QTest::newRow("default values: Industry, then Article's Type")
        << opened("frmMSDefault") << articleDefaults << QStringList{"CmbInd", "CmbTipe"}
        << QStringList{"CmbIss"} << save
        << "SELECT COUNT(*) FROM ASAL WHERE ISSUE=(SELECT ISSUE_NAME FROM ISS) || ' - 1'";
}

void TestStoredRows::focusMovesKeepWhatTheBoxesShow() {
    QFETCH(Loader, load);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, kept);
    QFETCH(Saver, save);
    QFETCH(QString, written);
    World w(stored);
    load(w);
    if (QTest::currentTestFailed())
        return;
    QStringList shownBefore;
    for (const QString& box : kept)
        shownBefore << w.changed.text(box);
    QVERIFY(!shownBefore.contains(QString()));
    for (const QString& step : steps) {
        if (step == "Tab")
            WindowDriver::tab();
        else if (step == "round")
            tabThrough(w.changed.window());
        else
            w.changed.click(step);
    }
    for (int i = 0; i < kept.size(); ++i)
        QCOMPARE(w.changed.text(kept[i]), shownBefore[i]);
    save(w.changed);
    expectSaved(w);
    QCOMPARE(w.database.query(written).text(0, 0), QStringLiteral("1"));
}

// A text typed into a list that is none of its entries stops the Save before anything is
// written; the message names the box, which takes the focus.
void TestStoredRows::typedTextThatIsNoEntryIsRefused_data() {
    QTest::addColumn<Loader>("load");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Saver>("save");
    QTest::addColumn<QString>("caption");
    const Loader clientSpecific = rowDialog(foundArticle, "SSTArticle", "Client Specific",
                                            "DGClient", "CmdEdComSp", "FrmTblClientSpec");
    QTest::newRow("client specific: a company that is none")
        << clientSpecific << "CmbCom"
        << "Ghost - 99999" << clicking("CmdClientSp") << "Company";
    QTest::newRow("client specific: a company of another industry")
        << clientSpecific << "CmbCom"
        << "Tambang Jaya - 2" << clicking("CmdClientSp") << "Company";
}

void TestStoredRows::typedTextThatIsNoEntryIsRefused() {
    QFETCH(Loader, load);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(Saver, save);
    QFETCH(QString, caption);
    // An active company of another industry.
    World w(
        {"INSERT INTO IND(ID_IND,IND_NAME) VALUES(2,'Mining')",
         "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_STS) VALUES(2,2,'Tambang Jaya','ACTIVE')"});
    const Snapshot before = snapshot(w.db());
    const int logged = w.database.count("SQL_LOG");
    load(w);
    if (QTest::currentTestFailed())
        return;
    w.changed.type(box, typed);
    save(w.changed);
    QCOMPARE(w.messages.texts(),
             QStringList{QString("%1: \"%2\" is not in the list. Please choose an entry from the "
                                 "list.")
                             .arg(caption, typed)});
    QCOMPARE(w.changed.text(box), typed);
    QCOMPARE(boxOf(QApplication::focusWidget()), w.changed.control<QWidget>(box));
    QCOMPARE(w.database.count("SQL_LOG"), logged);
    const QStringList changes = differences(w.db(), before, snapshot(w.db()));
    QVERIFY2(changes.isEmpty(), qPrintable(changes.join('\n')));
}

// The flag words of an assessment and a mention offer "Yes" and "No", and take any word typed:
// it is stored as typed, a quote in it included, and logged with the quote doubled.
void TestStoredRows::typedWordsAreStoredAsTyped_data() {
    QTest::addColumn<Loader>("load");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Where>("where");
    const Loader clientSpecific = rowDialog(foundArticle, "SSTArticle", "Client Specific",
                                            "DGClient", "CmdEdComSp", "FrmTblClientSpec");
    const Loader mention = rowDialog(foundArticle, "SSTArticle", "Company and Brand Mentioned",
                                     "DGClientMen", {}, "FrmTblMenCom");
    for (const auto& [where, place] : {std::pair{Where::File, "file"}, {Where::Server, "server"}}) {
        const auto row = [place](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, place)));
        };
        row("red flag") << clientSpecific << "CmbFlag"
                        << "May'be"
                        << "SELECT RED_FLAG FROM CLIENTSPEC WHERE ID_CLIENTSPEC=1" << where;
        row("mentioned") << mention << "CmbMentioned"
                         << "Some'what"
                         << "SELECT MENTIONED FROM MENCLIENT WHERE ID_MENCLIENT=1" << where;
        row("quoted") << mention << "CmbQuoted"
                      << "N'o"
                      << "SELECT QUOTED FROM MENCLIENT WHERE ID_MENCLIENT=1" << where;
    }
}

void TestStoredRows::typedWordsAreStoredAsTyped() {
    QFETCH(Loader, load);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(Where, where);
    if (where == Where::Server && !testServer())
        QSKIP(qPrintable(FirebirdServer::unavailableReason()));
    const std::optional<TestDatabase::OnServer> onServer = copyFor(where);
    QVERIFY(where == Where::File || onServer);
    World w({}, Filling::Full, onServer);
    load(w);
    if (QTest::currentTestFailed())
        return;
    w.changed.type(box, typed);
    WindowDriver::leave();
    QCOMPARE(w.changed.text(box), typed);
    w.changed.click("CmdClientSp");
    expectSaved(w);
    QCOMPARE(w.database.query(stored).text(0, 0), typed);
    QVERIFY(WindowDriver::lastLog(w.db()).first().contains(QString(typed).replace("'", "''")));
}

// A second entry of each list that others depend on, whose first letters name it alone.
const QStringList secondEntries{
    "INSERT INTO IND(ID_IND,IND_NAME) VALUES(2,'Mining')",
    "INSERT INTO ISS(ID_ISSUE,ID_IND,ISSUE_NAME) VALUES(2,2,'Coal')",
    "INSERT INTO MED(ID_MEDIA,ID_MEDIA_TP,ID_MEDIA_GEN,ID_MEDIA_DIS,ID_MEDIA_FRE,MEDIA_NAME) "
    "VALUES(2,1,1,1,1,'Zeta Post')",
    "INSERT INTO MEDSEC(ID_MEDIA_SEC,ID_MEDIA,ID_MEDIA_SEC_TP,SEC_NAME) VALUES(2,2,1,'Zeta Sport')",
    "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_STS) VALUES(2,1,'Zeta Bank','ACTIVE')",
    "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_STS) VALUES(3,2,'Mining Co','ACTIVE')",
    "INSERT INTO FOC(ID_FOCUS,ID_COM,FOC_NAME) VALUES(2,2,'Zeta Focus')",
    "INSERT INTO ORI(ID_ORIGINATION,ID_COM,DESCRIP) VALUES(2,2,'Zeta Ori')",
    "INSERT INTO REMREP(ID_COM,REPORT) VALUES(2,'monthly')"};

// First letters typed into a list that others depend on, completed by the list and accepted by
// Tab or a click elsewhere, pick that entry: the lists that depend on it show its entries, and a
// Save writes a pair that belongs together.
void TestStoredRows::firstLettersPickTheEntry_data() {
    QTest::addColumn<Loader>("load");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("clicked"); // the box clicked into; none: Tab
    QTest::addColumn<QStringList>("dependents");
    QTest::addColumn<QStringList>("entries"); // of the dependents, each joined by "|"
    QTest::addColumn<Saver>("save");
    QTest::addColumn<QString>("written"); // a query that gives 1 for what the Save wrote
    const Loader clientSpecific = rowDialog(foundArticle, "SSTArticle", "Client Specific",
                                            "DGClient", "CmdEdComSp", "FrmTblClientSpec");
    const Saver saveAssessment = [](const WindowDriver& d) {
        QVERIFY(d.choose("CmbFoc", "Zeta Focus - 2"));
        QVERIFY(d.choose("CmbOri", "Zeta Ori - 2"));
        d.click("CmdClientSp");
    };
    for (const QString& clicked : {QString(), QString("click")}) {
        const QString how = clicked.isEmpty() ? ", Tab" : ", a click elsewhere";
        const auto row = [&](const QString& name, const Loader& load, const QString& list,
                             const QString& letters, const QString& elsewhere,
                             const QStringList& dependents, const QStringList& entries,
                             const Saver& save = {}, const QString& written = {}) {
            QTest::newRow(qPrintable(name + how))
                << load << list << letters << (clicked.isEmpty() ? QString() : elsewhere)
                << dependents << entries << save << written;
        };
        row("article: Industry", foundArticle, "CmbInd", "Mi", "TxtTitle", {"cmdIssue"},
            {"Coal - 2"}, pressing(ToolRole::Save),
            "SELECT COUNT(*) FROM ART WHERE ID_ART=1 AND ID_IND=2 AND ID_ISSUE=0");
        row("article: Media Name", foundArticle, "cmbMediaName", "Ze", "TxtTitle",
            {"cmdMediaSection"}, {"Zeta Sport - 2"}, pressing(ToolRole::Save),
            "SELECT COUNT(*) FROM ART WHERE ID_ART=1 AND ID_MEDIA=2 AND ID_MEDIA_SEC=0");
        row("client specific: Company", clientSpecific, "CmbCom", "Ze", "CmbTone",
            {"CmbFoc", "CmbOri"}, {"Zeta Focus - 2", "Zeta Ori - 2"}, saveAssessment,
            "SELECT COUNT(*) FROM CLIENTSPEC WHERE ID_CLIENTSPEC=1 AND ID_COM=2 AND ID_FOCUS=2 "
            "AND ID_ORIGINATION=2");
        row("default values: Industry", opened("frmMSDefault"), "CmbInd", "Mi", "CmbTipe",
            {"CmbIss"}, {"Coal - 2"}, pressing(ToolRole::Save),
            "SELECT COUNT(*) FROM ASAL WHERE INDUSTRY='Mining - 2' AND ISSUE=''");
        row("media journalist: Media", opened("frmMediaJournalist"), "cbMediaName", "Ze", "DGJour",
            {"cmbSection"}, {"Zeta Sport - 2"});
        row("article search: Industry", opened("FrmTblArticles"), "CmbInd", "Mi", "TxtTitle",
            {"cmbCompany"}, {"Mining Co - 3"});
        row("upload setting: Company", opened("frmOptUpload"), "CmbCariCom", "Ze", "CmbCariRep",
            {"CmbCariRep"}, {"monthly"});
    }
}

void TestStoredRows::firstLettersPickTheEntry() {
    QFETCH(Loader, load);
    QFETCH(QString, list);
    QFETCH(QString, letters);
    QFETCH(QString, clicked);
    QFETCH(QStringList, dependents);
    QFETCH(QStringList, entries);
    QFETCH(Saver, save);
    QFETCH(QString, written);
    World w(secondEntries);
    load(w);
    if (QTest::currentTestFailed())
        return;
    w.changed.type(list, letters);
    if (clicked.isEmpty())
        WindowDriver::tab();
    else
        w.changed.click(clicked);
    QVERIFY(w.changed.text(list).startsWith(letters));
    for (int i = 0; i < dependents.size(); ++i)
        QCOMPARE(w.changed.entries(dependents[i]).join('|'), entries[i]);
    if (!save)
        return;
    save(w.changed);
    expectSaved(w);
    QCOMPARE(w.database.query(written).text(0, 0), QStringLiteral("1"));
}

// A list that others depend on, emptied by keys (Ctrl+A, Delete) and left - with Tab, or by
// clicking Save at once - empties them too, as the pick of another entry refills them: a Save
// writes neither. A Save clicked in another window, before the emptied list is left, refuses what
// the dependent list still shows, naming it.
void TestStoredRows::emptiedListEmptiesTheListsThatDependOnIt_data() {
    QTest::addColumn<Loader>("load");
    QTest::addColumn<QString>("listWindow"); // the window of the list emptied; none: the loaded
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("dependents");
    QTest::addColumn<bool>("tab"); // Tab out of the list, else Save clicked at once
    QTest::addColumn<Saver>("save");
    QTest::addColumn<QString>("written"); // a query that gives 1 for what the Save wrote
    QTest::addColumn<QString>("refusal"); // instead, the Save's refusal of the entry shown (%1)
    QTest::addColumn<QStringList>("stored");
    const Saver save = pressing(ToolRole::Save);
    // The new brand of the company picked, a segment of its industry chosen.
    const Loader newBrand = [](World& w) {
        rowDialog(picked("FrmMSCust", "CmbCariCust", "COM", "COM_NAME"), "SSTab1",
                  "Company Brands ", {}, "cmdAddComBrand", "FrmSubCustBra")(w);
        if (!QTest::currentTestFailed())
            QVERIFY(w.changed.choose("cbBrandSeg", w.entry("BRASEG", "SEG_NAME")));
    };
    const Loader sectionJournalists = [](World& w) {
        w.changed = w.open("frmMediaJournalist");
        QVERIFY(w.changed.choose("cbMediaName", w.entry("MED", "MEDIA_NAME")));
        QVERIFY(w.changed.choose("cmbSection", w.entry("MEDSEC", "SEC_NAME")));
    };
    const Loader clientSpecific = rowDialog(foundArticle, "SSTArticle", "Client Specific",
                                            "DGClient", "CmdEdComSp", "FrmTblClientSpec");
    for (const bool tab : {true, false}) {
        const auto row = [tab](const QString& name, const Loader& load, const QString& list,
                               const QStringList& dependents, const Saver& saver = {},
                               const QString& written = {}, const QStringList& stored = {},
                               const QString& listWindow = {}, const QString& refusal = {}) {
            QTest::newRow(qPrintable(name + (tab ? ", Tab" : ", Save at once")))
                << load << listWindow << list << dependents << tab << saver << written << refusal
                << stored;
        };
        row("found article: Media Name", foundArticle, "cmbMediaName", {"cmdMediaSection"}, save,
            "SELECT COUNT(*) FROM ART WHERE ID_ART=1 AND ID_MEDIA=0 AND ID_MEDIA_SEC=0");
        row("found article: Industry", foundArticle, "CmbInd", {"cmdIssue"}, save,
            "SELECT COUNT(*) FROM ART WHERE ID_ART=1 AND ID_IND=0 AND ID_ISSUE=0");
        row("new article: Industry", newArticle, "CmbInd", {"cmdIssue"}, save,
            "SELECT COUNT(*) FROM ART WHERE ID_ART=2 AND ID_IND=0 AND ID_ISSUE=0", articleDefaults);
        row("default values: Industry", opened("frmMSDefault"), "CmbInd", {"CmbIss"}, save,
            "SELECT COUNT(*) FROM ASAL WHERE COALESCE(INDUSTRY,'')='' AND COALESCE(ISSUE,'')=''",
            articleDefaults);
        if (tab) {
            row("new brand: the company's Industry", newBrand, "cmbIndustry", {"cbBrandSeg"}, {},
                {}, {}, "FrmMSCust");
            row("media journalist: Media", sectionJournalists, "cbMediaName", {"cmbSection"});
            row("client specific: Company", clientSpecific, "CmbCom", {"CmbFoc", "CmbOri"});
        } else {
            row("new brand: the company's Industry", newBrand, "cmbIndustry", {"cbBrandSeg"},
                clicking("cmdButton(0)"), {}, {}, "FrmMSCust",
                "Brands Segment: \"%1\" cannot be saved while Industry is empty. Please choose "
                "Industry again, or empty Brands Segment.");
        }
    }
}

void TestStoredRows::emptiedListEmptiesTheListsThatDependOnIt() {
    QFETCH(Loader, load);
    QFETCH(QString, listWindow);
    QFETCH(QString, list);
    QFETCH(QStringList, dependents);
    QFETCH(bool, tab);
    QFETCH(Saver, save);
    QFETCH(QString, written);
    QFETCH(QString, refusal);
    QFETCH(QStringList, stored);
    World w(stored);
    load(w);
    if (QTest::currentTestFailed())
        return;
    const WindowDriver emptied = listWindow.isEmpty() ? w.changed : w.window(listWindow);
    const QString shown = w.changed.text(dependents.first());
    QVERIFY(!shown.isEmpty());
    emptied.type(list, QString());
    QCOMPARE(emptied.text(list), QString());
    const Snapshot before = snapshot(w.db());
    if (tab)
        WindowDriver::tab();
    else
        save(w.changed);
    if (!refusal.isEmpty()) {
        QCOMPARE(w.messages.texts(), QStringList{refusal.arg(shown)});
        QCOMPARE(boxOf(QApplication::focusWidget()),
                 w.changed.control<QWidget>(dependents.first()));
        const QStringList changes = differences(w.db(), before, snapshot(w.db()));
        QVERIFY2(changes.isEmpty(), qPrintable(changes.join('\n')));
        return;
    }
    for (const QString& dependent : dependents) {
        QCOMPARE(w.changed.entries(dependent), QStringList{});
        QCOMPARE(w.changed.text(dependent), QString());
    }
    if (written.isEmpty())
        return;
    if (tab)
        save(w.changed);
    expectSaved(w);
    QCOMPARE(w.database.query(written).text(0, 0), QStringLiteral("1"));
}

// A filter or look-up box takes as much as the column it searches: more, typed or pasted, is
// cut there, and the search runs without the database's own words.
void TestStoredRows::longLookUpTextIsCutAtItsColumn_data() {
    QTest::addColumn<Loader>("load");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QStringList>("enter"); // the text of the boxes after it, each with Enter
    QTest::addColumn<QString>("search");    // the button that searches, if any
    QTest::addColumn<QStringList>("messages");
    const Loader search = [](World& w) {
        w.changed = w.open("FrmTblArticles");
        QVERIFY(w.changed.choose("CmbInd", w.entry("IND", "IND_NAME")));
        w.changed.click("ChkTitle");
    };
    const Loader journalists = articleDialog("Journalist", "CmdAddJourMen", "frmTblJour");
    for (const bool pasted : {false, true}) {
        const QString how = pasted ? " pasted" : " typed";
        QTest::newRow(qPrintable("article search, Starting With," + how))
            << search << "TxtTitle" << 500 << pasted << QStringList{} << "CmdCari" << QStringList{};
        QTest::newRow(qPrintable("journalist picker, name," + how))
            << journalists << "TxtJourName" << 150 << pasted << QStringList{} << ""
            << QStringList{};
        QTest::newRow(qPrintable("sign-in name," + how))
            << opened("frmLogin") << "TxtUserName" << 50 << pasted
            << QStringList{"", TestDatabase::adminPassword()} << ""
            << QStringList{"Unknown User Name ... !"};
    }
    QTest::newRow("journalist picker, code")
        << journalists << "TxtJourCode" << 50 << false << QStringList{} << "" << QStringList{};
    QTest::newRow("person picker, name")
        << articleDialog("General Articles", "CmdAddPerMen", "FrmTblPerson") << "TxtPerName" << 150
        << false << QStringList{} << "" << QStringList{};
}

void TestStoredRows::longLookUpTextIsCutAtItsColumn() {
    QFETCH(Loader, load);
    QFETCH(QString, box);
    QFETCH(int, limit);
    QFETCH(bool, pasted);
    QFETCH(QStringList, enter);
    QFETCH(QString, search);
    QFETCH(QStringList, messages);
    World w;
    load(w);
    if (QTest::currentTestFailed())
        return;
    const QString text = filledText(box, limit + 1);
    if (pasted) {
        QApplication::clipboard()->setText(text);
        w.changed.type(box, QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    } else {
        w.changed.type(box, text);
    }
    QCOMPARE(w.changed.text(box), filledText(box, limit));
    for (const QString& next : enter) {
        if (!next.isEmpty())
            WindowDriver::typeKeys(QApplication::focusWidget(), next);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    if (!search.isEmpty())
        w.changed.click(search);
    QCOMPARE(w.messages.texts(), messages);
}

// Project dates in the machine's short form (en_US: "M/d/yy"): read with a two-digit or a
// four-digit year, shown and written with four.
void TestStoredRows::projectDatesInTheShortForm_data() {
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("changed"); // the month one up, with the arrow key
    QTest::addColumn<QString>("written");
    const QString today = QDate::currentDate().toString("M/d/yyyy");
    QTest::newRow("two-digit year, untouched") << true << "6/30/35"
                                               << "6/30/2035" << false << "6/30/35";
    QTest::newRow("four-digit year, untouched") << true << "6/30/2035"
                                                << "6/30/2035" << false << "6/30/2035";
    QTest::newRow("two-digit year, changed") << true << "6/30/35"
                                             << "6/30/2035" << true << "7/30/2035";
    QTest::newRow("new project") << false << "" << today << false << today;
}

void TestStoredRows::projectDatesInTheShortForm() {
    QFETCH(bool, stored);
    QFETCH(QString, start);
    QFETCH(QString, shown);
    QFETCH(bool, changed);
    QFETCH(QString, written);
    World w({QStringLiteral("UPDATE COMPRO SET PRO_START='%1'").arg(start)});
    project(stored)(w);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w.changed.text("dtpSDate"), shown);
    if (changed) {
        w.changed.click("txtPLeader");
        WindowDriver::tab();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    }
    w.changed.click("cmdPro(0)");
    QCOMPARE(w.messages.texts().size(), 1);
    expectSaved(w);
    QCOMPARE(w.database.query("SELECT FIRST 1 PRO_START FROM COMPRO ORDER BY ID_COM_PRO DESC")
                 .text(0, 0),
             written);
}

int main(int argc, char** argv) {
    // The machine's short date form of en_US has a two-digit year.
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    TestStoredRows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stored_rows.moc"
