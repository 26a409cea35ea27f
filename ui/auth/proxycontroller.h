#pragma once

#include <QSharedPointer>

#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class SettingsStore;
}

namespace ui {

// The views' side of the proxy settings: declares the proxy options, fills
// the environment's proxy details when the database is ready and stores what
// the user edited there. The proxy service applies the result on
// proxySettingsChanged.
class ProxyController : public AbstractController
{
    Q_OBJECT
public:
    ProxyController();
    ~ProxyController() override;

    // Empty removes the stored password. False when it could not be kept.
    static bool storeProxyPassword(service::SettingsStore &settings, const QString &password);

public slots:
    void configure() override;
    void initController() override;
    // Writes the environment's proxy details to the settings; on success
    // emits proxySettingsChanged, on failure raises an error toast instead.
    void persistProxySettings();

signals:
    void proxySettingsChanged();

private slots:
    void onStoreReady();

private:
    util::ServiceRef<service::SettingsStore> m_settingsStore;
};

} // namespace ui
