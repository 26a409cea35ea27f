/*
 * Starts a client with the call and IPC services against a test telephone server and checks that a
 * dial request sent over the IPC link comes out there as a dial command. initTestCase has to bring
 * the client online and select the desk phone first, because the dial is placed on the selected
 * device. The request then leaves from a helper thread while the main thread keeps its event loop
 * turning, and the server's command log is polled until the dial shows up.
 */
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/location/locationlist.h"
#include "connection/clientfixture.h"
#include "data/account.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "service/calls/phonecallservice.h"
#include "service/ipcservice.h"
#include "telephonesystem.h"

namespace {

// The sender blocks until the running copy answers; in one process it
// sends from a thread of its own while the test's loop answers.
bool fromAnotherThread(const std::function<bool()> &send)
{
    // -1 stands for no answer yet, 0 and 1 for what send returned. Atomic, as one thread writes it
    // while the other polls it.
    std::atomic<int> result{-1};
    std::thread sender([&] { result = send() ? 1 : 0; });
    QDeadlineTimer deadline(20000);
    while (result == -1 && !deadline.hasExpired())
        QTest::qWait(5);
    // Needed after a timeout too: destroying a std::thread that is still joinable terminates the
    // program.
    sender.join();
    return result == 1;
}

} // namespace

// "--exec dial,<number>" of a second start: the running copy, signed in to
// the telephone system, places the call on the user's selected device.
class TstIpcDial : public QObject
{
    Q_OBJECT

    QTemporaryDir m_runtime;
    vxtest::ClientFixture m_client;

    QList<vxtest::TelephoneSystem::Command> dials()
    {
        QList<vxtest::TelephoneSystem::Command> found;
        for (const auto &command : m_client.server.telephone()->commands()) {
            if (command.name == QLatin1String("dial"))
                found.append(command);
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        // The name "desk" ties three places together: this phone, the device selected below and
        // the device expected in the dial command.
        m_client.server.telephone()->addDeskPhone(QStringLiteral("desk"));
        QVERIFY(m_client.start([this] {
            m_client.add(new service::PhonecallService(), 100);
            m_client.add(new service::IpcService(), 100);
        }));
        QVERIFY(QTest::qWaitFor([this] { return m_client.isOnline(); }, 60000));
        // The user's desk phone at the office, selected.
        vx::cmd::location::LocationList locations;
        vx::cmd::location::Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        vx::cmd::location::DeviceEntry desk;
        desk.phonedevice().setId(1);
        desk.phonedevice().setName(QStringLiteral("desk"));
        desk.phonedevice().setType(QStringLiteral("Yealink"));
        office.list().append(desk);
        locations.list().append(office);
        m_client.account()->locations()->setCurrentLocations(locations);
        m_client.account()->devices()->selectDevice(QStringLiteral("desk"));
        QVERIFY(m_client.account()->devices()->selectedDevicePtr());
    }

    void cleanupTestCase() { m_client.stop(); }

    void dialReachesTheTelephoneSystem()
    {
        QVERIFY(dials().isEmpty());
        QVERIFY(fromAnotherThread([] { return service::IpcService::putDial(QStringLiteral("0301234")); }));
        // A true answer from putDial means the request was taken, not that the server has the
        // command already.
        QVERIFY(QTest::qWaitFor([this] { return !dials().isEmpty(); }, 20000));
        const auto dial = dials().first();
        QCOMPARE(dial.device, QStringLiteral("desk"));
        QCOMPARE(dial.argument, QStringLiteral("0301234"));
    }
};

QTEST_MAIN(TstIpcDial)
#include "tst_ipcdial.moc"
