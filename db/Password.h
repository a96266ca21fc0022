#pragma once

#include <QString>

// User passwords are stored as libsodium password hashes of the lower-cased password,
// so sign-in ignores the case of what is typed.
namespace Password {

QString hash(const QString& password);
bool verify(const QString& storedHash, const QString& password);

} // namespace Password
