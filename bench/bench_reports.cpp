// The daily, monthly and clippings reports on a realistic database, for the busiest key-in day
// and the busiest media month with their busiest client: the article statements the report
// builds start from, a build's whole reading done with a few joined statements, the windows'
// View from the click until the previews show their first page and their last, the reports
// saved as PDF; and the printed lists of persons, journalists and media until their first page
// and their last. Each runs on the embedded file and on the same database on a server.
#include "bench/BenchDatabase.h"
#include "bench/BenchRunner.h"
#include "db/Db.h"
#include "platform/DatePicker.h"
#include "platform/PrintedList.h"
#include "platform/ReportControl.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPreview.h"
#include "platform/WindowRegistry.h"
#include "reports/ReportRows.h"
#include "reports/ReportRun.h"
#include "reports/frmArticleClippings.h"
#include "reports/frmDailyReport.h"
#include "reports/frmMontlyReport.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <list>
#include <memory>

namespace {

struct DailyRequest {
    qint32 company = 0;
    QDate keyInDay;
};

struct MonthlyRequest {
    qint32 company = 0;
    int year = 0;
    int month = 0;
};

// A report build: makes the report's lines for a request and returns how many. The raw builds
// below read everything with a few joined statements; the report windows' builds plug in beside
// them in main() to compare the two.
using DailyBuild = std::function<int(Db&, const DailyRequest&)>;
using MonthlyBuild = std::function<int(Db&, const MonthlyRequest&)>;

// Which rows of ART A and CLIENTSPEC C a report takes.
struct Selection {
    QString condition;
    QVariantList values;
};

Selection dailySelection(const DailyRequest& request) {
    return {QStringLiteral("A.STATUS = '2' AND A.KEY_IN_DATE = ? AND C.ID_COM = ?"),
            {request.keyInDay.toString(QStringLiteral("yyyy-MM-dd")), request.company}};
}

// Month and year compared on the text of the media date, as the monthly report does.
Selection monthlySelection(const MonthlyRequest& request) {
    return {QStringLiteral("SUBSTRING(A.MEDIA_DATE FROM 6 FOR 2) = ? AND "
                           "SUBSTRING(A.MEDIA_DATE FROM 1 FOR 4) = ? AND C.ID_COM = ?"),
            {QStringLiteral("%1").arg(request.month, 2, 10, QLatin1Char('0')),
             QString::number(request.year), request.company}};
}

// The same month as a date range, which an index on the media date can serve.
Selection monthlyRangeSelection(const MonthlyRequest& request) {
    const QDate first(request.year, request.month, 1);
    return {QStringLiteral("A.MEDIA_DATE BETWEEN ? AND ? AND C.ID_COM = ?"),
            {first, first.addMonths(1).addDays(-1), request.company}};
}

BoundQuery select(const QString& columnsAndJoins, const Selection& selection,
                  const QString& more = QStringLiteral(" ORDER BY A.ID_ART")) {
    return {QStringLiteral("SELECT ") + columnsAndJoins + QStringLiteral(" WHERE ") +
                selection.condition + more,
            selection.values};
}

const QString kAssessed = QStringLiteral(" FROM ART A JOIN CLIENTSPEC C ON C.ID_ART = A.ID_ART");

// One line per assessment with everything the report shows from the master data.
BoundQuery lines(const Selection& selection) {
    return select(
        QStringLiteral(
            "A.ID_ART, M.MEDIA_NAME, A.MEDIA_DATE, CO.COM_NAME, T.DESCRIP AS TONES, "
            "D.DIS_NAME AS COVERAGE, A.TITLE, A.SUMMARY, F.FOC_NAME, F.FOC_SORT, A.MEDIA_PAGE, "
            "COALESCE(I.ISSUE_NAME, 'None') AS ISSUE, M.CIRCULATION, C.REGNO, "
            "FR.FRE_NAME AS MEDIA_FREQ, G.GEN_NAME AS MEDIA_GENRE, C.RED_FLAG, A.LOGO, "
            "A.PICTURE, C.ID_ORIGINATION, O.DESCRIP AS ORIGINATION") +
            kAssessed +
            QStringLiteral(" JOIN COM CO ON CO.ID_COM = C.ID_COM"
                           " LEFT JOIN MED M ON M.ID_MEDIA = A.ID_MEDIA"
                           " LEFT JOIN MEDDIS D ON D.ID_MEDIA_DIS = M.ID_MEDIA_DIS"
                           " LEFT JOIN MEDFRE FR ON FR.ID_MEDIA_FRE = M.ID_MEDIA_FRE"
                           " LEFT JOIN MEDGEN G ON G.ID_MEDIA_GEN = M.ID_MEDIA_GEN"
                           " LEFT JOIN FOC F ON F.ID_FOCUS = C.ID_FOCUS"
                           " LEFT JOIN TONE T ON T.ID_TONE = C.ID_TONE"
                           " LEFT JOIN ORI O ON O.ID_ORIGINATION = C.ID_ORIGINATION"
                           " LEFT JOIN ISS I ON I.ID_ISSUE = A.ID_ISSUE"),
        selection);
}

BoundQuery persons(const Selection& selection) {
    return select(QStringLiteral("PM.ID_ART, P.PER_NAME, P.PER_TITLE, P.PER_ORG") + kAssessed +
                      QStringLiteral(" JOIN PERMEN PM ON PM.ID_ART = A.ID_ART"
                                     " JOIN PER P ON P.ID_PER = PM.ID_PER"),
                  selection, QStringLiteral(" ORDER BY PM.ID_ART, PM.ID_PER"));
}

BoundQuery journalists(const Selection& selection) {
    return select(QStringLiteral("JM.ID_ART, J.JOUR_CODE") + kAssessed +
                      QStringLiteral(" JOIN JOURMEN JM ON JM.ID_ART = A.ID_ART"
                                     " JOIN JOUR J ON J.ID_JOUR = JM.ID_JOUR"),
                  selection, QStringLiteral(" ORDER BY JM.ID_ART, JM.ID_JOUR"));
}

// The client's own key messages attached to the article.
BoundQuery keyMessages(const Selection& selection) {
    return select(QStringLiteral("CK.ID_ART, K.DESCRIP, K.POSNEG") + kAssessed +
                      QStringLiteral(" JOIN CLIENTKEYMSG CK ON CK.ID_ART = A.ID_ART"
                                     " JOIN KEYMSG K ON K.ID_KEYMSG = CK.ID_KEYMSG"),
                  selection, QStringLiteral(" AND K.ID_COM = C.ID_COM ORDER BY CK.ID_ART"));
}

// Brands mentioned in the articles filed under "Brands" or "Competitor", with their company.
BoundQuery brandMentions(const Selection& selection) {
    return select(QStringLiteral("MB.ID_ART, BC.COM_NAME, B.BRA_NAME") + kAssessed +
                      QStringLiteral(" JOIN FOC F ON F.ID_FOCUS = C.ID_FOCUS"
                                     " JOIN MENBRAND MB ON MB.ID_ART = A.ID_ART"
                                     " JOIN COMBRA B ON B.ID_COM_BRA = MB.ID_COM_BRA"
                                     " JOIN COM BC ON BC.ID_COM = B.ID_COM"),
                  selection,
                  QStringLiteral(" AND F.FOC_NAME IN ('Brands', 'Competitor') ORDER BY MB.ID_ART"));
}

// Companies mentioned in the articles filed under "Competitor".
BoundQuery companyMentions(const Selection& selection) {
    return select(QStringLiteral("MC.ID_ART, MCO.COM_NAME") + kAssessed +
                      QStringLiteral(" JOIN FOC F ON F.ID_FOCUS = C.ID_FOCUS"
                                     " JOIN MENCLIENT MC ON MC.ID_ART = A.ID_ART"
                                     " JOIN COM MCO ON MCO.ID_COM = MC.ID_COM"),
                  selection, QStringLiteral(" AND F.FOC_NAME = 'Competitor' ORDER BY MC.ID_ART"));
}

// The summary's counts per focus, tone and origination.
BoundQuery summaryCounts(const Selection& selection) {
    return select(QStringLiteral("C.ID_FOCUS, C.ID_TONE, C.ID_ORIGINATION, COUNT(*) AS LINES") +
                      kAssessed,
                  selection, QStringLiteral(" GROUP BY 1, 2, 3"));
}

// The article statements of the two builds, as the report windows run them.
BoundQuery dailyArticles(const Selection& selection) {
    return select(
        QStringLiteral("A.ID_ART, A.ID_ISSUE, A.MEDIA_PAGE, A.ID_MEDIA, A.MEDIA_DATE, "
                       "A.QUOTES, A.TITLE, A.SUMMARY, A.MEDIA_COLUMN, C.ID_COM, C.REGNO "
                       "FROM ART A,CLIENTSPEC C"),
        {QStringLiteral("A.ID_ART=C.ID_ART AND ") + selection.condition, selection.values});
}

BoundQuery hotTopics(const Selection& selection) {
    BoundQuery query = dailyArticles(selection);
    query.sql.replace(QStringLiteral(" ORDER BY"),
                      QStringLiteral(" AND C.IS_HOT_TOPIC = 1 ORDER BY"));
    return query;
}

BoundQuery monthlyArticles(const Selection& selection) {
    return select(
        QStringLiteral(
            "A.ID_ART, A.ID_ISSUE, A.MEDIA_PAGE, A.ID_MEDIA, A.MEDIA_DATE, "
            "extract(DAY FROM media_date) AS TGL, extract(MONTH FROM media_date) AS BLN, "
            "extract(YEAR FROM media_date) AS THN, A.TITLE, A.SUMMARY, A.MEDIA_COLUMN, "
            "A.LOGO, A.PICTURE, C.ID_COM, C.REGNO, C.RED_FLAG FROM ART A,CLIENTSPEC C"),
        {QStringLiteral("A.ID_ART=C.ID_ART AND ") + selection.condition, selection.values});
}

struct ReportQueries {
    NamedQuery articles;     // what the window's build starts from
    QList<NamedQuery> build; // what the raw build reads; the first gives the lines
};

ReportQueries dailyQueries(const DailyRequest& request) {
    const Selection s = dailySelection(request);
    return {{"daily articles", dailyArticles(s)},
            {{"daily lines", lines(s)},
             {"daily persons", persons(s)},
             {"daily journalists", journalists(s)},
             {"daily key messages", keyMessages(s)},
             {"daily hot topic", hotTopics(s)}}};
}

ReportQueries monthlyQueries(const QString& name, const Selection& s) {
    return {{name + " articles", monthlyArticles(s)},
            {{name + " lines", lines(s)},
             {name + " persons", persons(s)},
             {name + " journalists", journalists(s)},
             {name + " brand mentions", brandMentions(s)},
             {name + " company mentions", companyMentions(s)},
             {name + " summary counts", summaryCounts(s)}}};
}

// Reads every statement of a raw build; the first one's rows are the lines.
int readAll(Db& db, const QList<NamedQuery>& statements) {
    int lineCount = 0;
    for (const NamedQuery& statement : statements) {
        const int rows = readRows(db, statement.query);
        if (&statement == &statements.first())
            lineCount = rows;
    }
    return lineCount;
}

struct ReportSource {
    QString name;
    DailyBuild daily;
    MonthlyBuild monthly;
};

const ReportSource kRaw{
    QStringLiteral("raw"),
    [](Db& db, const DailyRequest& request) { return readAll(db, dailyQueries(request).build); },
    [](Db& db, const MonthlyRequest& request) {
        return readAll(db,
                       monthlyQueries(QStringLiteral("monthly"), monthlySelection(request)).build);
    }};

// The report windows' builds: the work table filled as View fills it (the lines go with the
// transaction, as they do after a report has been laid out).
const ReportSource kWindow{QStringLiteral("window"),
                           [](Db& db, const DailyRequest& request) {
                               Transaction transaction(db);
                               return buildDailyRows(db, request.company, request.keyInDay).lines;
                           },
                           [](Db& db, const MonthlyRequest& request) {
                               Transaction transaction(db);
                               return buildMonthlyRows(db, request.company, request.year,
                                                       request.month);
                           }};

// The runs of the daily window's "Default" template and of the monthly window.
QList<ReportRun> dailyRuns(const DailyRequest& request) {
    return {{QStringLiteral("\\rDaily.rpt"),
             {{QStringLiteral("vDate"), request.keyInDay.toString(QStringLiteral("dd MMMM yyyy"))}},
             QStringLiteral("Daily Report")}};
}

QList<ReportRun> monthlyRuns() {
    return {
        {QStringLiteral("\\rMonthly.rpt"), {}, QStringLiteral("Monthly Report")},
        {QStringLiteral("\\rMonthlySummary.rpt"), {}, QStringLiteral("Monthly Report Summary")}};
}

// The printed lists: template and title.
struct PrintedList {
    QString name;
    QString reportFile;
    QString title;
};

const QList<PrintedList> kLists{
    {QStringLiteral("person"), QStringLiteral("\\rPerson.rpt"), QStringLiteral("Person List")},
    {QStringLiteral("journalist"), QStringLiteral("\\rJournalist.rpt"),
     QStringLiteral("Journalist List")},
    {QStringLiteral("media"), QStringLiteral("\\rMedia.rpt"), QStringLiteral("List of Media")}};

// A company's entry in the report windows' company lists.
QString entryOf(const QString& name, qint32 key) {
    return name + QStringLiteral(" - ") + QString::number(key);
}

// Which page of each preview the user waits for.
enum class Shown { FirstPage, LastPage };

// The frame the previews open in, as large as a usual desktop's.
struct Frame {
    Frame()
        : area(new QMdiArea)
        , windows(area) {
        window.setCentralWidget(area);
        window.resize(1280, 860);
        window.show();
    }

    QMainWindow window;
    QMdiArea* area;
    WindowRegistry windows;
};

// Paints the preview, which is when the user sees its page; for the last page, pages on to it
// first. Returns the preview's pages laid out so far.
int show(Frame& frame, const QString& title, Shown shown) {
    auto* preview = frame.windows.instance<ReportPreview>(ReportPreview::windowName(title));
    if (shown == Shown::LastPage)
        preview->lastPage();
    preview->grab();
    return preview->document().pagesLaidOut();
}

void closePreviews(Frame& frame) {
    frame.windows.closeWhere(
        [](const QString& name) { return name.startsWith(ReportPreview::windowName(QString())); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The report windows of one database in a frame of their own, each set to its busiest report
// (its busiest client's day or month) as a user sets it, with the report viewed once, so that
// their connections are open.
struct ReportWindows {
    ReportWindows(const DailyRequest& daily, const QString& dayCompany,
                  const MonthlyRequest& monthly, const QString& monthCompany) {
        this->daily = open<frmDailyReport>(dayCompany);
        this->daily->findChild<DatePicker*>(QStringLiteral("dtDaily"))->setDate(daily.keyInDay);
        clippings = open<frmArticleClippings>(dayCompany);
        clippings->findChild<DatePicker*>(QStringLiteral("dtDaily"))->setDate(daily.keyInDay);
        this->monthly = open<frmMontlyReport>(monthCompany);
        choose(this->monthly, QStringLiteral("cmbMonth"), monthNames().at(monthly.month - 1));
        this->monthly->findChild<QLineEdit*>(QStringLiteral("txtYear"))
            ->setText(QString::number(monthly.year));
        for (ReportWindow* window : QList<ReportWindow*>{this->daily, clippings, this->monthly})
            window->cmdView_Click();
        closePreviews(frame);
    }

    template <class Window> Window* open(const QString& company) {
        auto* window = static_cast<Window*>(frame.windows.show(
            Window::staticMetaObject.className(), [&] { return new Window(frame.windows); }));
        choose(window, QStringLiteral("cbComp"), company);
        return window;
    }
    static void choose(QWidget* window, const QString& list, const QString& entry) {
        auto* box = window->findChild<QComboBox*>(list);
        box->setCurrentIndex(box->findText(entry));
    }

    Frame frame;
    frmDailyReport* daily = nullptr;
    frmArticleClippings* clippings = nullptr;
    frmMontlyReport* monthly = nullptr;
};

// View, from the click until the user sees the previews, each painted as it opens. Returns the
// pages laid out when the last was shown.
int view(ReportWindows& windows, ReportWindow* window, const QStringList& titles, Shown shown) {
    window->cmdView_Click();
    int pages = 0;
    for (const QString& title : titles)
        pages = show(windows.frame, title, shown);
    return pages;
}

// Print of a list window.
int print(Db& db, Frame& frame, const PrintedList& list, Shown shown) {
    printedList(frame.windows, nullptr, db, list.reportFile, list.title);
    return show(frame, list.title, shown);
}

// The report of the run with all its pages laid out, as an open preview holds it.
std::shared_ptr<ReportDocument> document(Db& db, const std::function<int(Db&)>& build,
                                         const ReportRun& run) {
    Transaction transaction(db);
    build(db);
    std::shared_ptr<ReportDocument> report =
        ReportControl(db).build(run.reportFile, run.values(), run.title);
    report->pageCount();
    return report;
}

// Save as PDF of a preview's document; returns its pages.
int savePdf(const ReportDocument& document, const QString& path) {
    document.saveAsPdf(path);
    return document.pageCount();
}

} // namespace

int main(int argc, char** argv) {
    // The previews are painted, never shown on a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<BenchVariant> variants = prepareBenchDatabases(BenchConfig::fromEnvironment());

    const QList<ReportSource> sources{kRaw, kWindow};

    ReportTargets targets;
    {
        Db db;
        openBenchDatabase(db, variants.first());
        targets = findReportTargets(db);
    }
    const DailyRequest daily{targets.dayCompany, targets.keyInDay};
    const MonthlyRequest monthly{targets.monthCompany, targets.year, targets.month};
    std::printf("Daily: key-in day %s, %d published articles; %s (%d) has %d lines\n",
                qPrintable(targets.keyInDay.toString(QStringLiteral("yyyy-MM-dd"))),
                targets.keyInDayArticles, qPrintable(targets.dayCompanyName), targets.dayCompany,
                targets.dayCompanyLines);
    std::printf("Monthly: media month %d-%02d, %d articles; %s (%d) has %d lines\n\n", targets.year,
                targets.month, targets.monthArticles, qPrintable(targets.monthCompanyName),
                targets.monthCompany, targets.monthCompanyLines);

    const ReportQueries dailyRaw = dailyQueries(daily);
    const ReportQueries monthlyRaw =
        monthlyQueries(QStringLiteral("monthly"), monthlySelection(monthly));
    const ReportQueries monthlyRange =
        monthlyQueries(QStringLiteral("monthly by date range"), monthlyRangeSelection(monthly));
    QList<NamedQuery> statements;
    for (const ReportQueries& queries : {dailyRaw, monthlyRaw, monthlyRange})
        statements << queries.articles << queries.build;
    for (const BenchVariant& variant : variants)
        printPlans(variant, statements);

    // No box waits for an answer; the boxes shown are printed at the end.
    const ScriptedMessages boxes;
    QTemporaryDir pdfFolder;
    const QString pdf = pdfFolder.filePath(QStringLiteral("report.pdf"));
    const auto buildDaily = [daily](Db& db) {
        return buildDailyRows(db, daily.company, daily.keyInDay).lines;
    };
    const auto buildMonthly = [monthly](Db& db) {
        return buildMonthlyRows(db, monthly.company, monthly.year, monthly.month);
    };
    const QString dayCompany = entryOf(targets.dayCompanyName, targets.dayCompany);
    const QString monthCompany = entryOf(targets.monthCompanyName, targets.monthCompany);
    const QList<std::pair<QString, Shown>> shownPages{{QStringLiteral("first"), Shown::FirstPage},
                                                      {QStringLiteral("last"), Shown::LastPage}};
    std::list<Db> connections;
    std::list<ReportWindows> reportWindows;
    for (const BenchVariant& variant : variants) {
        Db& db = connections.emplace_back();
        openBenchDatabase(db, variant);
        const QString prefix = variant.name + QLatin1Char('/');
        for (const NamedQuery& statement : statements)
            registerQuery(db, prefix + QStringLiteral("statement/") + statement.name,
                          statement.query);
        registerWork(prefix + QStringLiteral("raw/monthly by date range build"),
                     [&db, monthlyRange] { return readAll(db, monthlyRange.build); });
        for (const ReportSource& source : sources) {
            registerWork(prefix + source.name + QStringLiteral("/daily build"),
                         [&db, source, daily] { return source.daily(db, daily); });
            registerWork(prefix + source.name + QStringLiteral("/monthly build"),
                         [&db, source, monthly] { return source.monthly(db, monthly); });
        }
        // The windows open their connections on the variant's database.
        useVariantInSettings(variant);
        ReportWindows& windows =
            reportWindows.emplace_back(daily, dayCompany, monthly, monthCompany);
        const auto close = [&windows] { closePreviews(windows.frame); };
        for (const auto& [page, shown] : shownPages) {
            registerWork(
                prefix + QStringLiteral("window/daily view to %1 page").arg(page),
                [&windows, shown] {
                    return view(windows, windows.daily, {QStringLiteral("Daily Report")}, shown);
                },
                close);
            registerWork(
                prefix + QStringLiteral("window/monthly view to %1 pages").arg(page),
                [&windows, shown] {
                    return view(windows, windows.monthly,
                                {QStringLiteral("Monthly Report"),
                                 QStringLiteral("Monthly Report Summary")},
                                shown);
                },
                close);
            registerWork(
                prefix + QStringLiteral("window/clippings view to %1 page").arg(page),
                [&windows, shown] {
                    return view(windows, windows.clippings, {QStringLiteral("Article Clippings")},
                                shown);
                },
                close);
            for (const PrintedList& list : kLists)
                registerWork(
                    prefix + QStringLiteral("list/%1 list print to %2 page").arg(list.name, page),
                    [&db, &windows, list, shown] { return print(db, windows.frame, list, shown); },
                    close);
        }
    }
    // The pages do not depend on the database: saved from the last one's reports.
    const std::shared_ptr<ReportDocument> dailyDocument =
        document(connections.back(), buildDaily, dailyRuns(daily).first());
    const std::shared_ptr<ReportDocument> monthlyDocument =
        document(connections.back(), buildMonthly, monthlyRuns().first());
    registerWork(QStringLiteral("preview/daily save as PDF"),
                 [&] { return savePdf(*dailyDocument, pdf); });
    registerWork(QStringLiteral("preview/monthly save as PDF"),
                 [&] { return savePdf(*monthlyDocument, pdf); });
    const int status = runBenchmarks(argc, argv);
    for (const QString& text : boxes.texts())
        std::printf("Box shown: %s\n", qPrintable(text));
    return status;
}
