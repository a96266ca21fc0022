// Every report template rendered to PDF from the lines its window builds, and its text read
// back with pdftotext: the headings in their sort order, each article with its columns.
#include "reports/ReportRows.h"
#include "reports/ReportRun.h"
#include "reports/ReportSource.h"
#include "tests/reports/ReportData.h"

#include "platform/ChildWindow.h"
#include "platform/DatePicker.h"
#include "platform/ReportControl.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPreview.h"
#include "platform/WindowRegistry.h"
#include "reports/frmDailyReport.h"
#include "reports/frmMontlyReport.h"
#include "tests/support/DialogReturn.h"
#include "tests/support/WindowDriver.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>

#include <algorithm>

namespace {

const QDate Day(2004, 9, 9);

QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("pdftotext failed on %s", qPrintable(path));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The texts in the given order (each found after the one before).
bool inOrder(const QString& text, const QStringList& parts, QString* missing) {
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0) {
            *missing = part;
            return false;
        }
        from = at + part.size();
    }
    return true;
}

// The day's articles of Acme under three headings whose sort numbers order differently as
// numbers and as texts: "Corporate" (1), "Product launch" (2), "Brands" (10).
void seedDay(Db& db) {
    addAssessedArticle(db,
                       {.key = 51,
                        .title = "Acme's plant opens",
                        .summary = "The plant opens.",
                        .page = "A4",
                        .quotes = "\"We grow\", said Ann Lee.",
                        .column = "3"},
                       {.focus = 1, .tone = 2, .regNo = "ACM09040051", .hotTopic = 1});
    mentionPerson(db, 1, 51, 1);
    mentionPerson(db, 2, 51, 2);
    mentionJournalist(db, 1, 51, 1);
    mentionJournalist(db, 2, 51, 2);
    attachKeyMessage(db, 1, 51, 51, 1);
    attachKeyMessage(db, 2, 51, 51, 2);
    addAssessedArticle(db, {.key = 52, .title = "Board renewed", .page = "B1"},
                       {.focus = 4, .origination = 2, .regNo = "ACM09040052"});
    addAssessedArticle(db, {.key = 53, .title = "Acme Max sells out", .page = "C2"},
                       {.focus = 2, .regNo = "ACM09040053"});
    mentionBrand(db, 1, 53, 1);
}

// The day's articles, and a frame area on the screen for the report windows and previews.
struct ShownDay {
    ReportWorld world;
    QMdiArea area;
    WindowRegistry windows{&area};

    ShownDay() {
        seedDay(world.db);
        area.resize(1200, 800);
        area.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&area); }
};

// Builds the work table a template reads, for Acme: 0 the day's daily lines, 1 the day's
// clippings, 2 the lines of September 2004.
void buildLines(Db& db, int kind) {
    if (kind == 0)
        buildDailyRows(db, 1, Day);
    else if (kind == 1)
        buildClippingRows(db, 1, Day);
    else
        buildMonthlyRows(db, 1, 2004, 9);
}

// Articles whose headlines ("h7") and summaries ("s7w12" is word 12 of article 7's summary)
// are made of words found nowhere else, some of them long enough to run over several pages.
constexpr int WordedArticles = 40;

QStringList seedWordedArticles(Db& db) {
    QStringList words;
    for (int article = 1; article <= WordedArticles; ++article) {
        QStringList summary;
        for (int word = 1; word <= 20 + article * 53 % 700; ++word)
            summary << QStringLiteral("s%1w%2").arg(article).arg(word);
        const QString headline = QStringLiteral("h%1").arg(article);
        addAssessedArticle(db, {.key = article, .title = headline, .summary = summary.join(" ")},
                           {.focus = 1 + article % 4});
        words << headline << summary;
    }
    return words;
}

const QRegularExpression Word(QStringLiteral("\\b(h\\d+|s\\d+w\\d+)\\b"));

// The page (from 1) of each article's headline, in the order of the articles' keys.
QList<int> headlinePages(const QStringList& pages, int articles) {
    QList<int> found;
    for (int article = 1; article <= articles; ++article) {
        const QRegularExpression headline(QStringLiteral("\\bh%1\\b").arg(article));
        const auto page = std::find_if(pages.cbegin(), pages.cend(), [&](const QString& text) {
            return headline.match(text).hasMatch();
        });
        found << int(page - pages.cbegin()) + 1;
    }
    return found;
}

// The first difference between two documents: in their blocks' texts and formats, the frames
// and table cells they lie in, where they are laid out, or the pages; empty when there is none.
// Formats are compared by their properties (equal formats may list them in another order).
QString differenceOf(const QTextDocument& expected, const QTextDocument& actual) {
    const auto cellOf = [](const QTextDocument& document, const QTextBlock& block) {
        const auto* table = qobject_cast<QTextTable*>(document.frameAt(block.position()));
        const QTextTableCell cell = table ? table->cellAt(block.position()) : QTextTableCell();
        return cell.isValid() ? QStringLiteral("%1,%2").arg(cell.row()).arg(cell.column())
                              : QString();
    };
    QTextBlock a = expected.begin();
    QTextBlock b = actual.begin();
    for (int number = 0; a.isValid() || b.isValid(); ++number, a = a.next(), b = b.next()) {
        const QString where =
            QStringLiteral("block %1 (\"%2\"): ").arg(number).arg(a.text().left(40));
        if (!a.isValid() || !b.isValid())
            return where + QStringLiteral("one document ends");
        if (a.text() != b.text())
            return where + QStringLiteral("text \"%1\"").arg(b.text());
        if (a.blockFormat().properties() != b.blockFormat().properties() ||
            a.charFormat().properties() != b.charFormat().properties())
            return where + QStringLiteral("block formats");
        for (auto x = a.begin(), y = b.begin(); !x.atEnd() || !y.atEnd(); ++x, ++y) {
            if (x.atEnd() || y.atEnd() || x.fragment().text() != y.fragment().text() ||
                x.fragment().charFormat().properties() != y.fragment().charFormat().properties())
                return where + QStringLiteral("character formats");
        }
        const QTextFrame* frameA = expected.frameAt(a.position());
        const QTextFrame* frameB = actual.frameAt(b.position());
        if (frameA->frameFormat().properties() != frameB->frameFormat().properties() ||
            cellOf(expected, a) != cellOf(actual, b))
            return where + QStringLiteral("frame");
        const QRectF laidOutA = expected.documentLayout()->blockBoundingRect(a);
        const QRectF laidOutB = actual.documentLayout()->blockBoundingRect(b);
        if (laidOutA != laidOutB)
            return where + QStringLiteral("laid out at %1 instead of %2")
                               .arg(laidOutB.top())
                               .arg(laidOutA.top());
    }
    if (expected.pageCount() != actual.pageCount())
        return QStringLiteral("%1 pages instead of %2")
            .arg(actual.pageCount())
            .arg(expected.pageCount());
    return {};
}

// The document that the whole HTML page makes, set up as the report's own.
void readWhole(QTextDocument& whole, const QString& html, const QTextDocument& report) {
    whole.documentLayout()->setPaintDevice(report.documentLayout()->paintDevice());
    whole.setUndoRedoEnabled(false);
    whole.setUseDesignMetrics(true);
    whole.setDocumentMargin(report.documentMargin());
    whole.setDefaultFont(report.defaultFont());
    whole.setDefaultTextOption(report.defaultTextOption());
    whole.setPageSize(report.pageSize());
    whole.setHtml(html);
}

} // namespace

class TestReportPdf : public QObject {
    Q_OBJECT
private slots:
    void everyTemplateRenders_data();
    void everyTemplateRenders();
    void pagesAsBefore_data();
    void pagesAsBefore();
    void builtAsTheWholePage_data();
    void builtAsTheWholePage();
    void viewShowsThePreview();
    void backToTheWindowByItsCaption_data();
    void backToTheWindowByItsCaption();
    void monthlyHeadingsNameTheMonth();
};

void TestReportPdf::everyTemplateRenders_data() {
    QTest::addColumn<QString>("reportFile");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("formulas");
    QTest::addColumn<int>("kind");
    // The page's title lines and headings, in this order.
    QTest::addColumn<QStringList>("ordered");
    // What the articles show, anywhere on the page.
    QTest::addColumn<QStringList>("shown");

    const QStringList headings{"Corporate",          "Board renewed", "Product launch",
                               "Acme's plant opens", "Brands",        "Acme Max sells out"};
    const QStringList daily{"Daily Herald", "2004-09-09",  "A4",       "B1",
                            "C2",           "Negative",    "National", "ACM09040051",
                            "ACM09040052",  "ACM09040053", "AL, BT",   "The plant opens."};
    const QStringList dailyDetails{"120,000",
                                   "Daily",
                                   "Business",
                                   "Pricing",
                                   "Ann Lee, CEO, Acme",
                                   "Bo Tan, Analyst, Acme",
                                   "Good service (Positive)",
                                   "Late delivery (Negative)"};
    QTest::newRow("rDaily") << "\\rDaily.rpt"
                            << "Daily Report" << QStringList{"vDate", "09 September 2004"} << 0
                            << QStringList{"Daily Report", "Acme", "09 September 2004"} + headings
                            << daily + dailyDetails;
    QTest::newRow("rDailyCorvane")
        << "\\rDailyCorvane.rpt"
        << "Daily Report"
        << QStringList{"vDate", "09 September 2004", "vHotTopic", "Acme's plant opens"} << 0
        << QStringList{"Daily Report", "Acme", "09 September 2004", "Hot topic",
                       "Acme's plant opens"} +
               headings
        << daily;
    const QStringList clippings{"Daily Herald", "2004-09-09",    "A4",
                                "Negative",     "Press release", "Interview",
                                "Pricing",      "ACM09040051",   "The plant opens."};
    for (const QString file : {"rClippings", "rClippings2", "rClippings3"})
        QTest::newRow(qPrintable(file))
            << "\\" + file + ".rpt"
            << "Article Clippings" << QStringList{"vdate", "9/9/04"} << 1
            << QStringList{"Article Clippings", "Acme", "9/9/04"} + headings << clippings;
    QTest::newRow("rMonthly") << "\\rMonthly.rpt"
                              << "Monthly Report" << QStringList{} << 2
                              << QStringList{"Monthly Report",    "Acme",
                                             "Corporate",         "Board renewed",
                                             "Product launch",    "Acme's plant opens",
                                             "Brands - Acme Max", "Acme Max sells out"}
                              << QStringList{"Daily Herald",    "Negative", "Press release",
                                             "ACM09040051",     "AL, BT",   "Ann Lee, CEO, Acme",
                                             "The plant opens."};
    QTest::newRow("rMonthlySummary") << "\\rMonthlySummary.rpt"
                                     << "Monthly Report Summary" << QStringList{} << 2
                                     << QStringList{"Monthly Report Summary",
                                                    "Acme",
                                                    "Corporate",
                                                    "Total",
                                                    "1",
                                                    "Negative",
                                                    "0",
                                                    "Positive",
                                                    "1",
                                                    "Interview",
                                                    "1",
                                                    "Press release",
                                                    "0",
                                                    "Product launch",
                                                    "Total",
                                                    "1",
                                                    "Negative",
                                                    "1",
                                                    "Positive",
                                                    "0",
                                                    "Interview",
                                                    "0",
                                                    "Press release",
                                                    "1",
                                                    "Brands - Acme Max",
                                                    "Total",
                                                    "1"}
                                     << QStringList{};
}

void TestReportPdf::everyTemplateRenders() {
    QFETCH(QString, reportFile);
    QFETCH(QString, title);
    QFETCH(QStringList, formulas);
    QFETCH(int, kind);
    QFETCH(QStringList, ordered);
    QFETCH(QStringList, shown);
    ReportWorld world;
    seedDay(world.db);
    QTemporaryDir folder;
    const QString keep = qEnvironmentVariable("KAVOLTA_KEEP_REPORTS");
    const QString pdf = QDir(keep.isEmpty() ? folder.path() : keep)
                            .filePath(reportFile.mid(1).replace(".rpt", ".pdf"));

    QMap<QString, QString> values;
    for (int i = 0; i + 1 < formulas.size(); i += 2)
        values.insert(formulas[i], formulas[i + 1]);
    {
        Transaction transaction(world.db);
        buildLines(world.db, kind);
        ReportControl(world.db).renderToPdf(reportFile, values, title, pdf);
    }
    const QString text = pdfText(pdf);
    QString missing;
    QVERIFY2(
        inOrder(text, ordered, &missing),
        qPrintable(QStringLiteral("\"%1\" missing or out of order in:\n%2").arg(missing, text)));
    for (const QString& part : shown)
        QVERIFY2(text.contains(part),
                 qPrintable(QStringLiteral("\"%1\" missing in:\n%2").arg(part, text)));
    // Nothing of the markup or of a tag reaches the page.
    QVERIFY2(!text.contains("{{") && !text.contains("<"), qPrintable(text));
}

void TestReportPdf::pagesAsBefore_data() {
    QTest::addColumn<QString>("reportFile");
    // As buildLines takes it.
    QTest::addColumn<int>("kind");
    // The pages, and the page of each article's headline, as they were before the preview
    // laid out and painted the pages as they come into view, and before the documents were
    // built a part at a time. One headline of the clippings (article 32) begins a page; its
    // text used to be in the page above as well, out of sight.
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QList<int>>("headlines");
    QTest::newRow("rDaily") << "\\rDaily.rpt" << 0 << 28
                            << QList<int>{21, 14, 1,  7,  21, 14, 1,  8,  22, 15, 2,  9,  23, 16,
                                          3,  10, 24, 16, 3,  10, 24, 17, 4,  11, 25, 17, 5,  12,
                                          26, 19, 5,  12, 26, 19, 5,  13, 27, 20, 6,  14};
    QTest::newRow("rClippings") << "\\rClippings.rpt" << 1 << 24
                                << QList<int>{18, 12, 1,  6,  18, 12, 1,  7,  19, 13,
                                              1,  7,  20, 14, 2,  8,  21, 14, 3,  9,
                                              21, 14, 3,  9,  22, 15, 4,  10, 23, 16,
                                              4,  11, 23, 17, 5,  11, 24, 17, 5,  12};
    QTest::newRow("rDailyCorvane")
        << "\\rDailyCorvane.rpt" << 0 << 43
        << QList<int>{32, 21, 1, 11, 32, 21, 1, 12, 32, 22, 2, 13, 34, 23, 4, 15, 36, 24, 4, 15,
                      36, 24, 5, 16, 38, 26, 7, 18, 39, 28, 7, 18, 40, 28, 8, 19, 41, 30, 9, 21};
    QTest::newRow("rClippings2") << "\\rClippings2.rpt" << 1 << 47
                                 << QList<int>{35, 23, 1,  12, 35, 23, 1,  13, 36, 24,
                                               2,  14, 38, 26, 4,  16, 40, 26, 5,  17,
                                               41, 27, 6,  18, 42, 29, 7,  20, 44, 31,
                                               8,  20, 45, 32, 8,  21, 46, 33, 10, 23};
    QTest::newRow("rClippings3") << "\\rClippings3.rpt" << 1 << 21
                                 << QList<int>{16, 10, 1,  6,  16, 11, 1,  6,  16, 11,
                                               1,  6,  17, 12, 2,  7,  18, 12, 2,  8,
                                               18, 12, 3,  8,  19, 13, 4,  9,  19, 14,
                                               4,  9,  20, 14, 4,  10, 20, 15, 5,  10};
    QTest::newRow("rMonthly") << "\\rMonthly.rpt" << 2 << 72
                              << QList<int>{54, 35, 1,  18, 54, 36, 1,  19, 55, 37, 3,  21, 57, 40,
                                            6,  24, 61, 40, 7,  25, 62, 41, 8,  27, 64, 44, 11, 30,
                                            67, 47, 11, 31, 68, 48, 12, 32, 70, 50, 15, 35};
}

// The pages of a long report, in the PDF and in the preview: the same breaks as before, and
// every word of the articles once.
void TestReportPdf::pagesAsBefore() {
    QFETCH(QString, reportFile);
    QFETCH(int, kind);
    QFETCH(int, pageCount);
    QFETCH(QList<int>, headlines);
    ReportWorld world;
    const QStringList words = seedWordedArticles(world.db);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("report.pdf");
    int previewPages = 0;
    {
        Transaction transaction(world.db);
        buildLines(world.db, kind);
        ReportControl control(world.db);
        previewPages = control.build(reportFile, {}, "Report")->pageCount();
        control.renderToPdf(reportFile, {}, "Report", pdf);
    }
    QStringList pages = pdfText(pdf).split('\f');
    pages.removeLast();
    QCOMPARE(pages.size(), pageCount);
    QCOMPARE(headlinePages(pages, WordedArticles), headlines);
    QCOMPARE(previewPages, pageCount);
    QHash<QString, int> counts;
    for (auto match = Word.globalMatch(pages.join(QString())); match.hasNext();)
        ++counts[match.next().captured(1)];
    for (const QString& word : words)
        QVERIFY2(counts.value(word) == 1, qPrintable(word));
}

void TestReportPdf::builtAsTheWholePage_data() {
    QTest::addColumn<QString>("reportFile");
    QTest::addColumn<int>("kind");
    for (const char* file : {"rDaily", "rDailyCorvane"})
        QTest::newRow(file) << QStringLiteral("\\%1.rpt").arg(file) << 0;
    for (const char* file : {"rClippings", "rClippings2", "rClippings3"})
        QTest::newRow(file) << QStringLiteral("\\%1.rpt").arg(file) << 1;
    for (const char* file : {"rMonthly", "rMonthlySummary"})
        QTest::newRow(file) << QStringLiteral("\\%1.rpt").arg(file) << 2;
}

// A report built a part at a time is the document its whole HTML page makes: the same blocks,
// formats, frames and cells, laid out at the same places on as many pages.
void TestReportPdf::builtAsTheWholePage() {
    QFETCH(QString, reportFile);
    QFETCH(int, kind);
    ReportWorld world;
    seedWordedArticles(world.db);
    // Tones enough for a summary of several pages.
    for (int tone = 3; tone <= 80; ++tone)
        world.db.execute({"INSERT INTO TONE(ID_TONE,DESCRIP) VALUES(?,?)",
                          {tone, QStringLiteral("Tone %1").arg(tone)}});
    Transaction transaction(world.db);
    buildLines(world.db, kind);
    const ReportControl::Rendered page = ReportControl(world.db).render(
        reportFile, {{"vDate", "09 September 2004"}, {"vHotTopic", "h3"}}, "Report");
    const ReportDocument report(page.html, "Report", page.printedAt, page.orientation);
    QTextDocument whole;
    readWhole(whole, page.html, report.textDocument());
    QVERIFY2(report.pageCount() > 1, "a report of one page is built at once");
    const QString difference = differenceOf(whole, report.textDocument());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestReportPdf::viewShowsThePreview() {
    ShownDay day;
    QVERIFY(day.exposed());
    ReportWorld& world = day.world;
    QMdiArea& area = day.area;
    WindowRegistry& windows = day.windows;
    auto* window = static_cast<frmDailyReport*>(
        windows.show("frmDailyReport", [&] { return new frmDailyReport(windows); }));
    WindowDriver driver(window);
    driver.choose("cbComp", "Acme - 1");
    driver.typeDate("dtDaily", Day);
    // View takes the focus as it is clicked; it is disabled while it works.
    QToolButton* view = driver.control<QToolButton>("cmdView");
    QTest::mouseClick(view, Qt::LeftButton);
    QVERIFY2(world.messages.boxes().isEmpty(), qPrintable(world.messages.texts().join(" | ")));

    // The preview keeps the laid-out pages after the lines are gone with their transaction.
    auto* preview = windows.instance<ReportPreview>(ReportPreview::windowName("Daily Report"));
    QVERIFY(preview);
    QCOMPARE(preview->windowTitle(), QStringLiteral("Daily Report"));
    QVERIFY(preview->pageCount() >= 1);
    const QString text = preview->document().textDocument().toPlainText();
    QVERIFY2(text.contains("Acme's plant opens") && text.contains("09 September 2004"),
             qPrintable(text));
    QCOMPARE(world.database.count("TMP_DAILY"), 0);
    // The preview is in front, over the window that built it.
    QCOMPARE(area.activeSubWindow(), subWindowOf(preview));

    // Closed after another window was in front, the preview brings the report window back with
    // the focus on View, not on the button the focus passed on to.
    QWidget* other = windows.show("other", [] { return new QLineEdit; });
    turnAwayAndBack(other, preview);
    QVERIFY(closeDialog(preview, DialogClose::TitleBar, {}));
    QVERIFY(isBackIn(window, view));
}

void TestReportPdf::backToTheWindowByItsCaption_data() {
    QTest::addColumn<bool>("monthly");
    QTest::newRow("daily") << false;
    QTest::newRow("monthly, two previews") << true;
}

// With the previews in front after View, a click on the report window's caption brings the
// window back with the focus on View, where it was, not on Upload, which took it while View was
// disabled: the user's next Space views again instead of uploading.
void TestReportPdf::backToTheWindowByItsCaption() {
    QFETCH(bool, monthly);
    ShownDay day;
    QVERIFY(day.exposed());
    ReportWorld& world = day.world;
    QMdiArea& area = day.area;
    WindowRegistry& windows = day.windows;
    QWidget* window =
        monthly ? windows.show("frmMontlyReport", [&] { return new frmMontlyReport(windows); })
                : windows.show("frmDailyReport", [&] { return new frmDailyReport(windows); });
    WindowDriver driver(window);
    driver.choose("cbComp", "Acme - 1");
    if (monthly) {
        driver.choose("cmbMonth", "September");
        driver.type("txtYear", "2004");
    } else {
        driver.typeDate("dtDaily", Day);
    }
    auto* view = driver.control<QToolButton>("cmdView");
    WindowDriver::activate(view);
    QTest::mouseClick(view, Qt::LeftButton);
    QVERIFY2(world.messages.boxes().isEmpty(), qPrintable(world.messages.texts().join(" | ")));
    QMdiSubWindow* front = area.activeSubWindow();
    QVERIFY(front && qobject_cast<ReportPreview*>(front->widget()));

    WindowDriver::clickCaption(window);
    QVERIFY(isBackIn(window, view));
    // The previews are still there, behind it.
    QCOMPARE(area.subWindowList().size(), monthly ? 3 : 2);
}

// The monthly report and its summary are sent to clients: their headings say which month.
void TestReportPdf::monthlyHeadingsNameTheMonth() {
    ReportWorld world;
    seedDay(world.db);
    QMdiArea area;
    WindowRegistry windows(&area);
    WindowDriver driver(
        windows.show("frmMontlyReport", [&] { return new frmMontlyReport(windows); }));
    driver.choose("cbComp", "Acme - 1");
    driver.choose("cmbMonth", "September");
    driver.type("txtYear", "2004");
    driver.control<QToolButton>("cmdView")->click();
    QVERIFY2(world.messages.boxes().isEmpty(), qPrintable(world.messages.texts().join(" | ")));
    const QString month = QLocale::system().toString(QDate(2004, 9, 1), "MMMM yyyy");
    for (const QString title : {"Monthly Report", "Monthly Report Summary"}) {
        auto* preview = windows.instance<ReportPreview>(ReportPreview::windowName(title));
        QVERIFY(preview);
        const QString heading =
            preview->document().textDocument().toPlainText().section(QChar('\n'), 0, 0);
        QCOMPARE(heading, title + QString::fromUtf8(" \u2014 ") + month);
    }
}

QTEST_MAIN(TestReportPdf)
#include "tst_report_pdf.moc"
