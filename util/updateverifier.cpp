/*
 * Checks an archive against its signed manifest with OpenSSL. addData() feeds a running SHA-512,
 * and verify() splits the manifest, tests its Ed25519 signature against each trusted key and only
 * then compares file name and digest. verifyFile() does the same for a file on disk by feeding it
 * through addData() first. An OpenSSL failure in the digest drops its context, after which
 * verify() can only refuse.
 */
#include "updateverifier.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <memory>

#include <openssl/evp.h>
#include <openssl/x509.h>

#ifndef VX_UPDATE_SIGNING_KEYS
#define VX_UPDATE_SIGNING_KEYS ""
#endif

namespace util {

namespace {

constexpr int kEd25519KeySize = 32;
constexpr int kEd25519SignatureSize = 64;
// 4 MiB per read, so the memory needed does not grow with the archive.
constexpr qint64 kFileReadSize = 4 << 20;

// Lets a unique_ptr free the OpenSSL object on every return path.
struct PkeyDeleter
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxDeleter
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyDeleter>;

// The length tells the two accepted forms apart: 32 bytes are a raw key, while the DER form of an
// Ed25519 key has 44. The result is null for bytes that are no usable key. d2i_PUBKEY advances the
// pointer it is given, which is only the local one.
Pkey publicKeyOf(const QByteArray &key)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(key.constData());
    if (key.size() == kEd25519KeySize)
        return Pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes, size_t(key.size())));
    Pkey parsed(d2i_PUBKEY(nullptr, &bytes, long(key.size())));
    // Only Ed25519: a key of another kind would let another scheme in.
    if (parsed && EVP_PKEY_get_id(parsed.get()) != EVP_PKEY_ED25519)
        parsed.reset();
    return parsed;
}

// Ed25519 does its own hashing, so no digest type is passed and the whole message goes in with one
// call. Only a result of exactly 1 is success, since OpenSSL may also report errors as negative
// values.
bool verifyWith(EVP_PKEY *key, const QByteArray &message, const QByteArray &signature)
{
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char *>(message.constData()),
                            size_t(message.size()))
           == 1;
}

} // namespace

void UpdateVerifier::DigestDeleter::operator()(evp_md_ctx_st *ctx) const
{
    EVP_MD_CTX_free(ctx);
}

UpdateVerifier::UpdateVerifier(QList<QByteArray> trustedKeys)
    : m_keys(std::move(trustedKeys)), m_digest(EVP_MD_CTX_new())
{
    reset();
}

UpdateVerifier::~UpdateVerifier() = default;
// The moved-from verifier has no digest context left: addData() does nothing on it and digest() is
// empty.
UpdateVerifier::UpdateVerifier(UpdateVerifier &&) noexcept = default;
UpdateVerifier &UpdateVerifier::operator=(UpdateVerifier &&) noexcept = default;

void UpdateVerifier::reset()
{
    // Initialising again reuses the context and discards the data added before.
    if (m_digest && EVP_DigestInit_ex(m_digest.get(), EVP_sha512(), nullptr) != 1)
        m_digest.reset();
}

void UpdateVerifier::addData(QByteArrayView data)
{
    // A piece that could not be added would leave a digest of only part of the data, so the
    // context is dropped and digest() stays empty.
    if (m_digest && EVP_DigestUpdate(m_digest.get(), data.data(), size_t(data.size())) != 1)
        m_digest.reset();
}

QByteArray UpdateVerifier::digest() const
{
    // Finishing a copy leaves the running digest open for more data.
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> copy(EVP_MD_CTX_new());
    // Sized for the largest digest OpenSSL has, then cut to the length it reports.
    QByteArray result(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int size = 0;
    if (!m_digest || !copy || EVP_MD_CTX_copy_ex(copy.get(), m_digest.get()) != 1
        || EVP_DigestFinal_ex(copy.get(), reinterpret_cast<unsigned char *>(result.data()), &size) != 1)
        return {};
    result.truncate(int(size));
    return result;
}

// These bytes are what the signature covers, so they must equal the body that splitManifest() cuts
// out. Changing a blank, a label or a line end here makes new manifests fail there.
QByteArray UpdateVerifier::manifestBody(const QString &version, const QString &fileName, const QByteArray &sha512)
{
    return QByteArrayLiteral("vesmor-update-manifest 1\nversion ") + version.toUtf8() + QByteArrayLiteral("\nfile ")
           + fileName.toUtf8() + QByteArrayLiteral("\nsha512 ") + sha512.toHex() + '\n';
}

namespace {

// The manifest's signed lines and its signature; false when it has another
// form (a line of another name or order, a field with a line end or blank).
bool splitManifest(const QByteArray &text, UpdateManifest *manifest, QByteArray *body, QByteArray *signature)
{
    if (!text.endsWith('\n'))
        return false;
    // Without the last line end a valid text splits into exactly five lines. One more empty line
    // at the end makes six and is refused.
    const QList<QByteArray> lines = text.chopped(1).split('\n');
    if (lines.size() != 5 || lines.at(0) != "vesmor-update-manifest 1")
        return false;
    const auto field = [&lines](int index, const char *name, QByteArray *value) {
        // The blank belongs to the prefix: "version 1.2" gives "1.2", while a second blank would
        // stay in the value and be refused below.
        const QByteArray prefix = QByteArray(name) + ' ';
        if (!lines.at(index).startsWith(prefix))
            return false;
        *value = lines.at(index).mid(prefix.size());
        return !value->isEmpty() && !value->contains(' ') && !value->contains('\r') && !value->contains('\t');
    };
    QByteArray version, file, digest, signatureText;
    if (!field(1, "version", &version) || !field(2, "file", &file) || !field(3, "sha512", &digest)
        || !field(4, "signature", &signatureText))
        return false;
    // QByteArray::fromHex() skips characters that are not hex digits, so the form is checked
    // before decoding. 128 digits make the 64 bytes of a SHA-512.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{128}$"));
    if (!hex.match(QString::fromLatin1(digest)).hasMatch())
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(signatureText, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    // The body stops before the signature line but keeps the line end in front of it. A 64-byte
    // signature takes 88 base64 characters, so its line has 98; of a 300-byte text the first 300 -
    // 1 - 98 = 201 bytes are the body.
    manifest->version = QString::fromUtf8(version);
    manifest->fileName = QString::fromUtf8(file);
    manifest->sha512 = QByteArray::fromHex(digest);
    *body = text.left(text.size() - 1 - lines.at(4).size());
    *signature = decoded.decoded;
    return true;
}

} // namespace

// Until the signature has matched, the manifest's fields are only parsed, not acted on. `out` may
// be null and is written only on success; `why` must be valid, as each refusal writes to it.
bool UpdateVerifier::verify(const QByteArray &manifest, const QString &fileName, UpdateManifest *out,
                            QString *why) const
{
    if (m_keys.isEmpty()) {
        *why = QStringLiteral("no update signing key is configured in this build");
        return false;
    }
    UpdateManifest parsed;
    QByteArray body;
    QByteArray signature;
    if (!splitManifest(manifest, &parsed, &body, &signature)) {
        *why = QStringLiteral("the signed manifest is missing or malformed (%1 bytes)").arg(manifest.size());
        return false;
    }
    if (signature.size() != kEd25519SignatureSize) {
        *why = QStringLiteral("the signature is missing or malformed (%1 bytes)").arg(signature.size());
        return false;
    }
    bool anyKey = false;
    bool signedByTrusted = false;
    // A key that cannot be parsed is skipped, so one bad entry does not disable the others. anyKey
    // only chooses between the two messages below.
    for (const QByteArray &bytes : m_keys) {
        const Pkey key = publicKeyOf(bytes);
        if (!key)
            continue;
        anyKey = true;
        if (verifyWith(key.get(), body, signature)) {
            signedByTrusted = true;
            break;
        }
    }
    if (!signedByTrusted) {
        *why = anyKey ? QStringLiteral("the signature does not match any trusted update signing key")
                      : QStringLiteral("none of the configured update signing keys is a valid Ed25519 public key");
        return false;
    }
    // Signed: now its statements count.
    if (parsed.fileName != fileName) {
        *why = QStringLiteral("the signed manifest is for another archive (%1)").arg(parsed.fileName);
        return false;
    }
    // Tested apart from the comparison so that a failed computation is not reported as a changed
    // archive.
    const QByteArray digest = this->digest();
    if (digest.isEmpty()) {
        *why = QStringLiteral("the archive's digest could not be computed");
        return false;
    }
    if (digest != parsed.sha512) {
        *why = QStringLiteral("the archive's digest is not the signed one");
        return false;
    }
    if (out)
        *out = parsed;
    return true;
}

// Uses this object's own digest, so data added earlier is discarded and the digest afterwards is
// that of this file.
bool UpdateVerifier::verifyFile(const QString &path, const QString &manifestPath, UpdateManifest *out, QString *why)
{
    QFile manifestFile(manifestPath);
    if (!manifestFile.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("the signature file cannot be read: %1").arg(manifestFile.errorString());
        return false;
    }
    // Bounds the read at 4097 bytes however large the signature file is.
    const QByteArray manifest = manifestFile.read(kMaxSignatureSize + 1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("the archive cannot be read: %1").arg(file.errorString());
        return false;
    }
    // One pass from start to end: let the kernel read ahead.
    posix_fadvise(file.handle(), 0, 0, POSIX_FADV_SEQUENTIAL);
    // Data left from an earlier archive would otherwise be part of this digest.
    reset();
    QByteArray buffer(kFileReadSize, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(buffer.data(), buffer.size());
        if (read < 0) {
            *why = QStringLiteral("the archive cannot be read: %1").arg(file.errorString());
            return false;
        }
        // Zero is the end of the file; a negative count was an error and has already returned.
        if (read == 0)
            break;
        addData(QByteArrayView(buffer.constData(), read));
    }
    return verify(manifest, QFileInfo(path).fileName(), out, why);
}

QList<QByteArray> UpdateVerifier::keysOfBuild()
{
    return parseKeys(QStringLiteral(VX_UPDATE_SIGNING_KEYS));
}

// Only the base64 form is checked here; whether the bytes are a key shows in publicKeyOf().
// "a2V5;!!" gives one entry, the three bytes "key", which verify() later skips.
QList<QByteArray> UpdateVerifier::parseKeys(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    QList<QByteArray> keys;
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        const auto decoded = QByteArray::fromBase64Encoding(part.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded && !decoded.decoded.isEmpty())
            keys.append(decoded.decoded);
    }
    return keys;
}

} // namespace util
