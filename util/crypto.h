#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The cipher of passwords kept in the settings table ("proxyDetails~password",
// "loginDetails~password"): lower-case hexadecimal of AES-128-CBC over the
// password's UTF-16LE code units, one zero code unit and zero bytes up to the
// block size. Key: MD5 of the key phrase. Key phrase and initialisation vector
// are deployment settings ("crypto~keyPhrase", "crypto~iv"); the settings store
// hands them in through setCipherParameters().
namespace util::crypto {

// Replaces the process-wide key phrase and initialisation vector. The vector
// is 16 bytes, given raw or as 32 hexadecimal digits. Returns false, keeping
// the previous values, for an empty phrase or a vector of another form.
bool setCipherParameters(const QString &keyPhrase, const QByteArray &iv);
// Back to the built-in defaults.
void resetCipherParameters();
QString keyPhrase();
QByteArray initialisationVector();

// CBC over whole 16-byte blocks; length must be a multiple of 16. A null key
// keeps the key of the previous call, a null iv continues the chain where the
// previous call ended. The chain state is process-wide and guarded by a lock,
// so the calls are safe from any thread, but a chained sequence (null iv) only
// makes sense when nobody else called in between. Returns false on a length
// that is not whole blocks or when no key was ever set.
bool aesCbcEncrypt(std::uint8_t *output, const std::uint8_t *input, std::uint32_t length, const std::uint8_t *key,
                   const std::uint8_t *iv);
bool aesCbcDecrypt(std::uint8_t *output, const std::uint8_t *input, std::uint32_t length, const std::uint8_t *key,
                   const std::uint8_t *iv);
// One block with the given key.
void aesEncryptBlock(const std::uint8_t *input, const std::uint8_t *key, std::uint8_t *output);
void aesDecryptBlock(const std::uint8_t *input, const std::uint8_t *key, std::uint8_t *output);

// Empty text for an empty password.
QString encryptPassword(const QString &password);
// Empty text for empty stored text and for text that is not whole blocks of
// hexadecimal. The password ends at the first zero code unit; the filler after
// it is ignored. Text written with another key phrase or vector reads back as
// some other text, without an error: the login or proxy then rejects it.
QString decryptPassword(const QString &stored);

} // namespace util::crypto
