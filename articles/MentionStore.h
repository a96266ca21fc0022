#pragma once

#include "db/PickedRow.h"
#include "db/Rows.h"
#include "db/Statement.h"

#include <QString>
#include <QVariant>

class Db;

// The mentions of companies and of brands in an article (MENCLIENT, MENBRAND).
enum class MentionKind { Company, Brand };

// One mention: the company or brand chosen (0 for none), whether the article mentions and
// whether it quotes it ("Yes", "No" or as typed).
struct Mention {
    QVariant chosen = 0;
    QVariant mentioned;
    QVariant quoted;
    // The stored company or brand, left as it was shown: written back as it stands, even when
    // its row is gone since.
    bool chosenAsStored = false;
};

// A stored mention: its company or brand, by key and as a pick-list entry (empty when it is
// gone).
struct StoredMention {
    QVariant chosen;
    QString chosenEntry;
    QVariant mentioned;
    QVariant quoted;
};

// The reads and writes of the mention dialogs: rows and statements, no widgets.
class MentionStore {
public:
    MentionStore(Db& db, MentionKind kind)
        : m_db(db)
        , m_kind(kind) {}

    // The companies or brands of an industry, to choose from (key, then name); a brand only
    // once its company is saved.
    Rows choices(qint32 industryKey) const;
    // The mention as its row was read (a whole row of the mention table), with its entry.
    StoredMention mention(const Rows& row) const;
    // The table of the mentions, and a new mention of an article under a key.
    QString table() const;
    Statement insertStatement(qint32 key, qint32 articleKey, const Mention& mention) const;
    Statement updateStatement(qint32 key, const Mention& mention) const;
    // The company or brand the mention points at, as the write must find it (none for 0, nor
    // for the stored one left as shown).
    QList<PickedRow> picked(const Mention& mention) const;

private:
    Db& m_db;
    MentionKind m_kind;
};
