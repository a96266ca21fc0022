#pragma once

#include "common/HandOver.h"
#include "media/MediaDialog.h"
#include "media/OutletStore.h"
#include "platform/EntrySave.h"

class PickList;
class QLineEdit;

// The media-section dialog ("Media Section"): adds a section to the outlet of the media window,
// or changes one, then shows the window's section list afresh and closes.
class frmSubMedSection : public media::MediaDialog {
    Q_OBJECT
public:
    explicit frmSubMedSection(HandOver handOver, QWidget* parent = nullptr);

public slots:
    void CmdSaveMedSec_Click();

private:
    void buildControls();
    void Form_Load();

    OutletStore m_store{m_db};
    EntrySave m_save;
    QLineEdit* txtSectionNm = nullptr;
    PickList* cmbSectionTy = nullptr;
    QToolButton* CmdSaveMedSec = nullptr;
};
