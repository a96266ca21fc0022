#include "platform/ReportList.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <utility>

namespace {

// How far an entry may reach over a page break unnoticed, in layout units.
constexpr double ReachOver = 0.05;
// Less room than any line of a report needs, in layout units.
constexpr double NoLineLeft = 8;

QRectF frameRect(const QTextDocument& document, QTextFrame* frame) {
    return document.documentLayout()->frameBoundingRect(frame);
}

bool isHeadingsAlone(const QTextFrame* frame) {
    const auto* table = qobject_cast<const QTextTable*>(frame);
    const int headingRows = table ? table->format().headerRowCount() : 0;
    return headingRows > 0 && table->rows() <= headingRows;
}

// Two tables in a row have the block before the second between them, empty.
bool followsTable(const QList<QTextFrame*>& frames, qsizetype i) {
    return i > 0 && frames[i]->firstPosition() - frames[i - 1]->lastPosition() <= 2;
}

} // namespace

ReportList::ReportList(double pageHeight)
    : m_pageHeight(pageHeight) {}

void ReportList::prepare(QTextDocument& reader, int from, const QTextDocument& document,
                         double width) {
    const QList<QTextFrame*> frames = reader.rootFrame()->childFrames();
    const QList<QTextFrame*> laidOut = document.rootFrame()->childFrames();
    if (m_headings.isEmpty() || frames.isEmpty() || frames.first()->firstPosition() != from ||
        laidOut.isEmpty())
        return;
    reader.setPageSize(QSizeF(width, -1));
    double y = frameRect(document, laidOut.last()).bottom();
    int listPage = m_listPage;
    QList<std::pair<int, bool>> headings; // before which position, on the next page
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (!qobject_cast<const QTextTable*>(frames[i]) || isHeadingsAlone(frames[i]) ||
            (i > 0 && !followsTable(frames, i)))
            break;
        const double height = frameRect(reader, frames[i]).height();
        const Placing place = placing(y, height, listPage);
        if (place != Placing::AsItIs) {
            headings.append({frames[i]->firstPosition() - 1, place == Placing::OnNextPage});
            if (pageOf(y) == listPage)
                y = (listPage + 1) * m_pageHeight + m_headingsTopGap;
            y += m_entryBelowHeadings;
        }
        y += height;
        listPage = pageOf(y - ReachOver);
    }
    // The reader only reads again.
    reader.setPageSize(QSizeF(0, 0));
    for (auto heading = headings.crbegin(); heading != headings.crend(); ++heading)
        put(reader, heading->first, heading->second);
}

void ReportList::place(QTextDocument& document) {
    bool headingsPut = false;
    QRectF headingsLaidOut;
    for (QList<QTextFrame*> frames = document.rootFrame()->childFrames();
         m_framesPlaced < frames.size(); ++m_framesPlaced) {
        QTextFrame* frame = frames[m_framesPlaced];
        if (m_framesPlaced > 0 && !followsTable(frames, m_framesPlaced))
            m_headings = {};
        const bool headingsAlone = isHeadingsAlone(frame);
        if (!headingsAlone && m_headings.isEmpty())
            continue;
        const QRectF rect = frameRect(document, frame);
        if (headingsAlone) {
            if (m_headings.isEmpty())
                start(document, frame, rect.height());
            m_listPage = pageOf(rect.bottom() - ReachOver);
            headingsLaidOut = rect;
            continue;
        }
        noteHeadingsPlace(headingsLaidOut, rect.top());
        headingsLaidOut = {};
        const Placing place = placing(rect.top(), rect.height(), m_listPage);
        if (!headingsPut && place != Placing::AsItIs) {
            put(document, frame->firstPosition() - 1, place == Placing::OnNextPage);
            // The headings take the entry's place, and it comes next.
            frames = document.rootFrame()->childFrames();
            --m_framesPlaced;
            headingsPut = true;
            continue;
        }
        headingsPut = false;
        m_listPage = pageOf(rect.bottom() - ReachOver);
    }
}

// Whether an entry that lies from `top` needs the headings before it: when it starts a page the
// list has not been on, or a page break would cut it (and it fits on a page after them). Then a
// page break is asked for, unless what is left of the page holds no line, so that the headings
// move on to the next page by themselves: Qt's layout breaks the page twice before a table that
// follows one ending right at a page's bottom.
ReportList::Placing ReportList::placing(double top, double height, int listPage) const {
    const int topPage = pageOf(top);
    if (topPage > listPage)
        return Placing::Headings;
    if (pageOf(top + height - ReachOver) == topPage || height + m_headingsHeight > m_pageHeight)
        return Placing::AsItIs;
    return (topPage + 1) * m_pageHeight - top >= NoLineLeft ? Placing::OnNextPage
                                                            : Placing::Headings;
}

// Puts the headings at the end of the (empty) block before an entry; that block starts the next
// page when asked.
void ReportList::put(QTextDocument& document, int position, bool onNextPage) const {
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

void ReportList::start(QTextDocument& document, QTextFrame* headings, double height) {
    QTextCursor copy(&document);
    copy.setPosition(headings->firstPosition() - 1);
    copy.setPosition(headings->lastPosition() + 1, QTextCursor::KeepAnchor);
    m_headings = QTextDocumentFragment(copy);
    m_headingsHeight = height;
    m_entryBelowHeadings = height;
}

// Where the layout put headings, and the entry after them (from `entryTop`): the borders they
// share and the room a table keeps at a page's top move them a little from where their heights
// alone would.
void ReportList::noteHeadingsPlace(const QRectF& headings, double entryTop) {
    if (headings.isNull())
        return;
    m_entryBelowHeadings = entryTop - headings.top();
    const double belowPageTop = headings.top() - pageOf(headings.top()) * m_pageHeight;
    if (belowPageTop < NoLineLeft)
        m_headingsTopGap = belowPageTop;
}

int ReportList::pageOf(double y) const {
    return int(y / m_pageHeight);
}
