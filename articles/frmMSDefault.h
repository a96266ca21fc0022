#pragma once

#include "db/Db.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class RecordToolbar;

// The default-values window ("Default Data Option"): the choices article entry puts into a new
// article, assessment and mention (the one row of ASAL). Save writes them all back, unlogged.
class frmMSDefault : public QWidget {
    Q_OBJECT
public:
    static inline const QString WindowName = QStringLiteral("frmMSDefault");

    explicit frmMSDefault(QWidget* parent = nullptr);

    RecordToolbar* toolbar() const { return tlbr; }

public slots:
    void tlbr_ButtonClick(int index);
    void CmbInd_Click();

protected:
    // The toolbar spans the window, whatever its size.
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    QGroupBox* buildFrame(const QString& name, const QString& caption, double top,
                          const QList<QPair<QString, QComboBox**>>& rows);
    void Form_Load();
    void save();

    Db m_db;
    RecordToolbar* tlbr = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* CmbInd = nullptr;
    QComboBox* CmbIss = nullptr;
    QComboBox* CmbCom = nullptr;
    QComboBox* CmbFocus = nullptr;
    QComboBox* CmbOri = nullptr;
    QComboBox* CmbTipe = nullptr;
    QComboBox* CmbTone = nullptr;
    QComboBox* CmbLogo = nullptr;
    QComboBox* CmbPhoto = nullptr;
    QComboBox* CmbFlag = nullptr;
    QComboBox* CmbMention = nullptr;
    QComboBox* CmbQuoted = nullptr;
};
