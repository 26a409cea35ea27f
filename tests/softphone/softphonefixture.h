#pragma once

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "cmd/location/locationlist.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/account.h"
#include "data/environment.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "service/connectionservice.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"
#include "softphone/kxsoftphone.h"

// The softphone service with what it looks up, on a real client database in
// a temporary user directory. The connection service is only registered:
// initializing it would pull in the whole connection layer.
class SoftphoneFixture
{
public:
    explicit SoftphoneFixture(
            vx::SipStackFactory stackFactory, const QString &userDir,
            std::function<service::AbstractConnectionTransport *(service::Registry *)> makeTransport = {})
    {
        qputenv("VX_USERDIR", userDir.toUtf8());
        registry = new service::Registry();
        add(new service::SettingsStore(), 10);
        add(new service::StoreService(), 15);
        add(new service::ToastService(), 22);
        add(new service::PlatformService(), 50);
        registry->initialize();
        // The transport is the registry's child and goes with it.
        connection = new service::ConnectionService(makeTransport ? makeTransport(registry) : nullptr);
        add(connection, 90);
        connection->setRegistry(registry);
        softphone = new vx::KxSoftphone(std::move(stackFactory));
        add(softphone, 95);
        softphone->setRegistry(registry);
    }

    ~SoftphoneFixture()
    {
        registry->stop();
        delete registry;
    }

    // Waits for the database, then initializes the softphone, which starts
    // the stack as soon as the store is ready and an instance is known.
    bool start()
    {
        if (!QTest::qWaitFor([this] { return account()->storeState() == data::Account::StoreReady; }, 10000))
            return false;
        softphone->initialize();
        return true;
    }

    template<typename T> void add(T *service, int priority)
    {
        service->setPriority(priority);
        registry->add(service);
    }

    data::Account *account() const { return registry->account().data(); }
    data::Environment *environment() const { return account()->environment(); }

    struct Device
    {
        QString name;
        QString type;
        bool credentials = false;
        bool gsmOnly = false;
    };

    // A user record whose static location lists these devices; the user's
    // SIP peer is "alice" with password "secret".
    void setDevices(const QList<Device> &devices, const QString &peerUser = QStringLiteral("alice"),
                    const QString &peerPass = QStringLiteral("secret"))
    {
        vx::cmd::xmppuser::UserInfo info;
        info.setName(QStringLiteral("Alice"));
        vx::cmd::location::Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        int id = 1;
        for (const Device &device : devices) {
            vx::cmd::location::DeviceEntry entry;
            entry.phonedevice().setId(id++);
            entry.phonedevice().setName(device.name);
            entry.phonedevice().setType(device.type);
            entry.phonedevice().setGsmOnly(device.gsmOnly);
            if (device.credentials) {
                entry.phonedevice().setPeeruser(peerUser);
                entry.phonedevice().setPeerpass(peerPass);
            }
            office.list().append(entry);
        }
        info.locationList().list().append(office);
        account()->setUserInfo(info);
    }

    service::Registry *registry = nullptr;
    service::ConnectionService *connection = nullptr;
    vx::KxSoftphone *softphone = nullptr;
};
