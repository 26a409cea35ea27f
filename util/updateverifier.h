#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

struct evp_md_ctx_st;

namespace util {

// Checks that an update archive comes from whoever holds the update signing
// key: the archive's detached signature is an Ed25519 signature over the
// SHA-512 digest of the archive. The digest grows piece by piece, so that a
// download can be checked while its body streams to disk.
//
// Trusted keys are Ed25519 public keys, each either the raw 32 bytes or the
// DER SubjectPublicKeyInfo (what `openssl pkey -pubout -outform DER` writes).
class UpdateVerifier
{
public:
    // Largest detached signature file that is read.
    static constexpr qint64 kMaxSignatureSize = 4096;

    explicit UpdateVerifier(QList<QByteArray> trustedKeys);
    ~UpdateVerifier();
    UpdateVerifier(UpdateVerifier &&) noexcept;
    UpdateVerifier &operator=(UpdateVerifier &&) noexcept;

    void addData(QByteArrayView data);
    // Starts a new digest for the next archive.
    void reset();
    // The SHA-512 digest of the data added so far; adding may go on.
    QByteArray digest() const;

    // True when `signature` is a valid signature of the digest added so far
    // under one of the trusted keys; otherwise false with the reason in *why.
    bool verify(const QByteArray &signature, QString *why) const;

    // Reads the file in pieces and checks it against its signature file.
    bool verifyFile(const QString &path, const QString &signaturePath, QString *why);

    // The keys of this build (build setting VX_UPDATE_SIGNING_KEYS: base64
    // keys separated by blanks, commas or semicolons); empty by default, and
    // then nothing is ever verified.
    static QList<QByteArray> keysOfBuild();
    // Base64 keys separated by blanks, commas or semicolons; parts that are
    // not base64 are dropped.
    static QList<QByteArray> parseKeys(const QString &text);

private:
    struct DigestDeleter
    {
        void operator()(evp_md_ctx_st *ctx) const;
    };

    QList<QByteArray> m_keys;
    // OpenSSL's SHA-512, several times faster than a portable one: the
    // digest of a whole archive is computed on every download and start-up.
    std::unique_ptr<evp_md_ctx_st, DigestDeleter> m_digest;
};

} // namespace util
