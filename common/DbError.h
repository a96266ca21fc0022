#pragma once

#include <QString>
#include <stdexcept>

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

// Thrown after the user has already been told why the action stops ("Error List"):
// the action's guard leaves it without showing anything more.
class ActionAbandoned : public std::exception {
public:
    const char* what() const noexcept override { return "action abandoned"; }
};
