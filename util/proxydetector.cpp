#include "util/proxydetector.h"

#include <QLoggingCategory>
#include <QNetworkProxyFactory>

Q_LOGGING_CATEGORY(lcProxyDetector, "service.ProxyService")

namespace util {

ProxyDetector::ProxyDetector(const QString &host) : m_host(host)
{
    setAutoDelete(false);
    qRegisterMetaType<QList<QNetworkProxy>>();
}

void ProxyDetector::run()
{
    QNetworkProxyQuery query;
    query.setProtocolTag(QStringLiteral("https"));
    query.setPeerHostName(m_host);
    qCInfo(lcProxyDetector) << "query OS proxy settings, for:" << query;
    emit proxiesDetected(QNetworkProxyFactory::systemProxyForQuery(query));
}

} // namespace util
