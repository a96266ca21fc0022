/*
 * Lays out the nine division boxes from top to bottom, each with its label to the left, and
 * registers every box with a FormFields list under its column name. Showing a row, clearing and
 * reading the values to save then all go through that list. Positions are given in twips and
 * converted to pixels by twipsToRect and twipsToSize. The widget is sized to end at the right edge
 * of the boxes and the bottom of the last row.
 */
#include "platform/DivisionFields.h"

#include "db/Rows.h"
#include "platform/EnterToTab.h"
#include "platform/FieldLabel.h"
#include "platform/LimitedTextEdit.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

DivisionFields::DivisionFields(const std::array<DivisionFieldSpec, DivisionColumnCount>& fields,
                               const DivisionFieldsPlaces& places, QWidget* parent)
    : QWidget(parent) {
    // top walks down the rows: each row adds its own height plus the gap.
    double top = places.top;
    for (int column = 0; column < DivisionColumnCount; ++column) {
        const DivisionFieldSpec& field = fields[column];
        QWidget* box = nullptr;
        // A one-line box takes rowHeight and a box of several lines takes multiLineHeight, while
        // its label always keeps rowHeight.
        double height = places.rowHeight;
        if (field.multiLine) {
            auto* lines = new LimitedTextEdit(this);
            lines->setVerticalScrollBarPolicy(field.scrollBar ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAsNeeded);
            lines->setTabChangesFocus(true);
            // A box of little more than one line still shows its line whole.
            lines->document()->setDocumentMargin(1);
            box = lines;
            height = places.multiLineHeight;
        } else {
            box = new QLineEdit(this);
        }
        box->setObjectName(field.boxName);
        box->setGeometry(twipsToRect(places.boxLeft, top, places.boxWidth, height));
        EnterToTab(box);
        QLabel* label = makeFieldLabel(field.caption, box, this);
        label->setGeometry(twipsToRect(places.labelLeft, top, places.labelWidth, places.rowHeight));
        m_boxes[column] = box;
        // The column name is taken by index, so the fields array must follow the order of
        // DivisionColumn or a box is saved under the wrong column.
        m_fields.add({columnNames()[column], box});
        top += height + places.gap;
    }
    // The loop adds one gap too many after the last row. Example: top 100, rowHeight 300, gap 60
    // and nine one-line rows leave top at 100 + 9 × 360 = 3340, so the height is 3280.
    m_heightTwips = top - places.gap;
    // The width stops at the boxes' right edge, since the labels stand to the left of boxLeft.
    resize(twipsToSize(places.boxLeft + places.boxWidth, m_heightTwips));
}

QStringList DivisionFields::columnNames() {
    return {QStringLiteral("DIV_NAME"), QStringLiteral("DIV_CONT"), QStringLiteral("DIV_ADD"),
            QStringLiteral("DIV_CITY"), QStringLiteral("DIV_ZIP"),  QStringLiteral("DIV_PHONE"),
            QStringLiteral("DIV_FAX"),  QStringLiteral("DIV_MAIL"), QStringLiteral("DIV_WEB")};
}

QHash<QString, QString> DivisionFields::captionsByColumn() const {
    return m_fields.captionsByColumn();
}

QVariantMap DivisionFields::values() const {
    return m_fields.values();
}

void DivisionFields::showRow(const Rows& rows, int row) {
    m_fields.show(rows, row);
}

void DivisionFields::clear() {
    m_fields.clear();
}
