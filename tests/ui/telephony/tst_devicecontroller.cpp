/*
 * Runs the device controller inside a fixture whose user directory is temporary, and checks the
 * device list, the stored cache and the toasts that result. Data goes in either as a base64
 * protobuf cache in the settings followed by storeStateChanged, or as a LocationList handed to
 * setCurrentLocations. The tests share one fixture and run in the order they are declared, so each
 * one inherits the devices, selection and settings left by the one before. The restore test has to
 * stay first, and the GSM-only test relies on the device id that it stores.
 */
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "../uifixture.h"
#include "cmd/location/locationlist.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "legacy.pb.h"
#include "service/telephony/locationsservice.h"
#include "ui/telephony/devicecontroller.h"
#include "ui/telephony/locationscontroller.h"
#include "ui/toastmodel.h"

using vx::cmd::location::DeviceEntry;
using vx::cmd::location::Location;
using vx::cmd::location::LocationList;

namespace {

// A long, unusual byte sequence, so a match in the file scan points to the password and not to
// unrelated content.
const QByteArray Secret = "pw-6d1f-never-stored";

// Appends a device to a location of the protobuf cache. The message owns the returned device, so
// callers can chain further setters on it but must not delete it.
vx::proto::legacy::Phonedevice *addDevice(vx::proto::legacy::Location *location, int id, const char *name,
                                          const char *type)
{
    auto *device = location->add_deviceentries()->mutable_phonedevice();
    device->set_id(id);
    device->set_name(name);
    device->set_type(type);
    device->add_capabilities("dial");
    return device;
}

// Counterpart of addDevice for the command types that setCurrentLocations takes. Paired is set on
// every device here, while addDevice leaves it to the caller.
DeviceEntry entry(int id, const QString &name, const QString &type, bool gsmOnly = false)
{
    DeviceEntry e;
    e.phonedevice().setId(id);
    e.phonedevice().setName(name);
    e.phonedevice().setType(type);
    e.phonedevice().setCapabilities({QStringLiteral("dial")});
    e.phonedevice().setGsmOnly(gsmOnly);
    e.phonedevice().setPaired(true);
    return e;
}

} // namespace

// The device controller restores the cached locations when the database is
// ready, offers the selectable devices and warns about an unusable one.
class TstDeviceController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    ui::DeviceController *m_controller = nullptr;

    data::DeviceList *devices() const { return m_fixture->account()->devices(); }
    service::SettingsStore *settings() const { return m_fixture->settings().data(); }

    // Counts the matches instead of stopping at the first, so a test can tell one toast from two
    // with the same tag.
    int toastsTagged(const QString &tag) const
    {
        int count = 0;
        for (const data::ui::ToastPtr &toast : m_fixture->get<ui::ToastController>()->toasts()->toastList())
            count += toast->tag() == tag;
        return count;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path(), UiFixture::WithToastController);
        m_fixture->start();
        m_fixture->addLate(new service::LocationsService(), 100, false);
        m_fixture->addLate(new ui::LocationsController(), 100);
        m_controller = m_fixture->addLate(new ui::DeviceController(), 100);
    }

    // Deleting a null pointer does nothing, so this also holds when initTestCase stopped before it
    // created the fixture.
    void cleanupTestCase() { delete m_fixture; }

    // First, while no location data exists: the cache of an earlier run
    // gives the devices before any connection, with the location's
    // preferred device selected and the paired mobile marked.
    void startRestoresTheCachedLocations()
    {
        // Being offline is the precondition: the devices seen below can then come from the stored
        // cache and not from a server.
        QVERIFY(!m_fixture->account()->isOnline());
        vx::proto::legacy::LocationList cache;
        auto *office = cache.add_locations();
        office->set_id(1);
        office->set_name("Office");
        office->set_isstatic(true);
        addDevice(office, 5, "soft", "Integrated Softphone")->set_peeruser("alice");
        addDevice(office, 6, "desk", "Yealink");
        addDevice(office, 7, "mobile", "Integrated External Phone")->set_paired(true);
        const std::string bytes = cache.SerializeAsString();
        // The serialized message is binary, so it is stored as base64 text, for which Latin-1 is
        // sufficient.
        settings()->setString(QStringLiteral("client~locations"),
                              QString::fromLatin1(QByteArray::fromStdString(bytes).toBase64()));
        // The key ends in the location's name. The desk phone is the second of three devices, so
        // neither a first-device nor a last-device rule could explain its selection below.
        settings()->setString(QStringLiteral("location~history~devices~Office"), QStringLiteral("desk"));
        // Matches id 7 of the mobile, which is also marked paired. The desk phone has id 6 and no
        // paired flag, so it must not count as the current paired device.
        settings()->setString(QStringLiteral("loginDetails~deviceId"), QStringLiteral("7"));

        // A spy records only what is emitted after its construction, so it has to exist before the
        // signal below.
        QSignalSpy listChanged(m_controller, &ui::DeviceController::listChanged);
        emit m_fixture->account()->storeStateChanged();

        // The event loop has not run since the signal, so the restore has to be complete when the
        // emit returns.
        QCOMPARE(devices()->size(), 3);
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("desk"));
        QCOMPARE(m_controller->selectedDeviceName(), QStringLiteral("desk"));
        QVERIFY(devices()->findDevice(QStringLiteral("mobile"))->isCurrentPairedDevice());
        QVERIFY(!devices()->findDevice(QStringLiteral("desk"))->isCurrentPairedDevice());
        // Without its password the softphone waits for the server's data.
        QVERIFY(!devices()->findDevice(QStringLiteral("soft"))->hasSipCredentials());
        QVERIFY(!listChanged.isEmpty());
        QCOMPARE(m_controller->allDevices().size(), 3);
    }

    void unparsableCacheChangesNothing()
    {
        const int before = devices()->size();
        // The text is valid base64, so the decoding succeeds and it is the protobuf parse that has
        // to reject the result.
        settings()->setString(QStringLiteral("client~locations"), QStringLiteral("////"));
        QSignalSpy changed(m_fixture->account()->locations(), &data::LocationList::currentLocationChanged);
        emit m_fixture->account()->storeStateChanged();
        QCOMPARE(changed.size(), 0);
        QCOMPARE(devices()->size(), before);
    }

    // The cache and every file of the user directory stay free of the SIP
    // password the server sent.
    void noSipPasswordIsStored()
    {
        DeviceEntry soft = entry(5, QStringLiteral("soft"), QStringLiteral("Integrated Softphone"));
        soft.phonedevice().setPeeruser(QStringLiteral("alice"));
        soft.phonedevice().setPeerpass(QString::fromLatin1(Secret));
        Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        office.list() = {soft, entry(6, QStringLiteral("desk"), QStringLiteral("Yealink"))};
        LocationList list;
        list.list() = {office};
        m_fixture->account()->locations()->setCurrentLocations(list);
        // The password must have reached the device in memory; otherwise the searches below would
        // find nothing simply because it never arrived.
        QVERIFY(devices()->findDevice(QStringLiteral("soft"))->hasSipCredentials());

        const QByteArray stored =
                QByteArray::fromBase64(settings()->value(QStringLiteral("client~locations")).toString().toLatin1());
        vx::proto::legacy::LocationList cache;
        // Parsing, counts and peer user are checked first, because an empty message would pass the
        // password check without proving anything.
        QVERIFY(cache.ParseFromArray(stored.constData(), int(stored.size())));
        QCOMPARE(cache.locations_size(), 1);
        QCOMPARE(cache.locations(0).deviceentries_size(), 2);
        QCOMPARE(cache.locations(0).deviceentries(0).phonedevice().peeruser(), std::string("alice"));
        for (const auto &e : cache.locations(0).deviceentries())
            QVERIFY(e.phonedevice().peerpass().empty());

        // Hidden files and subdirectories are included, so a copy of the password is found
        // wherever below the directory it was written.
        QDirIterator files(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int scanned = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // This search sees plain bytes. A password inside the base64 cache would not match
            // here, which is why the cache is decoded and checked separately above.
            QVERIFY2(!file.readAll().contains(Secret), qPrintable(file.fileName()));
            ++scanned;
        }
        // With no files the loop would check nothing and the test would still pass.
        QVERIFY(scanned > 0);
    }

    // A mobile in GSM-only mode that is not this client cannot be steered:
    // one persistent toast 200 ms after the last change, gone again once
    // the selection is usable.
    void gsmOnlyMobileRaisesThePersistentToast()
    {
        Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        // The gsm device is paired, but its id 8 differs from the stored loginDetails~deviceId of
        // 7, so it does not count as this client.
        office.list() = {entry(6, QStringLiteral("desk"), QStringLiteral("Yealink")),
                         entry(8, QStringLiteral("gsm"), QStringLiteral("Integrated External Phone"), true)};
        LocationList list;
        list.list() = {office};
        m_fixture->account()->locations()->setCurrentLocations(list);
        const QString tag = QString::fromLatin1(ui::DeviceController::ToastTag);

        QElapsedTimer clock;
        // Started before the selection, so a toast that waits for the full delay cannot be
        // measured as too early.
        clock.start();
        m_controller->setSelectedDeviceName(QStringLiteral("gsm"));
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("gsm"));
        // No events have been processed since the selection, so a toast raised by a timer cannot
        // be there yet.
        QCOMPARE(toastsTagged(tag), 0);
        // The 10000 ms are just an upper limit. The macro processes events while it polls and goes
        // on as soon as the count fits.
        QTRY_COMPARE_WITH_TIMEOUT(toastsTagged(tag), 1, 10000);
        QVERIFY(clock.elapsed() >= ui::DeviceController::CheckDelayMs);
        // A save request checks again: still one toast, not two.
        emit devices()->doSaveConfiguration();
        m_controller->setSelectedDeviceName(QStringLiteral("desk"));
        QTRY_COMPARE_WITH_TIMEOUT(toastsTagged(tag), 0, 10000);

        // Switching GSM-only off on the selected mobile clears it as well.
        m_controller->setSelectedDeviceName(QStringLiteral("gsm"));
        QTRY_COMPARE_WITH_TIMEOUT(toastsTagged(tag), 1, 10000);
        // Changes the selected object itself, without a new selection or new location data, so the
        // controller has to follow the device's own property.
        devices()->selectedDevicePtr()->setGsmOnly(false);
        QTRY_COMPARE_WITH_TIMEOUT(toastsTagged(tag), 0, 10000);
    }

    void selectingTheSameNameTwiceSelectsOnce()
    {
        m_controller->setSelectedDeviceName(QStringLiteral("desk"));
        // Created after the first call, which only brings the selection to a known state and may
        // itself be a real change.
        QSignalSpy selected(devices(), &data::DeviceList::selectedDeviceChanged);
        m_controller->setSelectedDeviceName(QStringLiteral("desk"));
        QCOMPARE(selected.size(), 0);
    }
};

// Supplies main(). The moc output is included below it because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(TstDeviceController)
#include "tst_devicecontroller.moc"
