/*
 * Asks the update service for a version descriptor, decides whether this installation takes the
 * offered version, and puts the archive into the user directory once its signature is verified.
 * Control runs through reply handlers, from start over evaluate, download and fetchSignature to
 * finishDownload, each begun only when the step before it succeeded. From the download on, one
 * shared state object carries the URL, the temporary file and the running digest. An empty file
 * name in the done signal means there is nothing to install; a file name means the archive and its
 * signature are in place.
 */
#include "vxhttpupdatedownloader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTemporaryFile>

#include "service/settingsstore.h"
#include "ui/platformcontroller.h"
#include "ui/toastcontroller.h"
#include "util/updateverifier.h"

Q_LOGGING_CATEGORY(lcUpdateDownloader, "util.VXHttpUpdateDownloader")

#ifndef VX_UPDATE_SERVICE_URL
#define VX_UPDATE_SERVICE_URL "https://update.vesmor.net"
#endif

namespace vx {

namespace {

// Returns a reference to one process-wide string, so that a value assigned through
// setServiceUrlForTesting shows in later calls of updateCheckUrl.
QString &serviceUrl()
{
    static QString url = QStringLiteral(VX_UPDATE_SERVICE_URL);
    return url;
}

constexpr int kHttpOk = 200;
constexpr qint64 kReadBufferSize = 1 << 20;
// In milliseconds without any data moving, not for the whole transfer.
constexpr int kStalledMs = 30000;

// A reply counts only when it arrived whole, without a network error, with
// the status 200.
bool isComplete(QNetworkReply *reply, QString *why)
{
    if (reply->error() != QNetworkReply::NoError) {
        *why = reply->errorString();
        return false;
    }
    // A reply without an HTTP status yields 0 and is refused, as is a 206 with only part of the
    // body.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != kHttpOk) {
        *why = QStringLiteral("HTTP status %1").arg(status);
        return false;
    }
    return true;
}

QNetworkRequest requestFor(const QUrl &url, const QString &userAgent)
{
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", userAgent.toUtf8());
    return request;
}

} // namespace

// Held by the reply handlers through a shared pointer, so it lives until the last of them is gone,
// and the temporary file with it.
struct VXHttpUpdateDownloader::Download
{
    // The body goes to a file of its own name pattern (never
    // "vesmor*tar.bz2") until its signature is verified; destroying the
    // state before then removes it.
    explicit Download(const QDir &dir, QList<QByteArray> keys)
        : file(dir.absoluteFilePath(QStringLiteral("download-XXXXXX.part")))
        , verifier(std::move(keys))
    {
    }

    QUrl url;
    QString userAgent;
    QString fileName;
    QDir target;
    bool verbose = false;
    // Created in the target directory itself, which keeps the final rename within one file system.
    QTemporaryFile file;
    util::UpdateVerifier verifier;
    // Text of the first failed write; empty as long as the writes succeed, which is what the
    // handlers test.
    QString writeError;
};

VXHttpUpdateDownloader::VXHttpUpdateDownloader(QNetworkAccessManager *manager,
                                               QSharedPointer<ui::ToastController> toasts, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_toasts(std::move(toasts))
    , m_trustedKeys(util::UpdateVerifier::keysOfBuild())
{
}

VXHttpUpdateDownloader::~VXHttpUpdateDownloader() = default;

QUrl VXHttpUpdateDownloader::updateCheckUrl(const QString &channel)
{
    return QUrl(serviceUrl() + QStringLiteral("/update/client/") + channel, QUrl::TolerantMode);
}

void VXHttpUpdateDownloader::setServiceUrlForTesting(const QString &origin)
{
    serviceUrl() = origin;
}

bool VXHttpUpdateDownloader::isArchiveName(const QString &name)
{
    static const QString prefix = QStringLiteral("vesmor");
    static const QString suffix = QStringLiteral("tar.bz2");
    // The shortest name accepted is "vesmortar.bz2", 13 characters. "vesmor-3.1.tar.bz2" passes,
    // while "vesmor/../x.tar.bz2" has the right ends but is refused for its slashes and dots.
    return name.size() >= prefix.size() + suffix.size() && name.startsWith(prefix) && name.endsWith(suffix)
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String("..")) && !name.contains(QChar(0));
}

// With updates disabled the request is still sent, but its reply is thrown away unread and no
// signal follows.
void VXHttpUpdateDownloader::start(const QUrl &server, const QString &userAgent, const QString &os,
                                   const QVersionNumber &osVersion, const QVersionNumber &appVersion,
                                   bool updateEnabled, bool verbose, bool skipThresholdCheck)
{
    qCDebug(lcUpdateDownloader).nospace() << "start update check to " << server << " with ua " << userAgent;
    QNetworkReply *reply = m_manager->get(requestFor(server, userAgent));
    if (!updateEnabled) {
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        return;
    }
    // Copied into the handler, because the arguments may be gone by the time the reply arrives.
    const Check check{userAgent, os, osVersion, appVersion, verbose, skipThresholdCheck};
    connect(reply, &QNetworkReply::finished, this, [this, reply, check] { evaluate(reply, check); });
}

void VXHttpUpdateDownloader::evaluate(QNetworkReply *reply, const Check &check)
{
    // Deferred, as this runs inside a signal of the reply and still reads from it below.
    reply->deleteLater();
    QString why;
    if (!isComplete(reply, &why)) {
        qCDebug(lcUpdateDownloader) << "update check failed:" << why;
        emit error(check.verbose);
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (document.isNull()) {
        qCDebug(lcUpdateDownloader) << "failed to parse version descriptor:" << parseError.errorString();
        emit error(check.verbose);
        return;
    }
    const QJsonObject top = document.object();
    const QJsonObject entry = top.value(check.os).toObject();
    const QVersionNumber osMin = QVersionNumber::fromString(entry.value(QLatin1String("os-min")).toString());
    const QString offeredText = entry.value(QLatin1String("version")).toString();
    const QVersionNumber offered = ui::PlatformController::parseVersion(offeredText);
    const bool newer = offered > check.appVersion;

    if (newer && !check.skipThresholdCheck) {
        // The service can limit an update to a share of the installations: the byte of the
        // installation id picked by the offset must not exceed the threshold. With offset 3 and
        // threshold 100, an id whose byte 3 is 100 goes on, while one with 180 ends in a done
        // signal without a file name.
        const int threshold = top.value(QLatin1String("threshold")).toInt();
        const int offset = top.value(QLatin1String("offset")).toInt();
        // Values outside 1 to 254 become 0, which switches the limit off; 255 would let each byte
        // value through anyway.
        const int t = threshold >= 1 && threshold <= 254 ? threshold : 0;
        // A UUID has 16 bytes, so limiting the offset to 0 to 15 keeps the index in range.
        const int o = offset >= 0 && offset <= 15 ? offset : 0;
        const QByteArray id = service::SettingsStore::installationId().toRfc4122();
        // The cast matters: where char is signed, a byte of 200 would read as -56 and pass each
        // threshold.
        const int b = quint8(id.at(o));
        if (t != 0 && t < b) {
            qCDebug(lcUpdateDownloader).noquote()
                << "An update to version " + offeredText
                       + " is available, but this installation is not eligible for installation yet";
            emit done(QString(), check.verbose);
            return;
        }
    }

    // A missing or unreadable version has no segments and counts as zero here, like "0.0", so the
    // minimum is compared only when both sides are known.
    const auto nonZero = [](const QVersionNumber &v) {
        const auto segments = v.segments();
        return std::any_of(segments.cbegin(), segments.cend(), [](int s) { return s != 0; });
    };
    if (nonZero(osMin) && nonZero(check.osVersion) && check.osVersion < osMin) {
        m_toasts->error(lcUpdateDownloader(),
                        tr("Update to %1 prevented, because your operating system version %2 is not supported "
                           "anymore. At least %3 is required.")
                            .arg(offeredText, check.osVersion.toString(), osMin.toString()),
                        QStringLiteral("UpdateConstraintOsVersion"), 5000, false);
        return;
    }

    if (!newer) {
        emit done(QString(), check.verbose);
        return;
    }

    const QUrl url(entry.value(QLatin1String("url")).toString(), QUrl::TolerantMode);
    if (!url.isValid() || url.isRelative()) {
        qCDebug(lcUpdateDownloader) << "the update archive URL is not valid:" << url.errorString();
        emit error(check.verbose);
        return;
    }
    download(url, check.userAgent, service::SettingsStore::userDirectory(), check.verbose);
}

void VXHttpUpdateDownloader::download(const QUrl &url, const QString &userAgent, const QDir &target, bool verbose)
{
    // The last segment of the path as sent, then decoded: an encoded "/"
    // inside it must not make a second segment.
    const QString encodedPath = url.path(QUrl::FullyEncoded);
    // For a path ending in "/a%2Fvesmor.tar.bz2" the name becomes "a/vesmor.tar.bz2", which
    // isArchiveName then refuses because of the slash.
    const QString fileName =
        QUrl::fromPercentEncoding(encodedPath.mid(encodedPath.lastIndexOf(QLatin1Char('/')) + 1).toLatin1());
    // The name comes from the update service: anything but a plain archive
    // name could replace the database, the marker or a file elsewhere.
    if (!isArchiveName(fileName)) {
        qCWarning(lcUpdateDownloader) << "Refusing update archive with the file name" << fileName;
        emit error(verbose);
        return;
    }
    auto state = QSharedPointer<Download>::create(target, m_trustedKeys);
    state->url = url;
    state->userAgent = userAgent;
    state->fileName = fileName;
    state->target = target;
    state->verbose = verbose;

    emit downloadingUpdate(fileName, verbose);
    if (!state->file.open()) {
        qCWarning(lcUpdateDownloader).noquote() << "Failed to write download file: " + state->file.errorString();
        emit error(verbose);
        return;
    }

    QNetworkRequest request = requestFor(url, userAgent);
    // HTTP/1.1 honours the read buffer's limit, so the body never piles up
    // in memory faster than it reaches the disk.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A body that stops arriving (a server that cut it off without closing)
    // ends the download instead of holding it forever.
    request.setTransferTimeout(kStalledMs);
    QNetworkReply *reply = m_manager->get(request);
    reply->setReadBufferSize(kReadBufferSize);
    // The body goes to disk as it arrives, and the digest grows with it.
    connect(reply, &QNetworkReply::readyRead, this, [reply, state] {
        const QByteArray chunk = reply->readAll();
        if (!state->writeError.isEmpty())
            return;
        state->verifier.addData(chunk);
        if (state->file.write(chunk) != chunk.size()) {
            // Set before the abort, because abort emits finished and that handler must find the
            // write error first instead of reporting a cancelled transfer.
            state->writeError = state->file.errorString();
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, state] {
        reply->deleteLater();
        // Bytes can still be waiting when the transfer ends; without this read the file and the
        // digest would lack the tail.
        const QByteArray rest = reply->readAll();
        if (state->writeError.isEmpty() && !rest.isEmpty()) {
            state->verifier.addData(rest);
            if (state->file.write(rest) != rest.size())
                state->writeError = state->file.errorString();
        }
        if (!state->writeError.isEmpty()) {
            qCWarning(lcUpdateDownloader).noquote() << "Failed to write download file: " + state->writeError;
            emit error(state->verbose);
            return;
        }
        QString why;
        if (!isComplete(reply, &why)) {
            fail(state, QStringLiteral("the archive download failed: ") + why);
            return;
        }
        fetchSignature(state);
    });
}

void VXHttpUpdateDownloader::fetchSignature(const QSharedPointer<Download> &state)
{
    // Only the path gets the suffix and a query stays behind it: "/u/vesmor.tar.bz2?k=1" becomes
    // "/u/vesmor.tar.bz2.sig?k=1".
    QUrl signatureUrl = state->url;
    signatureUrl.setPath(state->url.path() + QStringLiteral(".sig"));
    QNetworkReply *reply = m_manager->get(requestFor(signatureUrl, state->userAgent));
    // Ends an oversized reply early; the abort makes isComplete fail in the handler below, which
    // then discards the archive.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > util::UpdateVerifier::kMaxSignatureSize)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, state] {
        reply->deleteLater();
        QString why;
        if (!isComplete(reply, &why)) {
            fail(state, QStringLiteral("the signature download failed: ") + why);
            return;
        }
        finishDownload(state, reply->readAll());
    });
}

void VXHttpUpdateDownloader::finishDownload(const QSharedPointer<Download> &state, const QByteArray &signature)
{
    QString why;
    if (!state->verifier.verify(signature, &why)) {
        fail(state, why);
        return;
    }
    // The signature goes next to the archive: the installer checks it again.
    const QString signaturePath = state->target.absoluteFilePath(state->fileName + QStringLiteral(".sig"));
    // A QSaveFile shows up under its name only on commit, so a failed write leaves no half
    // signature behind.
    QSaveFile signatureFile(signaturePath);
    if (!signatureFile.open(QIODevice::WriteOnly) || signatureFile.write(signature) != signature.size()
        || !signatureFile.commit()) {
        qCWarning(lcUpdateDownloader).noquote() << "Failed to write download file: " + signatureFile.errorString();
        emit error(state->verbose);
        return;
    }
    // Only now does the archive take its name, replacing an earlier file of
    // the same name.
    const QString archivePath = state->target.absoluteFilePath(state->fileName);
    state->file.close();
    // QFile's rename does not overwrite, so an earlier archive has to go first.
    QFile::remove(archivePath);
    // Otherwise the destructor of the temporary file would delete the archive under its new name.
    state->file.setAutoRemove(false);
    if (!state->file.rename(archivePath)) {
        qCWarning(lcUpdateDownloader).noquote() << "Failed to write download file: " + state->file.errorString();
        // With automatic removal off, the file has to be deleted explicitly; the signature goes
        // too, as it would have no archive to belong to.
        state->file.remove();
        QFile::remove(signaturePath);
        emit error(state->verbose);
        return;
    }
    qCDebug(lcUpdateDownloader) << "Download completed";
    emit done(state->fileName, state->verbose);
}

// Common end for a download whose transfer or signature check failed: it removes the temporary
// file at once instead of waiting for the state to go, then reports the error.
void VXHttpUpdateDownloader::fail(const QSharedPointer<Download> &state, const QString &why)
{
    qCWarning(lcUpdateDownloader).noquote() << "Update archive" << state->fileName << "refused:" << why;
    state->file.close();
    state->file.remove();
    emit error(state->verbose);
}

} // namespace vx
