#include "abstractdispatcher.h"

#include <QLoggingCategory>
#include <QTimer>

#include "util/ui/callback.h"

Q_LOGGING_CATEGORY(lcAbstractDispatcher, "util.AbstractDispatcher")

namespace util {

namespace {
int s_tickIntervalMs = 1000;
constexpr quint16 TickCount = 30;
constexpr int OfflineCode = 9584;
} // namespace

class AbstractDispatcherPrivate
{
public:
    QTimer timer;
    quint16 remainingTicks = TickCount;
    bool inProgress = false;
    bool finished = false;
};

AbstractDispatcher::AbstractDispatcher(std::function<bool()> isOffline, QObject *parent)
    : QObject(parent), m_isOffline(std::move(isOffline)), d(new AbstractDispatcherPrivate)
{
    qCDebug(lcAbstractDispatcher) << "new AbstractDispatcher()" << this;
    d->timer.setInterval(s_tickIntervalMs);
    d->timer.setSingleShot(false);
    connect(&d->timer, &QTimer::timeout, this, &AbstractDispatcher::onTick);
    d->timer.start();
}

AbstractDispatcher::~AbstractDispatcher()
{
    qCDebug(lcAbstractDispatcher) << "~AbstractDispatcher" << this;
}

void AbstractDispatcher::connectCallback(util::ui::Callback *callback)
{
    if (!callback)
        return;
    connect(this, &AbstractDispatcher::requestInProgress, callback, &util::ui::Callback::inProgress);
    connect(this, &AbstractDispatcher::requestDone, callback, &util::ui::Callback::done);
    connect(this, &AbstractDispatcher::requestSuccessful, callback,
            [callback] { emit callback->success(QVariantMap()); });
    connect(this, &AbstractDispatcher::requestFailed, callback,
            [callback](const QString &reason, int) { emit callback->failure(reason); });
}

void AbstractDispatcher::setTickInterval(int ms)
{
    s_tickIntervalMs = ms > 0 ? ms : 1000;
}

int AbstractDispatcher::tickInterval()
{
    return s_tickIntervalMs;
}

bool AbstractDispatcher::isRequestInProgress() const
{
    return d->inProgress;
}

bool AbstractDispatcher::isFinished() const
{
    return d->finished;
}

void AbstractDispatcher::onRequestInProgress()
{
    if (d->finished)
        return;
    d->inProgress = true;
    emit requestInProgress();
}

void AbstractDispatcher::onRequestSuccessful()
{
    if (!finish())
        return;
    emit requestDone();
    deleteLater();
    emit requestSuccessful();
}

void AbstractDispatcher::onRequestFailed(const QString &reason, int code)
{
    if (!finish())
        return;
    // A copy: the reason may live in an object that a receiver destroys.
    const QString failureReason = reason;
    emit requestDone();
    deleteLater();
    emit requestFailed(failureReason, code);
}

// A request has one outcome: the first end stops the ticks and every later
// end (a late answer, a time-out) is ignored until the deferred deletion.
bool AbstractDispatcher::finish()
{
    if (d->finished)
        return false;
    d->finished = true;
    d->inProgress = false;
    d->timer.stop();
    return true;
}

void AbstractDispatcher::onTick()
{
    if (d->finished)
        return;
    if (!m_isOffline || m_isOffline()) {
        d->timer.stop();
        onRequestFailed(tr("You're offline"), OfflineCode);
        return;
    }
    if (d->remainingTicks > 0) {
        --d->remainingTicks;
        return;
    }
    onTimeout();
    onRequestFailed(tr("Request timeout"), 0);
}

} // namespace util
