#include "util/crypto.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>
#include <memory>

#include <openssl/evp.h>

Q_LOGGING_CATEGORY(lcCrypto, "util.crypto")

namespace util::crypto {

namespace {

constexpr int kBlock = 16;

// Built-in defaults of this client; deployments override them through the
// settings "crypto~keyPhrase" and "crypto~iv".
QString defaultKeyPhrase()
{
    return QStringLiteral(u"vesmör-Schlüssel");
}

QByteArray defaultIv()
{
    return QByteArrayLiteral("vesmor-client-iv");
}

struct Parameters
{
    QMutex mutex;
    QString keyPhrase = defaultKeyPhrase();
    QByteArray iv = defaultIv();
};

Parameters &parameters()
{
    static Parameters p;
    return p;
}

// The state the block routines carry from call to call.
struct CbcState
{
    QMutex mutex;
    std::uint8_t key[kBlock] = {};
    bool hasKey = false;
    std::uint8_t chain[kBlock] = {};
};

CbcState &cbcState()
{
    static CbcState s;
    return s;
}

struct CtxDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// Runs AES-128 in the given mode without padding over whole blocks.
bool runCipher(const EVP_CIPHER *cipher, bool encrypt, const std::uint8_t *key, const std::uint8_t *iv,
               const std::uint8_t *input, std::uint32_t length, std::uint8_t *output)
{
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) {
        return false;
    }
    int outLen = 0;
    int finalLen = 0;
    if (length > 0 && EVP_CipherUpdate(ctx.get(), output, &outLen, input, static_cast<int>(length)) != 1) {
        return false;
    }
    if (EVP_CipherFinal_ex(ctx.get(), output + outLen, &finalLen) != 1)
        return false;
    return std::uint32_t(outLen + finalLen) == length;
}

bool cbc(bool encrypt, std::uint8_t *output, const std::uint8_t *input, std::uint32_t length, const std::uint8_t *key,
         const std::uint8_t *iv)
{
    if (length % kBlock != 0)
        return false;
    CbcState &s = cbcState();
    QMutexLocker lock(&s.mutex);
    if (key) {
        std::memcpy(s.key, key, kBlock);
        s.hasKey = true;
    }
    if (iv)
        std::memcpy(s.chain, iv, kBlock);
    if (!s.hasKey)
        return false;
    if (length == 0)
        return true;
    // The chain goes on from the last ciphertext block: the one produced when
    // encrypting, the one consumed when decrypting (copied first, as input and
    // output may be the same buffer).
    std::uint8_t nextChain[kBlock];
    if (!encrypt)
        std::memcpy(nextChain, input + length - kBlock, kBlock);
    if (!runCipher(EVP_aes_128_cbc(), encrypt, s.key, s.chain, input, length, output))
        return false;
    if (encrypt)
        std::memcpy(s.chain, output + length - kBlock, kBlock);
    else
        std::memcpy(s.chain, nextChain, kBlock);
    return true;
}

QByteArray passwordKey(const QString &keyPhrase)
{
    return QCryptographicHash::hash(keyPhrase.toUtf8(), QCryptographicHash::Md5);
}

void currentParameters(QByteArray &key, QByteArray &iv)
{
    Parameters &p = parameters();
    QMutexLocker lock(&p.mutex);
    key = passwordKey(p.keyPhrase);
    iv = p.iv;
}

} // namespace

bool setCipherParameters(const QString &keyPhrase, const QByteArray &iv)
{
    QByteArray rawIv = iv;
    if (iv.size() == 2 * kBlock) {
        rawIv = QByteArray::fromHex(iv);
        if (rawIv.size() != kBlock || rawIv.toHex() != iv.toLower())
            rawIv.clear();
    }
    if (keyPhrase.isEmpty() || rawIv.size() != kBlock) {
        qCWarning(lcCrypto) << "Ignoring cipher parameters: the key phrase must not be empty and"
                            << "the initialisation vector must have 16 bytes";
        return false;
    }
    Parameters &p = parameters();
    QMutexLocker lock(&p.mutex);
    p.keyPhrase = keyPhrase;
    p.iv = rawIv;
    return true;
}

void resetCipherParameters()
{
    Parameters &p = parameters();
    QMutexLocker lock(&p.mutex);
    p.keyPhrase = defaultKeyPhrase();
    p.iv = defaultIv();
}

QString keyPhrase()
{
    Parameters &p = parameters();
    QMutexLocker lock(&p.mutex);
    return p.keyPhrase;
}

QByteArray initialisationVector()
{
    Parameters &p = parameters();
    QMutexLocker lock(&p.mutex);
    return p.iv;
}

bool aesCbcEncrypt(std::uint8_t *output, const std::uint8_t *input, std::uint32_t length, const std::uint8_t *key,
                   const std::uint8_t *iv)
{
    return cbc(true, output, input, length, key, iv);
}

bool aesCbcDecrypt(std::uint8_t *output, const std::uint8_t *input, std::uint32_t length, const std::uint8_t *key,
                   const std::uint8_t *iv)
{
    return cbc(false, output, input, length, key, iv);
}

void aesEncryptBlock(const std::uint8_t *input, const std::uint8_t *key, std::uint8_t *output)
{
    runCipher(EVP_aes_128_ecb(), true, key, nullptr, input, kBlock, output);
}

void aesDecryptBlock(const std::uint8_t *input, const std::uint8_t *key, std::uint8_t *output)
{
    runCipher(EVP_aes_128_ecb(), false, key, nullptr, input, kBlock, output);
}

QString encryptPassword(const QString &password)
{
    if (password.isEmpty())
        return {};
    QByteArray key, iv;
    currentParameters(key, iv);

    // Code units little-endian, a zero code unit, zero filler to whole blocks.
    const qsizetype used = 2 * password.size() + 2;
    const qsizetype length = (used + kBlock - 1) / kBlock * kBlock;
    QByteArray plain(length, '\0');
    for (qsizetype i = 0; i < password.size(); ++i) {
        const char16_t unit = password.at(i).unicode();
        plain[2 * i] = char(unit & 0xff);
        plain[2 * i + 1] = char(unit >> 8);
    }
    QByteArray cipher(length, '\0');
    const bool ok = aesCbcEncrypt(reinterpret_cast<std::uint8_t *>(cipher.data()),
                                  reinterpret_cast<const std::uint8_t *>(plain.constData()), std::uint32_t(length),
                                  reinterpret_cast<const std::uint8_t *>(key.constData()),
                                  reinterpret_cast<const std::uint8_t *>(iv.constData()));
    plain.fill('\0');
    if (!ok)
        return {};
    return QString::fromLatin1(cipher.toHex());
}

QString decryptPassword(const QString &stored)
{
    if (stored.isEmpty())
        return {};
    const QByteArray cipher = QByteArray::fromHex(stored.toLatin1());
    if (cipher.isEmpty() || cipher.size() % kBlock != 0)
        return {};
    QByteArray key, iv;
    currentParameters(key, iv);
    QByteArray plain(cipher.size(), '\0');
    if (!aesCbcDecrypt(reinterpret_cast<std::uint8_t *>(plain.data()),
                       reinterpret_cast<const std::uint8_t *>(cipher.constData()), std::uint32_t(cipher.size()),
                       reinterpret_cast<const std::uint8_t *>(key.constData()),
                       reinterpret_cast<const std::uint8_t *>(iv.constData()))) {
        return {};
    }
    // The first zero code unit ends the password; what follows it is filler
    // whose value earlier writers did not fix, so it is not looked at.
    qsizetype units = plain.size() / 2;
    for (qsizetype i = 0; i < plain.size() / 2; ++i) {
        if (plain.at(2 * i) == 0 && plain.at(2 * i + 1) == 0) {
            units = i;
            break;
        }
    }
    QString password(units, Qt::Uninitialized);
    for (qsizetype i = 0; i < units; ++i) {
        password[i] = QChar(char16_t(std::uint8_t(plain.at(2 * i)) | (std::uint8_t(plain.at(2 * i + 1)) << 8)));
    }
    plain.fill('\0');
    return password;
}

} // namespace util::crypto
