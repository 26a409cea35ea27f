#include <QSignalSpy>
#include <QtTest>

#include "cmd/location/locationlist.h"
#include "cmd/location/setlocation.h"
#include "data/telephony/locationlist.h"
#include "data/telephony/locationlistmodel.h"
#include "data/telephony/locationlistproxymodel.h"

using namespace data;
using vx::cmd::location::DeviceEntry;
using vx::cmd::location::Location;
using LegacyLocationList = vx::cmd::location::LocationList;

Q_DECLARE_METATYPE(LegacyLocationList)

namespace {

DeviceEntry entry(int id, const QString &name)
{
    DeviceEntry e;
    e.phonedevice().setId(id);
    e.phonedevice().setName(name);
    e.phonedevice().setPeeruser(QStringLiteral("user-%1").arg(id));
    e.phonedevice().setPeerpass(QStringLiteral("secret-%1").arg(id));
    e.setTimeoutinternal(20);
    return e;
}

Location location(bool isStatic, const QString &name, int id, const QList<DeviceEntry> &entries = {})
{
    Location l;
    l.setIsstatic(isStatic);
    l.setName(name);
    l.setUsername(QStringLiteral("alice"));
    l.setId(QStringLiteral("locations/location-%1").arg(id));
    l.list() = entries;
    return l;
}

LegacyLocationList list(const QList<Location> &locations)
{
    LegacyLocationList l;
    l.list() = locations;
    return l;
}

QStringList proxyNames(const QAbstractItemModel *proxy)
{
    QStringList names;
    for (int row = 0; row < proxy->rowCount(); ++row)
        names << proxy->index(row, 0).data(LocationListModel::DisplayNameRole).toString();
    return names;
}

} // namespace

class TstLocationList : public QObject
{
    Q_OBJECT
private slots:
    // The current locations pass through their states: none, static only,
    // in a dynamic location, and a dynamic location left (emptied, kept).
    void currentLocationStates_data()
    {
        QTest::addColumn<QList<LegacyLocationList>>("sets");
        QTest::addColumn<QString>("staticName");
        QTest::addColumn<bool>("hasDynamic");
        QTest::addColumn<QString>("dynamicName");
        QTest::addColumn<int>("dynamicDevices");

        const Location office = location(true, "Office", 1, {entry(1, "desk")});
        const Location home = location(false, "Home", 2, {entry(2, "homedesk")});
        const Location otherStatic = location(true, "Second", 3);
        const Location away = location(false, "Away", 4, {entry(4, "a"), entry(5, "b")});
        QTest::newRow("empty list: an empty static location")
                << QList<LegacyLocationList>{list({})} << "" << false << "" << 0;
        QTest::newRow("static only") << QList<LegacyLocationList>{list({office})} << "Office" << false << "" << 0;
        QTest::newRow("first static and first dynamic win")
                << QList<LegacyLocationList>{list({home, office, otherStatic, away})} << "Office" << true << "Home"
                << 1;
        QTest::newRow("leaving empties the dynamic location")
                << QList<LegacyLocationList>{list({office, home}), list({office})} << "Office" << true << "" << 0;
        QTest::newRow("returning fills it again")
                << QList<LegacyLocationList>{list({office, home}), list({office}), list({office, away})} << "Office"
                << true << "Away" << 2;
    }

    void currentLocationStates()
    {
        QFETCH(QList<LegacyLocationList>, sets);
        LocationList locations;
        QSignalSpy changed(&locations, &LocationList::currentLocationChanged);
        for (const LegacyLocationList &set : sets)
            locations.setCurrentLocations(set);
        QCOMPARE(changed.size(), sets.size());
        QVERIFY(locations.staticLocation());
        QTEST(locations.staticLocation()->displayName(), "staticName");
        QTEST(locations.hasDynamicLocation(), "hasDynamic");
        if (locations.hasDynamicLocation()) {
            QTEST(locations.dynamicLocation()->displayName(), "dynamicName");
            QTEST(int(locations.dynamicLocation()->devices().size()), "dynamicDevices");
        }
    }

    // Updates keep the device objects of a location and their order, so the
    // device list and running calls keep their devices.
    void updatesKeepDeviceObjectsAndOrder()
    {
        LocationList locations;
        locations.setCurrentLocations(list({location(true, "Office", 1, {entry(1, "A"), entry(2, "B")})}));
        const QList<DevicePtr> before = locations.staticLocation()->devices();
        locations.setCurrentLocations(
                list({location(true, "Office", 1, {entry(3, "C"), entry(2, "B"), entry(1, "A")})}));
        const QList<DevicePtr> after = locations.staticLocation()->devices();
        QCOMPARE(after.size(), 3);
        QCOMPARE(after.at(0), before.at(0));
        QCOMPARE(after.at(1), before.at(1));
        QCOMPARE(after.at(2)->name(), QStringLiteral("C"));
    }

    // A device is found by its name or by the exact text of its id.
    void findDeviceByNameOrIdText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("found");
        QTest::newRow("name") << "desk"
                              << "desk";
        QTest::newRow("id") << "7"
                            << "desk";
        QTest::newRow("a name that is another device's id") << "12"
                                                            << "12";
        QTest::newRow("negative id") << "-3"
                                     << "old";
        QTest::newRow("id with a leading zero") << "07"
                                                << "";
        QTest::newRow("id with a sign") << "+7"
                                        << "";
        QTest::newRow("id with spaces") << " 7"
                                        << "";
        QTest::newRow("unknown") << "99"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void findDeviceByNameOrIdText()
    {
        QFETCH(QString, key);
        QFETCH(QString, found);
        const StaticLocationPtr office = StaticLocation::create(
                location(true, "Office", 1, {entry(7, "desk"), entry(12, "12"), entry(-3, "old")}));
        const DevicePtr device = office->findDevice(key);
        QCOMPARE(device ? device->name() : QString(), found);
    }

    void allLocationsFillTheModelAndNames()
    {
        LocationList locations;
        locations.setCurrentLocations(list({location(true, "Office", 1)}));
        const StaticLocationPtr current = locations.staticLocation();
        QSignalSpy all(&locations, &LocationList::allLocationsChanged);
        QSignalSpy currentChanged(&locations, &LocationList::currentLocationChanged);
        locations.setAllLocations(list({location(false, "Paris", 7), location(true, "Berlin", 8)}));
        QCOMPARE(all.size(), 1);
        QCOMPARE(currentChanged.size(), 0);
        QCOMPARE(locations.staticLocation(), current);
        QCOMPARE(locations.locationListModel()->rowCount(), 2);
        QVERIFY(locations.containsLocationName(QStringLiteral("Berlin")));
        QVERIFY(!locations.containsLocationName(QStringLiteral("berlin")));
        QCOMPARE(locations.locationByName(QStringLiteral("Paris")).id(), QStringLiteral("locations/location-7"));

        // A later current list holds only the places the user is in: the
        // others keep their ids, and a current one is found as well.
        locations.setCurrentLocations(list({location(true, "Office", 1), location(false, "Paris", 7)}));
        QCOMPARE(locations.locationByName(QStringLiteral("Berlin")).id(), QStringLiteral("locations/location-8"));
        QCOMPARE(locations.locationByName(QStringLiteral("Office")).id(), QStringLiteral("locations/location-1"));
        QCOMPARE(locations.locationByName(QStringLiteral("Rome")).id(), QString());

        locations.setAllLocations(list({}));
        QCOMPARE(all.size(), 2);
        QCOMPARE(locations.locationListModel()->rowCount(), 0);
        QVERIFY(!locations.containsLocationName(QStringLiteral("Berlin")));
    }

    // Rows outside the list and roles other than the two give an empty
    // wrapper, not an invalid value.
    void modelAnswersOtherRolesWithAnEmptyWrapper_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::newRow("row -1") << -1 << int(LocationListModel::LocationRole);
        QTest::newRow("row past the end") << 1 << int(LocationListModel::DisplayNameRole);
        QTest::newRow("display role") << 0 << int(Qt::DisplayRole);
    }

    void modelAnswersOtherRolesWithAnEmptyWrapper()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        LocationListModel model;
        model.setLocations({DynamicLocation::create(location(false, "Paris", 7))});
        const QVariant value = model.data(model.index(row < 0 ? 0 : row, 0).siblingAtRow(row), role);
        QVERIFY(value.canConvert<DynamicLocationQmlProxy>());
        QCOMPARE(value.value<DynamicLocationQmlProxy>().item(), nullptr);

        const auto proxy = model.index(0, 0).data(LocationListModel::LocationRole).value<DynamicLocationQmlProxy>();
        QVERIFY(proxy.item());
        QCOMPARE(proxy.item()->name(), QStringLiteral("locations/location-7"));
        QCOMPARE(model.roleNames().value(LocationListModel::DisplayNameRole), QByteArray("displayName"));
    }

    void proxySortsAndFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no filter: ordered ignoring case")
                << "" << QStringList{"alpha", "Berlin", "LINZ", "Paris", "über", "ÜBERLINGEN"};
        QTest::newRow("contained, ignoring case") << "lin" << QStringList{"Berlin", "LINZ", "ÜBERLINGEN"};
        QTest::newRow("non-ASCII, ignoring case") << "ÜB" << QStringList{"über", "ÜBERLINGEN"};
        QTest::newRow("nothing matches") << "xyz" << QStringList{};
    }

    void proxySortsAndFilters()
    {
        QFETCH(QString, filter);
        LocationList locations;
        locations.setAllLocations(
                list({location(false, "über", 5), location(false, "Paris", 1), location(false, "LINZ", 2),
                      location(true, "Berlin", 3), location(false, "ÜBERLINGEN", 6), location(false, "alpha", 4)}));
        LocationListProxyModel *proxy = locations.allLocationsProxyModel();
        QSignalSpy filterChanged(proxy, &LocationListProxyModel::filterChanged);
        proxy->setFilter(filter);
        QCOMPARE(filterChanged.size(), filter.isEmpty() ? 0 : 1);
        QTEST(proxyNames(proxy), "shown");
        // Clearing brings every row back, in order.
        proxy->setFilter(QString());
        QCOMPARE(proxyNames(proxy), QStringList({"alpha", "Berlin", "LINZ", "Paris", "über", "ÜBERLINGEN"}));
    }

    void settingTheSameFilterDoesNothing()
    {
        LocationList locations;
        locations.setAllLocations(list({location(false, "Paris", 1), location(false, "Berlin", 2)}));
        LocationListProxyModel *proxy = locations.allLocationsProxyModel();
        proxy->setFilter(QStringLiteral("a"));
        QSignalSpy filterChanged(proxy, &LocationListProxyModel::filterChanged);
        QSignalSpy reset(proxy, &QAbstractItemModel::modelReset);
        proxy->setFilter(QStringLiteral("a"));
        QCOMPARE(filterChanged.size(), 0);
        QCOMPARE(reset.size(), 0);
    }

    // The follow-me save carries the dynamic record (when one exists) before
    // the static one, with the devices' present values and never a SIP
    // password.
    void fillSetLocation_data()
    {
        QTest::addColumn<QList<LegacyLocationList>>("sets");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<bool>>("statics");
        QTest::addColumn<QList<int>>("deviceCounts");
        const Location office = location(true, "Office", 1, {entry(1, "desk"), entry(2, "soft")});
        const Location home = location(false, "Home", 2, {entry(3, "homedesk")});
        QTest::newRow("never in a dynamic location") << QList<LegacyLocationList>{list({office})}
                                                     << QStringList{"Office"} << QList<bool>{true} << QList<int>{2};
        QTest::newRow("dynamic first") << QList<LegacyLocationList>{list({office, home})}
                                       << QStringList{"Home", "Office"} << QList<bool>{false, true} << QList<int>{1, 2};
        QTest::newRow("a left dynamic location is an empty record")
                << QList<LegacyLocationList>{list({office, home}), list({office})} << QStringList{"", "Office"}
                << QList<bool>{false, true} << QList<int>{0, 2};
    }

    void fillSetLocation()
    {
        QFETCH(QList<LegacyLocationList>, sets);
        QFETCH(QStringList, names);
        QFETCH(QList<bool>, statics);
        QFETCH(QList<int>, deviceCounts);
        LocationList locations;
        for (const LegacyLocationList &set : sets)
            locations.setCurrentLocations(set);
        locations.staticLocation()->devices().first()->setEnabledInternal(false);

        vx::cmd::location::SetLocation command;
        locations.fillSetLocation(&command);
        const QList<Location> written = command.locationList().list();
        QCOMPARE(written.size(), names.size());
        for (int i = 0; i < written.size(); ++i) {
            QCOMPARE(written.at(i).name(), names.at(i));
            QCOMPARE(written.at(i).isstatic(), statics.at(i));
            QCOMPARE(int(written.at(i).list().size()), deviceCounts.at(i));
            for (const DeviceEntry &e : written.at(i).list())
                QVERIFY(e.phonedevice().peerpass().isEmpty());
        }
        const Location &office = written.last();
        QCOMPARE(office.id(), QStringLiteral("locations/location-1"));
        QCOMPARE(office.username(), QStringLiteral("alice"));
        QCOMPARE(office.list().first().timeoutinternal(), -20);
    }

    // Before any location data there is nothing to save: the command stays
    // as it was.
    void fillSetLocationWithoutLocationsLeavesTheCommand()
    {
        LocationList locations;
        vx::cmd::location::SetLocation command;
        command.setLocationList(list({location(true, "Untouched", 9)}));
        locations.fillSetLocation(&command);
        QCOMPARE(command.locationList().list().size(), 1);
        QCOMPARE(command.locationList().list().first().name(), QStringLiteral("Untouched"));
    }
};

QTEST_GUILESS_MAIN(TstLocationList)
#include "tst_locationlist.moc"
