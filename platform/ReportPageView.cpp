/*
 * Shows a report's pages stacked in a scroll area, painting each page at the present zoom into a
 * pixmap kept in a small cache, and drives the report's step-by-step layout with a timer. Page
 * sizes come from the paper size times the zoom, with Gap pixels around and between pages; scroll
 * ranges, page rectangles and pageAt all derive from that, so a change of zoom or of the pages
 * laid out goes through updateScrollBars. m_scrollingTo marks the view's own scrolling, so that
 * scrollContentsBy changes the current page only when the user scrolls. takeInPages is where the
 * scroll range grows and the timer stops once layout is done.
 */
#include "platform/ReportPageView.h"

#include "platform/ReportDocument.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Room around the pages, in pixels.
constexpr int Gap = 12;
// From zoom 1.0, two steps in give 1.5625.
constexpr double ZoomStep = 1.25;
constexpr double MinimumZoom = 0.1;
constexpr double MaximumZoom = 8.0;
// Pages painted and kept for scrolling back.
constexpr int PixmapsKept = 8;
// One step of the layout between two of the user's events.
constexpr int LayoutStepMs = 20;

} // namespace

ReportPageView::ReportPageView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_pixmaps(PixmapsKept) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // With no interval the timer fires whenever the event loop is idle, so the user's events are
    // handled between steps of about 20 ms.
    m_layoutTimer.setInterval(0);
    connect(&m_layoutTimer, &QTimer::timeout, this, &ReportPageView::layOutMore);
}

void ReportPageView::setDocument(ReportDocument* document) {
    m_document = document;
    m_pixmaps.clear();
    m_currentPage = 1;
    if (m_fit != Fit::None)
        m_zoom = fittingZoom();
    m_pagesTakenIn = pagesShown();
    updateScrollBars();
    scrollTo(0);
    viewport()->update();
    // The document is asked at once whether it is laid out, so it must not be null.
    if (!m_document->isLaidOut())
        m_layoutTimer.start();
    emit pagesChanged();
}

int ReportPageView::pagesShown() const {
    return m_document ? std::max(1, m_document->pagesLaidOut()) : 0;
}

void ReportPageView::showPage(int page) {
    // Lays out synchronously until the page exists or layout is done; a page past the end then
    // leaves the view as it was.
    while (!m_document->isLaidOut() && m_document->pagesLaidOut() < page)
        m_document->layOutMore(LayoutStepMs);
    takeInPages();
    if (page < 1 || page > pagesShown())
        return;
    m_currentPage = page;
    // Scrolls a gap above the page: with pages 1000 pixels high, page 3 starts at 12 + 2 × 1012 =
    // 2036, so the view scrolls to 2024.
    scrollTo(pageRect(page - 1).top() - Gap);
    emit pagesChanged();
}

void ReportPageView::zoomIn() {
    setFit(Fit::None);
    setZoom(std::min(m_zoom * ZoomStep, MaximumZoom));
}

void ReportPageView::zoomOut() {
    setFit(Fit::None);
    setZoom(std::max(m_zoom / ZoomStep, MinimumZoom));
}

void ReportPageView::fitWidth() {
    setFit(Fit::Width);
}

void ReportPageView::fitPage() {
    setFit(Fit::Page);
}

void ReportPageView::paintEvent(QPaintEvent* event) {
    if (!m_document)
        return;
    QPainter painter(viewport());
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect visible = event->rect().translated(scrolled);
    // Starts at the page under the exposed area's top and stops at the first page below it.
    for (int page = pageAt(visible.top()); page < pagesShown(); ++page) {
        const QRect rect = pageRect(page);
        if (rect.top() > visible.bottom())
            break;
        const QRect onScreen = rect.translated(-scrolled);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(onScreen.adjusted(-1, -1, 0, 0));
        painter.drawPixmap(onScreen.topLeft(), pagePixmap(page));
    }
}

void ReportPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (m_fit != Fit::None)
        setZoom(fittingZoom());
    updateScrollBars();
}

// The page the user scrolls to becomes the current one.
void ReportPageView::scrollContentsBy(int dx, int dy) {
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    if (m_scrollingTo)
        return;
    // pageAt clamps, so the middle of the view always names a page that is shown.
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    const int page = pageAt(middle) + 1;
    if (page != m_currentPage) {
        m_currentPage = page;
        emit pagesChanged();
    }
}

void ReportPageView::layOutMore() {
    m_document->layOutMore(LayoutStepMs);
    takeInPages();
}

void ReportPageView::takeInPages() {
    const bool done = m_document->isLaidOut();
    // Nothing to do when the timer's state already matches the layout's and no page was added
    // since the last look.
    if (done == !m_layoutTimer.isActive() && pagesShown() == m_pagesTakenIn)
        return;
    if (done) {
        m_layoutTimer.stop();
        // The footers name the number of pages now.
        m_pixmaps.clear();
        viewport()->update();
    }
    m_pagesTakenIn = pagesShown();
    updateScrollBars();
    emit pagesChanged();
}

void ReportPageView::setFit(Fit fit) {
    m_fit = fit;
    if (m_fit != Fit::None)
        setZoom(fittingZoom());
}

// Keeps the current page where it was in the view.
void ReportPageView::setZoom(double zoom) {
    if (!m_document || qFuzzyCompare(zoom, m_zoom))
        return;
    const QRect page = pageRect(m_currentPage - 1);
    // With pages 1000 pixels high, scroll value 1500 lies 0.476 into page 2 (top 1024); at zoom
    // 1.25 that page starts at 1274, so the view scrolls to 1274 + 595 = 1869.
    const double intoPage = double(verticalScrollBar()->value() - page.top()) / page.height();
    m_zoom = zoom;
    m_pixmaps.clear();
    // A shorter range moves the scroll bar: that is no scrolling by the user.
    const QScopedValueRollback<bool> scrolling(m_scrollingTo, true);
    updateScrollBars();
    const QRect zoomed = pageRect(m_currentPage - 1);
    scrollTo(zoomed.top() + qRound(intoPage * zoomed.height()));
    viewport()->update();
}

void ReportPageView::scrollTo(int y) {
    const QScopedValueRollback<bool> scrolling(m_scrollingTo, true);
    verticalScrollBar()->setValue(y);
}

double ReportPageView::fittingZoom() const {
    if (!m_document)
        return m_zoom;
    const QSizeF paper = m_document->paperSize();
    // A viewport 624 pixels wide and paper 600 units wide give a zoom of 1.0.
    const double widthZoom = (viewport()->width() - 2 * Gap) / paper.width();
    const double pageZoom = (viewport()->height() - 2 * Gap) / paper.height();
    const double zoom = m_fit == Fit::Page ? std::min(widthZoom, pageZoom) : widthZoom;
    return std::clamp(zoom, MinimumZoom, MaximumZoom);
}

void ReportPageView::updateScrollBars() {
    if (!m_document)
        return;
    const QSize page = pageSize();
    const int width = page.width() + 2 * Gap;
    // Each page has a gap below it and the first a gap above: three pages 1000 pixels high make
    // 3048 pixels.
    const int height = pagesShown() * (page.height() + Gap) + Gap;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, page.height() / 20));
}

QSize ReportPageView::pageSize() const {
    return (m_document->paperSize() * m_zoom).toSize();
}

QRect ReportPageView::pageRect(int page) const {
    const QSize size = pageSize();
    // Pages are centred, but never closer than a gap to the left edge.
    const int left = std::max(Gap, (viewport()->width() - size.width()) / 2);
    return {QPoint(left, Gap + page * (size.height() + Gap)), size};
}

int ReportPageView::pageAt(int y) const {
    // Offset by half a gap, so the lower half of the gap above a page counts as that page: with
    // 1000-pixel pages, y 1018 gives page index 1.
    const int page = (y - Gap / 2) / (pageSize().height() + Gap);
    return std::clamp(page, 0, pagesShown() - 1);
}

const QPixmap& ReportPageView::pagePixmap(int page) {
    if (const QPixmap* painted = m_pixmaps.object(page))
        return *painted;
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels so pages stay sharp on high-density screens; the cache
    // owns it once inserted.
    auto* pixmap = new QPixmap(pageSize() * ratio);
    pixmap->setDevicePixelRatio(ratio);
    pixmap->fill(Qt::white);
    QPainter painter(pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The document paints in layout units, which the zoom scales to pixels.
    painter.scale(m_zoom, m_zoom);
    m_document->paintPage(painter, page);
    painter.end();
    m_pixmaps.insert(page, pixmap);
    return *pixmap;
}
