#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

struct evp_md_ctx_st;

namespace util {

// The signed facts about one update archive: its version, its file name and
// the SHA-512 digest of its bytes.
struct UpdateManifest
{
    QString version;
    QString fileName;
    QByteArray sha512;
};

// Checks that an update archive comes from whoever holds the update signing
// key, and which version it is: the archive's signature file
// ("<archive>.sig") is a signed manifest, UTF-8 lines ended by "\n":
//   vesmor-update-manifest 1
//   version <the archive's version text>
//   file <the archive's file name>
//   sha512 <the SHA-512 digest of the archive, 128 lower-case hex digits>
//   signature <base64 of the Ed25519 signature over the four lines above,
//              each with its line end>
// The digest grows piece by piece, so that a download can be checked while
// its body streams to disk.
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

    // True when `manifest` is signed by one of the trusted keys, names
    // `fileName` and the digest of the data added so far; the manifest then
    // in *out. Otherwise false with the reason in *why. Whether its version
    // may be installed is the caller's to decide.
    bool verify(const QByteArray &manifest, const QString &fileName, UpdateManifest *out, QString *why) const;

    // Reads the file in pieces and checks it against its signed manifest
    // (the file's own name must be the one signed).
    bool verifyFile(const QString &path, const QString &manifestPath, UpdateManifest *out, QString *why);

    // The four signed lines of a manifest, as a signing tool writes them.
    static QByteArray manifestBody(const QString &version, const QString &fileName, const QByteArray &sha512);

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
