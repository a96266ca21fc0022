#pragma once

#include "db/LoadedRow.h"
#include "db/Rows.h"
#include "db/Statement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class Db;

// One of the four vocabularies a media outlet refers to.
struct OutletVocabulary {
    QString table, keyColumn, nameColumn;
    QString what; // for the message about an entry gone
};

// The reads and writes of the media outlets (MED), their divisions (MEDDIV) and sections
// (MEDSEC), and the journalists attached to the sections (MEDJOUR): rows and statements, no
// widgets. The windows and dialogs bind their boxes and hand the store what the user typed.
class OutletStore {
public:
    explicit OutletStore(Db& db)
        : m_db(db) {}

    // The text columns of an outlet, in the order the statements write them.
    static const QStringList& textColumns();
    // Type, genre, distribution and frequency, in the order the statements write their keys.
    static const QList<OutletVocabulary>& vocabularies();

    // Every outlet (ID_MEDIA, MEDIA_NAME), by name.
    Rows outlets() const;
    // The entries of a vocabulary, in key order.
    Rows entries(const OutletVocabulary& vocabulary) const;
    // The pick-list entry of a vocabulary's row; none when the row is gone.
    std::optional<QString> entry(const OutletVocabulary& vocabulary, const QVariant& key) const;
    // The values by column: the four vocabulary keys and the texts of textColumns().
    Statement insertStatement(qint32 key, const QVariantMap& values) const;
    Statement updateStatement(qint32 key, const QVariantMap& values) const;
    // The outlet first, then its divisions and sections.
    QList<Statement> deleteStatements(qint32 key) const;

    // The outlet's divisions as listed (key, name, contact, phone, mail).
    ListedRows divisions(qint32 outlet) const;
    Statement insertDivision(qint32 key, qint32 outlet, const QVariantMap& texts) const;
    Statement updateDivision(qint32 key, const QVariantMap& texts) const;
    Statement deleteDivision(qint32 key) const;

    // The outlet's sections as listed (key, name, type name).
    ListedRows sections(qint32 outlet) const;
    // The outlet's sections (ID_MEDIA_SEC, SEC_NAME), by name.
    Rows sectionEntries(qint32 outlet) const;
    // Every section type (SEC_TP_NAME, ID_MEDIA_SEC_TP), by name.
    Rows sectionTypes() const;
    // The outlet a section belongs to; fails when the section is gone.
    qint32 outletOfSection(qint32 section) const;
    Statement insertSection(qint32 key, qint32 outlet, const QVariant& type,
                            const QVariant& name) const;
    Statement updateSection(qint32 key, const QVariant& type, const QVariant& name) const;
    Statement deleteSection(qint32 key) const;

    // The journalists attached to an outlet's sections, or to one section: the attachment's key,
    // the journalist's name and code, by name.
    ListedRows journalistsOfOutlet(qint32 outlet) const;
    ListedRows journalistsOfSection(qint32 section) const;
    // Every journalist (key, name, code), by name: the picker's list.
    Rows journalists() const;
    Statement attachStatement(qint32 key, qint32 journalist, qint32 section, qint32 outlet) const;
    Statement detachStatement(qint32 key) const;

private:
    ListedRows attachedJournalists(const QString& where, qint32 key) const;

    Db& m_db;
};
