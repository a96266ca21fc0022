#pragma once

#include <QString>
#include <stdexcept>

// A mistake in the program itself (an unknown column, a statement builder misused): no user
// action causes it or can put it right, so it is not reported as one.
class ProgrammingError : public std::logic_error {
public:
    explicit ProgrammingError(const QString& description)
        : std::logic_error(description.toStdString()) {}
};

// A database or run-time failure of an action; its description is what the user sees.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& description)
        : std::runtime_error(description.toStdString()) {}
    QString description() const { return QString::fromUtf8(what()); }
};

// A statement that should have changed a row changed none (the row is gone).
class NoRowChanged : public DbError {
public:
    NoRowChanged();
};

// The record new rows were to be filed under is gone (another desk deleted it): nothing was
// written.
class ParentGone : public DbError {
public:
    ParentGone();
};

// A new row's key is taken already: another desk saved a row with the same key meanwhile.
class DuplicateKey : public DbError {
public:
    DuplicateKey();
};

// Another desk changed or locked a row this action writes or locks, and committed, after the
// action's transaction began (which does not see that change), or the two desks wait for each
// other: nothing of the action was written. A new transaction sees the change
// (inFreshTransaction).
class UpdateConflict : public DbError {
public:
    UpdateConflict()
        : DbError(QStringLiteral("Another desk is changing the same record at this moment; "
                                 "nothing was saved. Please try again.")) {}
};

// A write waited longer than the lock-wait limit on a row another desk is changing; nothing of
// the action was written.
class LockTimeout : public DbError {
public:
    // `nothingDone` says what did not happen ("nothing was saved", "nothing was deleted").
    explicit LockTimeout(const QString& nothingDone = QStringLiteral("nothing was saved"));
};

// The row a window loaded was changed at another desk before the window saved over it; nothing
// was written.
class ChangedMeanwhile : public DbError {
public:
    // `seeNow` tells how to see what the record holds now.
    explicit ChangedMeanwhile(const QString& seeNow = QStringLiteral("Pick it again to see what it "
                                                                     "holds now"));
};

// The row a window shows was changed at another desk before the window deleted it; nothing was
// deleted.
class ChangedBeforeDelete : public DbError {
public:
    ChangedBeforeDelete();
};

// The connection to the database was lost during the action. `mayHaveReachedDatabase` tells
// whether part of the action may have taken effect (a commit that got no answer).
class ConnectionLost : public DbError {
public:
    ConnectionLost(const QString& description, bool mayHaveReachedDatabase)
        : DbError(description)
        , m_mayHaveReachedDatabase(mayHaveReachedDatabase) {}
    bool mayHaveReachedDatabase() const { return m_mayHaveReachedDatabase; }

private:
    bool m_mayHaveReachedDatabase;
};

// The database server did not answer (its process stopped, the network stalled), and the call
// waiting for it was cut off; the connection is opened anew by the next action.
class ServerNotAnswering : public ConnectionLost {
public:
    explicit ServerNotAnswering(bool mayHaveReachedDatabase);
};

// A statement ran so long that it was stopped, though the database still answered.
class TookTooLong : public DbError {
public:
    TookTooLong();
};

// A text longer than its column: nothing was written.
class TextTooLong : public DbError {
public:
    TextTooLong(const QString& table, const QString& column, int maxLength, int length);
    QString table() const { return m_table; }
    QString column() const { return m_column; }
    int maxLength() const { return m_maxLength; }
    int length() const { return m_length; }
    // The message for a field the user knows by that caption.
    QString messageFor(const QString& fieldCaption) const;

private:
    QString m_table;
    QString m_column;
    int m_maxLength;
    int m_length;
};

// Thrown after the user has already been told why the action stops ("Error List"):
// the action's guard leaves it without showing anything more.
class ActionAbandoned : public std::exception {
public:
    const char* what() const noexcept override { return "action abandoned"; }
};
