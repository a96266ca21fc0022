#include "platform/ReportDocument.h"

#include "db/DbError.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextOption>

namespace {

// Layout units per inch.
constexpr double LayoutDpi = 96.0;
constexpr double MillimetresPerInch = 25.4;

double fromMillimetres(double mm) {
    return mm / MillimetresPerInch * LayoutDpi;
}

// Where a page's parts lie, in layout units from the paper's top-left corner.
struct PageGeometry {
    QRectF header;
    QRectF body;
    QRectF footer;

    explicit PageGeometry(QPageLayout::Orientation orientation) {
        QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
        if (orientation == QPageLayout::Landscape)
            paper.transpose();
        const double side = 15, top = 12, bottom = 12, band = 8, gap = 4;
        const double width = paper.width() - 2 * side;
        header = rect(side, top, width, band);
        footer = rect(side, paper.height() - bottom - band, width, band);
        const double bodyTop = top + band + gap;
        body = rect(side, bodyTop, width, paper.height() - bottom - band - gap - bodyTop);
    }

    static QRectF rect(double left, double top, double width, double height) {
        return {fromMillimetres(left), fromMillimetres(top), fromMillimetres(width),
                fromMillimetres(height)};
    }
};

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

// Blocks laid out between two progress reports.
constexpr int BlocksPerStep = 200;

} // namespace

ReportDocument::ReportDocument(const QString& html, const QString& title,
                               const QDateTime& printedAt, QPageLayout::Orientation orientation,
                               const ReportProgress& progress)
    : m_title(title)
    , m_printedAt(printedAt)
    , m_orientation(orientation)
    , m_layoutDevice(1, 1, QImage::Format_RGB32) {
    const int dotsPerMetre = qRound(LayoutDpi / MillimetresPerInch * 1000.0);
    m_layoutDevice.setDotsPerMeterX(dotsPerMetre);
    m_layoutDevice.setDotsPerMeterY(dotsPerMetre);

    m_document.documentLayout()->setPaintDevice(&m_layoutDevice);
    m_document.setUseDesignMetrics(true);
    m_document.setDocumentMargin(0);
    m_document.setDefaultFont(bodyFont());
    // Long words (mail addresses, links) wrap too instead of widening a column off the page.
    QTextOption option = m_document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_document.setDefaultTextOption(option);
    m_document.setPageSize(PageGeometry(orientation).body.size());
    m_document.setHtml(html);
    layOut(progress);
}

// A long report is laid out a stretch at a time, reporting between the stretches.
void ReportDocument::layOut(const ReportProgress& progress) {
    const QString step = QStringLiteral("Laying out the pages");
    if (progress) {
        const int blocks = qMax(1, m_document.blockCount());
        int index = 0;
        for (QTextBlock block = m_document.begin(); block.isValid();
             block = block.next(), ++index) {
            if (index % BlocksPerStep == 0) {
                m_document.documentLayout()->blockBoundingRect(block);
                progress(step, 100 * index / blocks);
            }
        }
    }
    m_document.pageCount();
    if (progress)
        progress(step, 100);
}

int ReportDocument::pageCount() const {
    return m_document.pageCount();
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

void ReportDocument::paintPages(QPainter& painter, QPagedPaintDevice& device) const {
    const double scale = device.logicalDpiX() / LayoutDpi;
    painter.scale(scale, scale);
    const int pages = pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        paintPage(painter, page);
    }
}

void ReportDocument::paintPage(QPainter& painter, int page) const {
    const PageGeometry geometry(m_orientation);
    painter.save();
    painter.setPen(Qt::black);

    const QString printed = m_printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QFont small = bandFont(8, false);
    const double printedWidth = QFontMetricsF(small).horizontalAdvance(printed) + 12;
    painter.setFont(small);
    painter.drawText(geometry.header, Qt::AlignRight | Qt::AlignVCenter, printed);
    const QFont titleFont = bandFont(10, true);
    painter.setFont(titleFont);
    const QString title = QFontMetricsF(titleFont).elidedText(
        m_title, Qt::ElideRight, geometry.header.width() - printedWidth);
    painter.drawText(geometry.header, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setPen(QPen(Qt::darkGray, 0.75));
    painter.drawLine(geometry.header.bottomLeft(), geometry.header.bottomRight());
    painter.drawLine(geometry.footer.topLeft(), geometry.footer.topRight());
    painter.setPen(Qt::black);
    painter.setFont(small);
    painter.drawText(geometry.footer, Qt::AlignCenter,
                     QStringLiteral("Page %1 of %2").arg(page + 1).arg(pageCount()));

    // The body's page is the stretch of the laid-out document that falls on it.
    const QRectF body = geometry.body;
    const QRectF stretch(0, page * body.height(), body.width(), body.height());
    painter.translate(body.left(), body.top() - stretch.top());
    painter.setClipRect(stretch);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = stretch;
    context.palette.setColor(QPalette::Text, Qt::black);
    m_document.documentLayout()->draw(&painter, context);
    painter.restore();
}
