#pragma once

#include <QString>
#include <QStringList>

// A report's HTML page cut into the parts a document is built from one after the other: what
// comes up to the body (the style sheet and the body's own tag), the body's top-level blocks
// (paragraphs, headings, tables, rules), each in a part of its own with the blanks after it,
// and what follows the last (the page's closing tags).
//
// Parts read after the head, between a paragraph before them and a stand-in of the part after
// them, read as they do within the whole page, so a long report shows its first page once its
// first parts are laid out. The page is cut only where that holds: between two top-level block
// elements. Text or inline elements at the top level stay with their neighbours; a page without
// a body, or with a style sheet inside its body, stays whole.
struct ReportHtml {
    QString head;
    QStringList parts;
    QString tail;

    static ReportHtml split(const QString& html);
    // The stand-in of a part: its opening tag with a dash for all its content (a table gets one
    // cell, a list one item).
    static QString standIn(const QString& part);
};
