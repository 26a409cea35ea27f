#pragma once

#include <QString>

namespace service {

// The stored form of the legacy login password and the proxy password where
// no keyring is available (see SecretStore): lowercase hexadecimal
// AES-128-CBC ciphertext of the password's UTF-16LE code units, a zero code
// unit and zero bytes to the end of the block, with the key phrase and vector
// the settings store hands to the cipher at store-ready ("crypto~keyPhrase",
// "crypto~iv").
class StoredPassword
{
public:
    // Empty for an empty password, which is never stored.
    static QString encrypt(const QString &password);
    // Empty unless the text decrypts to the form the writer produces.
    static QString decrypt(const QString &stored);
};

} // namespace service
