#include "vxhttpupdatedownloader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>

#include "service/platformservice.h"
#include "service/settingsstore.h"
#include "ui/platformcontroller.h"
#include "ui/toastcontroller.h"
#include "util/updatearchivewriter.h"
#include "util/updateverifier.h"

Q_LOGGING_CATEGORY(lcUpdateDownloader, "util.VXHttpUpdateDownloader")

#ifndef VX_UPDATE_SERVICE_URL
#define VX_UPDATE_SERVICE_URL ""
#endif

namespace vx {

namespace {

QString &serviceUrl()
{
    static QString url = QStringLiteral(VX_UPDATE_SERVICE_URL);
    return url;
}

constexpr int kHttpOk = 200;
constexpr qint64 kReadBufferSize = 256 << 10;
constexpr qint64 kBlockSize = 1 << 20;
constexpr int kStalledMs = 30000;

int &stalledMs()
{
    static int ms = kStalledMs;
    return ms;
}

// A reply counts only when it arrived whole, without a network error, with
// the status 200.
bool isComplete(QNetworkReply *reply, QString *why)
{
    if (reply->error() != QNetworkReply::NoError) {
        *why = reply->errorString();
        return false;
    }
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

struct ReplyDeleter
{
    void operator()(QNetworkReply *reply) const
    {
        // Replies end inside their own signals.
        reply->disconnect();
        reply->deleteLater();
    }
};
using ReplyPointer = std::unique_ptr<QNetworkReply, ReplyDeleter>;

// One archive download. It owns every object whose signals reach it, so
// that removing it ends them all.
struct VXHttpUpdateDownloader::Download
{
    Download(const QDir &dir, QList<QByteArray> keys) : writer(dir.absolutePath(), std::move(keys)) {}

    QUrl url;
    QString userAgent;
    QVersionNumber appVersion;
    QString fileName;
    QDir target;
    bool verbose = false;
    // The body goes to a temporary file (never named like an archive) until
    // its signature is verified; the writer removes it unless committed.
    util::UpdateArchiveWriter writer;
    ReplyPointer archiveReply;
    ReplyPointer signatureReply;
    // The block being filled from the reply.
    QByteArray block;
    qint64 blockFill = 0;
    bool reserved = false;
    bool bodyHandedOver = false;
    bool bodyOnDisk = false;
    bool signatureArrived = false;
    QByteArray signature;
};

VXHttpUpdateDownloader::VXHttpUpdateDownloader(QNetworkAccessManager *manager,
                                               QSharedPointer<ui::ToastController> toasts, QObject *parent)
    : QObject(parent), m_manager(manager), m_toasts(std::move(toasts)),
      m_trustedKeys(util::UpdateVerifier::keysOfBuild())
{}

VXHttpUpdateDownloader::~VXHttpUpdateDownloader() = default;

bool VXHttpUpdateDownloader::hasService()
{
    const QUrl origin(serviceUrl(), QUrl::StrictMode);
    return origin.isValid() && origin.scheme() == QLatin1String("https") && !origin.host().isEmpty();
}

QUrl VXHttpUpdateDownloader::updateCheckUrl(const QString &channel)
{
    return QUrl(serviceUrl() + QStringLiteral("/update/client/") + channel, QUrl::TolerantMode);
}

void VXHttpUpdateDownloader::setServiceUrlForTesting(const QString &origin)
{
    serviceUrl() = origin;
}

void VXHttpUpdateDownloader::setStallTimeoutForTesting(int ms)
{
    stalledMs() = ms > 0 ? ms : kStalledMs;
}

bool VXHttpUpdateDownloader::isArchiveName(const QString &name)
{
    static const QString prefix = QStringLiteral("vesmor");
    static const QString suffix = QStringLiteral("tar.bz2");
    return name.size() >= prefix.size() + suffix.size() && name.startsWith(prefix) && name.endsWith(suffix)
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String("..")) && !name.contains(QChar(0));
}

void VXHttpUpdateDownloader::start(const QUrl &server, const QString &userAgent, const QString &os,
                                   const QVersionNumber &osVersion, const QVersionNumber &appVersion,
                                   bool updateEnabled, bool verbose, bool skipThresholdCheck)
{
    // Descriptors, archives and manifests come over HTTPS only.
    if (server.scheme() != QLatin1String("https") || server.host().isEmpty()) {
        qCWarning(lcUpdateDownloader) << "Refusing an update check that is not over https:" << server.scheme();
        if (updateEnabled)
            emit error(verbose);
        return;
    }
    qCDebug(lcUpdateDownloader).nospace() << "start update check to " << server << " with ua " << userAgent;
    QNetworkReply *reply = m_manager->get(requestFor(server, userAgent));
    if (!updateEnabled) {
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        return;
    }
    const Check check{userAgent, os, osVersion, appVersion, verbose, skipThresholdCheck};
    connect(reply, &QNetworkReply::finished, this, [this, reply, check] { evaluate(reply, check); });
}

void VXHttpUpdateDownloader::evaluate(QNetworkReply *reply, const Check &check)
{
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
        const int threshold = top.value(QLatin1String("threshold")).toInt();
        const int offset = top.value(QLatin1String("offset")).toInt();
        const int t = threshold >= 1 && threshold <= 254 ? threshold : 0;
        const int o = offset >= 0 && offset <= 15 ? offset : 0;
        const QByteArray id = service::SettingsStore::installationId().toRfc4122();
        const int b = quint8(id.at(o));
        if (t != 0 && t < b) {
            qCDebug(lcUpdateDownloader).noquote()
                    << "An update to version " + offeredText
                               + " is available, but this installation is not eligible for installation yet";
            emit done(QString(), check.verbose);
            return;
        }
    }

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
    if (url.scheme() != QLatin1String("https")) {
        qCWarning(lcUpdateDownloader) << "Refusing an update archive that is not served over https:" << url.scheme();
        emit error(check.verbose);
        return;
    }
    // What is kept must be above the running build, whatever the check was
    // asked as (a return to the default channel asks as "00.00.00").
    const QVersionNumber running = ui::PlatformController::parseVersion(service::PlatformService::getClientVersion());
    download(url, check.userAgent, service::SettingsStore::userDirectory(), qMax(check.appVersion, running),
             check.verbose);
}

void VXHttpUpdateDownloader::download(const QUrl &url, const QString &userAgent, const QDir &target,
                                      const QVersionNumber &appVersion, bool verbose)
{
    // The last segment of the path as sent, then decoded: an encoded "/"
    // inside it must not make a second segment.
    const QString encodedPath = url.path(QUrl::FullyEncoded);
    const QString fileName =
            QUrl::fromPercentEncoding(encodedPath.mid(encodedPath.lastIndexOf(QLatin1Char('/')) + 1).toLatin1());
    // The name comes from the update service: anything but a plain archive
    // name could replace the database, the marker or a file elsewhere.
    if (!isArchiveName(fileName)) {
        qCWarning(lcUpdateDownloader) << "Refusing update archive with the file name" << fileName;
        emit error(verbose);
        return;
    }
    auto owned = std::make_unique<Download>(target, m_trustedKeys);
    Download *state = owned.get();
    state->url = url;
    state->userAgent = userAgent;
    state->fileName = fileName;
    state->target = target;
    state->appVersion = appVersion;
    state->verbose = verbose;

    emit downloadingUpdate(fileName, verbose);
    QString why;
    if (!state->writer.open(&why)) {
        qCWarning(lcUpdateDownloader).noquote() << "Failed to write download file: " + why;
        emit error(verbose);
        return;
    }
    m_downloads.push_back(std::move(owned));

    QNetworkRequest request = requestFor(url, userAgent);
    // HTTP/1.1 honours the read buffer's limit, so the body never piles up
    // in memory faster than it reaches the disk.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A body that stops arriving (a server that cut it off without closing)
    // ends the download instead of holding it forever.
    request.setTransferTimeout(stalledMs());
    state->archiveReply.reset(m_manager->get(request));
    state->archiveReply->setReadBufferSize(kReadBufferSize);
    // The body is handed to the writer as it arrives; this thread only
    // passes the blocks on.
    connect(state->archiveReply.get(), &QNetworkReply::readyRead, this, [this, state] { pumpBody(state); });
    connect(state->archiveReply.get(), &QNetworkReply::finished, this, [this, state] { pumpBody(state); });
    // The writer reports from its own thread: its reports are queued events
    // for the writer itself, dropped with it, never run for a download that
    // has ended meanwhile (a refused signature ends it while the tail of the
    // body may still be on its way to the disk).
    connect(&state->writer, &util::UpdateArchiveWriter::drained, &state->writer, [this, state] { pumpBody(state); });
    connect(&state->writer, &util::UpdateArchiveWriter::finished, &state->writer,
            [this, state](const QString &writeError) {
                if (!writeError.isEmpty()) {
                    qCWarning(lcUpdateDownloader).noquote() << "Failed to write download file: " + writeError;
                    const bool verbose = state->verbose;
                    end(state);
                    emit error(verbose);
                    return;
                }
                state->bodyOnDisk = true;
                finishDownload(state);
            });
}

void VXHttpUpdateDownloader::pumpBody(Download *state)
{
    QNetworkReply *reply = state->archiveReply.get();
    if (state->bodyHandedOver || !reply)
        return;
    const bool ok = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == kHttpOk;
    if (ok && !state->reserved) {
        state->reserved = true;
        state->writer.reserve(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    }
    if (!ok) {
        // Another answer's body is of no use.
        reply->readAll();
    } else {
        // The body arrives in pieces of a TLS record or so; the writer gets
        // it in blocks, each handed over with one event.
        while (!state->writer.isFull() && reply->bytesAvailable() > 0) {
            if (state->block.isEmpty())
                state->block = QByteArray(kBlockSize, Qt::Uninitialized);
            const qint64 read = reply->read(state->block.data() + state->blockFill, kBlockSize - state->blockFill);
            if (read <= 0)
                break;
            state->blockFill += read;
            if (state->blockFill == kBlockSize)
                handOverBlock(state);
        }
    }
    if (!reply->isFinished() || reply->bytesAvailable() > 0)
        return;
    handOverBlock(state);
    state->bodyHandedOver = true;
    QString why;
    if (!isComplete(reply, &why)) {
        fail(state, QStringLiteral("the archive download failed: ") + why);
        return;
    }
    state->archiveReply.reset();
    state->writer.finish();
    // The signature comes while the tail of the body is written.
    fetchSignature(state);
}

void VXHttpUpdateDownloader::handOverBlock(Download *state)
{
    if (state->blockFill == 0)
        return;
    state->block.truncate(int(state->blockFill));
    state->writer.append(std::move(state->block));
    state->block = QByteArray();
    state->blockFill = 0;
}

void VXHttpUpdateDownloader::fetchSignature(Download *state)
{
    QUrl signatureUrl = state->url;
    signatureUrl.setPath(state->url.path() + QStringLiteral(".sig"));
    QNetworkReply *reply = m_manager->get(requestFor(signatureUrl, state->userAgent));
    state->signatureReply.reset(reply);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > util::UpdateVerifier::kMaxSignatureSize)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, state] {
        QString why;
        if (!isComplete(reply, &why)) {
            fail(state, QStringLiteral("the signature download failed: ") + why);
            return;
        }
        state->signature = reply->readAll();
        state->signatureArrived = true;
        state->signatureReply.reset();
        finishDownload(state);
    });
}

void VXHttpUpdateDownloader::finishDownload(Download *state)
{
    if (!state->bodyOnDisk || !state->signatureArrived)
        return;
    QString why;
    util::UpdateManifest manifest;
    if (!state->writer.verify(state->signature, state->fileName, &manifest, &why)) {
        fail(state, why);
        return;
    }
    // The signed version, not the descriptor's, decides: an older archive
    // (signed once, offered again) is never kept.
    if (ui::PlatformController::parseVersion(manifest.version) <= state->appVersion) {
        fail(state, QStringLiteral("the signed version %1 is not above the running one").arg(manifest.version));
        return;
    }
    const bool verbose = state->verbose;
    const QString fileName = state->fileName;
    // The signature goes next to the archive: the installer checks it again
    // and refuses a damaged one. No flush to disk here: with the archive's
    // blocks still in the page cache, a sync would wait for all of them.
    const QString signaturePath = state->target.absoluteFilePath(state->fileName + QStringLiteral(".sig"));
    QFile signatureFile(signaturePath);
    if (!signatureFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || signatureFile.write(state->signature) != state->signature.size() || !signatureFile.flush()) {
        qCWarning(lcUpdateDownloader).noquote() << "Failed to write download file: " + signatureFile.errorString();
        signatureFile.close();
        QFile::remove(signaturePath);
        end(state);
        emit error(verbose);
        return;
    }
    signatureFile.close();
    // Only now does the archive take its name, replacing an earlier file of
    // the same name.
    if (!state->writer.commit(state->target.absoluteFilePath(state->fileName), &why)) {
        qCWarning(lcUpdateDownloader).noquote() << "Failed to write download file: " + why;
        QFile::remove(signaturePath);
        end(state);
        emit error(verbose);
        return;
    }
    end(state);
    qCDebug(lcUpdateDownloader) << "Download completed";
    emit done(fileName, verbose);
}

void VXHttpUpdateDownloader::fail(Download *state, const QString &why)
{
    qCWarning(lcUpdateDownloader).noquote() << "Update archive" << state->fileName << "refused:" << why;
    const bool verbose = state->verbose;
    end(state);
    emit error(verbose);
}

void VXHttpUpdateDownloader::end(Download *state)
{
    // Removing the download aborts its replies and drops its temporary file.
    const auto it = std::find_if(m_downloads.begin(), m_downloads.end(),
                                 [state](const std::unique_ptr<Download> &d) { return d.get() == state; });
    if (it != m_downloads.end())
        m_downloads.erase(it);
}

} // namespace vx
