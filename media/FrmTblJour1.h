#pragma once

#include "media/MediaDialog.h"

class DataGrid;
class QLabel;

// The journalist picker ("View Journalist") of the media-journalist window: a double-click on
// a journalist attaches it to the section chosen there at that moment, and closes the picker.
class FrmTblJour1 : public media::MediaDialog {
    Q_OBJECT
public:
    explicit FrmTblJour1(HandOver handOver, QWidget* parent = nullptr);

public slots:
    void DGJour_DblClick();

private:
    void buildControls();
    void Form_Load();

    DataGrid* DGJour = nullptr;
    QLabel* Label1 = nullptr;
};
