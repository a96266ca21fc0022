/*
 * Finds a report template by its literal name in a list of folders and renders it with the
 * caller's formula values plus `title` and `printedAt`. It then turns the HTML into a
 * ReportDocument laid out as far as its first page. run shows a progress box over the frame's
 * workspace while build renders and lays out, then hands the document to show, which puts it in a
 * preview window of the registry. renderToPdf goes through the same build without needing a frame.
 */
#include "platform/ReportControl.h"

#include "db/DbError.h"
#include "platform/ChildWindow.h"
#include "platform/FileNames.h"
#include "platform/ProgressBox.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPreview.h"
#include "platform/ReportTemplate.h"
#include "platform/WindowRegistry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

ReportControl::ReportControl(Db& db, WindowRegistry& registry, QWidget* opener)
    : m_db(db)
    , m_registry(&registry)
    , m_opener(opener)
    , m_folders(defaultTemplateFolders()) {}

ReportControl::ReportControl(Db& db)
    : m_db(db)
    , m_folders(defaultTemplateFolders()) {}

QStringList ReportControl::defaultTemplateFolders() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(QStringLiteral("reports")),
            QDir::cleanPath(programFolder.filePath(QStringLiteral("../share/kavolta/reports"))),
            QStringLiteral(KAVOLTA_REPORT_DIR)};
}

// Drops one leading backslash, or turns a leading carriage return into 'r', then tries the folders
// in order; e.g. "\\rMedia.rpt" becomes "rMedia.rpt", and the first folder holding a regular file
// of that name wins, so a copy in the program's own "reports" folder shadows an installed one.
QString ReportControl::templatePath(const QString& reportFile) const {
    QString name = reportFile;
    if (name.startsWith(QLatin1Char('\\'))) {
        name.remove(0, 1);
    } else if (name.startsWith(QLatin1Char('\r'))) {
        // Written in C++ source, "\rMedia.rpt" starts with a carriage return standing for "\r".
        name.replace(0, 1, QLatin1Char('r'));
    }
    // Only a file of the template folders, never a path leading elsewhere.
    if (!isPlainFileName(name))
        throw DbError(QStringLiteral("\"%1\" does not name a report template file.").arg(name));
    for (const QString& folder : m_folders) {
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    throw DbError(QStringLiteral("The report template %1 was not found in %2.")
                      .arg(name, m_folders.join(QStringLiteral(", "))));
}

ReportControl::Rendered ReportControl::render(const QString& reportFile,
                                              const FormulaValues& values, const QString& title,
                                              const ReportProgress& progress,
                                              const WorkTableLines& lines) {
    const ReportTemplate report = ReportTemplate::load(templatePath(reportFile));
    const QDateTime printedAt = QDateTime::currentDateTime();
    FormulaValues all = values;
    // Inserted after the caller's values, these two replace any value of the same name that the
    // caller passed.
    all.insert(QStringLiteral("title"), title);
    all.insert(QStringLiteral("printedAt"), printedAt.toString(ReportDateTimeFormat));
    return {report.render(m_db, all, progress, lines), report.orientation(), printedAt};
}

std::unique_ptr<ReportDocument>
ReportControl::build(const QString& reportFile, const FormulaValues& values, const QString& title,
                     const ReportProgress& progress, const WorkTableLines& lines) {
    // Rendering reports over the 0 to 60 stretch of the caller's progress, and laying out the
    // first page over 60 to 100.
    const Rendered report =
        render(reportFile, values, title, progressRange(progress, 0, 60), lines);
    return std::make_unique<ReportDocument>(report.html, title, report.printedAt,
                                            report.orientation, progressRange(progress, 60, 100));
}

ReportPreview* ReportControl::run(const QString& reportFile, const FormulaValues& values,
                                  const QString& title, const WorkTableLines& lines) {
    // The frame is looked up before anything else, so a control without a registry throws before
    // any template is read or any query runs.
    ProgressBox progress(frame(title).area(), title);
    std::unique_ptr<ReportDocument> document =
        build(reportFile, values, title, progress.steps(), lines);
    progress.close();
    return show(std::move(document));
}

ReportPreview* ReportControl::show(std::unique_ptr<ReportDocument> document) {
    WindowRegistry& windows = frame(document->title());
    const QString name = ReportPreview::windowName(document->title());
    // With a preview of that name already open, the document moves into it here and `opened` stays
    // false, so that window's position is left as it is.
    ReportPreview* preview = windows.instance<ReportPreview>(name);
    if (preview)
        preview->setDocument(std::move(document));
    const bool opened = !preview;
    const auto create = [&] {
        preview = new ReportPreview(std::move(document));
        return preview;
    };
    // With an opener, the preview is shown through showFrom, which ties it to the window running
    // the report as the header describes.
    if (m_opener)
        windows.showFrom(m_opener, name, create);
    else
        windows.show(name, create);
    // A new preview fits inside the frame's workspace, so its buttons can all be reached.
    if (QMdiSubWindow* sub = subWindowOf(preview); opened && sub) {
        // E.g. a workspace of 800x600 and a new window of 900x500 at (100, 200): the size becomes
        // 800x500, x is clamped to 0..0 giving 0, and y to 0..100 giving 100.
        const QSize room = windows.area()->viewport()->size();
        const QSize size = sub->size().boundedTo(room);
        sub->setGeometry(QRect(QPoint(std::clamp(sub->x(), 0, room.width() - size.width()),
                                      std::clamp(sub->y(), 0, room.height() - size.height())),
                               size));
    }
    return preview;
}

WindowRegistry& ReportControl::frame(const QString& title) const {
    if (!m_registry)
        throw DbError(
            QStringLiteral("The report %1 has no frame to show its preview in.").arg(title));
    return *m_registry;
}

void ReportControl::renderToPdf(const QString& reportFile, const FormulaValues& values,
                                const QString& title, const QString& pdfPath) {
    // Builds with no progress and no work-table lines, so the lines come from the connection's
    // transaction; the document is dropped once written.
    build(reportFile, values, title)->saveAsPdf(pdfPath);
}
