#pragma once

#include "db/Db.h"

#include <QWidget>

#include <memory>

class ContactCycle;
class PickList;
class QGroupBox;
class QToolButton;
class RecordToolbar;
class TextFieldSet;
class WindowRegistry;

// The person window ("Master Person"): pick a person, change the details at once and save them
// with Edit, add and delete persons, and print the list of all persons.
class FrmMSPerson : public QWidget {
    Q_OBJECT
public:
    explicit FrmMSPerson(WindowRegistry& windows, QWidget* parent = nullptr);
    ~FrmMSPerson() override;

    RecordToolbar* toolbar() const { return tlbr; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Activate();
    void CbCariPerson_Click();
    void CmdPrint_Click();

    Db m_db;
    std::unique_ptr<TextFieldSet> m_fields;
    std::unique_ptr<ContactCycle> m_cycle;
    bool m_followsActivation = false;

    RecordToolbar* tlbr = nullptr;
    QGroupBox* FrCari = nullptr;
    PickList* CbCariPerson = nullptr;
    QToolButton* CmdPrint = nullptr;
    QGroupBox* FrData = nullptr;
};
