#include "platform/ReportControl.h"

#include "db/DbError.h"
#include "db/Ending.h"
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
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>

#include <algorithm>

namespace {

// How often a report being built lets the windows repaint and the user cancel.
constexpr int EventsEveryMs = 100;

} // namespace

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
    all.insert(QStringLiteral("title"), title);
    all.insert(QStringLiteral("printedAt"), printedAt.toString(ReportDateTimeFormat));
    return {report.render(m_db, all, progress, lines), report.orientation(), printedAt};
}

std::unique_ptr<ReportDocument>
ReportControl::build(const QString& reportFile, const FormulaValues& values, const QString& title,
                     const ReportProgress& progress, const WorkTableLines& lines) {
    const Rendered report =
        render(reportFile, values, title, progressRange(progress, 0, 60), lines);
    return std::make_unique<ReportDocument>(report.html, title, report.printedAt,
                                            report.orientation, progressRange(progress, 60, 100));
}

ReportPreview* ReportControl::run(const QString& reportFile, const FormulaValues& values,
                                  const QString& title, const WorkTableLines& lines) {
    if (!m_registry)
        throw DbError(
            QStringLiteral("The report %1 has no frame to show its preview in.").arg(title));
    const std::unique_ptr<QProgressDialog> box =
        makeProgressBox(m_registry->area(), title, QStringLiteral("Building the report"), 100);
    QProgressDialog& dialog = *box;
    // Events are handled now and then, not at every step: the other previews lay out their
    // pages meanwhile, in time this report would otherwise wait for.
    QElapsedTimer sinceEvents;
    const auto progress = [&dialog, &sinceEvents](const QString& step, int percent) {
        // The program ends: the build stops as Cancel stops it.
        Ending::checkpoint();
        if (sinceEvents.isValid() && !sinceEvents.hasExpired(EventsEveryMs))
            return;
        sinceEvents.start();
        dialog.setLabelText(step);
        // Once shown, the window-modal dialog handles the events itself (keeping the user out of
        // the frame); until then the windows repaint, but take no input that could run an
        // action while this one is halfway.
        dialog.setValue(percent);
        if (!dialog.isVisible())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (dialog.wasCanceled())
            throw ActionAbandoned();
    };
    std::unique_ptr<ReportDocument> document = build(reportFile, values, title, progress, lines);
    dialog.close();

    const QString name = ReportPreview::windowName(title);
    ReportPreview* preview = m_registry->instance<ReportPreview>(name);
    if (preview)
        preview->setDocument(std::move(document));
    const bool opened = !preview;
    const auto create = [&] {
        preview = new ReportPreview(std::move(document));
        return preview;
    };
    if (m_opener)
        m_registry->showFrom(m_opener, name, create);
    else
        m_registry->show(name, create);
    // A new preview fits inside the frame's workspace, so its buttons can all be reached.
    if (QMdiSubWindow* sub = subWindowOf(preview); opened && sub) {
        const QSize room = m_registry->area()->viewport()->size();
        const QSize size = sub->size().boundedTo(room);
        sub->setGeometry(QRect(QPoint(std::clamp(sub->x(), 0, room.width() - size.width()),
                                      std::clamp(sub->y(), 0, room.height() - size.height())),
                               size));
    }
    return preview;
}

void ReportControl::renderToPdf(const QString& reportFile, const FormulaValues& values,
                                const QString& title, const QString& pdfPath) {
    build(reportFile, values, title)->saveAsPdf(pdfPath);
}
