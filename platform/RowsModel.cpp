/*
 * Shows a fetched Rows result as a read-only Qt table, formatting each display cell through
 * formatCell with its column's format. setRows clears captions and formats, so those are set after
 * it. Captions name columns by position, and without result columns they alone give the column
 * count.
 */
#include "platform/RowsModel.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace {

QString formatNumber(double number, const QString& picture) {
    const qsizetype point = picture.indexOf(QLatin1Char('.'));
    // Decimals are the characters after the point: "#,##0.00" has its point at 5 of 8 characters,
    // giving 2; a picture with no point gives 0.
    const int decimals = point < 0 ? 0 : int(picture.size() - point - 1);
    QLocale locale;
    // A comma keeps the locale's group separators; without one they are left out.
    locale.setNumberOptions(picture.contains(QLatin1Char(',')) ? QLocale::DefaultNumberOptions
                                                               : QLocale::OmitGroupSeparator);
    return locale.toString(number, 'f', decimals);
}

QString plainText(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

} // namespace

QString formatCell(const QVariant& value, const QString& format) {
    // A NULL number would read as "0".
    if (value.isNull())
        return {};
    if (format.isEmpty())
        return plainText(value);
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(format);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(format);
    default:
        break;
    }
    // Any other value that converts to a number, a numeric string included, takes the picture; the
    // rest reads as plain text.
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber ? formatNumber(number, format) : plainText(value);
}

RowsModel::RowsModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void RowsModel::setRows(const Rows& rows) {
    beginResetModel();
    m_rows = rows;
    m_captions.clear();
    m_formats.clear();
    endResetModel();
}

void RowsModel::appendRows(const Rows& more) {
    // An empty batch is skipped because it would give a last row before the first; 10 rows plus 5
    // more insert rows 10 to 14.
    if (more.isEmpty())
        return;
    beginInsertRows({}, m_rows.size(), m_rows.size() + more.size() - 1);
    m_rows.append(more);
    endInsertRows();
}

void RowsModel::setCaptions(const QStringList& captions) {
    // Without result columns the captions set the column count, so the views need a reset;
    // otherwise only the headers change.
    if (m_rows.columnCount() == 0) {
        beginResetModel();
        m_captions = captions;
        endResetModel();
        return;
    }
    m_captions = captions;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void RowsModel::setFormats(const QStringList& formats) {
    m_formats = formats;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int RowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows.size();
}

int RowsModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return m_rows.columnCount() > 0 ? m_rows.columnCount() : int(m_captions.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return formatCell(m_rows.value(index.row(), index.column()), m_formats.value(index.column()));
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < m_captions.size())
        return m_captions[section];
    // Past the captions comes the query's field name, and past those an empty string.
    return m_rows.columnNames().value(section);
}
