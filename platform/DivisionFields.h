#pragma once

#include "platform/FormFields.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include <array>

class Rows;

// The nine columns a division of a company or of a media outlet has, in their tab order.
enum class DivisionColumn { Name, Contact, Address, City, Zip, Phone, Fax, Mail, Web };
constexpr int DivisionColumnCount = 9;

// One of the nine boxes: its objectName, the caption of its label, whether it takes several
// lines and whether it then shows a vertical scroll bar all the time.
struct DivisionFieldSpec {
    QString boxName;
    QString caption;
    bool multiLine = false;
    bool scrollBar = false;
};

// Where the labelled boxes stand, in twips inside the widget: one row per box, top to bottom,
// the label to the left of its box.
struct DivisionFieldsPlaces {
    double labelLeft = 0;
    double labelWidth = 0;
    double boxLeft = 0;
    double boxWidth = 0;
    double top = 0;
    double rowHeight = 0;       // a one-line box and its label
    double multiLineHeight = 0; // a box of several lines
    double gap = 0;             // between two rows
};

// The nine labelled boxes of a division dialog (of a company or of a media outlet), sized to
// hold them. Enter in any box moves on to the next control as Tab does; a box of several lines
// takes no line break either.
class DivisionFields : public QWidget {
    Q_OBJECT
public:
    DivisionFields(const std::array<DivisionFieldSpec, DivisionColumnCount>& fields,
                   const DivisionFieldsPlaces& places, QWidget* parent = nullptr);

    // The table's column names, DIV_NAME to DIV_WEB, in the order of DivisionColumn.
    static QStringList columnNames();

    QWidget* box(DivisionColumn column) const { return m_boxes[int(column)]; }
    // Each column's caption without its trailing blank, for messages about a box.
    QHash<QString, QString> captionsByColumn() const;
    // The height the rows take, in twips.
    double heightTwips() const { return m_heightTwips; }

    // What a Save writes, by column.
    QVariantMap values() const;
    // Shows one row of a query that selected the nine columns by name; NULL shows as empty.
    void showRow(const Rows& rows, int row);
    void clear();

private:
    std::array<QWidget*, DivisionColumnCount> m_boxes{};
    FormFields m_fields;
    double m_heightTwips = 0;
};
