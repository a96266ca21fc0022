/*
 * Builds a division dialog's nine labelled boxes from their specs and a layout in twips, and moves
 * text between those boxes and query rows. The constructor places each box with its label to the
 * left, top to bottom, and a box of several lines pushes the rows below it down by its extra
 * height. The specs, the stored boxes and columnNames() are matched by index alone, so values,
 * showRow and captionsByColumn are only right when the specs come in DivisionColumn order.
 */
#include "media/DivisionBoxes.h"

#include "media/MediaWidgets.h"

#include "db/Rows.h"
#include "platform/EnterToTab.h"
#include "platform/FieldLabel.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace media {
namespace {

// A box of several lines is a QPlainTextEdit on which Tab moves focus instead of typing a tab
// character, with its scroll bar shown only when the text overflows; any other box is a QLineEdit.
// Both kinds are named from the spec and get EnterToTab.
QWidget* makeBox(const DivisionBoxSpec& spec, QWidget* parent) {
    QWidget* box = nullptr;
    if (spec.multiLine) {
        auto* text = new QPlainTextEdit(parent);
        text->setTabChangesFocus(true);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        text->document()->setDocumentMargin(1);
        box = text;
    } else {
        box = new QLineEdit(parent);
    }
    box->setObjectName(spec.boxName);
    EnterToTab(box);
    return box;
}

} // namespace

DivisionBoxes::DivisionBoxes(const std::array<DivisionBoxSpec, DivisionColumnCount>& specs,
                             const DivisionBoxPlaces& places, QWidget* parent)
    : QWidget(parent) {
    double top = places.top;
    for (int i = 0; i < DivisionColumnCount; ++i) {
        const DivisionBoxSpec& spec = specs[i];
        const double height = spec.multiLine ? places.multiLineHeight : places.rowHeight;
        QWidget* box = makeBox(spec, this);
        box->setGeometry(twipsToRect(places.boxLeft, top, places.boxWidth, height));
        QLabel* label = makeFieldLabel(spec.caption, box, this);
        label->setGeometry(twipsToRect(places.labelLeft, top, places.labelWidth, places.rowHeight));
        m_boxes[i] = box;
        m_captions[i] = spec.caption.trimmed();
        // A box of several lines moves the next row down by its extra height. For example, with
        // rowStep 360, rowHeight 315 and multiLineHeight 795, the next row starts 360 + 480 = 840
        // twips lower instead of 360.
        top += places.rowStep + (height - places.rowHeight);
    }
    // The height includes the last row's step, so the block is as tall as the top where an
    // eleventh row would start; its width ends at the right edge of the boxes.
    m_heightTwips = top;
    resize(twipsToSize(places.boxLeft + places.boxWidth, m_heightTwips));
}

QStringList DivisionBoxes::columnNames() {
    return {QStringLiteral("DIV_NAME"), QStringLiteral("DIV_CONT"), QStringLiteral("DIV_ADD"),
            QStringLiteral("DIV_CITY"), QStringLiteral("DIV_ZIP"),  QStringLiteral("DIV_PHONE"),
            QStringLiteral("DIV_FAX"),  QStringLiteral("DIV_MAIL"), QStringLiteral("DIV_WEB")};
}

// Captions are paired with column names by index, so caption i belongs to the column at index i of
// columnNames().
QHash<QString, QString> DivisionBoxes::captionsByColumn() const {
    QHash<QString, QString> captions;
    const QStringList columns = columnNames();
    for (int i = 0; i < DivisionColumnCount; ++i)
        captions.insert(columns[i], m_captions[i]);
    return captions;
}

QVariantList DivisionBoxes::values() const {
    QVariantList texts;
    for (const QWidget* box : m_boxes)
        texts << boxText(box);
    return texts;
}

// Each box reads its own column by name, so the row may have been selected with its columns in any
// order.
void DivisionBoxes::showRow(const Rows& rows, int row) {
    const QStringList columns = columnNames();
    for (int i = 0; i < DivisionColumnCount; ++i)
        setBoxText(m_boxes[i], rows.text(row, columns[i]));
}

void DivisionBoxes::clear() {
    for (QWidget* box : m_boxes)
        setBoxText(box, QString());
}

} // namespace media
