#pragma once

#include "db/Db.h"
#include "media/OutletStore.h"
#include "platform/ActionGuard.h"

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

    void LoadSectionJournalists();

public slots:
    void cbMediaName_Click();
    void cmbSection_Click();
    void cmdMediaSec_Click(int index);

private:
    void buildControls();
    void Form_Load();
    void bindJournalists(const ListedRows& journalists);
    void openPicker();
    void detachJournalist();

    WindowRegistry& m_windows;
    Db m_db;
    OutletStore m_store{m_db};
    ActionGuard m_guard{m_db};
    QGroupBox* Frame2 = nullptr;
    PickList* cbMediaName = nullptr;
    PickList* cmbSection = nullptr;
    QGroupBox* Frame1 = nullptr;
    DataGrid* DGJour = nullptr;
    QList<QToolButton*> cmdMediaSec;
};
