#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QRunnable>
#include <QSize>
#include <QString>
#include <QUrl>

namespace util {

// Bounds of one image download, whatever the server does.
struct ImageDownloadLimits
{
    int deadlineMs = 30000; // the whole download, retries included
    qint64 maxBytes = 32 * 1024 * 1024; // body size; larger images are refused
};

// The QML image provider "asyncHttp": "image://asyncHttp/<http or https
// address>" loads the image on the global thread pool, never on the calling
// thread. The address may carry a user name and password in its user info.
class AsyncHttpImageProvider : public QQuickAsyncImageProvider
{
public:
    explicit AsyncHttpImageProvider(ImageDownloadLimits limits = {});

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    ImageDownloadLimits m_limits;
};

// One download, run once on a pool thread; the engine owns and deletes it
// after finished(). Its network objects live only inside run().
class AsyncHttpImageResponse : public QQuickImageResponse, public QRunnable
{
    Q_OBJECT
public:
    AsyncHttpImageResponse(const QString &id, const QSize &requestedSize, ImageDownloadLimits limits);

    QQuickTextureFactory *textureFactory() const override;
    QString errorString() const override;

    void run() override;

private:
    struct RawResult
    {
        int status = 0;
        QByteArray body;
    };

    struct ManagedResult
    {
        bool authFailed = false;
        bool basicOffered = false;
    };

    ManagedResult managedRequest(const QUrl &url, const QDeadlineTimer &deadline);
    bool rawFallback(const QUrl &url, const QDeadlineTimer &deadline);
    RawResult rawRequest(const QUrl &url, bool withCredentials, const QDeadlineTimer &deadline);
    void scaleToRequestedSize();

    QString m_id;
    QSize m_requestedSize;
    ImageDownloadLimits m_limits;
    QImage m_image;
    QString m_error;
};

} // namespace util
