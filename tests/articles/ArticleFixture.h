#pragma once

#include "articles/FrmTSArticle.h"
#include "platform/DataGrid.h"
#include "platform/WindowRegistry.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QCoreApplication>
#include <QMdiArea>

#include <functional>

// Master data every article test starts from:
//  industries Automotive - 2, Aviation - 3 (no issues), Banking - 1;
//  issues Loans - 1, Deposits - 2 (Banking), Electric cars - 3 (Automotive);
//  article types Opinion - 1, News - 2, Advertorial - 3; media Tempo - 1 (sections Economy - 1,
//  Business - 2), Kompas - 2 (none); companies of Banking: Bank Alpha - 1 (ABC), Delmara - 2
//  (DLM), Old Bank - 3 (inactive); their focus entries, originations, tones, key messages,
//  brands, journalists and persons.
inline void seedMasterData(Db& db) {
    const QStringList rows{
        "INSERT INTO IND VALUES(1,'Banking')",
        "INSERT INTO IND VALUES(2,'Automotive')",
        "INSERT INTO IND VALUES(3,'Aviation')",
        "INSERT INTO ISS VALUES(1,1,'Loans')",
        "INSERT INTO ISS VALUES(2,1,'Deposits')",
        "INSERT INTO ISS VALUES(3,2,'Electric cars')",
        "INSERT INTO ARTTP VALUES(2,'News')",
        "INSERT INTO ARTTP VALUES(1,'Opinion')",
        "INSERT INTO ARTTP VALUES(3,'Advertorial')",
        "INSERT INTO MED(ID_MEDIA,MEDIA_NAME) VALUES(1,'Tempo')",
        "INSERT INTO MED(ID_MEDIA,MEDIA_NAME) VALUES(2,'Kompas')",
        "INSERT INTO MEDSEC VALUES(1,1,0,'Economy')",
        "INSERT INTO MEDSEC VALUES(2,1,0,'Business')",
        "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_SHORTNAME,COM_STS) "
        "VALUES(1,1,'Bank Alpha','ABC','ACTIVE')",
        "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_SHORTNAME,COM_STS) "
        "VALUES(2,1,'Delmara','DLM','ACTIVE')",
        "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_SHORTNAME,COM_STS) "
        "VALUES(3,1,'Old Bank','OLD','NOT ACTIVE')",
        "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_SHORTNAME,COM_STS) "
        "VALUES(4,2,'Motor Co','MCO','ACTIVE')",
        "INSERT INTO FOC VALUES(1,1,'Corporate','1')",
        "INSERT INTO FOC VALUES(2,1,'Brands','2')",
        "INSERT INTO FOC VALUES(3,2,'Competitor','1')",
        "INSERT INTO ORI VALUES(1,1,'Press release')",
        "INSERT INTO ORI VALUES(2,2,'Interview')",
        "INSERT INTO TONE VALUES(1,'Positive')",
        "INSERT INTO TONE VALUES(2,'Neutral')",
        "INSERT INTO KEYMSG VALUES(1,1,'Positive','Strong capital')",
        "INSERT INTO KEYMSG VALUES(2,1,'Positive','Good service')",
        "INSERT INTO KEYMSG VALUES(3,1,'Negative','High fees')",
        "INSERT INTO KEYMSG VALUES(4,2,'Positive','Fast growth')",
        "INSERT INTO COMBRA VALUES(1,1,1,0,'Alpha Card')",
        "INSERT INTO COMBRA VALUES(2,2,1,0,'Delmara Saver')",
        "INSERT INTO COMBRA VALUES(3,4,2,0,'Motor One')",
        "INSERT INTO JOUR(ID_JOUR,JOUR_NAME,JOUR_CODE) VALUES(1,'Budi','BD')",
        "INSERT INTO JOUR(ID_JOUR,JOUR_NAME,JOUR_CODE) VALUES(2,'Ani','AN')",
        "INSERT INTO JOUR(ID_JOUR,JOUR_NAME,JOUR_CODE) VALUES(3,'budiman','XB')",
        "INSERT INTO JOUR(ID_JOUR,JOUR_NAME,JOUR_CODE) VALUES(4,'O''Brien','OB')",
        "INSERT INTO PER(ID_PER,PER_NAME,PER_TITLE,PER_ORG) VALUES(1,'Sri','CEO','Bank Alpha')",
        "INSERT INTO PER(ID_PER,PER_NAME,PER_TITLE,PER_ORG) VALUES(2,'Joko','Minister','State')",
        "INSERT INTO PER(ID_PER,PER_NAME,PER_TITLE,PER_ORG) VALUES(3,'D''Arcy','Analyst','Fund')",
    };
    for (const QString& row : rows)
        db.execute({row, {}});
}

// The defaults a configured desk has.
inline void seedDefaults(Db& db) {
    db.execute({"UPDATE ASAL SET INDUSTRY='Banking - 1',ISSUE='Loans - 1',TIPE='News - 2',"
                "TONES='Neutral - 2',LOGO='Yes',PHOTO='No',FLAG='No',MENTIONED='No',QUOTED='Yes' "
                "WHERE ID_ASAL=1",
                {}});
}

// A database with the master data, the article window open in a workspace of its own.
struct ArticleFixture {
    TestDatabase database;
    ScriptedMessages messages;
    QMdiArea area;
    WindowRegistry windows{&area};
    FrmTSArticle* window = nullptr;
    WindowDriver d;

    // `prepare` changes the database before the window loads.
    explicit ArticleFixture(const std::function<void(Db&)>& prepare = seedDefaults,
                            FrmTSArticle::WindowFactory searchWindow = {}) {
        seedMasterData(database.db());
        if (prepare)
            prepare(database.db());
        area.resize(1400, 900);
        area.show();
        window =
            static_cast<FrmTSArticle*>(windows.show(FrmTSArticle::WindowName, [this, searchWindow] {
                return new FrmTSArticle(windows, searchWindow);
            }));
        d.setWindow(window);
    }

    Db& db() { return database.db(); }
    DataGrid* grid(const QString& name) const { return d.control<DataGrid>(name); }
    QStringList log() { return WindowDriver::wholeLog(db()); }
    int logSize() { return database.count("SQL_LOG"); }

    // The captions a grid shows, in order.
    static QStringList captions(const DataGrid* grid) {
        QStringList texts;
        for (int i = 0; i < grid->model()->columnCount(); ++i)
            texts << grid->model()->headerData(i, Qt::Horizontal).toString();
        return texts;
    }

    // Lets windows closed by now go, as the event loop does between two user actions.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};
