/*
 * Hashes and checks user passwords with libsodium's crypto_pwhash string format, lower-casing each
 * password and encoding it as UTF-8 first, so both steps see the same bytes.
 */
#include "db/Password.h"

#include "db/DbError.h"

#include <sodium.h>

namespace Password {
namespace {

void initialiseSodium() {
    // The static is evaluated once; sodium_init gives 0 on first success and 1 when already set
    // up, so any non-negative result counts as ready.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw DbError(QStringLiteral("The password library could not be initialised."));
}

} // namespace

QString hash(const QString& password) {
    initialiseSodium();
    const QByteArray plain = password.toLower().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, plain.constData(), quint64(plain.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw DbError(QStringLiteral("Out of memory while hashing the password."));
    return QString::fromLatin1(out);
}

bool verify(const QString& storedHash, const QString& password) {
    initialiseSodium();
    const QByteArray stored = storedHash.toLatin1();
    // A hash the library wrote fits, with its terminator, in crypto_pwhash_STRBYTES; an empty or
    // longer text fails here without being verified.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray plain = password.toLower().toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), plain.constData(), quint64(plain.size())) ==
           0;
}

} // namespace Password
