/*
 * Shows a report's pages in a window with a toolbar for paging, zoom, printing and PDF export,
 * owning the ReportDocument and lending a raw pointer to the ReportPageView that draws it. Each
 * toolbar action calls a slot, and most slots forward to the view. The view's pagesChanged signal
 * drives updatePageState, which rewrites the page label and enables the paging actions. Calls that
 * put the document to work (counting pages, printing, saving) are followed by the view's
 * takeInPages. setDocument keeps the old document alive until the view has switched to the new
 * one.
 */
#include "platform/ReportPreview.h"

#include "platform/ActionGuard.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPageView.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

// m_document is dereferenced without a check here and in every method, so the document passed in
// must not be null.
ReportPreview::ReportPreview(std::unique_ptr<ReportDocument> document, QWidget* parent)
    : QWidget(parent)
    , m_document(std::move(document)) {
    setWindowTitle(m_document->title());

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("tbPreview"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_first =
        addButton(QStringLiteral("cmdFirst"), QStringLiteral("First"), QStringLiteral("First page"),
                  Qt::CTRL | Qt::Key_Home, &ReportPreview::firstPage);
    m_previous =
        addButton(QStringLiteral("cmdPrevious"), QStringLiteral("Previous"),
                  QStringLiteral("Previous page"), Qt::Key_PageUp, &ReportPreview::previousPage);
    // The label sits between Previous and Next because toolbar items appear in the order they are
    // added.
    m_pageLabel = new QLabel(m_toolbar);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    m_toolbar->addWidget(m_pageLabel);
    m_next = addButton(QStringLiteral("cmdNext"), QStringLiteral("Next"),
                       QStringLiteral("Next page"), Qt::Key_PageDown, &ReportPreview::nextPage);
    m_last =
        addButton(QStringLiteral("cmdLast"), QStringLiteral("Last"), QStringLiteral("Last page"),
                  Qt::CTRL | Qt::Key_End, &ReportPreview::lastPage);
    m_toolbar->addSeparator();
    addButton(QStringLiteral("cmdZoomIn"), QStringLiteral("Zoom in"), QStringLiteral("Zoom in"),
              QKeySequence::ZoomIn, &ReportPreview::zoomIn);
    addButton(QStringLiteral("cmdZoomOut"), QStringLiteral("Zoom out"), QStringLiteral("Zoom out"),
              QKeySequence::ZoomOut, &ReportPreview::zoomOut);
    // An empty key sequence leaves Fit width and Whole page with no shortcut.
    addButton(QStringLiteral("cmdFitWidth"), QStringLiteral("Fit width"),
              QStringLiteral("Fit the page width"), {}, &ReportPreview::fitWidth);
    addButton(QStringLiteral("cmdFitPage"), QStringLiteral("Whole page"),
              QStringLiteral("Show the whole page"), {}, &ReportPreview::fitPage);
    m_toolbar->addSeparator();
    addButton(QStringLiteral("cmdPrint"), QStringLiteral("Print"), QStringLiteral("Print"),
              QKeySequence::Print, &ReportPreview::print);
    // The toolbar's Save as PDF asks for a path first; saveAsPdf itself takes a path and asks
    // nothing.
    addButton(QStringLiteral("cmdSaveAsPdf"), QStringLiteral("Save as PDF"),
              QStringLiteral("Save as PDF"), QKeySequence::Save, &ReportPreview::saveAsPdfAs);

    m_view = new ReportPageView(this);
    m_view->setObjectName(QStringLiteral("pvReport"));
    m_view->setAccessibleName(QStringLiteral("Report pages"));
    // The signal is connected before setDocument below, so any pagesChanged the view emits while
    // taking in the document already updates the label and buttons.
    connect(m_view, &ReportPageView::pagesChanged, this, &ReportPreview::updatePageState);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    // Stretch factor 1 gives the view all the height the toolbar does not take.
    layout->addWidget(m_view, 1);
    resize(900, 680);
    m_view->setDocument(m_document.get());
}

ReportPreview::~ReportPreview() = default;

// Example: a report titled Daily gets ReportPreview/Daily, and the same title always gives the
// same name.
QString ReportPreview::windowName(const QString& title) {
    return QStringLiteral("ReportPreview/") + title;
}

// The action and its button get the same object name; the action is returned so the paging ones
// can be enabled later.
QAction* ReportPreview::addButton(const QString& objectName, const QString& text,
                                  const QString& toolTip, const QKeySequence& shortcut,
                                  void (ReportPreview::*slot)()) {
    QAction* action = m_toolbar->addAction(text);
    action->setObjectName(objectName);
    action->setToolTip(toolTip);
    action->setShortcut(shortcut);
    // With this context, and with the action also added to the preview itself, a shortcut fires
    // while focus is anywhere in this preview, such as on the page view, and not in other windows.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, slot);
    // The button gets the tool tip as its accessible name, so it can be found and read out like
    // its action.
    QWidget* button = m_toolbar->widgetForAction(action);
    button->setObjectName(objectName);
    button->setAccessibleName(toolTip);
    return action;
}

void ReportPreview::setDocument(std::unique_ptr<ReportDocument> document) {
    // The report shown before is deleted once the view has let go of it.
    const std::unique_ptr<ReportDocument> shown = std::exchange(m_document, std::move(document));
    setWindowTitle(m_document->title());
    m_view->setDocument(m_document.get());
}

int ReportPreview::currentPage() const {
    return m_view->currentPage();
}

// The count is read first, which per the header lays out the rest of the report. The view is then
// told to take in pages, as after every call here that puts the document to work.
int ReportPreview::pageCount() const {
    const int pages = m_document->pageCount();
    m_view->takeInPages();
    return pages;
}

// If the document throws DbError because the file cannot be written, the exception leaves here and
// takeInPages is not reached.
void ReportPreview::saveAsPdf(const QString& path) const {
    m_document->saveAsPdf(path);
    m_view->takeInPages();
}

void ReportPreview::firstPage() {
    showPage(1);
}

void ReportPreview::previousPage() {
    // No bounds are checked here; the number goes straight to the view.
    showPage(currentPage() - 1);
}

void ReportPreview::nextPage() {
    showPage(currentPage() + 1);
}

void ReportPreview::lastPage() {
    // pageCount lays out the whole report first, so Last reaches the final page even while the
    // label still shows the open count.
    showPage(pageCount());
}

void ReportPreview::zoomIn() {
    m_view->zoomIn();
}

void ReportPreview::zoomOut() {
    m_view->zoomOut();
}

void ReportPreview::fitWidth() {
    m_view->fitWidth();
}

void ReportPreview::fitPage() {
    m_view->fitPage();
}

// The QPrinter is made once, at high resolution, and kept so the next Print starts from the
// choices made in this dialog.
void ReportPreview::print() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // configure runs on every Print before the dialog opens, so whatever the document sets is in
    // place when the dialog shows.
    m_document->configure(m_printer.get());
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setWindowTitle(QStringLiteral("Print %1").arg(m_document->title()));
    // Printing happens only when the dialog is accepted; takeInPages below runs either way.
    if (dialog.exec() == QDialog::Accepted)
        ActionGuard::once([this] { m_document->print(m_printer.get()); });
    m_view->takeInPages();
}

QString ReportPreview::pdfFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // isDir is false when the documents location is empty or does not exist, and the home folder
    // is used then.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void ReportPreview::saveAsPdfAs() {
    // A title may hold characters that a file name cannot.
    QString name = m_document->title();
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"),
                                     QDir(pdfFolder()).filePath(name + QStringLiteral(".pdf")),
                                     QStringLiteral("PDF files (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // A name without an extension gets .pdf, so report becomes report.pdf, while report.v2 keeps
    // its suffix v2 and is saved as named.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    ActionGuard::once([&] { saveAsPdf(path); });
}

void ReportPreview::showPage(int page) {
    m_view->showPage(page);
}

// Until the report is laid out, its pages are not counted yet and more may follow.
void ReportPreview::updatePageState() {
    const int page = currentPage();
    const bool counted = m_document->isLaidOut();
    const int pages = m_view->pagesShown();
    m_pageLabel->setText(QStringLiteral("Page %1 of %2")
                             .arg(page)
                             .arg(counted ? QString::number(pages) : QStringLiteral("…")));
    // Next and Last stay enabled while the count is open. Example: page 3 of 5 laid out enables
    // them, page 5 of 5 disables them, and page 5 before layout shows Page 5 of … and keeps them
    // on.
    const bool more = page < pages || !counted;
    // First and Previous depend on the 1-based page alone.
    m_first->setEnabled(page > 1);
    m_previous->setEnabled(page > 1);
    m_next->setEnabled(more);
    m_last->setEnabled(more);
}
