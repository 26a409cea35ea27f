#pragma once

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "cmd/location/locationlist.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/telephony/devicelist.h"
#include "service/connectionservice.h"
#include "softphone/deviceservice.h"
#include "softphone/kxsoftphone.h"
#include "softphone/testsipstack.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/audio/linuxaudiocontroller.h"
#include "ui/toastcontroller.h"
#include "ui/toastmodel.h"
#include "uifixture.h"

// The controller with everything it looks up, over the softphone's test
// stack (the SIP-stack devices) and a private PulseAudio server (the Qt
// outputs the tones play on). Each test is one run of the client; a second
// Client on the same folder is the next start.
class Client
{
public:
    // stored: the device choice of an earlier run.
    Client(const QString &dir, const QSharedPointer<vx::TestSipStackScript> &script,
           const QJsonObject &stored = QJsonObject())
        : Client(dir, vx::TestSipStack::factory(script), stored)
    {}

    Client(const QString &dir, vx::SipStackFactory stackFactory, const QJsonObject &stored = QJsonObject())
        : fixture(dir)
    {
        fixture.start();
        if (!stored.isEmpty())
            fixture.settings()->setJsonObject(QStringLiteral("client~audioDevices"), stored);
        fixture.addLate(new service::ConnectionService(nullptr), 90, false);
        softphone = fixture.addLate(new vx::KxSoftphone(std::move(stackFactory)), 95);
        devices = fixture.addLate(new service::DeviceService(), 100, false);
        linux = fixture.addLate(new ui::LinuxAudioController(), 89);
        devices->initialize();
        controller = fixture.addLate(new ui::DesktopAudioController(), 100);
        toasts = fixture.get<ui::ToastController>().data();
    }

    // The user's devices: an integrated softphone (selected) and a desk
    // phone.
    void setTelephonyDevices(const QString &selected)
    {
        giveTelephonyDevices();
        fixture.account()->devices()->selectDevice(selected);
    }

    // The same devices, none selected; the softphone with its SIP peer.
    void giveTelephonyDevices()
    {
        vx::cmd::xmppuser::UserInfo info;
        info.setName(QStringLiteral("Alice"));
        vx::cmd::location::Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        int id = 1;
        for (const auto &[name, type] : {std::pair{QStringLiteral("soft"), QStringLiteral("Integrated Softphone")},
                                         std::pair{QStringLiteral("desk"), QStringLiteral("SIP Phone")}}) {
            vx::cmd::location::DeviceEntry device;
            device.phonedevice().setId(id++);
            device.phonedevice().setName(name);
            device.phonedevice().setType(type);
            if (type == QLatin1String("Integrated Softphone")) {
                device.phonedevice().setPeeruser(QStringLiteral("alice"));
                device.phonedevice().setPeerpass(QStringLiteral("secret"));
            }
            office.list().append(device);
        }
        info.locationList().list().append(office);
        fixture.account()->setUserInfo(info);
    }

    // The stack starts only for a user with a softphone device.
    bool startStack()
    {
        if (!fixture.account()->devices()->hasSoftphone())
            giveTelephonyDevices();
        QSignalSpy refreshed(devices, &service::DeviceService::devicesRefreshed);
        fixture.account()->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        softphone->initPjsip();
        return QTest::qWaitFor([&] { return !refreshed.isEmpty(); }, RefreshMs);
    }

    bool rescan()
    {
        QSignalSpy refreshed(devices, &service::DeviceService::devicesRefreshed);
        devices->refreshDevices();
        return QTest::qWaitFor([&] { return !refreshed.isEmpty(); }, RefreshMs);
    }

    // A refresh asks the stack and the sound server: on a loaded machine
    // (seen with two of these tests and two busy loops on two cores) more
    // than 10 s.
    static constexpr int RefreshMs = 30000;

    data::ui::ToastPtr toast(const QString &tag) const
    {
        for (const data::ui::ToastPtr &toast : toasts->toasts()->toastList())
            if (toast->tag() == tag)
                return toast;
        return {};
    }

    QJsonObject stored() const { return fixture.settings()->jsonObject(QStringLiteral("client~audioDevices")); }

    UiFixture fixture;
    vx::KxSoftphone *softphone = nullptr;
    service::DeviceService *devices = nullptr;
    ui::LinuxAudioController *linux = nullptr;
    ui::DesktopAudioController *controller = nullptr;
    ui::ToastController *toasts = nullptr;
};
