/*
 * Carries the proxy settings between the command line, the settings store and the account's
 * environment. Configuring declares the options and links this controller to the proxy service;
 * once the store is ready, the saved values are loaded into the environment. Persisting goes the
 * other way, from the environment to the store, and only a complete write emits the signal that
 * makes the proxy service reload and apply them.
 */
#include "ui/auth/proxycontroller.h"

#include <QCommandLineOption>
#include <QLoggingCategory>
#include <QMap>

#include "data/account.h"
#include "data/environment.h"
#include "service/auth/proxyservice.h"
#include "service/auth/secretstore.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"

// The category is named after the service, so a logging rule for "service.ProxyService" also
// governs this controller's messages.
Q_LOGGING_CATEGORY(lcProxySettings, "service.ProxyService")

namespace ui {

ProxyController::ProxyController() = default;
ProxyController::~ProxyController() = default;

void ProxyController::configure()
{
    QCommandLineParser &parser = service::SettingsStore::commandLineParser();
    const auto add = [&parser](const char *name, const char *help) {
        const QString option = QString::fromLatin1(name);
        // The third argument names a value, which makes the option expect one: "--proxyPort 8080"
        // yields "8080".
        parser.addOption(QCommandLineOption(option, QString::fromLatin1(help), option));
    };
    add("proxyServer", "Use the given server as proxy. Via Environment: Set VX_PROXYSERVER");
    add("proxyPort",
        "Use the given port for connecting to the proxy. Via Environment: Set VX_PROXYPORT, default: 3128");
    add("proxyUser", "Use the given user to authenticate against the proxy. Via Environment: Set VX_PROXYUSER");
    add("proxyPassword",
        "Use the given password to authenticate against the proxy. Via Environment: Set VX_PROXYPASSWORD");
    // The proxy service follows the settings saved here.
    if (registry()->contains<service::ProxyService>()) {
        service::ProxyService *proxyService = registry()->get<service::ProxyService>().data();
        // The service is the context object, so the connection ends with it and the captured
        // pointer is not used afterwards. The reload comes first because the update works on the
        // reloaded settings.
        connect(this, &ProxyController::proxySettingsChanged, proxyService, [proxyService] {
            proxyService->reloadProxySettings();
            proxyService->updateConfiguredProxy(true);
        });
    }
    AbstractController::configure();
}

void ProxyController::initController()
{
    m_settingsStore = registry()->get<service::SettingsStore>();
    data::Account *account = this->account();
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        // The saved values sit in the database, so other store states are ignored.
        if (account->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
}

void ProxyController::onStoreReady()
{
    service::ProxyService::loadProxySettings(*m_settingsStore, *account()->environment());
}

bool ProxyController::storeProxyPassword(service::SettingsStore &settings, const QString &password)
{
    // The password goes through the secret store under its own key, not into the plain
    // "proxyDetails~" values.
    return service::SecretStore::write(settings, service::SecretStore::proxyPasswordKey(), password);
}

void ProxyController::persistProxySettings()
{
    const data::Environment *environment = account()->environment();
    // Taken from the environment, which the views must have updated before. Values are stored as
    // text, so port 3128 becomes "3128".
    const QMap<QString, QString> values{
            {QStringLiteral("proxyDetails~server"), environment->proxyDetailsServer()},
            {QStringLiteral("proxyDetails~port"), QString::number(environment->proxyDetailsPort())},
            {QStringLiteral("proxyDetails~user"), environment->proxyDetailsUser()},
    };
    // Half-written settings must not be applied: stop at the first failure
    // and tell the user instead.
    if (!m_settingsStore->setValues(values)
        || !storeProxyPassword(*m_settingsStore, environment->proxyDetailsPassword())) {
        qCWarning(lcProxySettings) << "could not write the proxy settings to the database";
        // The toast service is optional; without it the failure is only logged.
        if (registry()->contains<service::ToastService>()) {
            emit registry()->get<service::ToastService>()->error(lcProxySettings(),
                                                                 tr("The proxy settings could not be saved."),
                                                                 QStringLiteral("proxySettingsError"));
        }
        // Leaves without proxySettingsChanged, so the proxy service is not told to reload.
        return;
    }
    // Logs only whether a password is set, never the password itself.
    qCInfo(lcProxySettings) << "wrote updated proxy settings to database, server:" << environment->proxyDetailsServer()
                            << "port:" << environment->proxyDetailsPort() << "user:" << environment->proxyDetailsUser()
                            << "with password:" << (environment->proxyDetailsPassword().isEmpty() ? "false" : "true");
    emit proxySettingsChanged();
}

} // namespace ui
