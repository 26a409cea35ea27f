/*
 * Checks which device the locations controller selects when the current locations change, what it
 * announces and remembers, and how it keeps the list of recent locations. The tests push lists
 * through setCurrentLocations and then read the device list, the settings, the recent model and
 * the toast signals without running the event loop. A list holds the static Office and at most one
 * further location, which plays the dynamic one. One fixture serves the whole class, but init
 * clears the account and the history before each test function and each table row, so the tests do
 * not depend on their order.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "../uifixture.h"
#include "cmd/location/locationlist.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "service/telephony/locationsservice.h"
#include "ui/telephony/locationscontroller.h"

using vx::cmd::location::DeviceEntry;
using vx::cmd::location::Location;
using vx::cmd::location::LocationList;

namespace {

// Short form of a device for the tables. The two flags decide whether it gets a SIP user with
// password and whether it can dial; a device with neither is not usable for the selection.
struct Dev
{
    // Points to a string literal and owns nothing, so a Dev can be copied freely into the tables.
    const char *name;
    const char *type;
    bool credentials;
    bool dial;
};

} // namespace

// The macro has to stand at global scope, so the anonymous namespace is closed before it and
// opened again behind it. It makes QList<Dev> usable as a table column.
Q_DECLARE_METATYPE(Dev)

namespace {

// Without dynamic devices the second location is left out completely; it is not added as an empty
// one.
LocationList locations(const QList<Dev> &staticDevices, const QList<Dev> &dynamicDevices = {})
{
    const auto fill = [](Location &location, const QList<Dev> &devices) {
        // Reads the static flag, so the flag must be set before the location is filled. Static ids
        // start at 1 and dynamic ones at 100, which keeps them apart for fewer than 100 static
        // devices.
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
    office.setIsstatic(true);
    office.setName(QStringLiteral("Office"));
    fill(office, staticDevices);
    list.list().append(office);
    if (!dynamicDevices.isEmpty()) {
        // The static flag is left unset, which makes this the dynamic location and starts its ids
        // at 100.
        Location home;
        home.setName(QStringLiteral("Home"));
        fill(home, dynamicDevices);
        list.list().append(home);
    }
    return list;
}

// The static office with a desk phone and a softphone, plus (for a non-empty
// name) the dynamic location of that name with one desk phone of its own.
LocationList inLocation(const QString &dynamicName)
{
    // With nothing remembered, soft is the device selected from this pair, because it has the
    // credentials.
    LocationList list = locations({{"desk", "Yealink", false, true}, {"soft", "Integrated Softphone", true, false}});
    if (!dynamicName.isEmpty()) {
        Location dynamic;
        dynamic.setName(dynamicName);
        // The id has the same form as in allOf, so a location such as A can be found there by the
        // same id.
        dynamic.setId(QStringLiteral("locations/location-") + dynamicName);
        DeviceEntry entry;
        // Clear of the static ids 1 and 2. Each dynamic location built here reuses 200, so the
        // tests tell these devices apart by name.
        entry.phonedevice().setId(200);
        // The location Home gets home-desk and Away gets away-desk, so the selected name also
        // shows whose device it is.
        entry.phonedevice().setName(dynamicName.toLower() + QStringLiteral("-desk"));
        entry.phonedevice().setType(QStringLiteral("Yealink"));
        entry.phonedevice().setCapabilities({QStringLiteral("dial")});
        dynamic.list().append(entry);
        list.list().append(dynamic);
    }
    return list;
}

// For setAllLocations: the locations the user may choose from, with name and id but without
// devices.
LocationList allOf(const QStringList &names)
{
    LocationList list;
    for (const QString &name : names) {
        Location location;
        location.setName(name);
        location.setId(QStringLiteral("locations/location-") + name);
        list.list().append(location);
    }
    return list;
}

// Has credentials but no dial capability, while the desk phones are the reverse. The tables can
// thus test the two reasons for a selection separately.
const Dev Soft{"soft", "Integrated Softphone", true, false};
const Dev Desk{"desk", "Yealink", false, true};
const Dev Desk2{"desk2", "Yealink", false, true};
// Can dial like a desk phone; only the type sets it apart, and the selection has to treat it
// differently.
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
    // The checks follow this call directly, so the controller has to finish its selection before
    // setCurrentLocations returns.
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

    // QtTest calls this before each test function and also before each row of a table.
    void init()
    {
        // The account is cleared before the keys are removed, so any history written in response
        // to the clearing goes as well.
        m_fixture->account()->clear();
        // The common start of the keys that remember a device for a location, such as
        // location~history~devices~Office.
        m_fixture->settings()->remove(QStringLiteral("location~history~devices~"));
        m_fixture->settings()->remove(QStringLiteral("location~history~recent"));
    }

    // This and the next helpers return a value, so QtTest does not run them as tests although they
    // are declared among the slots.
    ui::LocationsController *controller() const { return m_fixture->get<ui::LocationsController>().data(); }
    data::LocationList *locationList() const { return m_fixture->account()->locations(); }
    // The model has an extra first row, No Location. Entry 0 of the stored list is therefore row 1
    // here.
    QStringList recentModel() const { return controller()->recentLocations()->stringList(); }
    QStringList storedRecent() const
    {
        return m_fixture->settings()->stringList(QStringLiteral("location~history~recent"));
    }

    void selection_data()
    {
        QTest::addColumn<QString>("selectedBefore");
        QTest::addColumn<QList<Dev>>("staticDevices");
        QTest::addColumn<QList<Dev>>("dynamicDevices");
        QTest::addColumn<QString>("selected");
        // The softphone stands between two desk phones, so taking the first or the last device
        // would give a different result.
        QTest::newRow("nothing selected: the device with SIP credentials")
                << "" << QList<Dev>{Desk, Soft, Desk2} << QList<Dev>{} << "soft";
        QTest::newRow("without credentials: the last device that dials")
                << "" << QList<Dev>{Desk, Desk2} << QList<Dev>{} << "desk2";
        // The softphone comes first and has credentials, yet a usable earlier choice takes
        // precedence over it.
        QTest::newRow("a selected desk phone stays") << "desk" << QList<Dev>{Soft, Desk} << QList<Dev>{} << "desk";
        // Same office and same earlier choice as in the row above; the added dynamic location
        // alone changes the result from desk to homedesk.
        QTest::newRow("a selected desk phone gives way to the dynamic location's first device")
                << "desk" << QList<Dev>{Soft, Desk} << QList<Dev>{HomeDesk} << "homedesk";
        // The mobile can dial and was the user's choice, but unlike a desk phone it does not keep
        // the selection at the next update.
        QTest::newRow("a selected mobile falls back to the softphone")
                << "mobile" << QList<Dev>{Mobile, Soft} << QList<Dev>{} << "soft";
        // The fax has neither credentials nor the dial capability, and the empty name stands for
        // no selection.
        QTest::newRow("nothing usable: no selection") << "" << QList<Dev>{Fax} << QList<Dev>{} << "";
    }

    void selection()
    {
        QFETCH(QString, selectedBefore);
        QFETCH(QList<Dev>, staticDevices);
        QFETCH(QList<Dev>, dynamicDevices);
        if (!selectedBefore.isEmpty()) {
            // The user's earlier choice.
            setLocations(locations(staticDevices));
            // Only the static devices exist at this point, so selectedBefore has to name one of
            // them; the comparison below stops a row that does not.
            devices()->selectDevice(selectedBefore);
            QCOMPARE(devices()->selectedDeviceName(), selectedBefore);
        }
        // For an earlier choice without dynamic devices this sends the same list again: desk has
        // to survive that, while mobile is replaced by soft.
        setLocations(locations(staticDevices, dynamicDevices));
        QTEST(devices()->selectedDeviceName(), "selected");
    }

    // An update with the same devices keeps the very same selected object,
    // and a new selection is announced once.
    void updateKeepsTheSelectedObject()
    {
        QSignalSpy toasts(m_fixture->get<service::ToastService>().data(), &service::ToastService::info);
        setLocations(locations({Desk, OtherSoft}));
        const data::DevicePtr soft = devices()->selectedDevicePtr();
        QVERIFY(soft && soft->isIntegratedSoftphone());
        setLocations(locations({Desk, OtherSoft}));
        // Compares the objects and not the names: an update that rebuilt the device under the same
        // name would fail here.
        QCOMPARE(devices()->selectedDevicePtr(), soft);
        // The single toast belongs to the first update, which selected the softphone. The second
        // one changes nothing and must stay silent.
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("The new preferred device is: soft-2"));
    }

    // The three most recent dynamic locations, newest first; one entered
    // again moves to the front.
    void recentLocations()
    {
        for (const char *name : {"A", "B", "C", "D"})
            setLocations(inLocation(QString::fromLatin1(name)));
        // Four locations were entered and three are kept, so D pushed out A.
        QCOMPARE(storedRecent(), QStringList({"D", "C", "B"}));
        QCOMPARE(recentModel(), QStringList({"No Location", "D", "C", "B"}));
        // Row 0 is No Location, so the current location D, as the newest entry, is in row 1.
        QCOMPARE(controller()->recentLocationIndex(), 1);
        // B is the oldest of D, C, B at this point. It has to move to the front without a second
        // entry, and D and C keep their order.
        setLocations(inLocation(QStringLiteral("B")));
        QCOMPARE(storedRecent(), QStringList({"B", "D", "C"}));
        QCOMPARE(controller()->recentLocationIndex(), 1);
    }

    // After a logout the static location is the current one: no empty name
    // enters the recent list, and no recent location is pushed out.
    void logoutKeepsTheRecentList()
    {
        for (const char *name : {"A", "B", "C"})
            setLocations(inLocation(QString::fromLatin1(name)));
        // The empty name gives a list with the static Office alone, which is what remains after a
        // logout.
        setLocations(inLocation(QString()));
        // Still true after the logout, so this call does not tell whether a dynamic location is
        // the current one.
        QVERIFY(locationList()->hasDynamicLocation());
        QCOMPARE(storedRecent(), QStringList({"C", "B", "A"}));
        QCOMPARE(recentModel(), QStringList({"No Location", "C", "B", "A"}));
        // Row 0, No Location, is the current entry although the list still begins with C.
        QCOMPARE(controller()->recentLocationIndex(), 0);
        // A device remembered under an empty location name would show up as a key equal to the
        // bare prefix.
        const QStringList keys = m_fixture->settings()->groupValues(QStringLiteral("location~history~devices~")).keys();
        for (const QString &key : keys)
            QVERIFY2(!key.isEmpty() && key != QLatin1String("location~history~devices~"), qPrintable(key));
    }

    // Each location keeps the device the user chose there, and gets it back
    // when the user returns; after a logout the static location's choice
    // returns.
    void preferredDeviceReturnsWithItsLocation()
    {
        setLocations(inLocation(QString()));
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("soft"));
        // Created after the first automatic selection, so the toast for soft is not part of the
        // sequence checked at the end.
        QSignalSpy toasts(m_fixture->get<service::ToastService>().data(), &service::ToastService::info);
        devices()->selectDevice(QStringLiteral("desk"));
        // The selected desk phone gives way to the first device of Home, while desk stays
        // remembered for Office.
        setLocations(inLocation(QStringLiteral("Home")));
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("home-desk"));
        devices()->selectDevice(QStringLiteral("soft"));
        // A selected softphone is not displaced by the new location's desk phone, so away-desk is
        // not expected here.
        setLocations(inLocation(QStringLiteral("Away")));
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("soft"));
        setLocations(inLocation(QStringLiteral("Home")));
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("soft"));
        devices()->selectDevice(QStringLiteral("home-desk"));
        // Back in the office, desk returns: the choices made in Home must not have overwritten the
        // one made in Office.
        setLocations(inLocation(QString()));
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("desk"));
        setLocations(inLocation(QStringLiteral("Home")));
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("home-desk"));

        // Keeps the part behind the first colon and space, so the message for the desk phone is
        // reduced to desk.
        QStringList announced;
        for (const QList<QVariant> &toast : std::as_const(toasts))
            announced << toast.at(1).toString().section(QLatin1String(": "), 1);
        // Manual and automatic selections are both announced. Entering Away and the first return
        // to Home add nothing, because soft stays selected through both.
        QCOMPARE(announced, QStringList({"desk", "home-desk", "soft", "home-desk", "desk", "home-desk"}));
        for (const QList<QVariant> &toast : std::as_const(toasts))
            QVERIFY(toast.at(1).toString().startsWith(QLatin1String("The new preferred device is: ")));
    }

    // A fall-back choice is announced but not remembered.
    void fallBackChoiceIsNotRemembered()
    {
        setLocations(inLocation(QString()));
        devices()->selectDevice(QStringLiteral("desk"));
        const QString key = QStringLiteral("location~history~devices~Office");
        // Confirms that the user's choice was written, so that the same check at the end has
        // something to protect.
        QCOMPARE(m_fixture->settings()->value(key).toString(), QStringLiteral("desk"));
        // The desk phone disappears: the softphone is the fall-back.
        setLocations(locations({Soft}));
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("soft"));
        // If the fall-back were stored here, a desk phone missing from one update would cost the
        // user the earlier choice.
        QCOMPARE(m_fixture->settings()->value(key).toString(), QStringLiteral("desk"));
    }

    void choosingFromTheRecentList()
    {
        for (const char *name : {"A", "B"})
            setLocations(inLocation(QString::fromLatin1(name)));
        QSignalSpy change(locationList(), &data::LocationList::doLocationChange);
        // Taken after the loop above, which has already brought in a dynamic location to watch.
        QSignalSpy logout(locationList()->dynamicLocation().data(), &data::DynamicLocation::doLocationLogout);
        // The model now reads No Location, B, A. Row 1 is the current location B, so choosing it
        // must not request a change.
        controller()->setRecentLocationIndex(1);
        QCOMPARE(change.size(), 0);
        // Row 2 is A. The request is sent even though the id of A cannot be found yet, and it then
        // carries an empty string.
        controller()->setRecentLocationIndex(2);
        QCOMPARE(change.size(), 1);
        // The current legacy list holds only the current locations.
        QCOMPARE(change.first().first().toString(), QString());
        locationList()->setAllLocations(allOf({"A", "B"}));
        // A request alone does not move the current location, so row 2 is still A and can be
        // chosen again, this time with its id.
        controller()->setRecentLocationIndex(2);
        QCOMPARE(change.last().first().toString(), QStringLiteral("locations/location-A"));
        // The rows end at 2, so 7 is out of range and must not send a request.
        controller()->setRecentLocationIndex(7);
        QCOMPARE(change.size(), 2);
        // No Location means leaving the dynamic location, so a logout is signalled instead of a
        // change.
        controller()->setRecentLocationIndex(0);
        QCOMPARE(logout.size(), 1);
    }

    // Locations the user can no longer use leave the model (not the store).
    void allLocationsPruneTheModel()
    {
        for (const char *name : {"A", "B", "C"})
            setLocations(inLocation(QString::fromLatin1(name)));
        QSignalSpy changed(controller(), &ui::LocationsController::locationChanged);
        // B is missing from this list and Z was never entered: the model has to lose B, must not
        // gain Z, and keeps the order C, A.
        locationList()->setAllLocations(allOf({"A", "C", "Z"}));
        // One signal is expected for the whole pruning.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(recentModel(), QStringList({"No Location", "C", "A"}));
        QCOMPARE(storedRecent(), QStringList({"C", "B", "A"}));
    }
};

// As the test class is defined in this source file, its moc output is compiled in right behind
// this line.
QTEST_MAIN(TstLocationsController)
#include "tst_locationscontroller.moc"
