#pragma once

#include <QRectF>
#include <QTextDocumentFragment>

class QTextDocument;
class QTextFrame;

// The lists of a report document. A top-level table of column headings alone (its rows in
// <thead>) starts a list; the top-level tables after it, one per entry, are the list up to the
// next paragraph. An entry that starts a page the list has not been on, or that a page break
// would cut while it fits on a page after the headings, gets the headings before it.
//
// A document read a group of parts at a time has the headings put into each group in the
// reader before it is appended (prepare), and checked where the layout put the entries once it
// is (place): headings put into the document afterwards lay out again all that follows them.
class ReportList {
public:
    // Pages of the given height, in layout units.
    explicit ReportList(double pageHeight);

    // Puts the headings before the entries that the reader holds from `from` on, where they
    // will be needed after the document's last table: the entries' heights come from laying the
    // reader out without pages, `width` wide.
    void prepare(QTextDocument& reader, int from, const QTextDocument& document, double width);
    // Places the document's top-level tables it has not placed yet.
    void place(QTextDocument& document);

private:
    // What an entry needs before it.
    enum class Placing { AsItIs, Headings, OnNextPage };

    Placing placing(double top, double height, int listPage) const;
    void put(QTextDocument& document, int position, bool onNextPage) const;
    void start(QTextDocument& document, QTextFrame* headings, double height);
    void noteHeadingsPlace(const QRectF& headings, double entryTop);
    int pageOf(double y) const;

    double m_pageHeight;
    // The list's headings and their height; none outside a list.
    QTextDocumentFragment m_headings;
    double m_headingsHeight = 0;
    // Where the layout puts headings at a page's top, and the entry after them, as measured.
    double m_headingsTopGap = 0;
    double m_entryBelowHeadings = 0;
    // The page the list's last entry ends on; the document's top-level tables placed so far.
    int m_listPage = 0;
    int m_framesPlaced = 0;
};
