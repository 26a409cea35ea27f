#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QRunnable>

namespace util {

// Asks the system's proxy configuration which proxies to use for an https
// connection to a host. Runs once on the global thread pool and answers with
// proxiesDetected from there; connect queued. Not deleted automatically: the
// starter deletes it after the answer.
class ProxyDetector : public QObject, public QRunnable
{
    Q_OBJECT
public:
    explicit ProxyDetector(const QString &host);

    void run() override;

signals:
    void proxiesDetected(QList<QNetworkProxy> proxies);

private:
    const QString m_host;
};

} // namespace util
