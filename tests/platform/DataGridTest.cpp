/*
 * Tests DataGrid, a grid view fed with result rows from makeRows. Each test builds its own grid,
 * then binds rows with bind or names the columns with setColumns. It checks captions through the
 * model's header data, column widths, the formatted display text, the raw values from cell, and
 * the current row with its key. setColumns after bind relabels and formats the bound columns, and
 * a later bind shows the new result's own column names. appendRows leaves the labels and the
 * current row as they were. The mouse tests show the grid and click on its viewport, and
 * formatCell is tested directly as a free function.
 */
#include "platform/DataGrid.h"
#include "platform/RowsModel.h"
#include "tests/platform/MakeRows.h"

#include <QDate>
#include <QSignalSpy>
#include <QTest>

namespace {

// Three rows keyed by ID_COM: the second has a null name, so the tests can see how a missing value
// shows, and the third has an amount of zero.
Rows companies() {
    return makeRows({"ID_COM", "COM_NAME", "AMOUNT"},
                    {{11, "Star-Post", 1500}, {12, QVariant(), 1234567}, {13, "Daily", 0}});
}

// Each entry holds a caption, a width and a display format; only the amount column has a format,
// so only its numbers get group separators.
const QList<GridColumn> CompanyColumns{
    {"ID", 989.8583, {}}, {"Company Name", 3495.118, {}}, {"Amount", 1500, "#,##0"}};

// Reads the labels the view shows from the model's horizontal header, one per model column, so a
// test sees captions from setColumns and from the bound result alike.
QStringList captions(const DataGrid& grid) {
    QStringList result;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        result << grid.model()->headerData(column, Qt::Horizontal).toString();
    return result;
}

} // namespace

class DataGridTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void captionsAndWidthsAfterBinding();
    void rebindingShowsTheNewResultsColumns();
    void captionsWithoutBinding();
    void currentRow();
    void emptyResult();
    void appendedRowsKeepCaptionsAndCurrentRow();
    void doubleClickReportsRow();
    void doubleClickOutsideRows_data();
    void doubleClickOutsideRows();
    void formatCell_data();
    void formatCell();
};

void DataGridTest::initTestCase() {
    // Fixes the default locale to US English, so groups are split by commas and decimals by a dot
    // whatever the machine's settings; every formatted string below depends on it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void DataGridTest::captionsAndWidthsAfterBinding() {
    DataGrid grid;
    grid.bind(companies());
    QCOMPARE(captions(grid), QStringList({"ID_COM", "COM_NAME", "AMOUNT"}));
    grid.setColumns(CompanyColumns);
    QCOMPARE(captions(grid), QStringList({"ID", "Company Name", "Amount"}));
    // The expected widths equal the given widths divided by 15 and rounded: 989.8583 / 15 is about
    // 65.99, giving 66; 3495.118 / 15 is about 233.01, giving 233; 1500 / 15 is 100.
    QCOMPARE(grid.columnWidth(0), 66);
    QCOMPARE(grid.columnWidth(1), 233);
    QCOMPARE(grid.columnWidth(2), 100);
    // The model's display text carries the column's format while cell returns the raw value, so
    // the two differ for the amount column.
    QCOMPARE(grid.model()->index(1, 2).data().toString(), QStringLiteral("1,234,567"));
    QCOMPARE(grid.cell(1, 2), QVariant(1234567));
    // Binding alone makes a current row when the result has rows; the currentRow test shows it is
    // row 0.
    QVERIFY(grid.hasCurrentRow());
}

void DataGridTest::rebindingShowsTheNewResultsColumns() {
    DataGrid grid;
    grid.bind(companies());
    grid.setColumns(CompanyColumns);
    // The new result has two columns, so the captions and formats given for three must not carry
    // over to it.
    grid.bind(makeRows({"ID_IND", "IND_NAME"}, {{1, "Banking"}}));
    QCOMPARE(captions(grid), QStringList({"ID_IND", "IND_NAME"}));
    QCOMPARE(grid.model()->index(0, 1).data().toString(), QStringLiteral("Banking"));
}

void DataGridTest::captionsWithoutBinding() {
    DataGrid grid;
    // With no rows bound, the captions and widths still apply, and the model has the three named
    // columns.
    grid.setColumns(CompanyColumns);
    QCOMPARE(captions(grid), QStringList({"ID", "Company Name", "Amount"}));
    QCOMPARE(grid.columnWidth(1), 233);
    QCOMPARE(grid.rowCount(), 0);
}

void DataGridTest::currentRow() {
    DataGrid grid;
    grid.bind(companies());
    QCOMPARE(grid.currentRow(), 0);
    // The key is the first column's value in the current row: row 0 holds 11.
    QCOMPARE(grid.currentKey(), QVariant(11));

    grid.setCurrentRow(2);
    QCOMPARE(grid.currentKey(), QVariant(13));
    QCOMPARE(grid.currentCell(1), QVariant("Daily"));
    QCOMPARE(grid.selectionModel()->selectedRows().size(), 1);

    grid.setCurrentRow(1);
    // Row 1's name is null, so currentCell gives a null variant.
    QVERIFY(grid.currentCell(1).isNull());
    // Moving the current row keeps exactly one row selected; the earlier selection is dropped.
    QCOMPARE(grid.selectionModel()->selectedRows().size(), 1);
    // Row 3 is past the last of the three rows, so cell gives an invalid variant, not a null one.
    QVERIFY(!grid.cell(3, 0).isValid());
}

void DataGridTest::emptyResult() {
    DataGrid grid;
    grid.bind(companies());
    // A result with columns but no rows replaces the three earlier rows; the grid keeps the two
    // new column names but has no current row and no valid key.
    grid.bind(makeRows({"ID_COM", "COM_NAME"}, {}));
    QCOMPARE(grid.rowCount(), 0);
    QCOMPARE(grid.model()->columnCount(), 2);
    QVERIFY(!grid.hasCurrentRow());
    QVERIFY(!grid.currentKey().isValid());
}

void DataGridTest::appendedRowsKeepCaptionsAndCurrentRow() {
    DataGrid grid;
    grid.bind(companies());
    grid.setColumns(CompanyColumns);
    grid.setCurrentRow(1);
    // The appended row has the same three columns, so the count goes from 3 to 4 while row 1 stays
    // current.
    grid.appendRows(makeRows({"ID_COM", "COM_NAME", "AMOUNT"}, {{14, "Later", 7}}));
    QCOMPARE(grid.rowCount(), 4);
    QCOMPARE(grid.cell(3, 1), QVariant("Later"));
    QCOMPARE(grid.currentRow(), 1);
    QCOMPARE(captions(grid), QStringList({"ID", "Company Name", "Amount"}));
    // The amount format still applies to the new row; 7 under "#,##0" needs no separator.
    QCOMPARE(grid.model()->index(3, 2).data().toString(), QStringLiteral("7"));
}

void DataGridTest::doubleClickReportsRow() {
    DataGrid grid;
    grid.bind(companies());
    grid.show();
    QSignalSpy doubleClicked(&grid, &DataGrid::rowDoubleClicked);
    // Aims at the centre of row 2's name cell in viewport coordinates, the ones mouse events sent
    // to the viewport use.
    const QPoint centre = grid.visualRect(grid.model()->index(2, 1)).center();
    // A double-click begins with a click on the same row.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(doubleClicked.size(), 1);
    // The signal's first argument is the row index; the double-click also made row 2 current, and
    // its key is 13.
    QCOMPARE(doubleClicked[0][0].toInt(), 2);
    QCOMPARE(grid.currentKey(), QVariant(13));
}

// Two cases: a grid with columns and no rows, and a bound grid clicked in the blank space below
// its three rows.
void DataGridTest::doubleClickOutsideRows_data() {
    QTest::addColumn<bool>("empty");
    QTest::newRow("empty grid") << true;
    QTest::newRow("below the rows") << false;
}

void DataGridTest::doubleClickOutsideRows() {
    QFETCH(bool, empty);
    DataGrid grid;
    // The height leaves room below three rows, so the point 10 pixels above the viewport's bottom
    // falls on no row.
    grid.resize(400, 300);
    // In the empty case only columns are set, so the viewport shows headers and no rows at all.
    if (empty)
        grid.setColumns({{"ID", 600}, {"Company Name", 1500}});
    else
        grid.bind(companies());
    grid.show();
    QSignalSpy onRow(&grid, &DataGrid::rowDoubleClicked);
    QSignalSpy outside(&grid, &DataGrid::doubleClickedOutsideRows);
    const QPoint below(20, grid.viewport()->height() - 10);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(outside.size(), 1);
    // A double-click below the rows must give only doubleClickedOutsideRows and never
    // rowDoubleClicked.
    QCOMPARE(onRow.size(), 0);
}

// Each row gives a value, a format and the text formatCell must return under the US English locale
// set in initTestCase; '#' and '0' patterns with ',' group numbers, and a date takes a Qt date
// pattern.
void DataGridTest::formatCell_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    QTest::newRow("thousands") << QVariant(1234567) << "#,##0"
                               << "1,234,567";
    QTest::newRow("decimals") << QVariant(1234.5) << "#,##0.00"
                              << "1,234.50";
    QTest::newRow("no separator") << QVariant(1234.5) << "0.0"
                                  << "1234.5";
    // With no decimals in the format, 2.6 rounds to 3, not down to 2.
    QTest::newRow("rounded") << QVariant(2.6) << "#,##0"
                             << "3";
    QTest::newRow("date") << QVariant(QDate(2004, 9, 9)) << "yyyy-MM-dd"
                          << "2004-09-09";
    QTest::newRow("text stays") << QVariant("n/a") << "#,##0"
                                << "n/a";
    // A null int gives an empty string under a number format, not "0".
    QTest::newRow("null") << QVariant(QMetaType(QMetaType::Int)) << "#,##0"
                          << "";
    QTest::newRow("no format") << QVariant(1234567) << ""
                               << "1234567";
    // The bytes are UTF-8 for "Café", and the expected text is that decoded word.
    QTest::newRow("long text") << QVariant(QByteArray("Caf\xc3\xa9")) << ""
                               << "Café";
}

void DataGridTest::formatCell() {
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, shown);
    // The leading :: picks the free formatCell, which the test slot of the same name would
    // otherwise hide.
    QCOMPARE(::formatCell(value, format), shown);
}

QTEST_MAIN(DataGridTest)
#include "DataGridTest.moc"
