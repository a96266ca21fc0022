#pragma once

#include "articles/ContactMentionStore.h"
#include "common/HandOver.h"
#include "db/Db.h"
#include "platform/DataGrid.h"
#include "platform/EntrySave.h"

#include <QRect>
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QToolButton;

// A search box of a picker: the prefix of one column narrows the list as the user types.
struct SearchBox {
    QString name;
    QString label;
    QString column; // the column whose prefix it is
    double top = 0;
    int limit = 0; // as long as the column it searches
};

// What sets the journalist picker and the person picker apart.
struct ContactPickerDescription {
    ContactKind kind;
    QString windowName;
    QString caption;
    QRectF place;       // left, top, outer width and height, twips
    QRectF searchPlace; // where every search puts the window again; empty: it stays
    QString frameCaption;
    double frameHeight = 0;
    QList<SearchBox> searchBoxes;
    QString gridName;
    QRectF gridPlace;
    QList<GridColumn> columns;
    QString hint;
    QPointF hintPlace;
    QPointF closePlace;
};

// A picker of the article window: lists every journalist or person, narrowed by prefix search
// boxes as the user types; a double-click attaches the row to the article open in the article
// window (handOver.ownerKey), rebinds the article window's list and closes.
class ContactPicker : public QWidget {
    Q_OBJECT
public:
    explicit ContactPicker(const ContactPickerDescription& description, HandOver handOver,
                           QWidget* parent = nullptr);

    // The journalist picker ("View Journalist") and the person picker ("View Person").
    static const ContactPickerDescription& journalists();
    static const ContactPickerDescription& persons();

    // The Change of a search box: the list of the rows whose column begins with the prefix.
    void search(const SearchBox& box, const QString& prefix);

public slots:
    void grid_DblClick(int row);
    void cmdClose_Click();

private:
    void buildControls();
    void Form_Load();
    void showList(const Rows& rows);

    const ContactPickerDescription& m_description;
    Db m_db;
    ContactMentionStore m_store{m_db, m_description.kind};
    EntrySave m_save;
    DataGrid* m_grid = nullptr;
    QToolButton* cmdClose = nullptr;
};
