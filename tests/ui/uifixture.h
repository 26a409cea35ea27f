#pragma once

#include <QTemporaryDir>
#include <QtTest>

#include "../support/headless.h"
#include "data/account.h"
#include "data/environment.h"
#include "service/chat/chatservice.h"
#include "service/contacts/contactservice.h"
#include "service/platformservice.h"
#include "service/profiles/profileservice.h"
#include "service/provider/contactssearchprovider.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/extensionswitchstore.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"
#include "service/video/bowserservice.h"
#include "ui/clientcontroller.h"
#include "ui/contacts/rostercontroller.h"
#include "ui/desktop/linuxplatformcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/platformcontroller.h"
#include "ui/telephony/followmecontroller.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "ui/video/mediastreamcontroller.h"
#include "ui/video/videoformcontroller.h"

// The shell's services on a real client database in a temporary user
// directory, registered with the priorities of the composition root.
// Services a test does not want initialized (they would pull in the whole
// connection layer) are registered and configured only.
// The contact service without the connection layer it follows; the roster
// controller only looks it up and hands it to its view-port managers.
using HeadlessContactService = vxtest::Headless<service::ContactService>;

// The chat service without the connection layer and event stream it
// subscribes to; the shell only looks it up and follows its signals.
using HeadlessChatService = vxtest::Headless<service::ChatService>;

// The profile service without the connection layer; the profile
// controller only hands requests to it and follows profileReceived.
using HeadlessProfileService = vxtest::Headless<service::ProfileService>;

class UiFixture
{
public:
    enum Services {
        Core,
        WithToastController,
        Shell
    };

    // Core: the database, the loader, the toast service and the theme.
    // WithToastController adds the toast controller, Shell the main window
    // controller, the desktop's platform controller and what they look up.
    explicit UiFixture(const QString &userDir, Services services = Shell) : m_userDir(userDir)
    {
        qputenv("VX_USERDIR", userDir.toUtf8());
        registry = new service::Registry();
        add(new service::SettingsStore(), 10);
        add(new service::StoreService(), 15);
        add(new ui::UILoader(), 20);
        if (services >= WithToastController)
            add(new ui::ToastController(), 21);
        add(new service::ToastService(), 22);
        add(new service::PlatformService(), 50);
        add(new ui::VesmorTheme(), 100);
        if (services >= Shell) {
            add(static_cast<service::ChatService *>(new HeadlessChatService()), 100);
            add(new ui::ClientController(), 80);
            add(new ui::PlatformController(), 90);
            add(new ui::LinuxPlatformController(), 95);
            add(new service::BowserService(), 100);
            add(new ui::VideoFormController(), 100);
            add(new ui::MainFormController(), 100);
            add(new service::store::RosterStore(), 100);
            add(new service::store::ChatMessageStore(), 100);
            add(new service::store::RoleStore(), 100);
            add(new service::store::ExtensionSwitchStore(), 100);
            add(static_cast<service::ContactService *>(new HeadlessContactService()), 100);
            add(new service::provider::ContactsSearchProvider(), 100);
            add(new ui::mediastream::MediaStreamController(), 100);
            add(new ui::FollowMeController(), 100);
            add(new ui::RosterController(), 120);
        }
    }

    ~UiFixture()
    {
        registry->stop();
        delete registry;
    }

    template<typename T> T *add(T *service, int priority)
    {
        service->setPriority(priority);
        registry->add(service);
        return service;
    }

    // Initializes the registry and waits for the database.
    void start()
    {
        registry->initialize();
        QTRY_COMPARE_WITH_TIMEOUT(account()->storeState(), data::Account::StoreReady, 10000);
    }

    // A service that joins after start-up, or that is only registered
    // (initialize false) because initializing it would pull in the
    // connection layer.
    template<typename T> T *addLate(T *service, int priority, bool initialize = true)
    {
        add(service, priority);
        service->setRegistry(registry);
        if (initialize)
            service->initialize();
        return service;
    }

    template<typename T> QSharedPointer<T> get() const { return registry->get<T>(); }

    data::Account *account() const { return registry->account().data(); }
    QSharedPointer<service::SettingsStore> settings() const { return get<service::SettingsStore>(); }

    service::Registry *registry = nullptr;

private:
    QString m_userDir;
};
