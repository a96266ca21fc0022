/*
 * Cuts a report's HTML page into a head, body parts and a tail by scanning its tags with a small
 * reader that skips comments, declarations and quoted attribute values. split finds the body's
 * opening tag, then walks the body's tags keeping the nesting depth of elements that have a
 * closing tag. It starts a new part at a top-level block element that opens where another
 * top-level block has just closed with only blanks between. A style or script inside the body
 * keeps the page whole, and a closing tag with nothing open stops the cutting, leaving the rest in
 * the last part. standIn builds a small placeholder from a part's first tag.
 */
#include "platform/ReportHtml.h"

#include <QSet>

#include <algorithm>

namespace {

// Names are compared as readTag gives them, in lower case; a part is cut only before one of these.
bool isBlockElement(const QString& name) {
    static const QSet<QString> names{
        QStringLiteral("p"),   QStringLiteral("h1"),     QStringLiteral("h2"),
        QStringLiteral("h3"),  QStringLiteral("h4"),     QStringLiteral("h5"),
        QStringLiteral("h6"),  QStringLiteral("table"),  QStringLiteral("hr"),
        QStringLiteral("div"), QStringLiteral("ul"),     QStringLiteral("ol"),
        QStringLiteral("pre"), QStringLiteral("center"), QStringLiteral("blockquote"),
        QStringLiteral("dl")};
    return names.contains(name);
}

// Elements without content, which have no closing tag.
bool isVoidElement(const QString& name) {
    static const QSet<QString> names{
        QStringLiteral("br"),    QStringLiteral("hr"),    QStringLiteral("img"),
        QStringLiteral("col"),   QStringLiteral("meta"),  QStringLiteral("link"),
        QStringLiteral("base"),  QStringLiteral("input"), QStringLiteral("area"),
        QStringLiteral("wbr"),   QStringLiteral("param"), QStringLiteral("source"),
        QStringLiteral("embed"), QStringLiteral("track")};
    return names.contains(name);
}

// A tag, a comment or a declaration read from its "<".
struct Tag {
    // Just after its ">"; -1 when the "<" starts none (it is text then).
    qsizetype end = -1;
    // Lower case; empty for a comment or a declaration.
    QString name;
    bool closing = false;
    bool selfClosing = false;
};

// Returns the position just after the first `closing` at or after `from`, or the text's end when
// there is none, so an unclosed comment or style runs to the end: for "<!--x-->y", "-->" and
// `from` 4, it returns 8.
qsizetype afterClosing(const QString& html, const QString& closing, qsizetype from) {
    const qsizetype at = html.indexOf(closing, from);
    return at < 0 ? html.size() : at + closing.size();
}

// Searching for "-->" from at + 4 keeps "<!-->" from closing itself. A "<" followed by no letter
// (as in "a < b") gives end -1 and stays text, and a ">" inside quotes does not end the tag.
Tag readTag(const QString& html, qsizetype at) {
    Tag tag;
    if (QStringView(html).mid(at).startsWith(u"<!--")) {
        tag.end = afterClosing(html, QStringLiteral("-->"), at + 4);
        return tag;
    }
    qsizetype i = at + 1;
    if (i < html.size() && (html[i] == u'!' || html[i] == u'?')) {
        tag.end = afterClosing(html, QStringLiteral(">"), i);
        return tag;
    }
    if (i < html.size() && html[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    if (i >= html.size() || !html[i].isLetter())
        return tag;
    while (i < html.size() && html[i].isLetterOrNumber())
        ++i;
    tag.name = html.mid(nameStart, i - nameStart).toLower();
    QChar quote;
    for (; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            // Both "<br/>" and "<a href=x/>" read as self-closing, since only the character before
            // ">" is looked at.
            tag.selfClosing = html[i - 1] == u'/';
            tag.end = i + 1;
            return tag;
        }
    }
    tag.end = html.size();
    return tag;
}

// Where the body's content starts: just after its opening tag; -1 without one.
qsizetype bodyStart(const QString& html) {
    // Each tag's end less one is where the search resumes, so text inside a tag or a style sheet
    // is never taken for a body tag.
    for (qsizetype at = html.indexOf(u'<'); at >= 0; at = html.indexOf(u'<', at + 1)) {
        const Tag tag = readTag(html, at);
        if (tag.end < 0)
            continue;
        if (!tag.closing && tag.name == u"body")
            return tag.end;
        if (!tag.closing && tag.name == u"style")
            at = afterClosing(html, QStringLiteral("</style>"), tag.end) - 1;
        else
            at = tag.end - 1;
    }
    return -1;
}

bool hasText(QStringView text) {
    return !text.trimmed().isEmpty();
}

} // namespace

ReportHtml ReportHtml::split(const QString& html) {
    const qsizetype start = bodyStart(html);
    // Without a body the page is one part, with an empty head and tail.
    if (start < 0)
        return {{}, {html}, {}};
    // The head runs through the body's opening tag.
    ReportHtml result{html.left(start), {}, {}};
    // A part may end where a top-level block element has just closed, with nothing but blanks
    // after it.
    bool mayEnd = false;
    // A closing tag with nothing open sets this to false, which ends the loop; the rest of the
    // page then goes into the last part, uncut.
    bool balanced = true;
    int depth = 0;
    qsizetype partStart = start;
    // The tail stays empty unless the closing body tag is followed only by blanks or "</html>";
    // otherwise those tags stay in the last part.
    qsizetype end = html.size();
    qsizetype at = start;
    for (qsizetype open = html.indexOf(u'<', at); open >= 0 && balanced;
         open = html.indexOf(u'<', at)) {
        const Tag tag = readTag(html, open);
        // Text between tags, or a "<" that starts no tag, means the last block has a neighbour, so
        // no cut follows it.
        if (hasText(QStringView(html).mid(at, open - at)) || tag.end < 0)
            mayEnd = false;
        if (tag.end < 0) {
            at = open + 1;
            continue;
        }
        at = tag.end;
        if (tag.closing && depth == 0 && tag.name == u"body") {
            // What may follow the body is the closing tag of the page.
            const QString rest = html.mid(at).trimmed();
            if (rest.isEmpty() || rest.compare(u"</html>", Qt::CaseInsensitive) == 0)
                end = open;
            break;
        }
        // Comments, declarations and the page's own body and html tags change neither the depth
        // nor whether a part may end, so a comment between two blocks does not prevent a cut.
        if (tag.name.isEmpty() || tag.name == u"body" || tag.name == u"html")
            continue;
        // A style sheet applies to all that follows it, in whichever part.
        if (tag.name == u"style" || tag.name == u"script")
            return {{}, {html}, {}};
        const bool block = isBlockElement(tag.name);
        if (tag.closing) {
            if (isVoidElement(tag.name))
                continue;
            balanced = depth > 0;
            depth = std::max(depth - 1, 0);
            // Closing a top-level inline element such as "</span>" clears the chance to cut.
            if (depth == 0)
                mayEnd = block;
            continue;
        }
        if (depth == 0) {
            // For "<p>a</p>\n<p>b</p>", the second "<p>" opens at depth 0 after a closed block, so
            // the first part is "<p>a</p>\n", keeping the blanks after it.
            if (block && mayEnd) {
                result.parts << html.mid(partStart, open - partStart);
                partStart = open;
            }
            mayEnd = false;
        }
        // A top-level "<hr>" may end a part by itself; a top-level "<br>" leaves mayEnd false,
        // since it was cleared just above, so the next block stays with it.
        if (tag.selfClosing || isVoidElement(tag.name))
            mayEnd = mayEnd || (depth == 0 && block);
        else
            ++depth;
    }
    result.parts << html.mid(partStart, end - partStart);
    result.tail = html.mid(end);
    return result;
}

QString ReportHtml::standIn(const QString& part) {
    const qsizetype open = part.indexOf(u'<');
    const Tag tag = open < 0 ? Tag() : readTag(part, open);
    // A part that starts with text, a comment or a closing tag stands in as a paragraph.
    if (tag.end < 0 || tag.name.isEmpty() || tag.closing)
        return QStringLiteral("<p>-</p>");
    // The opening tag keeps its attributes: '<table border="1">' becomes '<table
    // border="1"><tr><td>-</td></tr></table>'.
    const QString opening = part.mid(open, tag.end - open);
    if (tag.selfClosing || isVoidElement(tag.name))
        return opening;
    QString content = QStringLiteral("-");
    if (tag.name == u"table")
        content = QStringLiteral("<tr><td>-</td></tr>");
    else if (tag.name == u"ul" || tag.name == u"ol")
        content = QStringLiteral("<li>-</li>");
    else if (tag.name == u"dl")
        content = QStringLiteral("<dd>-</dd>");
    return opening + content + QStringLiteral("</") + tag.name + QLatin1Char('>');
}
