/*
 * Checks how devices are made from location entries and how an account's device list and its model
 * follow the current locations. Small helpers build entries and locations. The tests hand these to
 * a device, to a location or to the account's locations, or pass finished devices straight to
 * rebuild(), and then compare devices, signals and model rows. A refresh must keep the device
 * objects that are still listed, so several tests compare pointers and not just names. Each test
 * creates the objects it works on and does not depend on the order of the tests.
 */
#include <QSignalSpy>
#include <QtTest>

#include "cmd/location/locationlist.h"
#include "data/account.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/devicelistmodel.h"
#include "data/telephony/locationlist.h"

using namespace data;
using vx::cmd::location::DeviceEntry;
using vx::cmd::location::Location;
using LegacyLocationList = vx::cmd::location::LocationList;

namespace {

// By default a plain desk phone without credentials. Id and name are set independently, because
// devices can be looked up by either and some tests make them clash.
DeviceEntry entry(int id, const QString &name, const QString &type = QStringLiteral("desk"),
                  const QString &user = QString(), const QString &pass = QString())
{
    DeviceEntry e;
    // phonedevice() gives access to the entry's own nested object, so these setters change the
    // entry itself.
    e.phonedevice().setId(id);
    e.phonedevice().setName(name);
    e.phonedevice().setType(type);
    e.phonedevice().setPeeruser(user);
    e.phonedevice().setPeerpass(pass);
    return e;
}

// The flag decides whether the devices end up in a static or in the dynamic location. The id
// follows from the name: "Office" gives "locations/location-Office".
Location location(bool isStatic, const QString &name, const QList<DeviceEntry> &entries)
{
    Location l;
    l.setIsstatic(isStatic);
    l.setName(name);
    l.setId(QStringLiteral("locations/location-%1").arg(name));
    l.list() = entries;
    return l;
}

LegacyLocationList list(const QList<Location> &locations)
{
    LegacyLocationList l;
    l.list() = locations;
    return l;
}

// Names in list order, so a comparison checks order and content together. The list must not
// contain null pointers.
QStringList names(const QList<DevicePtr> &devices)
{
    QStringList result;
    for (const DevicePtr &device : devices)
        result << device->name();
    return result;
}

} // namespace

class TstDeviceList : public QObject
{
    Q_OBJECT
private slots:
    // A complete old pair of user and password wins over whatever a refresh brings. If either half
    // is missing, the new pair is taken.
    void credentialsSurviveRefreshes_data()
    {
        QTest::addColumn<QString>("oldUser");
        QTest::addColumn<QString>("oldPass");
        QTest::addColumn<QString>("newUser");
        QTest::addColumn<QString>("newPass");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pass");
        QTest::newRow("empty refresh keeps them") << "u"
                                                  << "p"
                                                  << ""
                                                  << ""
                                                  << "u"
                                                  << "p";
        QTest::newRow("other credentials keep them") << "u"
                                                     << "p"
                                                     << "v"
                                                     << "q"
                                                     << "u"
                                                     << "p";
        QTest::newRow("none before takes the new") << ""
                                                   << ""
                                                   << "v"
                                                   << "q"
                                                   << "v"
                                                   << "q";
        // A user without a password does not count as credentials. Both halves are replaced,
        // giving v and q and not a mix of the old user with the new password.
        QTest::newRow("half before takes the new") << "u"
                                                   << ""
                                                   << "v"
                                                   << "q"
                                                   << "v"
                                                   << "q";
    }

    void credentialsSurviveRefreshes()
    {
        QFETCH(QString, oldUser);
        QFETCH(QString, oldPass);
        QFETCH(QString, newUser);
        QFETCH(QString, newPass);
        Device device(entry(1, "soft", "Integrated Softphone", oldUser, oldPass), nullptr);
        QSignalSpy changed(&device, &Device::deviceEntryChanged);
        device.update(entry(1, "soft", "Integrated Softphone", newUser, newPass));
        // QTEST compares with the table column of the given name, so "user" and "pass" need no
        // QFETCH.
        QTEST(device.peeruser(), "user");
        QTEST(device.peerpass(), "pass");
        // The update is announced once, also in the rows where the credentials stay as they were.
        QCOMPARE(changed.size(), 1);
    }

    void deviceKindsAndFollowMe()
    {
        Device soft(entry(1, "soft", "Integrated Softphone", "u", "p"), nullptr);
        Device mobile(entry(2, "mobile", "Integrated External Phone"), nullptr);
        // The type text is compared with its case: the same words in lower case are not a
        // softphone, and the caption is then just the device's name.
        Device wrongCase(entry(3, "x", "integrated softphone"), nullptr);
        QVERIFY(soft.isIntegratedSoftphone() && soft.isSoftphone() && soft.hasSipCredentials());
        // Being a softphone does not imply credentials: the external phone counts as one and has
        // none.
        QVERIFY(mobile.isIntegratedExternalPhone() && mobile.isSoftphone() && !mobile.hasSipCredentials());
        QVERIFY(!wrongCase.isSoftphone());
        QCOMPARE(wrongCase.caption(), QStringLiteral("x"));

        QCOMPARE(soft.enabledInternal(), 0);
        soft.setEnabledInternal(true);
        // Enabling a device that never had a timeout gives it 20.
        QCOMPARE(soft.timeoutInternal(), 20);
        soft.setTimeoutInternal(35);
        soft.setEnabledInternal(false);
        // The sign carries the on and off state and the size keeps the value. Switching off turns
        // 35 into -35, so switching on again brings back 35 and not the default of 20.
        QCOMPARE(soft.timeoutInternal(), -35);
        soft.setEnabledInternal(true);
        QCOMPARE(soft.timeoutInternal(), 35);

        DeviceEntry written;
        soft.toDeviceEntry(&written);
        // The password "p" is left out when the device is written back to an entry, while the
        // timeout is carried over.
        QVERIFY(written.phonedevice().peerpass().isEmpty());
        QCOMPARE(written.timeoutinternal(), 35);
    }

    void locationUpdateKeepsDeviceObjects()
    {
        const StaticLocationPtr office = StaticLocation::create(location(true, "Office", {entry(1, "A")}));
        const DevicePtr a = office->findDevice(QStringLiteral("A"));
        QVERIFY(a);
        // The entry for A is already known and goes to the existing object. Only B becomes a new
        // one.
        office->update(location(true, "Office", {entry(1, "A"), entry(2, "B")}));
        QCOMPARE(names(office->devices()), QStringList({"A", "B"}));
        // Compares pointers: a rebuilt device with the same name would not do, since others may
        // hold the old one.
        QCOMPARE(office->devices().first(), a);
        office->update(location(true, "Office", {entry(2, "B")}));
        QCOMPARE(names(office->devices()), QStringList({"B"}));
        // Whoever still holds a removed device keeps a valid object.
        QCOMPARE(a->name(), QStringLiteral("A"));
    }

    // The device list follows the current locations: static devices first,
    // then the dynamic ones; unchanged objects stay, dropped ones go.
    void deviceListFollowsCurrentLocations()
    {
        // The list belongs to the account and follows its locations. The test never updates the
        // list directly, it only sets locations.
        const AccountPtr account = Account::create();
        DeviceList *devices = account->devices();
        // Every role answers a (possibly empty) device wrapper, which the
        // model tester rejects for the standard roles: rows are checked here.
        QSignalSpy inserted(devices->deviceListModel(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(devices->deviceListModel(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy listChanged(devices, &DeviceList::listChanged);

        // The dynamic location is passed first on purpose of the check below: its device C must
        // still come last, after A and B from the static one.
        account->locations()->setCurrentLocations(
                list({location(false, "Home", {entry(3, "C")}),
                      location(true, "Office", {entry(1, "A", "Integrated Softphone", "u", "p"), entry(2, "B")})}));
        QCOMPARE(names(devices->devices()), QStringList({"A", "B", "C"}));
        QCOMPARE(devices->deviceListModel()->rowCount(), 3);
        // One insert signal per device, not one for the whole batch.
        QCOMPARE(inserted.size(), 3);
        const QModelIndex first = devices->deviceListModel()->index(0, 0);
        QCOMPARE(first.data(DeviceListModel::DeviceRole).value<DeviceQmlProxy>().item()->name(), QStringLiteral("A"));
        // Other roles do not give an invalid value but a wrapper around null, so the item has to
        // be checked before use.
        QVERIFY(!first.data(Qt::DisplayRole).value<DeviceQmlProxy>().item());
        QCOMPARE(devices->softphoneDevice()->name(), QStringLiteral("A"));
        QVERIFY(account->locations()->hasDynamicLocation());
        // Holds on to A to see whether the next refresh keeps the same object.
        const DevicePtr a = devices->deviceAt(0);

        // A now comes without credentials and the dynamic location is missing. A has to keep u and
        // p, and C has to go.
        account->locations()->setCurrentLocations(
                list({location(true, "Office", {entry(1, "A", "Integrated Softphone"), entry(2, "B")})}));
        QCOMPARE(names(devices->devices()), QStringList({"A", "B"}));
        QCOMPARE(devices->deviceAt(0), a);
        QVERIFY(a->hasSipCredentials());
        // The dynamic location stays, emptied.
        QVERIFY(account->locations()->hasDynamicLocation());
        QVERIFY(account->locations()->dynamicLocation()->displayName().isEmpty());
        // One signal for each of the two setCurrentLocations() calls, however many devices came or
        // went.
        QCOMPARE(listChanged.size(), 2);
        // Only C leaves. A and B stay in place and are not removed and inserted again.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(devices->deviceListModel()->rowCount(), 2);
        // Positions outside the list give null, on both sides: with two devices the first such
        // position is 2.
        QVERIFY(!devices->deviceAt(-1) && !devices->deviceAt(2));
    }

    void selectDeviceByNameOrId()
    {
        const AccountPtr account = Account::create();
        DeviceList *devices = account->devices();
        // One device's id text is another's name; within one location the two
        // entries would be merged, so they come from two locations.
        account->locations()->setCurrentLocations(
                list({location(true, "Office", {entry(7, "A")}), location(false, "Home", {entry(8, "7")})}));
        QSignalSpy selected(devices, &DeviceList::selectedDeviceChanged);

        // The text "7" is the id of A and the name of the other device. A, which also comes first
        // in the list, is the one selected.
        devices->selectDevice(QStringLiteral("7"));
        QCOMPARE(devices->selectedDeviceName(), QStringLiteral("A"));
        devices->selectDevice(QStringLiteral("A"));
        // Selecting A by its name finds the device that is already selected, so there is no second
        // signal.
        QCOMPARE(selected.size(), 1);
        devices->selectDevice(QStringLiteral("nothing"));
        // A text that matches no device clears the selection instead of keeping the old one, and
        // this is announced.
        QVERIFY(!devices->isDeviceSelected());
        QCOMPARE(selected.size(), 2);

        devices->selectDevice(QStringLiteral("A"));
        // Clearing the account empties the list and must take the selection with it, or it would
        // point to a device no longer listed.
        account->clear();
        QVERIFY(!devices->isDeviceSelected());
        QCOMPARE(devices->size(), 0);
    }

    // The rebuild from the devices of the current locations, in their order,
    // with the model showing the same devices.
    void rebuildAppendsNewAndDropsGoneDevices()
    {
        const AccountPtr account = Account::create();
        DeviceList &devices = *account->devices();
        QSignalSpy changed(&devices, &DeviceList::listChanged);
        QSignalSpy inserted(devices.deviceListModel(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(devices.deviceListModel(), &QAbstractItemModel::rowsRemoved);
        // Each call creates a separate object, so two devices with the same name can still be told
        // apart by their pointers.
        const auto make = [](int id, const QString &name) { return DevicePtr::create(entry(id, name), nullptr); };
        // Reads the names through the model, so that the list and its model are compared
        // independently. Every row must hold a device, as the item is used without a check.
        const auto modelNames = [&devices] {
            QStringList result;
            const DeviceListModel *model = devices.deviceListModel();
            for (int row = 0; row < model->rowCount(); ++row)
                result << model->data(model->index(row), DeviceListModel::DeviceRole)
                                  .value<DeviceQmlProxy>()
                                  .item()
                                  ->name();
            return result;
        };

        const DevicePtr a = make(1, "a"), b = make(2, "b"), c = make(3, "c"), d = make(4, "d");
        devices.rebuild({a, b, c, d});
        // Four devices arrive in one rebuild and are announced by a single listChanged.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(modelNames(), (QStringList{"a", "b", "c", "d"}));

        // The same objects: nothing inserted or removed, listChanged all the same.
        inserted.clear();
        devices.rebuild({a, b, c, d});
        QCOMPARE(changed.size(), 2);
        QCOMPARE(inserted.size(), 0);

        // Two neighbours leave, a new one (even with an old name) joins at the end.
        const DevicePtr b2 = make(5, "b");
        devices.rebuild({a, d, b2});
        // b and c were rows 1 and 2. They are removed one by one, which gives two signals although
        // the rows are adjacent.
        QCOMPARE(removed.size(), 2);
        // Compares pointers, so the old b cannot pass for the new one that shares its name.
        QCOMPARE(devices.devices(), (QList<DevicePtr>{a, d, b2}));
        QCOMPARE(modelNames(), (QStringList{"a", "d", "b"}));
    }

    void modelLookupByNameThenId()
    {
        const AccountPtr account = Account::create();
        DeviceList &devices = *account->devices();
        const DevicePtr named = DevicePtr::create(entry(1, "7"), nullptr);
        const DevicePtr numbered = DevicePtr::create(entry(7, "desk"), nullptr);
        devices.rebuild({numbered, named});
        const DeviceListModel *model = devices.deviceListModel();
        QCOMPARE(model->deviceByName(QStringLiteral("desk")), numbered);
        // No device is named "1", so the lookup goes on to the ids and finds the device with id 1.
        QCOMPARE(model->deviceByName(QStringLiteral("1")), named);
        QVERIFY(!model->deviceByName(QStringLiteral("none")));
    }

    // Views call doDial with one, two or three arguments, as the meta-object
    // offers it to QML; the missing ones arrive empty.
    void dialTakesOneToThreeArguments()
    {
        // Switches on debug output for this category. Without it the messages expected below would
        // not be written, and QtTest fails a test whose expected messages never arrive.
        QLoggingCategory::setFilterRules(QStringLiteral("data.Device.debug=true"));
        Device device(entry(1, QStringLiteral("desk")), nullptr);
        QSignalSpy dials(&device, &Device::doDial);
        // Each form of the call is logged once, with the device and number.
        for (const char *number : {"201", "202", "203"}) {
            // Expected messages must be registered before the calls that write them. The pattern
            // leaves the text before the device name open and pins down the name and the number.
            QTest::ignoreMessage(
                    QtDebugMsg,
                    QRegularExpression(QStringLiteral(R"(^dial executed for device .*"desk" to number "%1"$)")
                                               .arg(QLatin1String(number))));
        }
        const PhonebookEntryQmlProxy participant(PhonebookEntry::createShared(QStringLiteral("Ann")));
        // Calls by name and argument list through the meta-object, the way QML does, so a form of
        // doDial missing there makes invokeMethod return false.
        QVERIFY(QMetaObject::invokeMethod(&device, "doDial", Q_ARG(QString, QStringLiteral("201"))));
        QVERIFY(QMetaObject::invokeMethod(&device, "doDial", Q_ARG(QString, QStringLiteral("202")),
                                          Q_ARG(QString, QStringLiteral("0"))));
        QVERIFY(QMetaObject::invokeMethod(&device, "doDial", Q_ARG(QString, QStringLiteral("203")),
                                          Q_ARG(QString, QString()), Q_ARG(data::PhonebookEntryQmlProxy, participant)));
        QCOMPARE(dials.count(), 3);
        QCOMPARE(dials.at(0).at(0).toString(), QStringLiteral("201"));
        // The participant left out arrives as a wrapper whose item is null, not as an invalid
        // value.
        QVERIFY(!dials.at(0).at(2).value<PhonebookEntryQmlProxy>().item());
        QCOMPARE(dials.at(1).at(1).toString(), QStringLiteral("0"));
        QCOMPARE(dials.at(2).at(2).value<PhonebookEntryQmlProxy>().item(), participant.item());
        // The rules apply to the whole process, so they are cleared for the tests that follow.
        QLoggingCategory::setFilterRules(QString());
    }

    // An id of 0 and an id that matches no device both give no current device, shown here as an
    // empty name.
    void currentPairedDeviceFollowsTheStoredId_data()
    {
        QTest::addColumn<int>("pairedId");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("second") << 2 << QStringLiteral("b");
        QTest::newRow("unknown") << 9 << QString();
    }

    void currentPairedDeviceFollowsTheStoredId()
    {
        QFETCH(int, pairedId);
        QFETCH(QString, expected);
        const AccountPtr account = Account::create();
        DeviceList &devices = *account->devices();
        // A device id of 0 never stands for this client.
        const DevicePtr zero = DevicePtr::create(entry(0, "zero"), nullptr);
        const DevicePtr a = DevicePtr::create(entry(1, "a"), nullptr);
        const DevicePtr b = DevicePtr::create(entry(2, "b"), nullptr);
        // The id is set while the list is still empty, so it has to be remembered until the
        // devices arrive.
        devices.setCurrentPairedDeviceId(pairedId);
        devices.rebuild({zero, a, b});
        const DevicePtr current = devices.currentPairedDevice();
        QCOMPARE(current ? current->name() : QString(), expected);
        // The device's own flag must agree with the list: b has id 2 and is current only in the
        // row with that id.
        QCOMPARE(b->isCurrentPairedDevice(), pairedId == 2);
        // In the row with the paired id 0 both ids are equal, and the device must still not count
        // as the current one.
        QVERIFY(!zero->isCurrentPairedDevice());
    }
};

QTEST_GUILESS_MAIN(TstDeviceList)
#include "tst_devicelist.moc"
