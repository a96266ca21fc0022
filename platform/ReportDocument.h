#pragma once

#include "platform/ReportProgress.h"

#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QTextDocument>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// A rendered report laid out on A4 pages with margins. Every page carries a header (the report
// title, the time it was printed) and a footer "Page n of m". Preview, print and PDF all paint
// the same pages.
class ReportDocument {
public:
    // Lays the HTML out; `progress` hears how far the layout has come.
    ReportDocument(const QString& html, const QString& title, const QDateTime& printedAt,
                   QPageLayout::Orientation orientation, const ReportProgress& progress = {});
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    QString title() const { return m_title; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    int pageCount() const;
    // The laid-out body (without page headers and footers).
    const QTextDocument& textDocument() const { return m_document; }

    // Sets the printer to A4 in the report's orientation, painting from the paper's corner
    // (the pages draw their own margins).
    void configure(QPrinter* printer) const;
    // Paints every page on a configured printer (also the preview's). Throws DbError when the
    // printer cannot be painted on.
    void print(QPrinter* printer) const;
    // Writes the pages to a PDF file; the file is replaced only when all of it was written.
    // Throws DbError naming the file when it cannot be written.
    void saveAsPdf(const QString& path) const;

private:
    void layOut(const ReportProgress& progress);
    void paintPages(QPainter& painter, QPagedPaintDevice& device) const;
    void paintPage(QPainter& painter, int page) const;

    QString m_title;
    QDateTime m_printedAt;
    QPageLayout::Orientation m_orientation;
    // The layout's resolution, the same on every screen and printer, so the preview and the
    // PDF break the pages alike.
    QImage m_layoutDevice;
    QTextDocument m_document;
};
