/*
 * Turns a report template file into HTML. load reads the file and takes a declaration block from
 * an HTML comment at its start, then parses its queries, work-table lines, marks, groups and page
 * orientation and checks them. It also records which Mustache sections the body opens and checks
 * the Mustache syntax. render runs each declared query in order and turns its rows into Mustache
 * data with their marks and groups, building full row lists only where the recorded sections show
 * them and counts elsewhere, then renders with an escape that keeps line breaks. Every error goes
 * through fail, which throws DbError naming the file and, where known, the line.
 */
#include "platform/ReportTemplate.h"

#include "db/Db.h"
#include "db/DbError.h"
#include "db/TextOrder.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <vector>

#include <kainjow/mustache.hpp>

namespace {

namespace mstch = kainjow::mustache;

// The block counts only when it is the file's first non-space text, and it ends at the first "-->"
// after it.
const QString BlockOpening = QStringLiteral("<!-- report");
const QString BlockClosing = QStringLiteral("-->");

// Names the control sets itself; a query or group must not hide them.
const QStringList ReservedNames = {QStringLiteral("title"), QStringLiteral("printedAt")};

// Texts become HTML with their line breaks kept: the work tables hold texts whose lines end in
// carriage returns, which HTML would run together.
std::string escapeHtml(const std::string& text) {
    // Mustache's own escape runs first, so the <br/> tags added here are not escaped. Each \r, \n
    // or \r\n pair gives one break, so a\r\nb\rc becomes a<br/>b<br/>c.
    const std::string escaped = mstch::html_escape(text);
    std::string html;
    html.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c == '\r' || c == '\n') {
            html += "<br/>";
            if (c == '\r' && i + 1 < escaped.size() && escaped[i + 1] == '\n')
                ++i;
        } else {
            html += c;
        }
    }
    return html;
}

// A null value gives empty text, which textData turns into false. Dates and date-times get the
// reports' fixed formats, and anything else uses its own toString.
QString displayText(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(SqlValue::DateFormat);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(ReportDateTimeFormat);
    default:
        return value.toString();
    }
}

// A value without text is false, so {{#X}}..{{/X}} shows only when X has a value.
mstch::data textData(const QString& text) {
    // Surrounding blanks are cut, so a value of only spaces also counts as false.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return mstch::data(false);
    return mstch::data(trimmed.toStdString());
}

std::string key(const QString& name) {
    return name.toStdString();
}

// kainjow's data take their members by copy, and a report's rows copied over and over cost more
// than reading them: they are moved into the place made for them. `get` and `list_value` hand
// out the members themselves, which are not const.
void setMoved(mstch::data& object, const std::string& name, mstch::data&& value) {
    // The placeholder creates the member, get then gives its address, and the value is moved in
    // over it.
    object.set(name, mstch::data(false));
    *const_cast<mstch::data*>(object.get(name)) = std::move(value);
}

void appendMoved(mstch::data& list, mstch::data&& item) {
    // The same steps as setMoved for a list: push a placeholder, then move the item over the
    // list's last member.
    list.push_back(mstch::data(false));
    const_cast<mstch::data&>(list.list_value().back()) = std::move(item);
}

// What the rows of one query give the template: their columns by name, and the marks on them.
struct RowShape {
    // Column names in the order of the query's result, indexed like the row values.
    QStringList columns;
    // One mark: the column index to test, the value it must equal, and the key set true or false
    // on each row.
    struct Flag {
        int column;
        QString value;
        std::string name;
    };
    QList<Flag> flags;
};

// Puts each column under its own name and each mark as a boolean, then adds number (the 1-based
// position passed in), first and odd. Example: number 3 gives "3", first false and odd true.
mstch::data rowData(const Rows& rows, const RowShape& shape, int row, int number) {
    mstch::data object(mstch::data::type::object);
    for (int column = 0; column < shape.columns.size(); ++column)
        setMoved(object, key(shape.columns[column]),
                 textData(displayText(rows.value(row, column))));
    for (const RowShape::Flag& flag : shape.flags) {
        const QVariant value = rows.value(row, flag.column);
        // A null value never matches; otherwise the flag is set only when compareAsDatabase
        // returns 0.
        object.set(flag.name, mstch::data(!value.isNull() &&
                                          compareAsDatabase(value.toString(), flag.value) == 0));
    }
    object.set("number", mstch::data(std::to_string(number)));
    object.set("first", mstch::data(number == 1));
    object.set("odd", mstch::data(number % 2 == 1));
    return object;
}

// The groups keep the order in which their keys first come in the query's rows; each holds
// its key, its rows (under the query's name) when the template shows them, their count and the
// columns of its first row.
mstch::data groupsOf(const Rows& rows, const RowShape& shape, const QString& column,
                     const QString& rowsName, bool withRows) {
    // One pass over the rows: indexOfKey maps a key to its group's index, and firstRows, members
    // and counts grow together, one entry per group.
    const int keyColumn = rows.columnIndex(column);
    QHash<QString, int> indexOfKey;
    QList<int> firstRows;
    std::vector<mstch::data> members;
    QList<int> counts;
    for (int row = 0; row < rows.size(); ++row) {
        // Keys are the trimmed display text, so " A" and "A" share a group, and null and empty
        // values both fall under the empty key.
        const QString groupKey = displayText(rows.value(row, keyColumn)).trimmed();
        auto found = indexOfKey.constFind(groupKey);
        if (found == indexOfKey.cend()) {
            // The new index is the number of groups before this one, so the third distinct key
            // gets 2.
            found = indexOfKey.insert(groupKey, int(firstRows.size()));
            firstRows << row;
            members.emplace_back(mstch::data::type::list);
            counts << 0;
        }
        if (withRows)
            appendMoved(members[*found], rowData(rows, shape, row, counts[*found] + 1));
        ++counts[*found];
    }
    mstch::data groups(mstch::data::type::list);
    for (int i = 0; i < firstRows.size(); ++i) {
        // A group's entry is its first row's data numbered by the group's position, so {{number}}
        // there counts groups, not rows; key, count and the row list go on top.
        mstch::data entry = rowData(rows, shape, firstRows[i], i + 1);
        // textData trims the key again, and an empty key becomes false.
        setMoved(entry, "key", textData(displayText(rows.value(firstRows[i], keyColumn))));
        entry.set("count", mstch::data(std::to_string(counts[i])));
        if (withRows)
            setMoved(entry, key(rowsName), std::move(members[i]));
        appendMoved(groups, std::move(entry));
    }
    return groups;
}

// The number of groups the rows fall in.
int groupCount(const Rows& rows, const QString& column) {
    // Uses the same trimmed-text key as groupsOf, so the count matches the number of groups that
    // function would build.
    const int keyColumn = rows.columnIndex(column);
    QSet<QString> keys;
    for (int row = 0; row < rows.size(); ++row)
        keys.insert(displayText(rows.value(row, keyColumn)).trimmed());
    return int(keys.size());
}

void setList(mstch::data& context, const QString& name, mstch::data&& list) {
    // The size is read before the list is moved out on the next line; name_count holds it as text,
    // such as "12".
    context.set(key(name + QStringLiteral("_count")),
                mstch::data(std::to_string(list.list_value().size())));
    setMoved(context, key(name), std::move(list));
}

// A list the template names only by its count or to ask whether it has rows.
void setCount(mstch::data& context, const QString& name, int count) {
    context.set(key(name + QStringLiteral("_count")), mstch::data(std::to_string(count)));
    // The name itself becomes a boolean so {{#name}} still tests for rows: 0 rows give name false
    // and name_count "0".
    context.set(key(name), mstch::data(count > 0));
}

// The line of a byte offset into the template's text.
int lineOfOffset(const QByteArray& text, qsizetype offset) {
    return int(text.left(offset).count('\n')) + 1;
}

// Mustache's messages name a byte offset ("at 120"); the user wants a line.
QString withLine(const std::string& message, const QByteArray& text) {
    // A message ending "at 120" becomes "line K: ..." with K the line of byte 120; a message
    // without that ending passes unchanged.
    static const QRegularExpression atOffset(QStringLiteral("^(.*) at (\\d+)$"));
    const QString described = QString::fromStdString(message);
    const QRegularExpressionMatch match = atOffset.match(described);
    if (!match.hasMatch())
        return described;
    return QStringLiteral("line %1: %2")
        .arg(lineOfOffset(text, match.captured(2).toLongLong()))
        .arg(match.captured(1));
}

} // namespace

ReportTemplate::ReportTemplate(const QString& path)
    : m_path(path) {}

ReportTemplate ReportTemplate::load(const QString& path) {
    // fail throws, so an unreadable file never reaches readAll.
    ReportTemplate report(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        report.fail(QStringLiteral("cannot be read: %1").arg(file.errorString()));
    report.m_body = QString::fromUtf8(file.readAll());
    // A UTF-8 byte order mark is dropped so that it does not stand as the first non-space text
    // before the block.
    if (report.m_body.startsWith(QChar(0xFEFF)))
        report.m_body.remove(0, 1);

    // Index of the first non-space character, or -1 for an empty or blank file, which then has no
    // declarations.
    const qsizetype start = report.m_body.indexOf(QRegularExpression(QStringLiteral("\\S")));
    if (start >= 0 && report.m_body.mid(start).startsWith(BlockOpening)) {
        const qsizetype end = report.m_body.indexOf(BlockClosing, start);
        // 1-based line of the opening, found by counting the newlines before it; the block's lines
        // are numbered from here.
        const int firstLine = int(report.m_body.left(start).count(QLatin1Char('\n'))) + 1;
        if (end < 0)
            report.fail(firstLine, QStringLiteral("the declarations are not closed with \"-->\""));
        // The text passed on starts right after "<!-- report", so its first line is the rest of
        // the opening line.
        const qsizetype blockStart = start + BlockOpening.size();
        report.parseDeclarations(report.m_body.mid(blockStart, end - blockStart), firstLine);
        // Blanked rather than cut out, so Mustache's positions still fall on the file's lines.
        for (qsizetype i = start; i < end + BlockClosing.size(); ++i)
            if (report.m_body[i] != QLatin1Char('\n'))
                report.m_body[i] = QLatin1Char(' ');
    }
    // Checks run only once all declarations are read, so a group or mark may name a query declared
    // below it.
    report.checkDeclarations();
    // Sections come from the blanked body, so braces inside the block's SQL are not taken for
    // tags.
    report.m_sections = sectionsOf(report.m_body);

    const QByteArray body = report.m_body.toUtf8();
    // Parsing here makes a syntax error fail at load, before any query runs. The offsets in
    // Mustache's message count bytes of this UTF-8 text, so withLine gets the same bytes.
    const mstch::mustache parsed(body.toStdString());
    if (!parsed.is_valid())
        report.fail(withLine(parsed.error_message(), body));
    return report;
}

void ReportTemplate::parseDeclarations(const QString& block, int firstLine) {
    // Line i of the block is line firstLine + i of the file.
    const QStringList lines = block.split(QLatin1Char('\n'));
    // The rest of the opening line belongs to "<!-- report".
    if (!lines.first().trimmed().isEmpty())
        fail(firstLine, QStringLiteral("\"<!-- report\" stands alone on its line"));
    bool inQuery = false;
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        // An unindented line is a new declaration and an indented one carries on the SQL of the
        // query above. inQuery is true only right after a query declaration, so an indented line
        // after lines, mark, group or page fails.
        if (!line.front().isSpace()) {
            inQuery = parseDeclaration(line.trimmed(), firstLine + i);
        } else if (inQuery) {
            // Continuations keep their indentation and are joined by newlines, so SQL given only
            // on indented lines starts with a newline; checkDeclarations trims it before looking
            // for SELECT.
            m_queries.last().sql += QLatin1Char('\n') + line;
        } else {
            fail(firstLine + i, QStringLiteral("an indented line carries on a query, but no "
                                               "\"query NAME:\" stands above it"));
        }
    }
}

bool ReportTemplate::parseDeclaration(const QString& line, int lineNumber) {
    // The SQL may start on the query line after the colon, or be empty there and come from
    // indented lines.
    static const QRegularExpression query(QStringLiteral("^query\\s+(\\w+)\\s*:(.*)$"));
    static const QRegularExpression lines(
        QStringLiteral("^lines\\s+(\\w+)\\s*:\\s*(\\w+)(?:\\s+by\\s+(.+))?$"));
    // A mark's VALUE is one run of non-space characters; its other parts are word characters only.
    static const QRegularExpression mark(
        QStringLiteral("^mark\\s+(\\w+)\\s+where\\s+(\\w+)\\s+is\\s+(\\S+)\\s+as\\s+(\\w+)$"));
    static const QRegularExpression group(
        QStringLiteral("^group\\s+(\\w+)\\s+by\\s+(\\w+)\\s+as\\s+(\\w+)$"));
    static const QRegularExpression page(QStringLiteral("^page\\s+(portrait|landscape)$"));

    if (const auto match = query.match(line); match.hasMatch()) {
        // Fields in order: name, SQL, no table, no order, line.
        m_queries.append({match.captured(1), match.captured(2).trimmed(), {}, {}, lineNumber});
        return true;
    }
    if (const auto match = lines.match(line); match.hasMatch()) {
        parseLines(match.captured(1), match.captured(2), match.captured(3), lineNumber);
    } else if (const auto match = mark.match(line); match.hasMatch()) {
        m_marks.append({match.captured(1), match.captured(2), match.captured(3), match.captured(4),
                        lineNumber});
    } else if (const auto match = group.match(line); match.hasMatch()) {
        m_groups.append({match.captured(1), match.captured(2), match.captured(3), lineNumber});
    } else if (const auto match = page.match(line); match.hasMatch()) {
        // A later page declaration replaces an earlier one.
        m_orientation = match.captured(1) == QLatin1String("landscape") ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait;
    } else {
        fail(lineNumber,
             QStringLiteral("unknown declaration \"%1\" (expected \"query NAME:\", \"lines NAME: "
                            "TABLE by ...\", \"mark QUERY where COLUMN is VALUE as NAME\", "
                            "\"group QUERY by COLUMN as NAME\" or \"page portrait\" / \"page "
                            "landscape\")")
                 .arg(line));
    }
    // Only a query declaration returns true.
    return false;
}

void ReportTemplate::parseLines(const QString& name, const QString& table, const QString& order,
                                int lineNumber) {
    // Each comma-separated part is COLUMN or COLUMN as number. Example: FOC_SORT as number, FOCUS,
    // ID_ART gives three keys, and only the first has its as-number flag set.
    static const QRegularExpression key(QStringLiteral("^(\\w+)(\\s+as\\s+number)?$"));
    // A lines query has a table and no SQL, and rowsOf tells the two kinds apart by whether the
    // table is empty.
    Query lines{name, {}, table, {}, lineNumber};
    if (!order.isEmpty()) {
        for (const QString& part : order.split(QLatin1Char(','))) {
            const auto match = key.match(part.trimmed());
            if (!match.hasMatch())
                fail(lineNumber, QStringLiteral("lines %1 cannot be ordered by \"%2\" (expected "
                                                "COLUMN or COLUMN as number)")
                                     .arg(name, part.trimmed()));
            lines.order.append({match.captured(1), match.hasCaptured(2)});
        }
    }
    m_queries.append(lines);
}

void ReportTemplate::checkDeclarations() const {
    // \b keeps SELECTED or WITHIN from passing, and case is ignored.
    static const QRegularExpression select(QStringLiteral("^(SELECT|WITH)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    // title and printedAt start out taken. claim also takes NAME_count, since setList and setCount
    // write that key next to each list; for example, query a followed by group a_count fails.
    QSet<QString> names(ReservedNames.cbegin(), ReservedNames.cend());
    const auto claim = [&](const QString& name, int line) {
        if (names.contains(name))
            fail(line, QStringLiteral("the name \"%1\" is used already").arg(name));
        names.insert(name);
        names.insert(name + QStringLiteral("_count"));
    };
    for (const Query& query : m_queries) {
        claim(query.name, query.line);
        // A lines declaration has no SQL to check.
        if (!query.table.isEmpty())
            continue;
        if (query.sql.isEmpty())
            fail(query.line, QStringLiteral("query %1 has no SQL").arg(query.name));
        // A report only reads.
        if (!select.match(query.sql.trimmed()).hasMatch())
            fail(query.line, QStringLiteral("query %1 is not a SELECT").arg(query.name));
    }
    // Looks through all queries, so a group or mark may name a query declared after it.
    const auto requireDeclared = [&](const QString& what, const QString& query, int line) {
        const bool known =
            std::any_of(m_queries.cbegin(), m_queries.cend(),
                        [&](const Query& declared) { return declared.name == query; });
        if (!known)
            fail(line,
                 QStringLiteral("%1 names the query %2, which is not declared").arg(what, query));
    };
    for (const Group& group : m_groups) {
        claim(group.name, group.line);
        requireDeclared(QStringLiteral("group ") + group.name, group.query, group.line);
    }
    // Marks name row flags, not context keys, so they claim no name.
    for (const Mark& mark : m_marks)
        requireDeclared(QStringLiteral("mark ") + mark.flag, mark.query, mark.line);
}

QString ReportTemplate::render(Db& db, const QMap<QString, QString>& values,
                               const ReportProgress& progress, const WorkTableLines& lines) const {
    // A formula value that shares a query or group name would be replaced by that data, so it
    // fails before any query runs.
    for (const Query& query : m_queries)
        checkNotAValue(values, query.name, query.line);
    for (const Group& group : m_groups)
        checkNotAValue(values, group.name, group.line);
    mstch::data context(mstch::data::type::object);
    // Values go in first, and the query and group data set later use names checked not to clash
    // with them.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setMoved(context, key(it.key()), textData(it.value()));

    for (int i = 0; i < m_queries.size(); ++i) {
        const Query& query = m_queries[i];
        if (progress)
            progress(QStringLiteral("Reading %1").arg(query.name), 100 * i / m_queries.size());
        const Rows rows = rowsOf(db, query, lines);
        RowShape shape{rows.columnNames(), {}};
        for (const Mark& mark : m_marks) {
            if (mark.query != query.name)
                continue;
            // The column is checked against the actual result, so a mark on a missing column fails
            // at render, not at load.
            requireColumn(rows, query, mark.column, QStringLiteral("mark ") + mark.flag, mark.line);
            shape.flags.append({rows.columnIndex(mark.column), mark.value, key(mark.flag)});
        }
        // The rows are made into the template's data as far as it shows them.
        if (showsRows(query.name, {})) {
            mstch::data list(mstch::data::type::list);
            for (int row = 0; row < rows.size(); ++row)
                appendMoved(list, rowData(rows, shape, row, row + 1));
            setList(context, query.name, std::move(list));
        } else {
            // Without a top-level section for the query, only name_count and a boolean are set.
            setCount(context, query.name, rows.size());
        }
        for (const Group& group : m_groups) {
            if (group.query != query.name)
                continue;
            requireColumn(rows, query, group.column, QStringLiteral("group ") + group.name,
                          group.line);
            // A group the template never opens gets only its count. One it opens gets its groups,
            // and their rows only when the query's section sits inside the group's.
            if (shows(group.name))
                setList(context, group.name,
                        groupsOf(rows, shape, group.column, group.query,
                                 showsRows(query.name, group.name)));
            else
                setCount(context, group.name, groupCount(rows, group.column));
        }
    }
    if (progress)
        progress(QStringLiteral("Rendering"), 100);

    const QByteArray body = m_body.toUtf8();
    mstch::mustache mustache(body.toStdString());
    // escapeHtml replaces Mustache's default escape for {{name}} values.
    mustache.set_custom_escape(escapeHtml);
    const std::string html = mustache.render(context);
    // A failure during rendering is checked after render returns and thrown with its line.
    if (!mustache.is_valid())
        fail(withLine(mustache.error_message(), body));
    return QString::fromStdString(html);
}

// The lines of a work table come as given, else as the connection's transaction holds them.
Rows ReportTemplate::rowsOf(Db& db, const Query& query, const WorkTableLines& lines) const {
    // A plain query goes straight to run; a lines query reads the table's rows and then sorts
    // them.
    if (query.table.isEmpty())
        return run(db, query.sql, query);
    const Rows rows = lines.contains(query.table)
                          ? lines.value(query.table)
                          : run(db, QStringLiteral("SELECT * FROM ") + query.table, query);
    // Each ordering column must exist in the rows, wherever they came from, before inLineOrder
    // sorts them.
    for (const LineOrderKey& key : query.order)
        requireColumn(rows, query, key.column, QStringLiteral("order"), query.line);
    return inLineOrder(rows, query.order);
}

Rows ReportTemplate::run(Db& db, const QString& sql, const Query& query) const {
    Rows rows;
    try {
        rows = db.query(sql);
    } catch (const ConnectionLost&) {
        throw;
    } catch (const DbError& error) {
        // Any other DbError becomes a template error naming the query and its declaration line.
        fail(query.line,
             QStringLiteral("query %1 failed: %2").arg(query.name, error.description()));
    }
    QStringList seen;
    // rowData keys a row's values by column name, so names must be distinct. The check ignores
    // case, so PER_NAME and per_name clash too.
    for (const QString& column : rows.columnNames()) {
        if (seen.contains(column, Qt::CaseInsensitive))
            fail(query.line, QStringLiteral("query %1 returns the column %2 twice; give one an "
                                            "alias (AS ...)")
                                 .arg(query.name, column));
        seen << column;
    }
    return rows;
}

void ReportTemplate::requireColumn(const Rows& rows, const Query& query, const QString& column,
                                   const QString& what, int line) const {
    // The test ignores case; the message calls the source a query or lines depending on whether a
    // table is set.
    if (!rows.columnNames().contains(column, Qt::CaseInsensitive))
        fail(line,
             QStringLiteral("%1: %2 %3 has no column %4")
                 .arg(what,
                      query.table.isEmpty() ? QStringLiteral("query") : QStringLiteral("lines"),
                      query.name, column));
}

QList<ReportTemplate::Section> ReportTemplate::sectionsOf(const QString& body) {
    // Matches opening tags ({{#x}}, {{^x}}) and closing tags ({{/x}}), with spaces allowed inside
    // the braces.
    static const QRegularExpression tag(
        QStringLiteral("\\{\\{\\s*([#^/])\\s*([^}\\s]+)\\s*\\}\\}"));
    QList<Section> sections;
    QStringList open;
    // open is the stack of sections around the current point, and each opening records a copy of
    // it before pushing its own name. Example:
    // {{#focuses}}{{#lines}}{{/lines}}{{/focuses}}{{#lines}} gives focuses within [], lines within
    // [focuses] and lines within [].
    for (auto match = tag.globalMatch(body); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        const QString name = next.captured(2);
        if (next.captured(1) == QLatin1String("/")) {
            // A close cuts the stack back to the latest opening of that name, dropping any
            // unclosed sections inside it; a close with no opening is ignored.
            const qsizetype at = open.lastIndexOf(name);
            if (at >= 0)
                open.resize(at);
            continue;
        }
        sections.append({name, open});
        open << name;
    }
    return sections;
}

// True for any {{#name}} or {{^name}} at any depth.
bool ReportTemplate::shows(const QString& name) const {
    return std::any_of(m_sections.cbegin(), m_sections.cend(),
                       [&](const Section& section) { return section.name == name; });
}

bool ReportTemplate::showsRows(const QString& query, const QString& group) const {
    // With a group, true if a section of the query lies inside that group's section. Without one,
    // true if a section of the query lies outside every group of the same query; in the sectionsOf
    // example, with a group focuses over lines, both cases hold.
    return std::any_of(m_sections.cbegin(), m_sections.cend(), [&](const Section& section) {
        if (section.name != query)
            return false;
        if (!group.isEmpty())
            return section.within.contains(group);
        // Within a group of the query, its name stands for the group's own rows.
        return std::none_of(m_groups.cbegin(), m_groups.cend(), [&](const Group& of) {
            return of.query == query && section.within.contains(of.name);
        });
    });
}

void ReportTemplate::checkNotAValue(const QMap<QString, QString>& values, const QString& name,
                                    int line) const {
    if (values.contains(name))
        fail(line, QStringLiteral("\"%1\" is also the name of a formula value").arg(name));
}

void ReportTemplate::fail(const QString& what) const {
    // Every message has the form Report template PATH: ..., and the overload below inserts line N:
    // before the rest.
    throw DbError(QStringLiteral("Report template %1: %2").arg(m_path, what));
}

void ReportTemplate::fail(int line, const QString& what) const {
    fail(QStringLiteral("line %1: %2").arg(line).arg(what));
}
