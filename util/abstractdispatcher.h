#pragma once

#include <QObject>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>

#include <functional>

namespace util {

namespace ui {
class Callback;
}

class AbstractDispatcherPrivate;

// Base of the per-request dispatchers. It gives each request a time limit of
// 30 one-second ticks counted from construction, fails it at the first tick
// at which `isOffline` (asked at every tick; none counts as offline) holds, reports exactly one outcome (requestDone
// first, then requestSuccessful or requestFailed) and deletes itself with the
// event loop afterwards. Derived classes send and match the answer; the base
// sends nothing.
class AbstractDispatcher : public QObject
{
    Q_OBJECT
public:
    AbstractDispatcher(std::function<bool()> isOffline, QObject *parent = nullptr);
    ~AbstractDispatcher() override;

    // Forwards the outcome to a view's callback; the code does not reach it.
    void connectCallback(util::ui::Callback *callback);

    // Length of one tick in milliseconds for dispatchers created from now on
    // (1000 by default); tests shorten it to reach the time-out quickly.
    static void setTickInterval(int ms);
    static int tickInterval();

    bool isRequestInProgress() const;
    // True once an outcome was reported; later outcomes and ticks are ignored.
    bool isFinished() const;

signals:
    void requestInProgress();
    void requestDone();
    void requestSuccessful();
    void requestFailed(const QString &reason, int code);

public slots:
    void onRequestFailed(const QString &reason, int code);
    void onRequestInProgress();
    void onRequestSuccessful();

protected:
    // Runs once, just before the time-out failure is reported.
    virtual void onTimeout() = 0;

private:
    void onTick();
    bool finish();

    std::function<bool()> m_isOffline;
    QScopedPointer<AbstractDispatcherPrivate> d;
};

} // namespace util
