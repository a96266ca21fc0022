#pragma once

#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QToolBar;
class ReportDocument;
class ReportPageView;

// The preview window of a report: a child window of the frame, titled as the report, showing
// its pages with paging, zoom, Print and "Save as PDF". It shows the first page at once; the
// count of pages ("Page 1 of …") follows once the report is laid out.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreview(std::unique_ptr<ReportDocument> document, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // The window registry's name for the preview of a title: one preview per title.
    static QString windowName(const QString& title);
    // Where "Save as PDF" starts: the user's documents folder, or the home folder without one.
    static QString pdfFolder();

    // Shows another run of the report in this window.
    void setDocument(std::unique_ptr<ReportDocument> document);
    const ReportDocument& document() const { return *m_document; }

    // 1-based.
    int currentPage() const;
    // All pages (lays out the rest of the report first).
    int pageCount() const;
    // Writes the pages to a PDF file; throws DbError when it cannot be written.
    void saveAsPdf(const QString& path) const;

public slots:
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();
    // Asks for a printer (Qt's print dialog) and prints.
    void print();
    // Asks for a file name and saves the pages as PDF there.
    void saveAsPdfAs();

private:
    QAction* addButton(const QString& objectName, const QString& text, const QString& toolTip,
                       const QKeySequence& shortcut, void (ReportPreview::*slot)());
    void showPage(int page);
    void updatePageState();

    std::unique_ptr<ReportDocument> m_document;
    // The printer chosen at the last Print, kept for the next one.
    std::unique_ptr<QPrinter> m_printer;
    QToolBar* m_toolbar = nullptr;
    ReportPageView* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
    QAction* m_first = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_next = nullptr;
    QAction* m_last = nullptr;
};
