#pragma once

#include <QString>

#include "service/abstractservice.h"

namespace service {

// Answers questions about the platform and the build, and carries the
// desktop's events (sleep, wake-up, screen lock) as signals. On Linux the
// desktop hooks call goToSleep and emit the other signals; no system-wide
// shortcut is grabbed, shortcuts are only announced.
class PlatformService : public AbstractService
{
    Q_OBJECT
public:
    PlatformService();
    ~PlatformService() override;

    // The version text of this build, e.g. "120.R5110_abc0c33ae" for a
    // release or "120.D2417_5f3c1a9e2" for a development build.
    static QString getClientVersion();
    // Workstation name of the remote-desktop client; always empty on Linux.
    static QString getClientName();
    // Whether the process runs in a remote-desktop session; never on Linux.
    static bool isRdpSession();
    // Description of the system and its environment, for the log, support
    // archives and the advanced settings view.
    static QString getSystemInformation(bool singleLine);
    static QString getEnvironmentInformation(bool singleLine);
    // QSGRendererInterface::GraphicsApi of the main window, 0 without one.
    static int getGraphicsApi();

    void configure() override;
    void initialize() override;

public slots:
    void registerGlobalShortcut(const QString &actionName, const QString &sequence);
    void unregisterGlobalShortcut(const QString &actionName);
    void goToSleep();
    // The main window exists: records whether it renders in hardware.
    void onQmlMainStarted();

signals:
    void quit();
    void sleep();
    void wakeup();
    void screenLock();
    void screenUnlock();
    void globalShortcutPressed(const QString &actionName);
    void globalShortcutRegistered(const QString &actionName, const QString &sequence);
    void globalShortcutUnregistered(const QString &actionName);

private:
    void onStoreReady();

    bool m_rdpModeStored = false;
};

} // namespace service
