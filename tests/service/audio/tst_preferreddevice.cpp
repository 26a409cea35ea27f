// The preferred device reaches the test server through the real websocket
// transport: once the connection syncs, and at each change of selection.

#include <QtTest>

#include "../connection/clientfixture.h"
#include "cmd/location/locationlist.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/telephony/devicelist.h"
#include "softphone/deviceservice.h"

using data::Account;
using vx::proto::message::ClientMessage;

class TestPreferredDevice : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;

    QStringList preferred() const
    {
        QStringList names;
        for (const ClientMessage &msg : m_client.server.receivedOfCase(ClientMessage::kSetPreferredDeviceRequest))
            names.append(QString::fromStdString(msg.setpreferreddevicerequest().name()));
        return names;
    }

    // Devices 7 "soft" and 9 "desk" in the user's static location.
    static void setDevices(Account *account)
    {
        vx::cmd::xmppuser::UserInfo info;
        info.setName(QStringLiteral("Alice"));
        vx::cmd::location::Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        const QList<QPair<int, QString>> devices{{7, QStringLiteral("soft")}, {9, QStringLiteral("desk")}};
        for (const auto &[id, name] : devices) {
            vx::cmd::location::DeviceEntry entry;
            entry.phonedevice().setId(id);
            entry.phonedevice().setName(name);
            entry.phonedevice().setType(QStringLiteral("Integrated Softphone"));
            office.list().append(entry);
        }
        info.locationList().list().append(office);
        account->setUserInfo(info);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_client.start([this] {
            auto *devices = new service::DeviceService();
            devices->setPriority(67);
            m_client.registry->add(devices);
            setDevices(m_client.account());
            m_client.account()->devices()->selectDevice(QStringLiteral("soft"));
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 20000);
    }

    void cleanupTestCase() { m_client.stop(); }

    void selectionReachesTheServer()
    {
        // The choice made before the connection, once it syncs.
        QTRY_COMPARE_WITH_TIMEOUT(preferred().value(0), QStringLiteral("devices/device-7"), 20000);
        // The session brought the server's user record; ours again.
        setDevices(m_client.account());

        m_client.account()->devices()->selectDevice(QStringLiteral("desk"));
        QTRY_COMPARE_WITH_TIMEOUT(preferred().last(), QStringLiteral("devices/device-9"), 20000);
        const qsizetype before = preferred().size();

        m_client.account()->devices()->selectDevice(QStringLiteral("soft"));
        QTRY_COMPARE_WITH_TIMEOUT(preferred().size(), before + 1, 20000);
        QCOMPARE(preferred().last(), QStringLiteral("devices/device-7"));
        // The same choice again sends nothing: the next change is the next
        // request.
        m_client.account()->devices()->selectDevice(QStringLiteral("soft"));
        m_client.account()->devices()->selectDevice(QStringLiteral("desk"));
        QTRY_COMPARE_WITH_TIMEOUT(preferred().size(), before + 2, 20000);
        QCOMPARE(preferred().last(), QStringLiteral("devices/device-9"));
    }
};

QTEST_MAIN(TestPreferredDevice)
#include "tst_preferreddevice.moc"
