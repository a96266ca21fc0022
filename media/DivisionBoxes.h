#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include <array>

class Rows;

namespace media {

// The nine columns of a division (of a media outlet, and alike of a company), in tab order.
enum class DivisionColumn { Name, Contact, Address, City, Zip, Phone, Fax, Mail, Web };
constexpr int DivisionColumnCount = 9;

// One box: its objectName, its label's caption and whether it takes several lines.
struct DivisionBoxSpec {
    QString boxName;
    QString caption;
    bool multiLine = false;
};

// Where the rows stand, in twips inside the block: the label left of its box, top to bottom.
struct DivisionBoxPlaces {
    double labelLeft = 0;
    double labelWidth = 0;
    double boxLeft = 0;
    double boxWidth = 0;
    double top = 0;
    double rowStep = 0;         // from one row's top to the next
    double rowHeight = 0;       // a one-line box
    double multiLineHeight = 0; // a box of several lines
};

// The labelled boxes of a division entry dialog. Enter in any box moves on as Tab does, and
// adds no line break to a box of several lines.
class DivisionBoxes : public QWidget {
    Q_OBJECT
public:
    DivisionBoxes(const std::array<DivisionBoxSpec, DivisionColumnCount>& specs,
                  const DivisionBoxPlaces& places, QWidget* parent = nullptr);

    // DIV_NAME to DIV_WEB, in the order of DivisionColumn.
    static QStringList columnNames();
    // Each column's caption without its trailing blank, for messages about a box.
    QHash<QString, QString> captionsByColumn() const;

    QWidget* box(DivisionColumn column) const { return m_boxes[int(column)]; }
    // The nine texts in column order.
    QVariantList values() const;
    // Shows the row of a query that selected the nine columns by name; NULL shows empty.
    void showRow(const Rows& rows, int row);
    void clear();
    // The height the rows take, in twips.
    double heightTwips() const { return m_heightTwips; }

private:
    std::array<QWidget*, DivisionColumnCount> m_boxes{};
    std::array<QString, DivisionColumnCount> m_captions;
    double m_heightTwips = 0;
};

} // namespace media
