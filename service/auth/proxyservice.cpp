#include "service/auth/proxyservice.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QThreadPool>

#include "data/account.h"
#include "data/environment.h"
#include "service/auth/secretstore.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "util/proxydetector.h"

Q_LOGGING_CATEGORY(lcProxyService, "service.ProxyService")

namespace service {

ProxyService::ProxyService() = default;
ProxyService::~ProxyService() = default;

bool ProxyService::isConfigured(const QString &proxyServer)
{
    return !proxyServer.isEmpty() && proxyServer != QLatin1String("0");
}

QString ProxyService::describe(const QNetworkProxy &proxy)
{
    if (proxy.type() == QNetworkProxy::NoProxy)
        return QStringLiteral("NoProxy");
    QString text = QStringLiteral("%1 %2:%3")
                           .arg(proxy.type() == QNetworkProxy::HttpProxy ? QStringLiteral("HttpProxy")
                                                                         : QString::number(int(proxy.type())),
                                proxy.hostName())
                           .arg(proxy.port());
    if (!proxy.user().isEmpty())
        text += QStringLiteral(" user:") + proxy.user();
    text += proxy.password().isEmpty() ? QStringLiteral(" without password") : QStringLiteral(" with password");
    return text;
}

void ProxyService::initialize()
{
    data::Account *account = this->account();
    data::Environment *environment = account->environment();
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        if (account->storeState() != data::Account::StoreReady)
            return;
        // The secrets are read ahead, and those that earlier versions left
        // in the settings table move to the keyring. A locked keyring first
        // asks the user to unlock it: the proxy waits for that answer,
        // however long it takes, and the window goes on working meanwhile.
        // The connection's own read answers after this one.
        SecretStore::fetch(*registry()->get<SettingsStore>(), SecretStore::secretKeys(), this, [this] {
            reloadProxySettings();
            updateConfiguredProxy(true);
        });
    });
    connect(environment, &data::Environment::loginDetailsServerChanged, this, [this] { detectProxy(true); });
    AbstractService::initialize();
}

void ProxyService::stop() {}

QNetworkProxy ProxyService::effectiveProxy() const
{
    if (m_configuredProxy.type() == QNetworkProxy::NoProxy && m_detectedProxy.type() != QNetworkProxy::NoProxy)
        return m_detectedProxy;
    return m_configuredProxy;
}

bool ProxyService::hasProxy() const
{
    return effectiveProxy().type() != QNetworkProxy::NoProxy;
}

void ProxyService::applyApplicationProxy(bool use, const QNetworkProxy &proxy)
{
    const QNetworkProxy wanted = use ? proxy : QNetworkProxy(QNetworkProxy::NoProxy);
    if (QNetworkProxy::applicationProxy() != wanted)
        QNetworkProxy::setApplicationProxy(wanted);
}

void ProxyService::applyProxy(bool useProxy)
{
    updateConfiguredProxy(useProxy);
    applyApplicationProxy(useProxy, effectiveProxy());
    emit proxyUpdated(useProxy, effectiveProxy());
}

void ProxyService::updateConfiguredProxy(bool apply)
{
    const data::Environment *environment = account()->environment();
    if (isConfigured(environment->proxyDetailsServer())) {
        QNetworkProxy proxy(QNetworkProxy::HttpProxy, environment->proxyDetailsServer(),
                            environment->proxyDetailsPort());
        if (!environment->proxyDetailsUser().isEmpty())
            proxy.setUser(environment->proxyDetailsUser());
        if (!environment->proxyDetailsPassword().isEmpty())
            proxy.setPassword(environment->proxyDetailsPassword());
        m_configuredProxy = proxy;
        if (apply) {
            qCInfo(lcProxyService).noquote()
                    << "Applying configured proxy settings globally:" << describe(effectiveProxy());
            applyApplicationProxy(true, effectiveProxy());
        }
    } else {
        m_configuredProxy = QNetworkProxy(QNetworkProxy::NoProxy);
        detectProxy(apply);
    }
    qCInfo(lcProxyService).noquote() << "updated configured proxy to:" << describe(m_configuredProxy);
}

void ProxyService::reloadProxySettings()
{
    loadProxySettings(*registry()->get<SettingsStore>(), *account()->environment());
}

void ProxyService::loadProxySettings(SettingsStore &settings, data::Environment &environment)
{
    environment.setProxyDetailsServer(settings.resolveValue(QStringLiteral("proxyServer"),
                                                            QStringLiteral("proxyDetails~server"),
                                                            QStringLiteral("PROXYSERVER"), QString())
                                              .toString());
    // Text that is no number gives 0; larger numbers keep their low 16 bits.
    const QString port = settings.resolveValue(QStringLiteral("proxyPort"), QStringLiteral("proxyDetails~port"),
                                               QStringLiteral("PROXYPORT"), QStringLiteral("3128"))
                                 .toString();
    environment.setProxyDetailsPort(ushort(port.toULongLong() & 0xffff));
    environment.setProxyDetailsUser(settings.resolveValue(QStringLiteral("proxyUser"),
                                                          QStringLiteral("proxyDetails~user"),
                                                          QStringLiteral("PROXYUSER"), QString())
                                            .toString());
    environment.setProxyDetailsPassword(readProxyPassword(settings));
}

QString ProxyService::readProxyPassword(SettingsStore &settings)
{
    const QString given = settings.resolveValue(QStringLiteral("proxyPassword"), QString(),
                                                QStringLiteral("PROXYPASSWORD"), QString())
                                  .toString();
    if (!given.isEmpty())
        return given;
    return SecretStore::read(settings, SecretStore::proxyPasswordKey());
}

void ProxyService::detectProxy(bool autoApply)
{
    const QString server = account()->environment()->loginDetailsServer();
    if (m_configuredProxy != QNetworkProxy(QNetworkProxy::NoProxy) || server.isEmpty()
        || server == QLatin1String("0.0.0.0"))
        return;
    auto *detector = new util::ProxyDetector(server);
    QPointer<ProxyService> self(this);
    connect(
            detector, &util::ProxyDetector::proxiesDetected, detector,
            [self, detector, server, autoApply](const QList<QNetworkProxy> &proxies) {
                detector->deleteLater();
                if (self)
                    self->onProxiesDetected(server, autoApply, proxies);
            },
            Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(detector, 0);
}

void ProxyService::onProxiesDetected(const QString &server, bool autoApply, const QList<QNetworkProxy> &proxies)
{
    if (account()->environment()->loginDetailsServer() == server) {
        m_detectedProxy = proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
        qCInfo(lcProxyService).noquote() << "received OS proxy settings, result:" << describe(m_detectedProxy);
    }
    if (autoApply) {
        qCInfo(lcProxyService).noquote() << "Applying detected proxy settings globally: " << describe(effectiveProxy());
        applyApplicationProxy(true, effectiveProxy());
    }
}

} // namespace service
