#include "platform/ReportDocument.h"

#include "db/DbError.h"
#include "platform/PageTextFilter.h"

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
#include <QTextTable>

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
// Less room than any line of a report needs, in layout units.
constexpr double NoLineLeft = 8;
// A report of no more HTML than this is laid out whole before it is shown.
constexpr qsizetype WholeReportLength = 64 * 1024;

} // namespace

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
    , m_layoutDevice(1, 1, QImage::Format_RGB32)
    , m_html(ReportHtml::split(html)) {
    QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        paper.transpose();
    m_paper = paper / MillimetresPerInch * LayoutDpi;
    m_geometry = geometryOf(paper);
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
    putHeadingsInReader(read.position());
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
    placeListEntries();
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

// A top-level table of headings alone starts a list, which a paragraph ends; an entry of the
// list that starts a page or would be cut by a page break gets the headings before it (once).
void ReportDocument::placeListEntries() const {
    bool headingsPut = false;
    QRectF headingsLaidOut;
    for (QList<QTextFrame*> frames = m_document.rootFrame()->childFrames();
         m_framesPlaced < frames.size(); ++m_framesPlaced) {
        QTextFrame* frame = frames[m_framesPlaced];
        // Two tables in a row have the block before the second between them, empty.
        if (m_framesPlaced > 0 &&
            frame->firstPosition() - frames[m_framesPlaced - 1]->lastPosition() > 2)
            m_headings = {};
        const auto* table = qobject_cast<const QTextTable*>(frame);
        const int headingRows = table ? table->format().headerRowCount() : 0;
        const bool headingsAlone = headingRows > 0 && table->rows() <= headingRows;
        if (!headingsAlone && m_headings.isEmpty())
            continue;
        const QRectF rect = frameRect(frame);
        if (headingsAlone) {
            if (m_headings.isEmpty())
                startList(frame, rect.height());
            m_listPage = pageOf(rect.bottom() - ReachOver);
            headingsLaidOut = rect;
            continue;
        }
        noteHeadingsPlace(headingsLaidOut, rect.top());
        headingsLaidOut = {};
        const Placing place = placing(rect.top(), rect.height(), m_listPage);
        if (!headingsPut && place != Placing::AsItIs) {
            putHeadings(m_document, frame->firstPosition() - 1, place == Placing::OnNextPage);
            // The headings take the entry's place, which comes next.
            frames = m_document.rootFrame()->childFrames();
            --m_framesPlaced;
            headingsPut = true;
            continue;
        }
        headingsPut = false;
        m_listPage = pageOf(rect.bottom() - ReachOver);
    }
}

// Parts that carry on a list get the headings before their entries in the reader already, where
// the document will need them: the entries' heights, laid out without pages in the reader, put
// them one below the other from the document's end. Putting the headings into the document
// afterwards would lay out again all that follows them.
void ReportDocument::putHeadingsInReader(int from) const {
    const QList<QTextFrame*> frames = m_reader.rootFrame()->childFrames();
    const QList<QTextFrame*> laidOut = m_document.rootFrame()->childFrames();
    if (m_headings.isEmpty() || frames.isEmpty() || frames.first()->firstPosition() != from ||
        laidOut.isEmpty())
        return;
    m_reader.setPageSize(QSizeF(m_geometry.body.width(), -1));
    // The entries follow the document's last table.
    double y = frameRect(laidOut.last()).bottom();
    int listPage = m_listPage;
    QList<std::pair<int, bool>> headings; // before which position, on the next page
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const auto* table = qobject_cast<const QTextTable*>(frames[i]);
        if (!table || table->format().headerRowCount() > 0 ||
            (i > 0 && frames[i]->firstPosition() - frames[i - 1]->lastPosition() > 2))
            break;
        const double height = m_reader.documentLayout()->frameBoundingRect(frames[i]).height();
        const Placing place = placing(y, height, listPage);
        if (place != Placing::AsItIs) {
            headings.append({frames[i]->firstPosition() - 1, place == Placing::OnNextPage});
            if (pageOf(y) == listPage)
                y = (listPage + 1) * m_geometry.body.height() + m_headingsTopGap;
            y += m_entryBelowHeadings;
        }
        y += height;
        listPage = pageOf(y - ReachOver);
    }
    m_reader.setPageSize(QSizeF(0, 0));
    for (auto put = headings.crbegin(); put != headings.crend(); ++put)
        putHeadings(m_reader, put->first, put->second);
}

// Whether an entry that lies from `top` needs the headings before it: when it starts a page the
// list has not been on, or a page break would cut it (and it fits on a page after them). Then a
// page break is asked for, unless what is left of the page holds no line, so that the headings
// move on to the next page by themselves: Qt's layout breaks the page twice before a table that
// follows one ending right at a page's bottom.
ReportDocument::Placing ReportDocument::placing(double top, double height, int listPage) const {
    const double page = m_geometry.body.height();
    const int topPage = pageOf(top);
    if (topPage > listPage)
        return Placing::Headings;
    if (pageOf(top + height - ReachOver) == topPage || height + m_headingsHeight > page)
        return Placing::AsItIs;
    return (topPage + 1) * page - top >= NoLineLeft ? Placing::OnNextPage : Placing::Headings;
}

// Puts the list's headings at the end of the (empty) block before an entry; that block starts
// the next page when asked.
void ReportDocument::putHeadings(QTextDocument& document, int position, bool onNextPage) const {
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.beginEditBlock();
    cursor.insertFragment(m_headings);
    if (onNextPage) {
        QTextCursor before(&document);
        before.setPosition(position);
        QTextBlockFormat format = before.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        before.setBlockFormat(format);
    }
    cursor.endEditBlock();
}

void ReportDocument::startList(QTextFrame* headings, double height) const {
    QTextCursor copy(&m_document);
    copy.setPosition(headings->firstPosition() - 1);
    copy.setPosition(headings->lastPosition() + 1, QTextCursor::KeepAnchor);
    m_headings = QTextDocumentFragment(copy);
    m_headingsHeight = height;
    m_entryBelowHeadings = height;
}

// Where the layout put headings, and the entry after them (from `entryTop`): the borders they
// share and the room a table keeps at a page's top move them a little from where their heights
// alone would.
void ReportDocument::noteHeadingsPlace(const QRectF& headings, double entryTop) const {
    if (headings.isNull())
        return;
    m_entryBelowHeadings = entryTop - headings.top();
    const double belowPageTop = headings.top() - pageOf(headings.top()) * m_geometry.body.height();
    if (belowPageTop < NoLineLeft)
        m_headingsTopGap = belowPageTop;
}

QRectF ReportDocument::frameRect(QTextFrame* frame) const {
    return m_document.documentLayout()->frameBoundingRect(frame);
}

int ReportDocument::pageOf(double y) const {
    return int(y / m_geometry.body.height());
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
    QPainter painter;
    if (!painter.begin(printer))
        throw DbError(QStringLiteral("The report \"%1\" cannot be printed on %2.")
                          .arg(m_title, printer->printerName()));
    paintPages(painter, *printer);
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
    const int pages = pageCount();
    PageTextFilter filter(target);
    QPainter painter(&filter);
    const double scale = device.logicalDpiX() / LayoutDpi;
    painter.scale(scale, scale);
    for (int page = 0; page < pages; ++page) {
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
    const QString printed = m_printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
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
