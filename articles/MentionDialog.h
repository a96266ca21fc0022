#pragma once

#include "articles/ArticleForDialogs.h"
#include "articles/MentionStore.h"
#include "common/HandOver.h"
#include "db/Db.h"
#include "platform/EntrySave.h"

#include <QWidget>

#include <functional>

class PickList;
class QToolButton;

// What sets the company-mention and the brand-mention dialog apart.
struct MentionDescription {
    MentionKind kind;
    QString windowName;
    QString caption;
    double width = 0, height = 0; // outer size, twips
    QString boxName;              // the pick box of the company or brand
    QString boxLabel;
    // The columns of the companies or brands offered (MentionStore::choices).
    QString nameColumn, keyColumn;
    // Layout, twips: the labels' left edge and width, the boxes' left edge and width, the first
    // row's top, and the Save button's place (Cancel stands right of it).
    double labelLeft = 0, labelWidth = 0, boxLeft = 0, boxWidth = 0, firstTop = 0;
    double saveLeft = 0, saveTop = 0, buttonWidth = 0;
};

// A dialog of the article window that records that the article in hand (handOver.ownerKey)
// mentions and/or quotes a company or a brand: adds a mention, or changes the one handed over
// (handOver.recordKey), rebinds the article window's list and closes.
class MentionDialog : public QWidget {
    Q_OBJECT
public:
    // The owner of `handOver` is the article's entry; the companies or brands offered are
    // those of the article's industry.
    MentionDialog(const MentionDescription& description, HandOver handOver,
                  const ArticleForDialogs& article, QWidget* parent = nullptr);

    // The company-mention dialog ("View Company") and the brand-mention dialog ("View Company
    // Brand", Add only).
    static const MentionDescription& companies();
    static const MentionDescription& brands();

public slots:
    void CmdClientSp_Click();
    void CmdCancel_Click();

private:
    void buildControls();
    void Form_Load();
    void fillLists();
    void showDefaults();
    void showMention();
    Mention chosenMention() const;

    const MentionDescription& m_description;
    const QString m_industryEntry;
    Db m_db;
    MentionStore m_store{m_db, m_description.kind};
    EntrySave m_save;
    PickList* m_pickBox = nullptr;
    PickList* CmbMentioned = nullptr;
    PickList* CmbQuoted = nullptr;
    QToolButton* CmdClientSp = nullptr;
    QToolButton* CmdCancel = nullptr;
};
