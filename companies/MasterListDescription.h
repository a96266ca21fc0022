#pragma once

#include "db/PickedRow.h"
#include "db/TableKeys.h"
#include "platform/DataGrid.h"

#include <QList>
#include <QString>

// What the rows of a master list belong to: a client company or an industry.
enum class ListParent { Company, Industry };

// Where a window of the family places itself in the frame.
enum class Placement {
    None,       // the frame's default place for a new child window
    AtLoad,     // at its twips place when it loads
    OnActivate, // back at its twips place each time it becomes the active window
};

// How the grid looks before the first pick binds it.
enum class FirstGrid {
    Captioned,   // the captions and widths of the bound grid
    EqualWidths, // the captions only, every column as wide as the others
};

// One text a row holds, typed into a box of the entry dialog.
struct MasterField {
    QString boxName{};
    QString label{};
    QString column{};
};

// A window's outer size in twips, its place, whether the user can resize it and whether its
// title bar has a minimise button (and, when sizable, a maximise button).
struct WindowFrame {
    int widthTwips = 0;
    int heightTwips = 0;
    Placement placement = Placement::None;
    int leftTwips = 0;
    int topTwips = 0;
    bool sizable = false;
    bool titleBarButtons = true;
};

// One master list: a table of rows that belong to a company (or an industry), listed per
// company in a list window and entered one at a time in its entry dialog.
struct MasterListDescription {
    // The list window.
    QString windowName{}; // objectName and the name in the frame's registry
    QString caption{};
    WindowFrame window{};
    QString table{};
    QString keyColumn{};
    ListParent parent = ListParent::Company;
    QString parentListName{};  // the pick list of companies or industries
    QString parentListLabel{}; // its label's caption
    // Key messages are also listed by polarity, "Positive" or "Negative": a second pick list in
    // the list window and a second locked box in the dialog. Empty names: no polarity.
    QString polarityListName{};
    QString polarityListLabel{};
    QString polarityBoxName{};
    QString polarityBoxLabel{};
    QString gridName{};
    QList<GridColumn> columns{}; // the key's column first
    FirstGrid firstGrid = FirstGrid::Captioned;

    // The entry dialog.
    QString dialogName{};
    QString dialogCaption{};
    WindowFrame dialog{};
    QString parentBoxName{}; // the locked box that shows the company or industry
    QString parentBoxLabel{};
    QList<MasterField> fields{};
    // The order in which Tab walks the dialog's controls, by objectName.
    QStringList dialogTabOrder{};
    // The blank before the parenthesis in "... VALUES (".
    bool blankInValues = true;

    bool byPolarity() const { return !polarityListName.isEmpty(); }
    // The column that refers to the company or industry.
    QString parentColumn() const {
        return parent == ListParent::Company ? QStringLiteral("ID_COM") : QStringLiteral("ID_IND");
    }
    // The company or industry chosen, which a new row is filed under.
    PickedRow parentPicked(qint32 key) const {
        const bool company = parent == ListParent::Company;
        return {tableKey(company ? QStringLiteral("COM") : QStringLiteral("IND")).row(key),
                company ? QStringLiteral("company") : QStringLiteral("industry")};
    }
    // The company's or industry's name column.
    QString parentNameColumn() const {
        return parent == ListParent::Company ? QStringLiteral("COM_NAME")
                                             : QStringLiteral("IND_NAME");
    }
};
