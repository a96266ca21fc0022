#include "platform/ReportDocument.h"

#include "db/DbError.h"
#include "db/Ending.h"
#include "platform/PageTextFilter.h"
#include "platform/ReportTemplate.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// Layout units per inch.
constexpr double LayoutDpi = 96.0;
constexpr double MillimetresPerInch = 25.4;
// Qt lays text out in steps of 1/64 of a unit.
constexpr double LayoutSteps = 64.0;

double fromMillimetres(double mm) {
    return mm / MillimetresPerInch * LayoutDpi;
}

QRectF millimetreRect(double left, double top, double width, double height) {
    return {fromMillimetres(left), fromMillimetres(top), fromMillimetres(width),
            fromMillimetres(height)};
}

QFont sansFont() {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    return font;
}

// Page header and footer fonts are sized in layout units, not points, so they scale with the
// page on every device as the body does.
QFont bandFont(double points, bool bold) {
    QFont font = sansFont();
    font.setPixelSize(qRound(points * LayoutDpi / 72.0));
    font.setBold(bold);
    return font;
}

QFont bodyFont() {
    QFont font = sansFont();
    font.setPointSizeF(9);
    return font;
}

// Blocks noted between two looks at the clock.
constexpr int BlocksPerStep = 50;
// The HTML read at a time: a page or two of a report first, then some pages (each reading lays
// out again a page or two before it, and takes the time of a step between the user's events).
constexpr qsizetype FirstPartLength = 16 * 1024;
constexpr qsizetype PartLength = 32 * 1024;
// How far a line may reach over a page break unnoticed, in layout units.
constexpr double ReachOver = 0.05;
// A report of no more HTML than this is laid out whole before it is shown.
constexpr qsizetype WholeReportLength = 64 * 1024;

} // namespace

// In millimetres.
QSizeF ReportDocument::paperOf(QPageLayout::Orientation orientation) {
    QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        paper.transpose();
    return paper;
}

// `paper` in millimetres.
ReportDocument::Geometry ReportDocument::geometryOf(const QSizeF& paper) {
    const double side = 15, top = 12, bottom = 12, band = 8, gap = 4;
    const double width = paper.width() - 2 * side;
    const double bodyTop = top + band + gap;
    QRectF body =
        millimetreRect(side, bodyTop, width, paper.height() - bottom - band - gap - bodyTop);
    // A body height that Qt's layout holds exactly puts the painted page breaks exactly where
    // the layout breaks the pages (a height off by a fraction cut lines after some pages).
    body.setHeight(std::floor(body.height() * LayoutSteps) / LayoutSteps);
    return {millimetreRect(side, top, width, band), body,
            millimetreRect(side, paper.height() - bottom - band, width, band)};
}

ReportDocument::ReportDocument(const QString& html, const QString& title,
                               const QDateTime& printedAt, QPageLayout::Orientation orientation,
                               const ReportProgress& progress)
    : m_title(title)
    , m_printedAt(printedAt)
    , m_orientation(orientation)
    , m_paper(paperOf(orientation) / MillimetresPerInch * LayoutDpi)
    , m_geometry(geometryOf(paperOf(orientation)))
    , m_layoutDevice(1, 1, QImage::Format_RGB32)
    , m_html(ReportHtml::split(html))
    , m_list(m_geometry.body.height()) {
    const int dotsPerMetre = qRound(LayoutDpi / MillimetresPerInch * 1000.0);
    m_layoutDevice.setDotsPerMeterX(dotsPerMetre);
    m_layoutDevice.setDotsPerMeterY(dotsPerMetre);

    // Long words (mail addresses, links) wrap too instead of widening a column off the page.
    QTextOption option = m_document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (QTextDocument* document : {&m_document, &m_reader}) {
        document->documentLayout()->setPaintDevice(&m_layoutDevice);
        document->setUseDesignMetrics(true);
        document->setDocumentMargin(0);
        document->setUndoRedoEnabled(false);
        document->setDefaultFont(bodyFont());
        document->setDefaultTextOption(option);
    }
    m_document.setPageSize(m_geometry.body.size());
    // The reader reads, and lays out only to measure a list's entries.
    m_reader.setPageSize(QSizeF(0, 0));
    layOutFirstPage(progress);
}

void ReportDocument::layOutFirstPage(const ReportProgress& progress) {
    const QString step = QStringLiteral("Laying out the first page");
    while (!m_laidOut && pagesLaidOut() < 1) {
        if (progress)
            progress(step, std::min(99, int(100 * m_laidOutTo / m_geometry.body.height())));
        layOutStep();
    }
    qsizetype length = 0;
    for (const QString& part : m_html.parts)
        length += part.size();
    if (length <= WholeReportLength)
        pageCount();
    if (progress)
        progress(step, 100);
}

int ReportDocument::pagesLaidOut() const {
    if (m_laidOut)
        return m_pageCount;
    return int(m_laidOutTo / m_geometry.body.height());
}

bool ReportDocument::layOutMore(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    do
        layOutStep();
    while (!m_laidOut && !timer.hasExpired(milliseconds));
    return m_laidOut;
}

int ReportDocument::pageCount() const {
    while (!m_laidOut)
        layOutStep();
    return m_pageCount;
}

const QTextDocument& ReportDocument::textDocument() const {
    pageCount();
    return m_document;
}

// Notes the lines laid out so far; once all are noted, reads the next parts, which lays them
// out; after the last part, counts the pages.
void ReportDocument::layOutStep() const {
    if (m_laidOut || noteBlocks())
        return;
    if (m_nextPart < m_html.parts.size()) {
        appendParts();
        return;
    }
    m_pageCount = m_document.pageCount();
    m_laidOut = true;
}

// Returns whether it noted a block. The document's last block may still change while parts are
// to come: it is noted last.
bool ReportDocument::noteBlocks() const {
    const bool complete = m_nextPart >= m_html.parts.size();
    QTextBlock block = m_document.findBlock(m_notedTo);
    for (int noted = 0; noted < BlocksPerStep; ++noted, block = block.next()) {
        if (!block.isValid() || (!complete && block == m_document.lastBlock()))
            return noted > 0;
        noteLines(block);
        m_notedTo = block.position() + block.length();
    }
    return true;
}

// Reads the next parts, about PartLength characters of HTML, and appends them to the document.
// In the reader they follow a paragraph of their own, so that their first block is made as any
// block after another, and precede a stand-in of the next part, which decides as in the whole
// page what becomes of the blanks before it.
void ReportDocument::appendParts() const {
    const bool first = m_nextPart == 0;
    QString html = m_html.head + QStringLiteral("<p>-</p>");
    const qsizetype start = html.size();
    do
        html += m_html.parts[m_nextPart++];
    while (m_nextPart < m_html.parts.size() &&
           html.size() - start < (first ? FirstPartLength : PartLength));
    const bool last = m_nextPart == m_html.parts.size();
    html += last ? m_html.tail : ReportHtml::standIn(m_html.parts[m_nextPart]);
    m_reader.setHtml(html);
    const QTextBlock read = m_reader.begin().next();
    if (!read.isValid() || read.position() >= readEnd(last))
        return;
    m_list.prepare(m_reader, read.position(), m_document, m_geometry.body.width());
    const int end = readEnd(last);
    // A table is preceded by the block before it: the block of its own that the reader makes
    // stays empty.
    const bool table = m_reader.frameAt(read.position()) != m_reader.rootFrame();
    QTextCursor source(&m_reader);
    source.setPosition(table ? read.position() - 1 : read.position());
    source.setPosition(end, QTextCursor::KeepAnchor);
    QTextCursor target(&m_document);
    target.movePosition(QTextCursor::End);
    target.beginEditBlock();
    if (!table && !first)
        target.insertBlock(read.blockFormat(), read.charFormat());
    const int appendedAt = target.position();
    target.insertFragment(QTextDocumentFragment(source));
    // The lines keep their glyphs: painting the pages (PDF, print) need not shape them again.
    for (QTextBlock block = m_document.findBlock(appendedAt); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    // The document's own first block takes the first paragraph's formats.
    if (!table && first) {
        QTextCursor start(&m_document);
        start.setBlockFormat(read.blockFormat());
        start.setBlockCharFormat(read.charFormat());
    }
    target.endEditBlock();
    m_list.place(m_document);
}

// Where the parts end in the reader: before the stand-in, or at its end after the last part.
int ReportDocument::readEnd(bool last) const {
    return last ? m_reader.characterCount() - 1 : standInPosition();
}

// Where the stand-in at the reader's end starts: the end of the block before it.
int ReportDocument::standInPosition() const {
    QTextFrame::iterator item = m_reader.rootFrame()->end();
    --item;
    // A table is followed by an empty block of its own.
    if (!item.currentFrame() && item.currentBlock().length() == 1 &&
        item != m_reader.rootFrame()->begin()) {
        QTextFrame::iterator before = item;
        --before;
        if (before.currentFrame())
            item = before;
    }
    return (item.currentFrame() ? item.currentFrame()->firstPosition()
                                : item.currentBlock().position()) -
           1;
}

// Lays out the next block and notes how far the layout has come and where a line reaches over
// a page break: Qt's layout leaves a few lines so.
void ReportDocument::noteLines(const QTextBlock& block) const {
    const QRectF rect = m_document.documentLayout()->blockBoundingRect(block);
    m_laidOutTo = qMax(m_laidOutTo, rect.bottom());
    const QTextLayout* lines = block.layout();
    const double top = rect.top() - lines->boundingRect().top();
    const double height = m_geometry.body.height();
    for (int i = 0; i < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        const double lineTop = top + line.y();
        const int pageBelow = int(lineTop / height) + 1;
        if (lineTop + line.height() > pageBelow * height + ReachOver &&
            lineTop < m_pageTops.value(pageBelow, pageBelow * height))
            m_pageTops.insert(pageBelow, lineTop);
    }
}

// A line that reaches over a page break is shown whole on the page below it, starting a little
// above that page's body.
QRectF ReportDocument::stretchOf(int page) const {
    const double height = m_geometry.body.height();
    const double top = m_pageTops.value(page, page * height);
    const double bottom = m_pageTops.value(page + 1, (page + 1) * height);
    return {0, top, m_geometry.body.width(), bottom - top};
}

// Where a page's stretch of the body lies on its paper.
QRectF ReportDocument::bodyOnPaper(int page) const {
    return stretchOf(page).translated(m_geometry.body.left(),
                                      m_geometry.body.top() - page * m_geometry.body.height());
}

void ReportDocument::configure(QPrinter* printer) const {
    printer->setFullPage(true);
    printer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), m_orientation, QMarginsF(0, 0, 0, 0)));
    printer->setDocName(m_title);
    printer->setCreator(QStringLiteral("Kavolta"));
}

void ReportDocument::print(QPrinter* printer) const {
    // Printed to a file, the PDF is whole or not there, and a file that cannot be written says
    // so: the printer's own file is written as it goes, and a failure to write it goes unseen.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        saveAsPdf(printer->outputFileName());
        return;
    }
    QPainter painter;
    if (!painter.begin(printer))
        throw DbError(QStringLiteral("The report \"%1\" cannot be printed on %2.")
                          .arg(m_title, printer->printerName()));
    try {
        paintPages(painter, *printer);
    } catch (const ActionAbandoned&) {
        // The program ends: the pages sent so far are taken back.
        printer->abort();
        throw;
    }
}

void ReportDocument::saveAsPdf(const QString& path) const {
    const auto failed = [&path](const QString& why) {
        return DbError(QStringLiteral("The PDF file %1 cannot be written: %2").arg(path, why));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failed(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), m_orientation, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(m_title);
        writer.setCreator(QStringLiteral("Kavolta"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw failed(QStringLiteral("the PDF could not be started"));
        paintPages(painter, writer);
    }
    if (!file.commit())
        throw failed(file.errorString());
}

// The body's text reaches the device only on the page where it is seen.
void ReportDocument::paintPages(QPainter& target, QPagedPaintDevice& device) const {
    // Laid out step by step here, so that a program that ends stops between the steps.
    while (!m_laidOut) {
        Ending::checkpoint();
        layOutStep();
    }
    const int pages = m_pageCount;
    PageTextFilter filter(target);
    QPainter painter(&filter);
    const double scale = device.logicalDpiX() / LayoutDpi;
    painter.scale(scale, scale);
    for (int page = 0; page < pages; ++page) {
        Ending::checkpoint();
        if (page > 0)
            device.newPage();
        paintBands(painter, page);
        filter.setTextArea(painter.transform().mapRect(bodyOnPaper(page)));
        paintBody(painter, page);
        filter.setTextArea({});
    }
}

void ReportDocument::paintPage(QPainter& painter, int page) const {
    paintBands(painter, page);
    paintBody(painter, page);
}

void ReportDocument::paintBands(QPainter& painter, int page) const {
    painter.save();
    painter.setPen(Qt::black);
    const QString printed = m_printedAt.toString(ReportDateTimeFormat);
    const QFont small = bandFont(8, false);
    const double printedWidth = QFontMetricsF(small).horizontalAdvance(printed) + 12;
    painter.setFont(small);
    painter.drawText(m_geometry.header, Qt::AlignRight | Qt::AlignVCenter, printed);
    const QFont titleFont = bandFont(10, true);
    painter.setFont(titleFont);
    const QString title = QFontMetricsF(titleFont).elidedText(
        m_title, Qt::ElideRight, m_geometry.header.width() - printedWidth);
    painter.drawText(m_geometry.header, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setPen(QPen(Qt::darkGray, 0.75));
    painter.drawLine(m_geometry.header.bottomLeft(), m_geometry.header.bottomRight());
    painter.drawLine(m_geometry.footer.topLeft(), m_geometry.footer.topRight());
    painter.setPen(Qt::black);
    painter.setFont(small);
    const QString footer = m_laidOut
                               ? QStringLiteral("Page %1 of %2").arg(page + 1).arg(m_pageCount)
                               : QStringLiteral("Page %1").arg(page + 1);
    painter.drawText(m_geometry.footer, Qt::AlignCenter, footer);
    painter.restore();
}

// The body's page is the stretch of the laid-out document that falls on it.
void ReportDocument::paintBody(QPainter& painter, int page) const {
    const QRectF stretch = stretchOf(page);
    painter.save();
    painter.translate(m_geometry.body.left(),
                      m_geometry.body.top() - page * m_geometry.body.height());
    painter.setClipRect(stretch);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = stretch;
    context.palette.setColor(QPalette::Text, Qt::black);
    m_document.documentLayout()->draw(&painter, context);
    painter.restore();
}
