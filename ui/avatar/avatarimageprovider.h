#pragma once

#include <QImage>
#include <QObject>
#include <QQuickAsyncImageProvider>
#include <QRunnable>
#include <QSize>
#include <QString>

namespace ui::avatar {

// Serves "image://avatar/<id>": the built-in pictures and the registered
// contact avatars, decoded, scaled and rounded on the global thread pool and
// kept in the process-wide avatar image cache.
class AvatarImageProvider : public QQuickAsyncImageProvider
{
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};

// The answer to one request; holds the image once the pool task delivered it.
class AvatarImageResponse : public QQuickImageResponse
{
    Q_OBJECT
public:
    AvatarImageResponse(const QString &id, const QSize &requestedSize);

    QQuickTextureFactory *textureFactory() const override;

private:
    void onDone(const QImage &result);

    QImage m_image;
};

// The work of one request. Touches only its id and size, the built-in
// resources, the avatar registry and the image cache (the last two behind
// their own mutexes). The pool deletes it after it has run.
class AvatarImageResponseRunnable : public QObject, public QRunnable
{
    Q_OBJECT
public:
    AvatarImageResponseRunnable(const QString &id, const QSize &requestedSize);

    void run() override;

    // The image for the id at the requested size, from the cache or made
    // and cached; what run() delivers.
    static QImage render(const QString &id, const QSize &requestedSize);

signals:
    void done(QImage result);

private:
    const QString m_id;
    const QSize m_requestedSize;
};

} // namespace ui::avatar
