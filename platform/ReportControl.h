#pragma once

#include "platform/ReportLines.h"
#include "platform/ReportProgress.h"

#include <QDateTime>
#include <QMap>
#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class Db;
class ReportDocument;
class ReportPreview;
class QWidget;
class WindowRegistry;

// The report control of a window: runs a report template over the window's own connection and
// shows the result in a preview window, or writes it to a PDF file.
//
//   ReportControl(m_db, registry).run("\\rDaily.rpt", {{"vDate", "09 September 2004"}},
//                                     "Daily Report");
//
// A template is an HTML file with Mustache tags whose first lines declare the queries it reads
// (reports/templates/README.md). Its queries run over the given connection, inside the
// transaction open on it; the lines of a work table are those the window hands over with the run,
// else those its transaction holds. The template gets the queries' rows, the formula values by
// their names, `title` and `printedAt`.
//
// Every failure (a template found nowhere, one that cannot be parsed or rendered, a query that
// fails, a PDF that cannot be written) is thrown as DbError naming the file and what is wrong;
// nothing is shown and no open preview changes.
class ReportControl {
public:
    using FormulaValues = QMap<QString, QString>;

    // A control that shows its reports in preview windows of the frame. A preview that `opener`
    // (the window running the report) opened brings it back to the front when it closes, and
    // closes with it.
    ReportControl(Db& db, WindowRegistry& registry, QWidget* opener = nullptr);
    // A control that only writes PDF files.
    explicit ReportControl(Db& db);

    // Runs the template and opens its preview, titled `title`, in the frame; the preview of
    // the same title, when open, shows the new run instead. Progress shows while a long report
    // is built; cancelling it throws ActionAbandoned. Returns the preview.
    //
    // `reportFile` is the literal as the windows write it: a backslash and the file name, e.g.
    // "\\rMedia.rpt" for the file rMedia.rpt. Written as "\rMedia.rpt" in C++, the literal
    // starts with a carriage return, which stands for the "\r" it was meant to be, so it names
    // rMedia.rpt too. A bare file name works as well.
    ReportPreview* run(const QString& reportFile, const FormulaValues& values, const QString& title,
                       const WorkTableLines& lines = {});
    // The second half of run: shows a report built already in its preview.
    ReportPreview* show(std::unique_ptr<ReportDocument> document);

    // Runs the template and writes the same pages to a PDF file.
    void renderToPdf(const QString& reportFile, const FormulaValues& values, const QString& title,
                     const QString& pdfPath);

    // Runs the template into a document laid out as far as its first page.
    std::unique_ptr<ReportDocument> build(const QString& reportFile, const FormulaValues& values,
                                          const QString& title, const ReportProgress& progress = {},
                                          const WorkTableLines& lines = {});

    // A template run: the HTML page, its paper and when it was run.
    struct Rendered {
        QString html;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QDateTime printedAt;
    };
    // Runs the template into its HTML page.
    Rendered render(const QString& reportFile, const FormulaValues& values, const QString& title,
                    const ReportProgress& progress = {}, const WorkTableLines& lines = {});

    // Where templates are looked for, in this order: "reports" next to the program,
    // "../share/kavolta/reports" next to it (an installed program), then the source tree's
    // reports/templates (a program run from its build tree).
    static QStringList defaultTemplateFolders();
    // Looks in other folders (tests).
    void setTemplateFolders(const QStringList& folders) { m_folders = folders; }

private:
    // The full path of the template that a literal names, from the first template folder that
    // holds it. Throws DbError when no folder holds it.
    QString templatePath(const QString& reportFile) const;
    // The frame the previews show in; throws DbError for a control without one.
    WindowRegistry& frame(const QString& title) const;

    Db& m_db;
    WindowRegistry* m_registry = nullptr;
    QPointer<QWidget> m_opener;
    QStringList m_folders;
};
