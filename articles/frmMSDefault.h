#pragma once

#include "articles/DefaultsStore.h"
#include "db/Db.h"
#include "db/LoadedRow.h"
#include "platform/ActionGuard.h"
#include "platform/FormFields.h"

#include <QWidget>

class PickList;
class QGroupBox;
class RecordToolbar;

// The default-values window ("Default Data Option"): the choices article entry puts into a new
// article, assessment and mention (the one row of ASAL). Save writes them all back, unlogged.
class frmMSDefault : public QWidget {
    Q_OBJECT
public:
    static inline const QString WindowName = QStringLiteral("frmMSDefault");

    explicit frmMSDefault(QWidget* parent = nullptr);

public slots:
    void tlbr_ButtonClick(int index);
    void CmbInd_Click();

protected:
    // The toolbar spans the window, whatever its size.
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    QGroupBox* buildFrame(const QString& name, const QString& caption, double top,
                          const QList<QPair<QString, PickList**>>& rows);
    void Form_Load();
    void fillIssues(qint32 industryKey);
    // What a Save writes of the lists, by column.
    QVariantMap shownValues() const;
    void save();

    Db m_db;
    ActionGuard m_guard{m_db};
    DefaultsStore m_store{m_db};
    LoadedRow m_loaded;
    // The lists by the columns of the values.
    FormFields m_values;
    RecordToolbar* tlbr = nullptr;
    QGroupBox* Frame1 = nullptr;
    PickList* CmbInd = nullptr;
    PickList* CmbIss = nullptr;
    PickList* CmbCom = nullptr;
    PickList* CmbFocus = nullptr;
    PickList* CmbOri = nullptr;
    PickList* CmbTipe = nullptr;
    PickList* CmbTone = nullptr;
    PickList* CmbLogo = nullptr;
    PickList* CmbPhoto = nullptr;
    PickList* CmbFlag = nullptr;
    PickList* CmbMention = nullptr;
    PickList* CmbQuoted = nullptr;
};
