/*
 * Feeds the account made-up lists of locations and checks which device ends up selected. The
 * helper locations() turns short device records into the location list a server would send;
 * setLocations() hands that list to the account, and the tests then read the selection back from
 * the account's device list. One fixture serves the whole run, and the account is cleared before
 * each test function and each data row, so a selection made in one row can't carry over into the
 * next.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "cmd/location/locationlist.h"
#include "data/devicelist.h"
#include "data/locationlist.h"
#include "service/locationsservice.h"
#include "ui/locationscontroller.h"
#include "uifixture.h"

using vx::cmd::location::DeviceEntry;
using vx::cmd::location::Location;
using vx::cmd::location::LocationList;

namespace {

// Describes a device by just the traits these rows vary. With credentials set the device gets a
// peer user and password, with dial set it gets the "dial" capability, and with neither, as for
// Fax, it can't be chosen.
struct Dev
{
    const char *name;
    const char *type;
    bool credentials;
    bool dial;
};

} // namespace

// The macro specialises a Qt template and so must stand at global scope, which is why the unnamed
// namespace is closed before it and opened again after. Without it QList<Dev> couldn't be a test
// data column.
Q_DECLARE_METATYPE(Dev)

namespace {

LocationList locations(const QList<Dev> &staticDevices, const QList<Dev> &dynamicDevices = {})
{
    const auto fill = [](Location &location, const QList<Dev> &devices) {
        // Static devices count up from 1 and others from 100, so two lists in one update don't
        // share an id: {Soft, Desk} with {HomeDesk} gives 1, 2 and 100.
        int id = location.isstatic() ? 1 : 100;
        for (const Dev &dev : devices) {
            DeviceEntry entry;
            entry.phonedevice().setId(id++);
            entry.phonedevice().setName(QString::fromLatin1(dev.name));
            entry.phonedevice().setType(QString::fromLatin1(dev.type));
            if (dev.credentials) {
                entry.phonedevice().setPeeruser(QStringLiteral("alice"));
                entry.phonedevice().setPeerpass(QStringLiteral("secret"));
            }
            if (dev.dial)
                entry.phonedevice().setCapabilities({QStringLiteral("dial")});
            location.list().append(entry);
        }
    };
    LocationList list;
    Location office;
    // Must come before fill(), which reads the flag to pick the first id.
    office.setIsstatic(true);
    office.setName(QStringLiteral("Office"));
    fill(office, staticDevices);
    list.list().append(office);
    if (!dynamicDevices.isEmpty()) {
        Location home;
        home.setName(QStringLiteral("Home"));
        fill(home, dynamicDevices);
        list.list().append(home);
    }
    return list;
}

// Only the softphones carry credentials and only the external phones dial, so a row can tell which
// of the two traits led to the choice.
const Dev Soft{"soft", "Integrated Softphone", true, false};
const Dev Desk{"desk", "Yealink", false, true};
const Dev Desk2{"desk2", "Yealink", false, true};
const Dev Mobile{"mobile", "Integrated External Phone", false, true};
const Dev HomeDesk{"homedesk", "Yealink", false, true};
const Dev Fax{"fax", "Fax", false, false};
const Dev OtherSoft{"soft-2", "Integrated Softphone", true, false};

} // namespace

// After each change of the current locations the controller keeps a usable
// device selected and announces every new selection.
class TstLocationsController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;

    data::DeviceList *devices() const { return m_fixture->account()->devices(); }
    void setLocations(const LocationList &list) { m_fixture->account()->locations()->setCurrentLocations(list); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path(), UiFixture::Core);
        m_fixture->start();
        m_fixture->addLate(new service::LocationsService(), 100, false);
        m_fixture->addLate(new ui::LocationsController(), 100);
    }

    void cleanupTestCase() { delete m_fixture; }

    void init() { m_fixture->account()->clear(); }

    void selection_data()
    {
        QTest::addColumn<QString>("selectedBefore");
        QTest::addColumn<QList<Dev>>("staticDevices");
        QTest::addColumn<QList<Dev>>("dynamicDevices");
        QTest::addColumn<QString>("selected");
        // The softphone stands between two desk phones, so picking simply the first or the last
        // entry would fail this row.
        QTest::newRow("nothing selected: the device with SIP credentials")
                << "" << QList<Dev>{Desk, Soft, Desk2} << QList<Dev>{} << "soft";
        QTest::newRow("without credentials: the last device that dials")
                << "" << QList<Dev>{Desk, Desk2} << QList<Dev>{} << "desk2";
        QTest::newRow("a selected desk phone stays") << "desk" << QList<Dev>{Soft, Desk} << QList<Dev>{} << "desk";
        QTest::newRow("a selected desk phone gives way to the dynamic location's first device")
                << "desk" << QList<Dev>{Soft, Desk} << QList<Dev>{HomeDesk} << "homedesk";
        QTest::newRow("a selected mobile falls back to the softphone")
                << "mobile" << QList<Dev>{Mobile, Soft} << QList<Dev>{} << "soft";
        QTest::newRow("nothing usable: no selection") << "" << QList<Dev>{Fax} << QList<Dev>{} << "";
    }

    void selection()
    {
        QFETCH(QString, selectedBefore);
        QFETCH(QList<Dev>, staticDevices);
        QFETCH(QList<Dev>, dynamicDevices);
        // Rows with an earlier choice need two updates: the first makes the device known so that
        // it can be selected, the second is the one under test. Rows without one go straight from
        // the cleared account to the update.
        if (!selectedBefore.isEmpty()) {
            // The user's earlier choice.
            setLocations(locations(staticDevices));
            devices()->selectDevice(selectedBefore);
            QCOMPARE(devices()->selectedDeviceName(), selectedBefore);
        }
        setLocations(locations(staticDevices, dynamicDevices));
        QTEST(devices()->selectedDeviceName(), "selected");
    }

    // An update with the same devices keeps the very same selected object,
    // and a new selection is announced once.
    void updateKeepsTheSelectedObject()
    {
        // The spy has to exist before the first update, since that update already announces the
        // selection.
        QSignalSpy toasts(m_fixture->get<service::ToastService>().data(), &service::ToastService::info);
        setLocations(locations({Desk, OtherSoft}));
        const data::DevicePtr soft = devices()->selectedDevicePtr();
        QVERIFY(soft && soft->isIntegratedSoftphone());
        setLocations(locations({Desk, OtherSoft}));
        QCOMPARE(devices()->selectedDevicePtr(), soft);
        // Two updates but one toast: the first selects soft-2, the second changes nothing and
        // stays silent.
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("The new preferred device is: soft-2"));
    }
};

QTEST_MAIN(TstLocationsController)
#include "tst_locationscontroller.moc"
