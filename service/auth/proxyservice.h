#pragma once

#include <QNetworkProxy>
#include <QString>

#include "service/abstractservice.h"

namespace data {
class Environment;
}

namespace service {

class SettingsStore;

// Decides which HTTP proxy the program's traffic uses and installs it as the
// application proxy: the proxy configured by option, "VX_" variable or
// setting wins; the proxy the operating system reports for the login server
// is used only when nothing is configured. Also loads the proxy details,
// password included, into the account environment.
class ProxyService : public AbstractService
{
    Q_OBJECT
public:
    ProxyService();
    ~ProxyService() override;

    // The detected proxy when none is configured and one was detected,
    // otherwise the configured one (NoProxy when nothing is configured).
    QNetworkProxy effectiveProxy() const;
    bool hasProxy() const;
    QNetworkProxy configuredProxy() const { return m_configuredProxy; }
    QNetworkProxy detectedProxy() const { return m_detectedProxy; }

    // Switches the application proxy on (effective proxy) or off (NoProxy)
    // and announces the choice.
    void applyProxy(bool useProxy);
    // Rebuilds the configured proxy from the environment; installs it when
    // `apply` is set. Without a configured proxy, starts the detection.
    void updateConfiguredProxy(bool apply);
    void reloadProxySettings();

    // Shared with the proxy settings controller.
    static void loadProxySettings(SettingsStore &settings, data::Environment &environment);
    // The option or "VX_PROXYPASSWORD" when given, otherwise the stored one.
    static QString readProxyPassword(SettingsStore &settings);
    static void applyApplicationProxy(bool use, const QNetworkProxy &proxy);
    // Never shows the password.
    static QString describe(const QNetworkProxy &proxy);
    static bool isConfigured(const QString &proxyServer);

public slots:
    void initialize() override;
    void stop() override;

signals:
    void proxyUpdated(bool useProxy, QNetworkProxy proxy);

private slots:
    void detectProxy(bool autoApply);

private:
    void onProxiesDetected(const QString &server, bool autoApply, const QList<QNetworkProxy> &proxies);

    QNetworkProxy m_configuredProxy{QNetworkProxy::NoProxy};
    QNetworkProxy m_detectedProxy{QNetworkProxy::NoProxy};
};

} // namespace service
