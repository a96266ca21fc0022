// The report control: templates with their declared queries rendered over a fresh database,
// read back from the PDF with pdftotext; failures that leave everything as it was; the preview
// window in an MDI frame.
#include "db/Db.h"
#include "db/DbError.h"
#include "platform/ReportControl.h"
#include "platform/ReportDocument.h"
#include "platform/ReportHtml.h"
#include "platform/ReportPreview.h"
#include "platform/WindowRegistry.h"
#include "tests/platform/MdiFrame.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

#include <sys/mount.h>

namespace {

// The text of a PDF, pages separated by form feeds, columns kept on their lines.
QString pdfText(const QString& path) {
    // Runs pdftotext with -layout, written to standard output. A run that fails or takes more than
    // 60 seconds ends the whole test program through qFatal, not just the current test.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("pdftotext failed on %s", qPrintable(path));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList pdfPages(const QString& path) {
    // Pages are split on form feeds. When the piece after the last form feed is blank, it is
    // dropped, so the list holds only real pages.
    QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Whether the texts come in this order in the text.
bool inOrder(const QString& text, const QStringList& expected) {
    // Each search starts just past the end of the previous match. With text "a b a" and expected
    // {"b", "a"}: b is found at 2, the search resumes at 3, and the second a is found at 4.
    qsizetype from = 0;
    for (const QString& part : expected) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0) {
            qWarning() << "not found in order:" << part;
            return false;
        }
        from = at + part.size();
    }
    return true;
}

// The description of the DbError the call throws (empty when it throws none).
template <typename Call> QString failureOf(Call&& call) {
    // Only DbError is caught. Any other exception passes on to the test.
    try {
        call();
    } catch (const DbError& error) {
        return error.description();
    }
    return {};
}

// The id is bound to a bare ? and the texts to quoted '?' marks. The summary defaults to an empty
// text.
void addDaily(Db& db, int article, const QString& focus, const QString& headline,
              const QString& summary = {}) {
    db.execute({QStringLiteral("INSERT INTO TMP_DAILY(ID_ART,FOCUS,HEADLINE,SUMMARY) "
                               "VALUES(?,'?','?','?')"),
                {article, focus, headline, summary}});
}

void addJournalists(Db& db, int count) {
    // All rows go in under one committed transaction. Names are padded to three digits (7 gives
    // "Journalist 007"), so text order matches number order.
    Transaction transaction(db);
    for (int i = 1; i <= count; ++i)
        db.execute({QStringLiteral("INSERT INTO JOUR(ID_JOUR,JOUR_NAME,JOUR_CODE,JOUR_MAIL) "
                                   "VALUES(?,'?','?','?')"),
                    {i, QStringLiteral("Journalist %1").arg(i, 3, 10, QLatin1Char('0')),
                     QStringLiteral("J%1").arg(i), QStringLiteral("j%1@news.example").arg(i)}});
    transaction.commit();
}

// A report of many lines whose texts are made of words found nowhere else ("r7w12" is word 12
// of line 7, "h7" its headline): long enough to break its paragraphs over many pages.
QStringList addWordedLines(Db& db) {
    QStringList words;
    for (int line = 1; line <= 24; ++line) {
        QStringList summary;
        for (int word = 1; word <= 60 + line * 97 % 500; ++word)
            summary << QStringLiteral("r%1w%2").arg(line).arg(word);
        const QString headline = QStringLiteral("h%1").arg(line);
        addDaily(db, line, QStringLiteral("F"), headline, summary.join(QLatin1Char(' ')));
        // The list returned holds every headline and every summary word once, in the order they
        // were written.
        words << headline << summary;
    }
    return words;
}

// How often each of the report's words comes in a text.
QHash<QString, int> wordCounts(const QString& text) {
    // The word boundaries stop a part of a longer word from counting. Text that merely contains
    // "h7" inside another word does not match.
    static const QRegularExpression word(QStringLiteral("\\b(h\\d+|r\\d+w\\d+)\\b"));
    QHash<QString, int> counts;
    for (auto match = word.globalMatch(text); match.hasNext();)
        ++counts[match.next().captured(1)];
    return counts;
}

// Counts the events by which a widget or one of its children is laid out or painted again.
class RelayoutCounter : public QObject {
public:
    explicit RelayoutCounter(QWidget* root) {
        // Only the root and the children it has now are watched. Widgets created later are not
        // seen.
        root->installEventFilter(this);
        for (QWidget* child : root->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    // Whether a second passes with no relayout and no repaint.
    bool quietForASecond() {
        // Events seen before the call are forgotten. qWait keeps the event loop running for the
        // second.
        m_seen.clear();
        QTest::qWait(1000);
        if (!m_seen.isEmpty())
            qWarning() << "relaid out or painted:" << m_seen;
        return m_seen.isEmpty();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::LayoutRequest:
        case QEvent::Paint:
        case QEvent::UpdateRequest:
            // Records the object's name and the event's type number, which the warning shows when
            // the second is not quiet.
            m_seen << QStringLiteral("%1 %2").arg(watched->objectName()).arg(event->type());
            break;
        default:
            break;
        }
        // Returning false lets every event reach its widget as usual.
        return false;
    }

private:
    QStringList m_seen;
};

// The comment block declares the query and a grouping of its rows by FOCUS. Inside a group,
// {{number}} counts the group and then the row within it. rows_count and focuses_count give the
// totals.
const QString GroupedTemplate = QStringLiteral(R"(<!-- report
query rows:
    SELECT ID_ART, FOCUS, HEADLINE
    FROM TMP_DAILY
    ORDER BY ID_ART
group rows by FOCUS as focuses
-->
<html><body>
<p>Report of {{vDate}}</p>
{{#focuses}}
<h2>Group {{number}}: {{key}} ({{count}})</h2>
{{#rows}}<p>{{number}}. {{HEADLINE}}</p>{{/rows}}
{{/focuses}}
<p>{{rows_count}} articles in {{focuses_count}} groups</p>
</body></html>
)");

// {{vDate}} comes from the values handed to the run, not from the query.
const QString DailyTableTemplate = QStringLiteral(R"(<!-- report
query rows:
    SELECT HEADLINE, SUMMARY FROM TMP_DAILY ORDER BY ID_ART
-->
<table width="100%" border="1">
{{#rows}}<tr><td width="30%">{{HEADLINE}}</td><td>{{SUMMARY}}</td></tr>{{/rows}}
</table>
<p>Formula: {{vDate}}</p>
)");

// The report's lines as paragraphs, as one small table each, and as rows of one table.
const QString WordedParagraphs = QStringLiteral(R"(<!-- report
query rows:
    SELECT HEADLINE, SUMMARY FROM TMP_DAILY ORDER BY ID_ART
-->
{{#rows}}<p><b>{{HEADLINE}}</b></p><p>{{SUMMARY}}</p>{{/rows}}
)");

// Landscape, with the summary in two cells, so each word of a summary is expected twice.
const QString WordedLineTables = QStringLiteral(R"(<!-- report
query rows:
    SELECT HEADLINE, SUMMARY FROM TMP_DAILY ORDER BY ID_ART
page landscape
-->
{{#rows}}<table width="100%" border="1" cellspacing="0" cellpadding="3"><tr>
<td width="10%">{{HEADLINE}}</td><td width="45%">{{SUMMARY}}</td><td width="45%">{{SUMMARY}}</td>
</tr></table>{{/rows}}
)");

const QString WordedTable = QStringLiteral(R"(<!-- report
query rows:
    SELECT HEADLINE, SUMMARY FROM TMP_DAILY ORDER BY ID_ART
-->
<table width="100%" border="1" cellspacing="0" cellpadding="3">
<thead><tr><th width="20%">Headline</th><th>Summary</th></tr></thead>
{{#rows}}<tr><td>{{HEADLINE}}</td><td>{{SUMMARY}}</td></tr>{{/rows}}
</table>
)");

} // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void groupsAndFormulaValuesInPdf();
    void pagesNumberedWithHeaderOnEveryPage();
    void literalsNameTheTemplateFile_data();
    void literalsNameTheTemplateFile();
    void brokenTemplateThrowsAndShowsNothing_data();
    void brokenTemplateThrowsAndShowsNothing();
    void failedRerunKeepsTheOpenPreview();
    void dataIsEscapedAndLineBreaksKept();
    void longTextsWrapWithinThePage();
    void readsInsideTheCallersTransaction();
    void workTableLinesInTheirOrder();
    void progressRisesToTheEndAndCanStopTheBuild();
    void cancelledRunOpensNothing();
    void listTemplates_data();
    void listTemplates();
    void previewOpensTitledInTheFrame();
    void previewFallsQuiet();
    void pdfHoldsEachLineOnce_data();
    void pdfHoldsEachLineOnce();
    void pdfThatCannotBeWrittenThrows();
    void pdfOnAFullDiskIsNotWritten_data();
    void pdfOnAFullDiskIsNotWritten();
    void saveAsPdfStartsInDocumentsOrHome();
    void listEntriesStayWholeUnderTheirHeadings();
    void zoomKeepsThePageShown_data();
    void zoomKeepsThePageShown();
    void htmlIsCutBetweenTopLevelBlocks_data();
    void htmlIsCutBetweenTopLevelBlocks();
    void standInsOfParts_data();
    void standInsOfParts();

private:
    // Returns the bare name given, which the tests prefix with a backslash. Failing to write stops
    // the whole program.
    QString writeTemplate(const QString& name, const QString& text) {
        QFile file(m_folder->filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write a template");
        file.write(text.toUtf8());
        return name;
    }
    // A control bound to the test database and the frame's registry that looks for templates only
    // in this test's folder.
    ReportControl control(TestDatabase& test) {
        ReportControl report(test.db(), *m_registry);
        report.setTemplateFolders({m_folder->path()});
        return report;
    }
    QString pdfPath() const { return m_folder->filePath(QStringLiteral("out.pdf")); }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MdiFrame> m_frame;
    QMdiArea* m_area = nullptr;
    WindowRegistry* m_registry = nullptr;
};

void ReportTest::init() {
    // init and cleanup run around every test function and every data row, so each gets its own
    // folder and frame.
    m_folder = std::make_unique<QTemporaryDir>();
    m_frame = std::make_unique<MdiFrame>();
    m_area = m_frame->area;
    m_registry = m_frame->registry;
}

void ReportTest::cleanup() {
    // The frame and its windows go before the template folder is removed.
    m_frame.reset();
    m_folder.reset();
}

void ReportTest::groupsAndFormulaValuesInPdf() {
    TestDatabase test;
    // The work table keeps its lines only within the transaction that wrote them.
    Transaction lines(test.db());
    addDaily(test.db(), 1, QStringLiteral("Brands"), QStringLiteral("Alpha launch"));
    addDaily(test.db(), 2, QStringLiteral("Competitor"), QStringLiteral("Rival price cut"));
    addDaily(test.db(), 3, QStringLiteral("Brands"), QStringLiteral("Alpha review"));
    const QString file = writeTemplate(QStringLiteral("rGrouped.rpt"), GroupedTemplate);

    // The backslash form of the template name, as in literalsNameTheTemplateFile.
    control(test).renderToPdf(QStringLiteral("\\") + file,
                              {{QStringLiteral("vDate"), QStringLiteral("09 September 2004")}},
                              QStringLiteral("Daily Report"), pdfPath());

    const QStringList pages = pdfPages(pdfPath());
    QCOMPARE(pages.size(), 1);
    // A group gathers its rows wherever they come in the query's order.
    QVERIFY(inOrder(pages[0],
                    {QStringLiteral("Daily Report"), QStringLiteral("Report of 09 September 2004"),
                     QStringLiteral("Group 1: Brands (2)"), QStringLiteral("1. Alpha launch"),
                     QStringLiteral("2. Alpha review"), QStringLiteral("Group 2: Competitor (1)"),
                     QStringLiteral("1. Rival price cut"), QStringLiteral("3 articles in 2 groups"),
                     QStringLiteral("Page 1 of 1")}));
}

void ReportTest::pagesNumberedWithHeaderOnEveryPage() {
    TestDatabase test;
    addJournalists(test.db(), 160);
    // No template folders are set, so rJournalist.rpt comes from the control's own folders.
    ReportControl report(test.db());
    report.renderToPdf(QStringLiteral("\\rJournalist.rpt"), {}, QStringLiteral("Journalist List"),
                       pdfPath());

    const QStringList pages = pdfPages(pdfPath());
    // With 160 journalists the list is expected to run to at least three pages.
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    for (int page = 1; page <= pages.size(); ++page) {
        const QString& text = pages[page - 1];
        QVERIFY(text.contains(QStringLiteral("Journalist List")));
        // The column headings come again on every page.
        QVERIFY2(text.contains(QStringLiteral("E-mail")), qPrintable(text.left(600)));
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages.size())),
                 qPrintable(text.right(200)));
    }
    // Pages joined, so names on different pages are still checked in order.
    QVERIFY(inOrder(pages.join(QString()),
                    {QStringLiteral("Journalist 001"), QStringLiteral("Journalist 080"),
                     QStringLiteral("Journalist 160")}));
}

void ReportTest::literalsNameTheTemplateFile_data() {
    QTest::addColumn<QString>("literal");
    QTest::newRow("backslash") << QStringLiteral("\\rSimple.rpt");
    // "\rSimple.rpt" in C++ starts with a carriage return.
    QTest::newRow("carriage return") << QStringLiteral("\rSimple.rpt");
    QTest::newRow("bare name") << QStringLiteral("rSimple.rpt");
}

void ReportTest::literalsNameTheTemplateFile() {
    QFETCH(QString, literal);
    TestDatabase test;
    // {{title}} takes the title handed to the run, so the PDF must read "Simple Plain".
    writeTemplate(QStringLiteral("rSimple.rpt"), QStringLiteral("<p>Simple {{title}}</p>"));
    control(test).renderToPdf(literal, {}, QStringLiteral("Plain"), pdfPath());
    QVERIFY(pdfText(pdfPath()).contains(QStringLiteral("Simple Plain")));
}

void ReportTest::brokenTemplateThrowsAndShowsNothing_data() {
    QTest::addColumn<QString>("literal");
    // A null text means no file is written at all, which is different from an empty file.
    QTest::addColumn<QString>("text"); // empty: no such file
    QTest::addColumn<QStringList>("described");

    const QString head = QStringLiteral("<!-- report\nquery rows:\n    ");
    QTest::newRow("found nowhere")
        << QStringLiteral("\\rNowhere.rpt") << QString()
        << QStringList{QStringLiteral("rNowhere.rpt"), QStringLiteral("was not found")};
    QTest::newRow("path out of the folder")
        << QStringLiteral("\\..\\rSecret.rpt") << QString()
        << QStringList{QStringLiteral("does not name a report template")};
    QTest::newRow("unclosed section")
        << QStringLiteral("\\rBroken.rpt")
        << head + QStringLiteral("SELECT ID_ART FROM TMP_DAILY\n-->\n<p>\n{{#rows}}x\n</p>\n")
        << QStringList{QStringLiteral("rBroken.rpt"), QStringLiteral("line 6"),
                       QStringLiteral("Unclosed section \"rows\"")};
    QTest::newRow("unknown declaration")
        << QStringLiteral("\\rBroken.rpt")
        << head + QStringLiteral("SELECT ID_ART FROM TMP_DAILY\ngrup rows by X as y\n-->\n")
        << QStringList{QStringLiteral("rBroken.rpt"), QStringLiteral("line 4"),
                       QStringLiteral("unknown declaration \"grup rows by X as y\"")};
    QTest::newRow("declarations not closed")
        << QStringLiteral("\\rBroken.rpt")
        << head + QStringLiteral("SELECT ID_ART FROM TMP_DAILY\n")
        << QStringList{QStringLiteral("rBroken.rpt"), QStringLiteral("not closed")};
    QTest::newRow("failing query")
        << QStringLiteral("\\rBroken.rpt")
        << head + QStringLiteral("SELECT NO_SUCH_COLUMN FROM TMP_DAILY\n-->\n")
        << QStringList{QStringLiteral("rBroken.rpt"), QStringLiteral("query rows failed")};
    QTest::newRow("query that writes")
        << QStringLiteral("\\rBroken.rpt") << head + QStringLiteral("DELETE FROM TMP_DAILY\n-->\n")
        << QStringList{QStringLiteral("rBroken.rpt"), QStringLiteral("is not a SELECT")};
    QTest::newRow("group by a missing column")
        << QStringLiteral("\\rBroken.rpt")
        << head + QStringLiteral("SELECT ID_ART FROM TMP_DAILY\ngroup rows by FOCUS as f\n-->\n")
        << QStringList{QStringLiteral("group f: query rows has no column FOCUS")};
    QTest::newRow("group of an undeclared query")
        << QStringLiteral("\\rBroken.rpt")
        << head + QStringLiteral("SELECT ID_ART FROM TMP_DAILY\ngroup items by ID_ART as f\n-->\n")
        << QStringList{QStringLiteral("query items, which is not declared")};
    const QString lines = QStringLiteral("<!-- report\nlines rows: TMP_DAILY by ");
    QTest::newRow("lines ordered by a missing column")
        << QStringLiteral("\\rBroken.rpt") << lines + QStringLiteral("NO_SUCH, ID_ART\n-->\n")
        << QStringList{QStringLiteral("line 2"),
                       QStringLiteral("order: lines rows has no column NO_SUCH")};
    QTest::newRow("lines ordered by an expression")
        << QStringLiteral("\\rBroken.rpt") << lines + QStringLiteral("ID_ART + 1\n-->\n")
        << QStringList{QStringLiteral("line 2"),
                       QStringLiteral("cannot be ordered by \"ID_ART + 1\"")};
    QTest::newRow("mark of an undeclared query")
        << QStringLiteral("\\rBroken.rpt")
        << lines + QStringLiteral("ID_ART\nmark items where FOCUS is Yes as F\n-->\n")
        << QStringList{QStringLiteral("mark F names the query items, which is not declared")};
    QTest::newRow("mark by a missing column")
        << QStringLiteral("\\rBroken.rpt")
        << lines + QStringLiteral("ID_ART\nmark rows where NO_SUCH is Yes as F\n-->\n")
        << QStringList{QStringLiteral("mark F: lines rows has no column NO_SUCH")};
    QTest::newRow("a column twice")
        << QStringLiteral("\\rBroken.rpt")
        << head + QStringLiteral("SELECT FOCUS, FOCUS FROM TMP_DAILY\n-->\n")
        << QStringList{QStringLiteral("returns the column FOCUS twice")};
    QTest::newRow("a name twice")
        << QStringLiteral("\\rBroken.rpt")
        << head + QStringLiteral("SELECT ID_ART FROM TMP_DAILY\nquery rows: SELECT 1 FROM "
                                 "RDB$DATABASE\n-->\n")
        << QStringList{QStringLiteral("line 4"), QStringLiteral("\"rows\" is used already")};
}

void ReportTest::brokenTemplateThrowsAndShowsNothing() {
    QFETCH(QString, literal);
    QFETCH(QString, text);
    QFETCH(QStringList, described);
    TestDatabase test;
    // The work table keeps its lines only within the transaction that wrote them.
    Transaction lines(test.db());
    addDaily(test.db(), 1, QStringLiteral("Brands"), QStringLiteral("Kept"));
    // Compared with isNull so that only rows giving QString() skip the file.
    if (!text.isNull())
        writeTemplate(QStringLiteral("rBroken.rpt"), text);

    const QString failure = failureOf([&] { control(test).run(literal, {}, QStringLiteral("T")); });
    for (const QString& part : described)
        QVERIFY2(failure.contains(part), qPrintable(failure));
    // A failed run opens no window, and the work table still holds its line.
    QVERIFY(m_area->subWindowList().isEmpty());
    QCOMPARE(test.count(QStringLiteral("TMP_DAILY")), 1);
}

void ReportTest::failedRerunKeepsTheOpenPreview() {
    TestDatabase test;
    // The work table keeps its lines only within the transaction that wrote them.
    Transaction lines(test.db());
    addDaily(test.db(), 1, QStringLiteral("Brands"), QStringLiteral("Alpha"));
    writeTemplate(QStringLiteral("rGrouped.rpt"), GroupedTemplate);
    writeTemplate(QStringLiteral("rBroken.rpt"), QStringLiteral("{{#rows}}"));
    ReportPreview* preview =
        control(test).run(QStringLiteral("\\rGrouped.rpt"), {}, QStringLiteral("Daily Report"));
    // Kept to prove that the failed rerun did not swap the shown document.
    const ReportDocument* shown = &preview->document();

    // The broken template runs under the same title as the open preview.
    QVERIFY(!failureOf([&] {
                 control(test).run(QStringLiteral("\\rBroken.rpt"), {},
                                   QStringLiteral("Daily Report"));
             }).isEmpty());
    QCOMPARE(m_area->subWindowList().size(), 1);
    QCOMPARE(m_registry->find(ReportPreview::windowName(QStringLiteral("Daily Report"))), preview);
    QCOMPARE(&preview->document(), shown);
}

void ReportTest::dataIsEscapedAndLineBreaksKept() {
    TestDatabase test;
    // The work table keeps its lines only within the transaction that wrote them.
    Transaction lines(test.db());
    // Markup, an ampersand and both kinds of quote in the data must come out as literal text.
    const QString markup = QStringLiteral("<b>Bold</b> & \"quoted\" 'single'");
    addDaily(test.db(), 1, QStringLiteral("F"), markup,
             QStringLiteral(
                 "first line\rsecond line\r\nthird line</td></tr></table><h1>Injected</h1>\r"));
    writeTemplate(QStringLiteral("rTable.rpt"), DailyTableTemplate);

    ReportControl report = control(test);
    const auto document =
        report.build(QStringLiteral("\\rTable.rpt"),
                     {{QStringLiteral("vDate"), QStringLiteral("<i>x</i>")}}, QStringLiteral("T"));
    const QString plain = document->textDocument().toPlainText();
    QVERIFY2(plain.contains(markup), qPrintable(plain));
    QVERIFY2(plain.contains(QStringLiteral("first line\nsecond line\nthird line</td></tr></table>"
                                           "<h1>Injected</h1>")),
             qPrintable(plain));
    QVERIFY(plain.contains(QStringLiteral("Formula: <i>x</i>")));
    // The data's markup made no table cell of its own and no heading.
    QVERIFY(!document->textDocument().toHtml().contains(QStringLiteral("<h1")));

    // Runs without vDate this time, and the check is only that the escaped headline reaches the
    // PDF.
    report.renderToPdf(QStringLiteral("\\rTable.rpt"), {}, QStringLiteral("T"), pdfPath());
    const QString pdf = pdfText(pdfPath());
    QVERIFY2(pdf.contains(QStringLiteral("<b>Bold</b> & \"quoted\"")), qPrintable(pdf));
}

void ReportTest::longTextsWrapWithinThePage() {
    TestDatabase test;
    // The work table keeps its lines only within the transaction that wrote them.
    Transaction lines(test.db());
    QStringList words;
    for (int i = 0; i < 400; ++i)
        words << QStringLiteral("word%1").arg(i);
    // A headline of over 300 characters with no blank to break at, placed in the 30% cell.
    const QString unbroken =
        QStringLiteral("https://news.example/") + QString(300, QLatin1Char('x'));
    addDaily(test.db(), 1, QStringLiteral("F"), unbroken,
             words.join(QLatin1Char(' ')) + QStringLiteral(" END"));
    writeTemplate(QStringLiteral("rTable.rpt"), DailyTableTemplate);

    ReportControl report = control(test);
    const auto document = report.build(QStringLiteral("\\rTable.rpt"), {}, QStringLiteral("T"));
    const QTextDocument& text = document->textDocument();
    // The laid-out width may pass the page width only by half a unit, allowing for rounding.
    QVERIFY2(text.size().width() <= text.pageSize().width() + 0.5,
             qPrintable(
                 QStringLiteral("%1 > %2").arg(text.size().width()).arg(text.pageSize().width())));

    report.renderToPdf(QStringLiteral("\\rTable.rpt"), {}, QStringLiteral("T"), pdfPath());
    const QString pdf = pdfText(pdfPath());
    QVERIFY(pdf.contains(QStringLiteral("word0")));
    QVERIFY(pdf.contains(QStringLiteral("END")));
}

void ReportTest::readsInsideTheCallersTransaction() {
    TestDatabase test;
    writeTemplate(QStringLiteral("rGrouped.rpt"), GroupedTemplate);
    // The line is added but not committed. The build must read it on the same transaction.
    Transaction transaction(test.db());
    addDaily(test.db(), 1, QStringLiteral("Brands"), QStringLiteral("Not yet committed"));
    const auto document =
        control(test).build(QStringLiteral("\\rGrouped.rpt"), {}, QStringLiteral("T"));
    QVERIFY(document->textDocument().toPlainText().contains(QStringLiteral("Not yet committed")));
}

// The lines of a work table, as the window hands them over or as its transaction holds them,
// in the order the template asks: a text read as a number (those that are none last), texts as
// the database compares them (trailing blanks make no difference, no value first), numbers as
// numbers; lines alike keep their order. Marks, groups (one shown only by its count) and the
// first of each list as well.
void ReportTest::workTableLinesInTheirOrder() {
    TestDatabase test;
    writeTemplate(QStringLiteral("rLines.rpt"), QStringLiteral(R"(<!-- report
lines lines: TMP_DAILY by FOC_SORT as number, FOCUS, ID_ART
mark lines where MEDIA is Yes as MARKED
group lines by FOCUS as headings
group lines by MEDIA as media
-->
{{#lines}}<p>{{#first}}First {{/first}}{{HEADLINE}}{{#MARKED}} marked{{/MARKED}}</p>{{/lines}}
{{#headings}}<p>Heading {{key}}: {{count}}</p>{{/headings}}
<p>{{lines_count}} lines{{^lines}}, none{{/lines}}, {{media_count}} kinds of media</p>
)"));
    // FOC_SORT gives the order, ties go by FOCUS and then by ID_ART. The three lines with FOC_SORT
    // "2" go h2 (FOCUS "A ", equal to "A"), then h3 (B, ID 1), then h4 (B, ID 7). MEDIA "Yes "
    // counts as Yes, while "yes" does not, so h2 is never marked.
    const QStringList columns{"ID_ART", "FOC_SORT", "FOCUS", "HEADLINE", "MEDIA"};
    // The headlines say where each line belongs.
    const QVector<QVariantList> lines{
        {9, QStringLiteral("x"), QStringLiteral("B"), QStringLiteral("h8"), QStringLiteral("Yes ")},
        {2, QStringLiteral(" 10 "), QStringLiteral("A"), QStringLiteral("h5"),
         QStringLiteral("No")},
        {1, QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("h3"), QStringLiteral("Yes")},
        {3, QStringLiteral("-4"), QStringLiteral("A"), QStringLiteral("h1"), QVariant()},
        {4, QStringLiteral("1234567890"), QStringLiteral("A"), QStringLiteral("h7"), QString()},
        {5, QStringLiteral("2"), QStringLiteral("A "), QStringLiteral("h2"), QStringLiteral("yes")},
        {6, QVariant(), QVariant(), QStringLiteral("h6"), QStringLiteral("No")},
        {7, QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("h4"), QStringLiteral("No")}};
    const QStringList expected{"First h1",     "h2",          "h3 marked",
                               "h4",           "h5",          "h6",
                               "h7",           "h8 marked",   "Heading A: 4",
                               "Heading B: 3", "Heading : 1", "8 lines, 4 kinds of media"};
    Transaction transaction(test.db());
    for (const QVariantList& line : lines)
        test.db().execute({QStringLiteral("INSERT INTO TMP_DAILY(ID_ART,FOC_SORT,FOCUS,HEADLINE,"
                                          "MEDIA) VALUES(?,?,?,?,?)"),
                           line});
    // The last argument gives the work-table lines directly. When it is empty, the build reads
    // TMP_DAILY from the open transaction.
    const auto textOf = [&](const WorkTableLines& given) {
        return control(test)
            .build(QStringLiteral("\\rLines.rpt"), {}, QStringLiteral("Lines"), {}, given)
            ->textDocument()
            .toPlainText();
    };
    const QString handedOver = textOf({{QStringLiteral("TMP_DAILY"), Rows(columns, lines)}});
    QVERIFY2(inOrder(handedOver, expected), qPrintable(handedOver));
    // Both sources must produce the same text.
    QCOMPARE(textOf({}), handedOver);
    QVERIFY(!handedOver.contains(QStringLiteral("h2 marked")));
}

void ReportTest::progressRisesToTheEndAndCanStopTheBuild() {
    TestDatabase test;
    addJournalists(test.db(), 160);
    ReportControl report(test.db());
    // Each call passes a percent, which is collected in the order it arrives.
    QList<int> seen;
    report.build(QStringLiteral("\\rJournalist.rpt"), {}, QStringLiteral("Journalist List"),
                 [&](const QString&, int percent) { seen << percent; });
    QVERIFY(seen.size() > 4);
    // Percents never fall, and the last one is 100.
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    QCOMPARE(seen.last(), 100);
    // Some progress comes from within the layout, not only before and after it.
    QVERIFY(std::any_of(seen.cbegin(), seen.cend(), [](int p) { return p > 60 && p < 100; }));

    int reports = 0;
    // Throwing from the callback at the first percent above 60 must end the build with the same
    // exception.
    QVERIFY_THROWS_EXCEPTION(ActionAbandoned, report.build(QStringLiteral("\\rJournalist.rpt"), {},
                                                           QStringLiteral("Journalist List"),
                                                           [&](const QString&, int percent) {
                                                               ++reports;
                                                               if (percent > 60)
                                                                   throw ActionAbandoned();
                                                           }));
    // The stopped build reported less often than the full one.
    QVERIFY(reports < seen.size());
}

void ReportTest::cancelledRunOpensNothing() {
    TestDatabase test;
    addJournalists(test.db(), 10);
    // The user cancels as soon as the progress dialog takes events.
    QTimer::singleShot(0, m_area, [this] {
        if (auto* dialog = m_area->findChild<QProgressDialog*>())
            dialog->cancel();
    });
    QVERIFY_THROWS_EXCEPTION(ActionAbandoned, ReportControl(test.db(), *m_registry)
                                                  .run(QStringLiteral("\\rJournalist.rpt"), {},
                                                       QStringLiteral("Journalist List")));
    // The cancelled run leaves the area empty.
    QVERIFY(m_area->subWindowList().isEmpty());
}

void ReportTest::listTemplates_data() {
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("inOrder");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("media")
        << QStringLiteral("\\rMedia.rpt")
        << QStringList{QStringLiteral(
                           "INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(1,'Newspaper')"),
                       QStringLiteral(
                           "INSERT INTO MEDGEN(ID_MEDIA_GEN,GEN_NAME) VALUES(1,'Business')"),
                       QStringLiteral(
                           "INSERT INTO MEDDIS(ID_MEDIA_DIS,DIS_NAME) VALUES(1,'National')"),
                       QStringLiteral(
                           "INSERT INTO MEDFRE(ID_MEDIA_FRE,FRE_NAME) VALUES(1,'Weekly')"),
                       QStringLiteral(
                           "INSERT INTO MED(ID_MEDIA,ID_MEDIA_TP,ID_MEDIA_GEN,ID_MEDIA_DIS,"
                           "ID_MEDIA_FRE,MEDIA_NAME,CIRCULATION,READERSHIP,ADDRESS,CITY,ZIPCODE,"
                           "PHONE,MAIL) VALUES(1,1,1,1,1,'Zeta Weekly','12000','40000',"
                           "'Jl. Sudirman 1','Jakarta','10110','021-555','desk@zeta.example')"),
                       QStringLiteral(
                           "INSERT INTO MED(ID_MEDIA,MEDIA_NAME) VALUES(2,'alpha Radio')"),
                       QStringLiteral("INSERT INTO MED(ID_MEDIA,ID_MEDIA_TP,MEDIA_NAME) "
                                      "VALUES(3,99,'Midday')")}
        << QStringList{QStringLiteral("alpha Radio"), QStringLiteral("Midday"),
                       QStringLiteral("Zeta Weekly")}
        << QStringList{QStringLiteral("3 media outlets"),
                       QStringLiteral("Newspaper"),
                       QStringLiteral("Business"),
                       QStringLiteral("National"),
                       QStringLiteral("Weekly"),
                       QStringLiteral("12000"),
                       QStringLiteral("40000"),
                       QStringLiteral("Jl. Sudirman 1"),
                       QStringLiteral("Jakarta 10110"),
                       QStringLiteral("021-555"),
                       QStringLiteral("desk@zeta.example")};
    QTest::newRow("journalists")
        << QStringLiteral("\\rJournalist.rpt")
        << QStringList{QStringLiteral(
                           "INSERT INTO JOUR(ID_JOUR,JOUR_NAME,JOUR_CODE,JOUR_ADD,JOUR_CITY,"
                           "JOUR_PHONE,JOUR_HP,JOUR_MAIL) VALUES(1,'Budi Santoso','BS',"
                           "'Jl. Merdeka 5','Bandung','022-777','0812-1','budi@mail.example')"),
                       QStringLiteral("INSERT INTO JOUR(ID_JOUR,JOUR_NAME) VALUES(2,'ani Wijaya')")}
        << QStringList{QStringLiteral("ani Wijaya"), QStringLiteral("Budi Santoso")}
        << QStringList{QStringLiteral("2 journalists"),    QStringLiteral("BS"),
                       QStringLiteral("Jl. Merdeka 5"),    QStringLiteral("Bandung"),
                       QStringLiteral("022-777"),          QStringLiteral("0812-1"),
                       QStringLiteral("budi@mail.example")};
    QTest::newRow("persons")
        << QStringLiteral("\\rPerson.rpt")
        << QStringList{QStringLiteral(
                           "INSERT INTO PER(ID_PER,PER_NAME,PER_TITLE,PER_ORG,PER_ADD,PER_CITY,"
                           "PER_PHONE,PER_HP,PER_MAIL) VALUES(1,'Rina Hartono','CEO','Acme',"
                           "'Jl. Thamrin 9','Jakarta','021-999','0813-2','rina@acme.example')"),
                       QStringLiteral("INSERT INTO PER(ID_PER,PER_NAME) VALUES(2,'Ann Lee')")}
        << QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Rina Hartono")}
        << QStringList{QStringLiteral("2 persons"), QStringLiteral("CEO"),
                       QStringLiteral("Acme"),      QStringLiteral("Jl. Thamrin 9"),
                       QStringLiteral("Jakarta"),   QStringLiteral("021-999"),
                       QStringLiteral("0813-2"),    QStringLiteral("rina@acme.example")};
}

void ReportTest::listTemplates() {
    QFETCH(QString, literal);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, inOrder);
    QFETCH(QStringList, shown);
    TestDatabase test;
    for (const QString& row : rows)
        test.db().execute({row, {}});

    ReportControl(test.db()).renderToPdf(literal, {}, QStringLiteral("The List"), pdfPath());
    const QString text = pdfText(pdfPath());
    // The global function is named because the local list "inOrder" hides it.
    QVERIFY2(::inOrder(text, inOrder), qPrintable(text));
    for (const QString& part : shown)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in\n") + text));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
}

void ReportTest::previewOpensTitledInTheFrame() {
    TestDatabase test;
    addJournalists(test.db(), 160);
    ReportControl report(test.db(), *m_registry);
    ReportPreview* preview =
        report.run(QStringLiteral("\\rJournalist.rpt"), {}, QStringLiteral("Journalist List"));

    QMdiSubWindow* sub = m_area->subWindowList().value(0);
    QVERIFY(sub);
    QCOMPARE(sub->widget(), preview);
    QCOMPARE(sub->windowTitle(), QStringLiteral("Journalist List"));
    const int pages = preview->pageCount();
    QVERIFY(pages >= 3);

    auto* label = preview->findChild<QLabel*>(QStringLiteral("lblPage"));
    QCOMPARE(label->text(), QStringLiteral("Page 1 of %1").arg(pages));
    const auto button = [&](const char* name) {
        auto* found = preview->findChild<QToolButton*>(QLatin1String(name));
        // Every navigation button must have an accessible name, or the run stops.
        if (!found || found->accessibleName().isEmpty())
            qFatal("button %s missing or without accessible name", name);
        return found;
    };
    QVERIFY(!button("cmdPrevious")->isEnabled());
    QTest::mouseClick(button("cmdNext"), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Page 2 of %1").arg(pages));
    QTest::mouseClick(button("cmdLast"), Qt::LeftButton);
    QCOMPARE(preview->currentPage(), pages);
    QVERIFY(!button("cmdNext")->isEnabled());
    QTest::mouseClick(button("cmdFirst"), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Page 1 of %1").arg(pages));
    for (const char* name :
         {"cmdZoomIn", "cmdZoomOut", "cmdFitWidth", "cmdFitPage", "cmdPrint", "cmdSaveAsPdf"})
        button(name);

    // The saved PDF must have as many pages as the preview counts.
    preview->saveAsPdf(pdfPath());
    QCOMPARE(pdfPages(pdfPath()).size(), pages);

    // The same title again shows the new run in the same window.
    test.db().execute({QStringLiteral("DELETE FROM JOUR WHERE ID_JOUR > 3"), {}});
    // Running the same title again reuses and refreshes the open window, now three journalists on
    // one page.
    QCOMPARE(report.run(QStringLiteral("\\rJournalist.rpt"), {}, QStringLiteral("Journalist List")),
             preview);
    QCOMPARE(m_area->subWindowList().size(), 1);
    QCOMPARE(preview->pageCount(), 1);
    QCOMPARE(label->text(), QStringLiteral("Page 1 of 1"));

    // Another title opens a window of its own.
    ReportPreview* other =
        report.run(QStringLiteral("\\rPerson.rpt"), {}, QStringLiteral("Person List"));
    QVERIFY(other != preview);
    QCOMPARE(m_area->subWindowList().size(), 2);
    QCOMPARE(other->windowTitle(), QStringLiteral("Person List"));
}

void ReportTest::previewFallsQuiet() {
    TestDatabase test;
    for (int person = 1; person <= 3; ++person)
        test.db().execute({QStringLiteral("INSERT INTO PER(ID_PER,PER_NAME) VALUES(?,'?')"),
                           {person, QStringLiteral("Person %1").arg(person)}});
    // The frame is sized so that the fitted page and the view have about the same height, where
    // refitting could keep going back and forth.
    m_frame->window.resize(1280, 860);
    // A landscape page fitted to the width is about as high as the view.
    ReportPreview* preview =
        ReportControl(test.db(), *m_registry)
            .run(QStringLiteral("\\rPerson.rpt"), {}, QStringLiteral("Person List"));
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    QCOMPARE(preview->pageCount(), 1);

    // Once shown, the fitted page stays as it is: no refitting, no repainting.
    RelayoutCounter counter(preview);
    bool quiet = false;
    // Up to ten tries, so the preview may take time to settle, but it must then stay quiet for a
    // whole second.
    for (int second = 0; second < 10 && !quiet; ++second)
        quiet = counter.quietForASecond();
    QVERIFY(quiet);
}

void ReportTest::pdfHoldsEachLineOnce_data() {
    QTest::addColumn<QString>("text");
    // How many times the template shows each summary.
    QTest::addColumn<int>("summaries");
    QTest::newRow("paragraphs") << WordedParagraphs << 1;
    QTest::newRow("a small table per line, the summary in two cells") << WordedLineTables << 2;
    QTest::newRow("one table") << WordedTable << 1;
}

// Every line, also one whose paragraph or table row runs on over a page break, is in the PDF's
// text once: on the page where it is seen.
void ReportTest::pdfHoldsEachLineOnce() {
    QFETCH(QString, text);
    QFETCH(int, summaries);
    TestDatabase test;
    Transaction lines(test.db());
    const QStringList words = addWordedLines(test.db());
    writeTemplate(QStringLiteral("rWorded.rpt"), text);

    ReportControl report = control(test);
    report.renderToPdf(QStringLiteral("\\rWorded.rpt"), {}, QStringLiteral("Words"), pdfPath());

    const QStringList pages = pdfPages(pdfPath());
    // The worded lines are long enough to run to at least five pages.
    QVERIFY2(pages.size() >= 5, qPrintable(QString::number(pages.size())));
    const QHash<QString, int> counts = wordCounts(pages.join(QString()));
    for (const QString& word : words) {
        // Headlines appear once; summary words appear as often as the template repeats them.
        const int expected = word.startsWith(QLatin1Char('h')) ? 1 : summaries;
        QVERIFY2(counts.value(word) == expected,
                 qPrintable(QStringLiteral("%1 found %2 times").arg(word).arg(counts.value(word))));
    }
    // All words are different, so an extra key means a word was cut or repeated, for example
    // "r7w12" split into "r7w1".
    QCOMPARE(counts.size(), words.size());
}

void ReportTest::pdfOnAFullDiskIsNotWritten_data() {
    QTest::addColumn<bool>("printed");
    QTest::newRow("Save as PDF") << false;
    QTest::newRow("Print to a PDF file") << true;
}

// A PDF file that does not fit on its disk is not written, saved or printed to, and the user is
// told that it cannot be; nothing of it is left.
void ReportTest::pdfOnAFullDiskIsNotWritten() {
    QFETCH(bool, printed);
    QTemporaryDir folder;
    const QByteArray mountPoint = QFile::encodeName(folder.path());
    // A 16 KiB tmpfs mounted over the temporary folder, too small for a 160-name list. Without the
    // right to mount, the test is skipped.
    if (mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=16k") != 0)
        QSKIP("A small file system for a full disk needs the right to mount one (root).");
    // Declared after the folder, so the file system is unmounted before the folder is removed, on
    // every way out.
    const auto unmount = qScopeGuard([&] { umount2(mountPoint.constData(), MNT_DETACH); });
    TestDatabase test;
    addJournalists(test.db(), 160);
    const auto document = ReportControl(test.db()).build(QStringLiteral("\\rJournalist.rpt"), {},
                                                         QStringLiteral("Journalist List"));
    const QString path = folder.filePath(QStringLiteral("list.pdf"));
    const QString failure = failureOf([&] {
        if (!printed) {
            document->saveAsPdf(path);
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        // The printer is set up by the document first, and only then is the output file set.
        document->configure(&printer);
        printer.setOutputFileName(path);
        document->print(&printer);
    });
    QVERIFY2(failure.startsWith(QStringLiteral("The PDF file %1 cannot be written").arg(path)),
             qPrintable(failure));
    // The failed write leaves no file behind in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// Without a documents folder, "Save as PDF" starts in the home folder, never in the folder the
// program was started from.
void ReportTest::saveAsPdfStartsInDocumentsOrHome() {
    QTemporaryDir home;
    const QByteArray ownHome = qgetenv("HOME");
    // HOME points at an empty folder with no Documents in it.
    qputenv("HOME", home.path().toUtf8());
    const QString withoutDocuments = ReportPreview::pdfFolder();
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QString withDocuments = ReportPreview::pdfFolder();
    // HOME is restored before the comparisons, because a failing QCOMPARE returns at once.
    qputenv("HOME", ownHome);
    QCOMPARE(withoutDocuments, home.path());
    QCOMPARE(withDocuments, home.path() + QStringLiteral("/Documents"));
}

void ReportTest::pdfThatCannotBeWrittenThrows() {
    TestDatabase test;
    writeTemplate(QStringLiteral("rSimple.rpt"), QStringLiteral("<p>Simple</p>"));
    // The parent folder does not exist, so the PDF cannot be created. The error must name the
    // path.
    const QString nowhere = m_folder->filePath(QStringLiteral("no such folder/out.pdf"));
    const QString failure = failureOf([&] {
        control(test).renderToPdf(QStringLiteral("\\rSimple.rpt"), {}, QStringLiteral("T"),
                                  nowhere);
    });
    QVERIFY2(failure.contains(nowhere), qPrintable(failure));
}

// Each outlet's block (its name, and its address over two lines) on one page, under the
// column headings that every page of the list starts with.
void ReportTest::listEntriesStayWholeUnderTheirHeadings() {
    TestDatabase test;
    constexpr int Outlets = 150;
    {
        Transaction transaction(test.db());
        for (int outlet = 1; outlet <= Outlets; ++outlet)
            test.db().execute(
                {QStringLiteral("INSERT INTO MED(ID_MEDIA,MEDIA_NAME,ADDRESS,CITY,ZIPCODE) "
                                "VALUES(?,'?','?','?','?')"),
                 {outlet, QStringLiteral("Outlet %1").arg(outlet, 3, 10, QLatin1Char('0')),
                  QStringLiteral("Street %1").arg(outlet), QStringLiteral("City %1").arg(outlet),
                  QStringLiteral("Z%1").arg(outlet)}});
        transaction.commit();
    }
    ReportControl(test.db()).renderToPdf(QStringLiteral("\\rMedia.rpt"), {},
                                         QStringLiteral("List of Media"), pdfPath());

    const QStringList pages = pdfPages(pdfPath());
    QVERIFY2(pages.size() >= 4, qPrintable(QString::number(pages.size())));
    for (int outlet = 1; outlet <= Outlets; ++outlet) {
        // Zoom-padded names and the trailing line breaks keep "Street 1" from matching "Street
        // 10".
        const QStringList lines{QStringLiteral("Outlet %1").arg(outlet, 3, 10, QLatin1Char('0')),
                                QStringLiteral("Street %1\n").arg(outlet),
                                QStringLiteral("City %1 Z%1\n").arg(outlet)};
        const auto onPage = [&](const QString& line) {
            // Gives the index of the first page holding the line, or the page count when no page
            // does.
            return std::find_if(pages.cbegin(), pages.cend(),
                                [&](const QString& page) { return page.contains(line); }) -
                   pages.cbegin();
        };
        for (const QString& line : lines)
            QVERIFY2(onPage(line) == onPage(lines.first()),
                     qPrintable(line + QStringLiteral(" apart from its outlet")));
        // No outlet name is printed twice, so no block was repeated across a page break.
        QCOMPARE(pages.join(QString()).count(lines.first()), 1);
    }
    for (const QString& page : pages)
        QVERIFY2(page.contains(QStringLiteral("Distribution")), qPrintable(page));
}

void ReportTest::zoomKeepsThePageShown_data() {
    QTest::addColumn<QStringList>("zoom");
    QTest::newRow("zoom in") << QStringList{"cmdZoomIn"};
    QTest::newRow("zoom out") << QStringList{"cmdZoomOut"};
    QTest::newRow("zoom out twice") << QStringList{"cmdZoomOut", "cmdZoomOut"};
    QTest::newRow("whole page") << QStringList{"cmdFitPage"};
    QTest::newRow("whole page, then fit width") << QStringList{"cmdFitPage", "cmdFitWidth"};
}

// After Last and Previous, the page before the last stays the page shown whatever the zoom.
void ReportTest::zoomKeepsThePageShown() {
    QFETCH(QStringList, zoom);
    TestDatabase test;
    addJournalists(test.db(), 160);
    ReportPreview* preview =
        ReportControl(test.db(), *m_registry)
            .run(QStringLiteral("\\rJournalist.rpt"), {}, QStringLiteral("Journalist List"));
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    // Clicks the named button. Each step below must keep the page and its label unchanged.
    const auto click = [preview](const QString& name) {
        QTest::mouseClick(preview->findChild<QToolButton*>(name), Qt::LeftButton);
    };
    click(QStringLiteral("cmdLast"));
    const int pages = preview->pageCount();
    click(QStringLiteral("cmdPrevious"));
    QCOMPARE(preview->currentPage(), pages - 1);
    for (const QString& button : zoom) {
        click(button);
        QCOMPARE(preview->currentPage(), pages - 1);
        QCOMPARE(preview->findChild<QLabel*>(QStringLiteral("lblPage"))->text(),
                 QStringLiteral("Page %1 of %2").arg(pages - 1).arg(pages));
    }
}

void ReportTest::htmlIsCutBetweenTopLevelBlocks_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("tail");

    const QString head = QStringLiteral("<html><head><style>p { color: red }</style></head><body>");
    // The head runs up to and including <body>. Each block keeps the blanks that follow it, the
    // blanks before the first block go with it, and the tail starts at </body>.
    QTest::newRow("blocks, each with the blanks after it")
        << head + "\n<h1>T</h1>\n<p class=\"a\">x <b>y</b></p><table><tr><td>c</td></tr></table>"
                  "<hr/>\n<p>z</p>\n</body>\n</html>\n"
        << head
        << QStringList{"\n<h1>T</h1>\n", "<p class=\"a\">x <b>y</b></p>",
                       "<table><tr><td>c</td></tr></table>", "<hr/>\n", "<p>z</p>\n"}
        << "</body>\n</html>\n";
    QTest::newRow("text at the top level stays with its neighbours")
        << head + "<p>a</p>loose<p>b</p><b>bold</b><p>c</p><p>d</p>" << head
        << QStringList{"<p>a</p>loose<p>b</p><b>bold</b><p>c</p>", "<p>d</p>"} << QString();
    QTest::newRow("a \">\" in a value or a comment is no tag's end")
        << head + "<p title=\"a>b\">x</p><!-- <p> --><p>y</p>" << head
        << QStringList{"<p title=\"a>b\">x</p><!-- <p> -->", "<p>y</p>"} << QString();
    // Once a tag is left open, there is no further cut.
    QTest::newRow("an element left open keeps the rest together")
        << head + "<p>a</p><p>b<p>c</p><p>d</p>" << head
        << QStringList{"<p>a</p>", "<p>b<p>c</p><p>d</p>"} << QString();
    QTest::newRow("a stray closing tag keeps the rest together")
        << head + "<p>a</p></div><p>b</p><p>c</p>" << head
        << QStringList{"<p>a</p></div><p>b</p><p>c</p>"} << QString();
    QTest::newRow("content after the body keeps the body's end")
        << head + "<p>a</p><p>b</p></body><p>c</p>" << head
        << QStringList{"<p>a</p>", "<p>b</p></body><p>c</p>"} << QString();
    // With no body, there is no head or tail, and the whole text is one part.
    QTest::newRow("no body") << "<p>a</p><p>b</p>" << QString() << QStringList{"<p>a</p><p>b</p>"}
                             << QString();
    const QString styled = "<html><body><p>a</p><style>p { color: red }</style><p>b</p></body>";
    // A style sheet inside the body makes the whole page one part.
    QTest::newRow("a style sheet in the body")
        << styled << QString() << QStringList{styled} << QString();
}

// The parts of a page put together again are the page.
void ReportTest::htmlIsCutBetweenTopLevelBlocks() {
    QFETCH(QString, html);
    QFETCH(QString, head);
    QFETCH(QStringList, parts);
    QFETCH(QString, tail);
    const ReportHtml split = ReportHtml::split(html);
    QCOMPARE(split.head, head);
    QCOMPARE(split.parts, parts);
    QCOMPARE(split.tail, tail);
    // Joined again, the head, the parts and the tail give back exactly the text that was split.
    QCOMPARE(split.head + split.parts.join(QString()) + split.tail, html);
}

void ReportTest::standInsOfParts_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("standIn");
    // Keeps the outer element and its attributes, with a single dash as its text. The blanks
    // around it are dropped.
    QTest::newRow("paragraph") << "\n<p class=\"x\">text <b>b</b></p>\n"
                               << "<p class=\"x\">-</p>";
    // A table keeps one row with one cell, and a list keeps one item.
    QTest::newRow("table") << "<table width=\"100%\"><tr><td>a</td><td>b</td></tr></table>"
                           << "<table width=\"100%\"><tr><td>-</td></tr></table>";
    QTest::newRow("list") << "<ul><li>a</li><li>b</li></ul>"
                          << "<ul><li>-</li></ul>";
    // A rule stays as it is, without the line break after it.
    QTest::newRow("rule") << "<hr/>\n"
                          << "<hr/>";
}

void ReportTest::standInsOfParts() {
    QFETCH(QString, part);
    QFETCH(QString, standIn);
    QCOMPARE(ReportHtml::standIn(part), standIn);
}

QTEST_MAIN(ReportTest)
#include "ReportTest.moc"
