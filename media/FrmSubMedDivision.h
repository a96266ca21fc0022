#pragma once

#include "common/HandOver.h"
#include "media/MediaDialog.h"
#include "media/OutletStore.h"
#include "platform/EntrySave.h"

class DivisionFields;

// The media-division dialog ("Media Division"): adds a division to the outlet of the media
// window, or changes one, then shows the window's division list afresh and closes.
class FrmSubMedDivision : public media::MediaDialog {
    Q_OBJECT
public:
    explicit FrmSubMedDivision(HandOver handOver, QWidget* parent = nullptr);

public slots:
    void CmdSaveMedDev_Click();

private:
    void buildControls();
    void Form_Load();

    OutletStore m_store{m_db};
    EntrySave m_save;
    DivisionFields* m_boxes = nullptr;
    QToolButton* CmdSaveMedDev = nullptr;
};
