#pragma once

#include "db/Db.h"

#include <QList>
#include <QWidget>

class DataGrid;
class PickList;
class QGroupBox;
class QToolButton;
class WindowRegistry;

// The media-journalist window ("Media Journalist"): choose a media outlet and one of its
// sections, see the journalists attached to it, detach one, or attach one through the picker.
class frmMediaJournalist : public QWidget {
    Q_OBJECT
public:
    explicit frmMediaJournalist(WindowRegistry& windows, QWidget* parent = nullptr);

    // The section chosen now, and the outlet it belongs to. Says so ("Error List") and throws
    // ActionAbandoned when the section list holds no entry; throws DbError when the section no
    // longer exists.
    struct SectionChoice {
        qint32 section = 0;
        qint32 media = 0;
    };
    SectionChoice chosenSection();

    void LoadSectionJournalists();

public slots:
    void cbMediaName_Click();
    void cmbSection_Click();
    void cmdMediaSec_Click(int index);

private:
    void buildControls();
    void Form_Load();
    void bindJournalists(const QString& where, qint32 key);
    void openPicker();
    void detachJournalist();
    bool guard(const std::function<void()>& action);

    WindowRegistry& m_windows;
    Db m_db;
    QGroupBox* Frame2 = nullptr;
    PickList* cbMediaName = nullptr;
    PickList* cmbSection = nullptr;
    QGroupBox* Frame1 = nullptr;
    DataGrid* DGJour = nullptr;
    QList<QToolButton*> cmdMediaSec;
};
