#pragma once

#include "db/LoadedRow.h"
#include "db/PickedRow.h"
#include "db/Rows.h"
#include "db/Statement.h"

#include <QDate>
#include <QString>

class Db;

enum class KeyMessagePolarity { Positive, Negative };
// "Positive" or "Negative", as KEYMSG.POSNEG stores it.
QString polarityWord(KeyMessagePolarity polarity);

// What the assessment dialog writes: the keys of the entries chosen (or a stored key given back
// untouched, NULL included) and the two flags.
struct AssessmentChoice {
    QVariant company;
    QVariant focus;
    QVariant origination;
    QVariant tone;
    QVariant redFlag;
    bool hotTopic = false;
    // The key columns given back as stored: a write need not find their rows.
    QStringList untouched = {};
};

// A stored assessment with the entries of its keys; an entry whose row is gone is empty.
struct StoredAssessment {
    qint32 companyKey = 0;
    QString company;
    QString focus;
    QString origination;
    QString tone;
    QVariant redFlag;
    bool hotTopic = false;
};

// How a company's headings and originations are listed.
enum class HeadingOrder { AsStored, ByName };

// The reads and writes of client-specific assessments (CLIENTSPEC), the key messages attached
// to them (CLIENTKEYMSG) and their reference numbers: rows and statements, no widgets.
class AssessmentStore {
public:
    explicit AssessmentStore(Db& db)
        : m_db(db) {}

    // The active companies of an industry (a NULL key: none), and every tone.
    Rows activeCompaniesOf(const QVariant& industryKey) const;
    Rows tones() const;
    // A company's "File Under" headings and originations.
    Rows focusesOf(qint32 companyKey, HeadingOrder order) const;
    Rows originationsOf(qint32 companyKey, HeadingOrder order) const;

    // The assessment as its row was read (a whole CLIENTSPEC row), with its entries.
    StoredAssessment assessment(const Rows& row) const;

    // The new assessment under its key, with the next reference number of its company, which it
    // sets. Made in the writing transaction once the company's row is locked (picked), so no
    // other desk takes the same number meanwhile.
    QList<Statement> insertStatements(qint32 key, qint32 articleKey, const AssessmentChoice& choice,
                                      const QDate& keyInDate, const QDate& mediaDate,
                                      QString& referenceNumber) const;
    Statement updateStatement(qint32 key, const AssessmentChoice& choice) const;
    // The company, heading, origination and tone chosen (not those given back untouched), as a
    // write must find them.
    QList<PickedRow> picked(const AssessmentChoice& choice) const;

    // The key messages attached to an assessment, and a company's key messages to pick from.
    ListedRows attachedKeyMessages(qint32 assessmentKey, KeyMessagePolarity polarity) const;
    Rows keyMessagesOf(qint32 companyKey, KeyMessagePolarity polarity) const;
    Statement keyMessageInsert(qint32 key, qint32 assessmentKey, qint32 articleKey,
                               const QVariant& keyMessage) const;
    QList<Statement> keyMessageDeletes(const QVariant& attachmentKey) const;

    // The next reference number of a company (ReferenceNumber::make): its short name and its
    // numbers of the key-in month, whatever the article, read in the current transaction.
    QString nextReferenceNumber(qint32 companyKey, const QDate& keyInDate,
                                const QDate& mediaDate) const;

private:
    Statement insertStatement(qint32 key, qint32 articleKey, const AssessmentChoice& choice,
                              const QString& referenceNumber) const;

    Db& m_db;
};
