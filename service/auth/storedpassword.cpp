/*
 * Passes both directions of the password conversion on to SecretStore, which alone knows the
 * stored format.
 */
#include "service/auth/storedpassword.h"

#include "service/auth/secretstore.h"

namespace service {

QString StoredPassword::encrypt(const QString &password)
{
    return SecretStore::encodeStoredPassword(password);
}

QString StoredPassword::decrypt(const QString &stored)
{
    return SecretStore::decodeStoredPassword(stored);
}

} // namespace service
