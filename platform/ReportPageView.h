#pragma once

#include <QAbstractScrollArea>
#include <QCache>
#include <QPixmap>
#include <QTimer>

class ReportDocument;

// The pages of a report one below the other. A page is painted when it comes into view, and
// only then: a report of hundreds of pages shows its first page at once. While the report is
// still being laid out, the view lays out further pages a short step at a time between the
// user's events; the pages it can show grow as it goes.
//
// Fitting the width or the whole page keeps the vertical scroll bar in place, so a fit never
// changes the room it was made for (no refitting without end).
class ReportPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ReportPageView(QWidget* parent = nullptr);

    // Shows another report from its first page; the view does not own it.
    void setDocument(ReportDocument* document);

    // The page shown (from 1): the one last chosen, or the one in the middle of the view once
    // the user scrolls.
    int currentPage() const { return m_currentPage; }
    // The pages the view can show so far: all of them once the report is laid out.
    int pagesShown() const;
    // Scrolls to the top of a page (from 1), laying the report out up to it first.
    void showPage(int page);
    // Shows the pages laid out meanwhile by others (the page count, print, PDF).
    void takeInPages();

    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();

signals:
    // The current page changed, or the pages the view can show.
    void pagesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    enum class Fit { None, Width, Page };

    void layOutMore();
    void setFit(Fit fit);
    void setZoom(double zoom);
    // Scrolls without changing the current page.
    void scrollTo(int y);
    double fittingZoom() const;
    void updateScrollBars();
    QSize pageSize() const;
    // A page's place (from 0) in the scrolled content.
    QRect pageRect(int page) const;
    int pageAt(int y) const;
    const QPixmap& pagePixmap(int page);

    ReportDocument* m_document = nullptr;
    QTimer m_layoutTimer;
    Fit m_fit = Fit::Width;
    double m_zoom = 1.0;
    int m_currentPage = 1;
    // The pages shown when the view last looked.
    int m_pagesTakenIn = 0;
    bool m_scrollingTo = false;
    // The pages painted at the present zoom, for scrolling back and forth.
    QCache<int, QPixmap> m_pixmaps;
};
