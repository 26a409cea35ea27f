#include "util/qmlshared.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>

namespace util::detail {

namespace {

// Child of the application object: what it still holds when the application
// ends is released with it, before the application is gone.
class PendingReleases : public QObject
{
public:
    explicit PendingReleases(QCoreApplication *application) : QObject(application) {}

    void add(QSharedPointer<QObject> &&last)
    {
        m_pending.append(std::move(last));
        if (m_pending.size() == 1)
            QMetaObject::invokeMethod(this, &PendingReleases::releaseAll, Qt::QueuedConnection);
    }

private:
    void releaseAll()
    {
        // Releasing may hand over further references: those wait for the next turn.
        const QList<QSharedPointer<QObject>> released = std::exchange(m_pending, {});
        Q_UNUSED(released);
    }

    QList<QSharedPointer<QObject>> m_pending;
};

PendingReleases *pendingReleases(QCoreApplication *application)
{
    static QPointer<PendingReleases> instance;
    if (!instance)
        instance = new PendingReleases(application);
    return instance;
}

} // namespace

void releaseAfterThisTurn(QSharedPointer<QObject> &&last)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread() || QCoreApplication::closingDown())
        return;
    pendingReleases(application)->add(std::move(last));
}

} // namespace util::detail
