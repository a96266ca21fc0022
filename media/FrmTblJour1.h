#pragma once

#include "common/HandOver.h"
#include "media/MediaDialog.h"
#include "media/OutletStore.h"
#include "platform/EntrySave.h"

#include <functional>

class DataGrid;
class QLabel;

// The journalist picker ("View Journalist") of the media-journalist window: a double-click on
// a journalist attaches it to the section chosen there at that moment, and closes the picker.
class FrmTblJour1 : public media::MediaDialog {
    Q_OBJECT
public:
    // The section chosen in the owner (asked at each double-click); it may refuse, telling the
    // user, when none is chosen.
    using ChosenSection = std::function<qint32()>;

    FrmTblJour1(HandOver handOver, ChosenSection chosenSection, QWidget* parent = nullptr);

public slots:
    void DGJour_DblClick();

private:
    void buildControls();
    void Form_Load();

    EntrySave m_save;
    ChosenSection m_chosenSection;
    OutletStore m_store{m_db};
    DataGrid* DGJour = nullptr;
    QLabel* Label1 = nullptr;
};
