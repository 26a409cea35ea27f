#include "avatarimageprovider.h"

#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include "data/contact.h"
#include "util/fileutil.h"

namespace ui::avatar {

namespace {

constexpr qreal kCornerRadius = 10;
// Images wider than this many times the target are first reduced with the
// fast transformation, so the smooth one never works on a much larger image.
constexpr int kPreReduceFactor = 4;

// Avatars come from the server: JPEG or PNG only. A size to cover, when
// given, spares decoding a large JPEG in full for a small avatar.
QImage decode(const QString &id, const QSize &atLeast = QSize())
{
    return util::FileUtil::decodeImage(data::Contact::defaultAvatar(id), atLeast);
}

} // namespace

QQuickImageResponse *AvatarImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new AvatarImageResponse(id, requestedSize);
}

AvatarImageResponse::AvatarImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *task = new AvatarImageResponseRunnable(id, requestedSize);
    task->setAutoDelete(true);
    // Queued: the handler runs in this response's thread, and the delivery
    // is dropped with the connection when the response goes first.
    connect(task, &AvatarImageResponseRunnable::done, this, &AvatarImageResponse::onDone, Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(task);
}

QQuickTextureFactory *AvatarImageResponse::textureFactory() const
{
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

void AvatarImageResponse::onDone(const QImage &result)
{
    m_image = result;
    emit finished();
}

AvatarImageResponseRunnable::AvatarImageResponseRunnable(const QString &id, const QSize &requestedSize)
    : m_id(id), m_requestedSize(requestedSize)
{}

void AvatarImageResponseRunnable::run()
{
    emit done(render(m_id, m_requestedSize));
}

QImage AvatarImageResponseRunnable::render(const QString &id, const QSize &requestedSize)
{
    const int w = requestedSize.width();
    const int h = requestedSize.height();
    if (w < 0 || h < 0)
        return decode(id);

    const QByteArray key = id.toUtf8() + QByteArray::number(w) + QByteArray::number(h);
    const QImage cached = data::Contact::cachedAvatarImage(key);
    if (!cached.isNull())
        return cached;

    // Decoded at no less than the size the fast reduction below would give.
    QImage image = w > 0 && h > 0 ? decode(id, QSize(kPreReduceFactor * w, kPreReduceFactor * h)) : decode(id);
    if (image.isNull()) {
        // Not cached: once the id is registered the real picture shows.
        QImage black(w, h, QImage::Format_ARGB32_Premultiplied);
        black.fill(Qt::black);
        return black;
    }
    if (w == 0 || h == 0) {
        data::Contact::cacheAvatarImage(key, image);
        return image;
    }

    if (kPreReduceFactor * w < image.width())
        image = image.scaled(kPreReduceFactor * w, kPreReduceFactor * h, Qt::KeepAspectRatio, Qt::FastTransformation);
    image = image.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage canvas(image.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(canvas.rect()), kCornerRadius, kCornerRadius);
        painter.setClipPath(clip);
        painter.drawImage(0, 0, image);
    }
    data::Contact::cacheAvatarImage(key, canvas);
    return canvas;
}

} // namespace ui::avatar
