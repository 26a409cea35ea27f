#include "util/asynchttpimageprovider.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>

#include "util/fileutil.h"

Q_LOGGING_CATEGORY(lcAsyncHttpImageResponse, "util.AsyncHttpImageResponse")

namespace util {

namespace {

constexpr int kTransferTimeoutMs = 5000;
constexpr int kConnectTimeoutMs = 5000;
constexpr int kReadTimeoutMs = 3000;
// Room for the status line and headers of a raw answer beyond the body cap.
constexpr qint64 kHeaderAllowance = 64 * 1024;
// How much of a body that is not an image goes to the log.
constexpr qsizetype kLoggedBytes = 32;

int remainingMs(const QDeadlineTimer &deadline, int cap)
{
    const qint64 left = deadline.remainingTime();
    if (left < 0) // forever
        return cap;
    return int(qMin<qint64>(left, cap));
}

// Whether one of the challenges of a WWW-Authenticate value is Basic. The
// value holds challenges ("scheme param=value, param="v,v"" ...) separated by
// commas; a scheme is a top-level token that no "=" follows.
bool offersBasic(const QByteArray &challenges)
{
    const qsizetype n = challenges.size();
    qsizetype i = 0;
    auto skipQuoted = [&] {
        for (++i; i < n && challenges.at(i) != '"'; ++i) {
            if (challenges.at(i) == '\\')
                ++i;
        }
        ++i;
    };
    while (i < n) {
        const char c = challenges.at(i);
        if (c == ' ' || c == '\t' || c == ',') {
            ++i;
            continue;
        }
        if (c == '"') {
            skipQuoted();
            continue;
        }
        const qsizetype start = i;
        while (i < n && !QByteArrayView(" \t,=\"").contains(challenges.at(i)))
            ++i;
        const QByteArray token = challenges.mid(start, i - start);
        qsizetype j = i;
        while (j < n && (challenges.at(j) == ' ' || challenges.at(j) == '\t'))
            ++j;
        if (j < n && challenges.at(j) == '=') {
            // A parameter (or the padding of a token68): skip its value.
            i = j;
            while (i < n && challenges.at(i) == '=')
                ++i;
            while (i < n && (challenges.at(i) == ' ' || challenges.at(i) == '\t'))
                ++i;
            if (i < n && challenges.at(i) == '"')
                skipQuoted();
            else
                while (i < n && challenges.at(i) != ',')
                    ++i;
            continue;
        }
        if (token.compare("basic", Qt::CaseInsensitive) == 0)
            return true;
        if (token.isEmpty())
            ++i;
    }
    return false;
}

} // namespace

AsyncHttpImageProvider::AsyncHttpImageProvider(ImageDownloadLimits limits) : m_limits(limits) {}

QQuickImageResponse *AsyncHttpImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new AsyncHttpImageResponse(id, requestedSize, m_limits);
    QThreadPool::globalInstance()->start(response, 0);
    return response;
}

AsyncHttpImageResponse::AsyncHttpImageResponse(const QString &id, const QSize &requestedSize,
                                               ImageDownloadLimits limits)
    : m_id(id), m_requestedSize(requestedSize), m_limits(limits)
{
    // The engine deletes the response after finished(), not the pool.
    setAutoDelete(false);
}

QQuickTextureFactory *AsyncHttpImageResponse::textureFactory() const
{
    if (m_image.isNull())
        return nullptr;
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

QString AsyncHttpImageResponse::errorString() const
{
    return m_error;
}

void AsyncHttpImageResponse::run()
{
    const QUrl url(m_id, QUrl::TolerantMode);
    // Neither the user information nor the query (which often carries a
    // device's credentials) reaches the log.
    qCDebug(lcAsyncHttpImageResponse).noquote()
            << "Fetching URL" << url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    const QDeadlineTimer deadline(m_limits.deadlineMs);

    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        m_error = tr("Unsupported address");
        emit finished();
        return;
    }

    const ManagedResult managed = managedRequest(url, deadline);
    if (!managed.authFailed) {
        emit finished();
        return;
    }
    if (scheme == QLatin1String("https")) {
        m_error = tr("Host requires authentication");
        emit finished();
        return;
    }
    // The fallback sends Basic credentials in clear text; only a server that
    // asked for Basic gets them.
    if (!url.userName(QUrl::FullyDecoded).isEmpty() && !managed.basicOffered) {
        qCDebug(lcAsyncHttpImageResponse) << "Server did not offer Basic authentication, no raw retry";
        m_error = tr("Host requires authentication");
        emit finished();
        return;
    }
    qCDebug(lcAsyncHttpImageResponse) << "QNAM auth failed, retrying via raw TCP";
    if (rawFallback(url, deadline))
        scaleToRequestedSize();
    else
        m_error = tr("Host requires authentication");
    emit finished();
}

AsyncHttpImageResponse::ManagedResult AsyncHttpImageResponse::managedRequest(const QUrl &url,
                                                                             const QDeadlineTimer &deadline)
{
    ManagedResult result;
    QUrl withoutUserInfo = url;
    withoutUserInfo.setUserInfo(QString());

    QEventLoop loop;
    QNetworkAccessManager manager;
    // Runs in this thread: the manager lives here.
    // The credentials belong to the address's own server: a redirect to
    // another one gets none.
    QObject::connect(
            &manager, &QNetworkAccessManager::authenticationRequired, &manager,
            [&url](QNetworkReply *challenged, QAuthenticator *authenticator) {
                const QUrl at = challenged->url();
                if (at.scheme().compare(url.scheme(), Qt::CaseInsensitive) != 0
                    || at.host().compare(url.host(), Qt::CaseInsensitive) != 0 || at.port(80) != url.port(80)) {
                    qCDebug(lcAsyncHttpImageResponse) << "Not sending credentials after a redirect to" << at.host();
                    return;
                }
                authenticator->setUser(url.userName(QUrl::FullyDecoded));
                authenticator->setPassword(url.password(QUrl::FullyDecoded));
            },
            Qt::DirectConnection);

    QNetworkRequest request(withoutUserInfo);
    request.setTransferTimeout(kTransferTimeoutMs);
    QPointer<QNetworkReply> reply = manager.get(request);

    QString limitError;
    auto enforceSize = [&](qint64 bytes) {
        if (bytes > m_limits.maxBytes && limitError.isEmpty() && reply) {
            limitError = tr("Image too large");
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &manager, [&] {
        if (reply)
            enforceSize(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &manager,
                     [&](qint64 received, qint64) { enforceSize(received); });

    QTimer deadlineTimer;
    deadlineTimer.setSingleShot(true);
    QObject::connect(&deadlineTimer, &QTimer::timeout, &manager, [&] {
        if (reply && limitError.isEmpty()) {
            limitError = tr("Timed out");
            reply->abort();
        }
    });
    deadlineTimer.start(remainingMs(deadline, m_limits.deadlineMs));

    QObject::connect(reply, &QNetworkReply::finished, &manager, [&] {
        if (reply && reply->error() == QNetworkReply::NoError) {
            const QByteArray data = reply->readAll();
            // A doorbell's picture: JPEG or PNG only.
            m_image = FileUtil::decodeImage(data);
            if (m_image.isNull()) {
                qCWarning(lcAsyncHttpImageResponse) << "Could not load image from response:" << data.size()
                                                    << "bytes, starting with" << data.left(kLoggedBytes);
            }
            scaleToRequestedSize();
            loop.quit();
            return;
        }
        if (reply && reply->error() == QNetworkReply::AuthenticationRequiredError && limitError.isEmpty()) {
            result.authFailed = true;
            result.basicOffered = offersBasic(reply->rawHeader("WWW-Authenticate"));
        } else {
            result.authFailed = false;
            if (!limitError.isEmpty())
                m_error = limitError;
            else
                m_error = reply ? reply->errorString() : tr("No reply");
        }
        qCDebug(lcAsyncHttpImageResponse).nospace() << "QNAM failed: " << (reply ? reply->errorString() : QString())
                                                    << " (authFailed=" << (result.authFailed ? "true" : "false") << ")";
        loop.quit();
    });

    if (reply && !reply->isFinished())
        loop.exec();
    return result;
}

bool AsyncHttpImageResponse::rawFallback(const QUrl &url, const QDeadlineTimer &deadline)
{
    const bool hasUser = !url.userName(QUrl::FullyDecoded).isEmpty();
    RawResult result = rawRequest(url, hasUser, deadline);
    if (result.status == 401 && hasUser) {
        qCDebug(lcAsyncHttpImageResponse) << "TCP: got 401, retrying with Basic Auth";
        result = rawRequest(url, true, deadline);
    }
    if (result.status == 200 && !result.body.isEmpty()) {
        m_image = FileUtil::decodeImage(result.body);
        if (m_image.isNull())
            qCWarning(lcAsyncHttpImageResponse) << "TCP: could not parse image, body size:" << result.body.size();
        return true;
    }
    qCWarning(lcAsyncHttpImageResponse) << "TCP fallback failed, HTTP status:" << result.status;
    return false;
}

AsyncHttpImageResponse::RawResult AsyncHttpImageResponse::rawRequest(const QUrl &url, bool withCredentials,
                                                                     const QDeadlineTimer &deadline)
{
    RawResult result;
    const QString host = url.host(QUrl::FullyDecoded);
    QString target = url.path(QUrl::FullyEncoded);
    if (target.isEmpty())
        target = QStringLiteral("/");
    if (url.hasQuery())
        target += u'?' + url.query(QUrl::FullyEncoded);
    if (url.hasFragment())
        target += u'#' + url.fragment(QUrl::FullyEncoded);

    QTcpSocket socket;
    socket.connectToHost(host, quint16(url.port(80)));
    if (!socket.waitForConnected(remainingMs(deadline, kConnectTimeoutMs))) {
        qCWarning(lcAsyncHttpImageResponse) << "TCP connection failed:" << socket.errorString();
        return result;
    }

    QByteArray request = "GET " + target.toUtf8() + " HTTP/1.0\r\nHost: " + host.toUtf8() + "\r\nConnection: close\r\n";
    if (withCredentials) {
        const QString credentials = url.userName(QUrl::FullyDecoded) + u':' + url.password(QUrl::FullyDecoded);
        request += "Authorization: Basic " + credentials.toUtf8().toBase64() + "\r\n";
    }
    request += "\r\n";
    socket.write(request);

    QByteArray answer;
    const qint64 cap = m_limits.maxBytes + kHeaderAllowance;
    while (socket.state() != QAbstractSocket::UnconnectedState) {
        const int wait = remainingMs(deadline, kReadTimeoutMs);
        if (wait <= 0 || !socket.waitForReadyRead(wait))
            break;
        answer += socket.readAll();
        if (answer.size() > cap) {
            qCWarning(lcAsyncHttpImageResponse) << "TCP: answer larger than" << cap << "bytes, dropped";
            return result;
        }
    }
    answer += socket.readAll();
    if (answer.size() > cap)
        return result;

    const qsizetype space = answer.indexOf(' ');
    if (space >= 0) {
        bool ok = false;
        const int status = answer.mid(space + 1, 3).toInt(&ok);
        result.status = ok ? status : 0;
    }
    const qsizetype headerEnd = answer.indexOf("\r\n\r\n");
    if (headerEnd >= 0)
        result.body = answer.mid(headerEnd + 4);
    return result;
}

void AsyncHttpImageResponse::scaleToRequestedSize()
{
    const int width = m_requestedSize.width();
    const int height = m_requestedSize.height();
    if (m_image.isNull() || width < 0 || height < 0 || (width == 0 && height == 0))
        return;
    // A side of 0 leaves that side to the aspect ratio.
    if (width == 0)
        m_image = m_image.scaledToHeight(height, Qt::SmoothTransformation);
    else if (height == 0)
        m_image = m_image.scaledToWidth(width, Qt::SmoothTransformation);
    else
        m_image = m_image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace util
