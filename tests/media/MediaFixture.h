/*
 * Gives each media test a new test database with two outlets, their type, genre, distribution,
 * frequency and section-type vocabularies, three divisions, three sections and three journalist
 * links. It then shows the frame with the Editor menu set. Tests open windows through that frame
 * by menu item. They read results back through count, which wraps a COUNT(*) query, and through
 * the change log that WindowDriver reads from the same database. The free helpers read a
 * DataGrid's captions and rows as text. They click rows and picture buttons as a mouse would, and
 * add the Yes/No rows that data-driven tests fetch as "answer".
 */
#pragma once

// A fresh database with media outlets, their vocabularies, divisions, sections and journalists,
// and the frame open for an Editor.
#include "app/Menu.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QAbstractItemModel>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>

#include <memory>

// Members are destroyed in reverse order of declaration, so frame and its windows go first, while
// messages and database still exist.
struct MediaFixture {
    TestDatabase database;
    ScriptedMessages messages;
    std::unique_ptr<Menu> frame;

    // The keys are spread so that tests can trace them. Outlet 1 owns divisions 3 and 4, sections
    // 2 and 8, and journalist links 1 and 2. Outlet 7 owns division 9, section 4 and link 7.
    // Because keys are counted over the whole table, the next division is 10 and the next section
    // is 9.
    MediaFixture() {
        seed({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(1,'Print')",
              "INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(2,'Online')",
              "INSERT INTO MEDGEN(ID_MEDIA_GEN,GEN_NAME) VALUES(1,'News')",
              "INSERT INTO MEDGEN(ID_MEDIA_GEN,GEN_NAME) VALUES(4,'Lifestyle')",
              "INSERT INTO MEDDIS(ID_MEDIA_DIS,DIS_NAME) VALUES(1,'National')",
              "INSERT INTO MEDFRE(ID_MEDIA_FRE,FRE_NAME) VALUES(3,'Daily')",
              "INSERT INTO MEDFRE(ID_MEDIA_FRE,FRE_NAME) VALUES(5,'Weekly')",
              "INSERT INTO MEDSECTP(ID_MEDIA_SEC_TP,SEC_TP_NAME) VALUES(5,'Daily')",
              "INSERT INTO MEDSECTP(ID_MEDIA_SEC_TP,SEC_TP_NAME) VALUES(6,'Sport')",
              "INSERT INTO MED(ID_MEDIA,ID_MEDIA_TP,ID_MEDIA_GEN,ID_MEDIA_DIS,ID_MEDIA_FRE,"
              "MEDIA_NAME,CIRCULATION,READERSHIP,ADDRESS,PHONE,FAX,WEBSITE,MAIL,NOTE,CITY,ZIPCODE) "
              "VALUES(1,1,1,1,3,'Harian Pagi','120000','400000','Jl. Merdeka 1','021-1','021-2',"
              "'pagi.id','desk@pagi.id','Morning paper','Jakarta','10110')",
              "INSERT INTO MED(ID_MEDIA,ID_MEDIA_TP,ID_MEDIA_GEN,ID_MEDIA_DIS,ID_MEDIA_FRE,"
              "MEDIA_NAME) VALUES(7,2,4,1,5,'Berita Kota')",
              "INSERT INTO MEDDIV(ID_MEDIA_DIV,ID_MEDIA,DIV_NAME,DIV_CONT,DIV_PHONE,DIV_MAIL) "
              "VALUES(3,1,'Newsroom','Budi','021-3','news@pagi.id')",
              "INSERT INTO MEDDIV(ID_MEDIA_DIV,ID_MEDIA,DIV_NAME) VALUES(9,7,'Kota Desk')",
              "INSERT INTO MEDDIV(ID_MEDIA_DIV,ID_MEDIA,DIV_NAME) VALUES(4,1,'Advertising')",
              "INSERT INTO MEDSEC(ID_MEDIA_SEC,ID_MEDIA,ID_MEDIA_SEC_TP,SEC_NAME) "
              "VALUES(2,1,5,'Economy')",
              "INSERT INTO MEDSEC(ID_MEDIA_SEC,ID_MEDIA,ID_MEDIA_SEC_TP,SEC_NAME) "
              "VALUES(8,1,6,'Football')",
              "INSERT INTO MEDSEC(ID_MEDIA_SEC,ID_MEDIA,ID_MEDIA_SEC_TP,SEC_NAME) "
              "VALUES(4,7,5,'City')",
              "INSERT INTO JOUR(ID_JOUR,JOUR_NAME,JOUR_CODE) VALUES(3,'Sari Dewi','SD')",
              "INSERT INTO JOUR(ID_JOUR,JOUR_NAME,JOUR_CODE) VALUES(5,'Andi Wijaya','AW')",
              "INSERT INTO MEDJOUR(ID_MEDIA_JOUR,ID_JOUR,ID_MEDIA_SEC,ID_MEDIA) VALUES(1,3,2,1)",
              "INSERT INTO MEDJOUR(ID_MEDIA_JOUR,ID_JOUR,ID_MEDIA_SEC,ID_MEDIA) VALUES(2,5,8,1)",
              "INSERT INTO MEDJOUR(ID_MEDIA_JOUR,ID_JOUR,ID_MEDIA_SEC,ID_MEDIA) VALUES(7,5,4,7)"});
        // The rows are in place before the frame is shown. The Editor menu set can only be applied
        // once the frame exists.
        frame = showActiveFrame();
        frame->applyMenuSet(Menu::MenuSet::Editor);
    }

    // Runs each statement on its own, in order. Tests also call this after a window is open, to
    // change rows behind its back.
    void seed(const QStringList& statements) {
        for (const QString& statement : statements)
            database.db().execute({statement, {}});
    }

    // open goes through the frame's menu item and returns the window it made. openWindow only
    // looks up a window that is already registered under that name.
    QWidget* open(const QString& item) { return frame->openItemWindow(item); }
    QWidget* openWindow(const QString& name) const { return frame->windows().find(name); }

    // An empty where adds no clause. For example, count("MEDDIV", "ID_MEDIA=1") runs "SELECT
    // COUNT(*) FROM MEDDIV WHERE ID_MEDIA=1" and gives 2 on the seeded data. The first cell of the
    // result is read as an int.
    int count(const QString& table, const QString& where = {}) {
        return database
            .query(QStringLiteral("SELECT COUNT(*) FROM %1%2")
                       .arg(table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
            .value(0, 0)
            .toInt();
    }
    // These are the statements written to the change log; tests compare them as SQL text. lastLog
    // keeps only the newest count entries.
    QStringList log() { return WindowDriver::wholeLog(database.db()); }
    QStringList lastLog(int count) { return WindowDriver::lastLog(database.db(), count); }

    // The window's place inside the frame, in twips.
    static QPoint placeOf(QWidget* window) {
        // The position comes from the MDI sub-window, not the widget itself. int() truncates each
        // product toward zero.
        const QPoint pixels = subWindowOf(window)->pos();
        return {int(pixels.x() * TwipsPerPixel), int(pixels.y() * TwipsPerPixel)};
    }
};

// The rows of a _data function for a question answered Yes or No (column "answer").
inline void addYesNoRows() {
    // Each row carries the answer as an int so it can be passed straight to
    // ScriptedMessages::queueAnswer.
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(Messages::AnswerYes);
    QTest::newRow("No") << int(Messages::AnswerNo);
}

// What a grid shows: its captions, and its rows as text.
inline QStringList captionsOf(const DataGrid* grid) {
    // The captions are the model's horizontal header texts, read column by column.
    QStringList captions;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        captions << grid->model()->headerData(column, Qt::Horizontal).toString();
    return captions;
}

// Cells are joined with '|', so empty or NULL cells leave adjacent bars. Division 4 of the seeded
// data reads "4|Advertising|||". Rows come from the grid's rowCount, while columns come from the
// model.
inline QStringList rowsOf(const DataGrid* grid) {
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            cells << grid->cell(row, column).toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A double-click on a grid row, as with the mouse.
inline void doubleClickRow(DataGrid* grid, int row) {
    // The row is made current first. Then a click, a double-click and a release are sent at the
    // centre of its first cell, in that order, on the viewport that receives mouse input.
    grid->setCurrentRow(row);
    const QPoint cell = grid->visualRect(grid->model()->index(row, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell);
}

// A click on a picture button; fails the test when it cannot be clicked.
inline bool clickButton(QToolButton* button) {
    // A null, disabled or hidden button only logs a warning and returns false. Callers wrap the
    // call in QVERIFY, so the test stops there. A null button has no name to print.
    if (!button || !button->isEnabled() || !button->isVisible()) {
        qWarning("The button %s cannot be clicked", button ? qPrintable(button->objectName()) : "");
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}
