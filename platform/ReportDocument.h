#pragma once

#include "platform/ReportHtml.h"
#include "platform/ReportList.h"
#include "platform/ReportProgress.h"

#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// A rendered report laid out on A4 pages with margins. Every page carries a header (the report
// title, the time it was printed) and a footer "Page n of m". Preview, print and PDF all paint
// the pages of this one layout.
//
// A long report is built and laid out as far as it is needed: the constructor reads the HTML
// a part at a time (ReportHtml) until its first page is laid out (and a short report whole),
// the rest follows in steps of layOutMore() (the preview runs them while the user looks at the
// first pages), or at once for pageCount(), print and PDF. The document is the one the whole
// HTML page makes; the lines keep their glyphs, so painting the pages does not shape them again.
//
// Lists (ReportList) start every page they run onto with their column headings, and an entry
// that a page break would cut starts on the next page when it fits on one.
class ReportDocument {
public:
    // Reads the HTML and lays out its first page; `progress` hears how far it has come.
    ReportDocument(const QString& html, const QString& title, const QDateTime& printedAt,
                   QPageLayout::Orientation orientation, const ReportProgress& progress = {});
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    QString title() const { return m_title; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    // The paper of a page in layout units (96 to the inch), as paintPage paints it.
    QSizeF paperSize() const { return m_paper; }

    // Whether all pages are laid out.
    bool isLaidOut() const { return m_laidOut; }
    // The pages laid out whole so far; all pages once the layout is done.
    int pagesLaidOut() const;
    // Lays out further pages for about `milliseconds`; returns whether all are laid out now.
    bool layOutMore(int milliseconds);
    // All pages: lays out the rest first.
    int pageCount() const;
    // The laid-out body (without page headers and footers): lays out the rest first.
    const QTextDocument& textDocument() const;

    // Sets the printer to A4 in the report's orientation, painting from the paper's corner
    // (the pages draw their own margins).
    void configure(QPrinter* printer) const;
    // Paints every page on a configured printer; a printer that prints to a PDF file writes it
    // as saveAsPdf does. Throws DbError when the printer cannot be painted on.
    void print(QPrinter* printer) const;
    // Writes the pages to a PDF file; the file is replaced only when all of it was written.
    // Throws DbError naming the file when it cannot be written.
    // Both stop with ActionAbandoned when the program ends meanwhile (db/Ending.h): the print
    // job is withdrawn, the PDF file left as it was (none, when there was none).
    void saveAsPdf(const QString& path) const;

    // Paints page `page` (from 0) in layout units with the painter's origin at the paper's
    // corner: the header, the page's stretch of the body and the footer, which shows "Page n"
    // alone while the pages are still being laid out.
    void paintPage(QPainter& painter, int page) const;

private:
    // Where a page's parts lie, in layout units from the paper's corner.
    struct Geometry {
        QRectF header;
        QRectF body;
        QRectF footer;
    };
    static QSizeF paperOf(QPageLayout::Orientation orientation);
    static Geometry geometryOf(const QSizeF& paper);

    void layOutFirstPage(const ReportProgress& progress);
    void layOutStep() const;
    bool noteBlocks() const;
    void appendParts() const;
    int readEnd(bool last) const;
    int standInPosition() const;

    void noteLines(const QTextBlock& block) const;

    QRectF stretchOf(int page) const;
    QRectF bodyOnPaper(int page) const;
    void paintPages(QPainter& target, QPagedPaintDevice& device) const;
    void paintBands(QPainter& painter, int page) const;
    void paintBody(QPainter& painter, int page) const;

    QString m_title;
    QDateTime m_printedAt;
    QPageLayout::Orientation m_orientation;
    QSizeF m_paper;
    Geometry m_geometry;
    // The layout's resolution, the same on every screen and printer, so the preview and the
    // PDF break the pages alike.
    QImage m_layoutDevice;
    // The document grows as its parts are read and laid out: that only makes known what the
    // HTML already holds, so a const report may go on with it.
    mutable QTextDocument m_document;
    ReportHtml m_html;
    mutable int m_nextPart = 0;
    // Where each group of parts is read before it is copied into the document.
    mutable QTextDocument m_reader;
    // The position of the first block whose lines are not noted yet.
    mutable int m_notedTo = 0;
    mutable double m_laidOutTo = 0;
    mutable ReportList m_list;
    // Pages (from 0) whose stretch of the body starts above the page break, at a line that
    // reaches over it.
    mutable QMap<int, double> m_pageTops;
    mutable bool m_laidOut = false;
    mutable int m_pageCount = 0;
};
