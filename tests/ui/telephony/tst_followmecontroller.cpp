/*
 * Feeds device lists with ring times into the account and checks what the follow-me controller
 * makes of them: the off flags, the rows of the device family model and the lookups in it. It also
 * checks the delay models and the controller's index lookup, which need no location data. Tests
 * that need devices replace the whole list through setDevices, so they do not build on the devices
 * of an earlier test, although one fixture serves them all. Results are read directly after the
 * call, so the controller has to react before setCurrentLocations returns.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "../uifixture.h"
#include "cmd/location/locationlist.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "ui/telephony/delaymodel.h"
#include "ui/telephony/devicefamilymodel.h"
#include "ui/telephony/followmecontroller.h"

using vx::cmd::location::DeviceEntry;
using vx::cmd::location::Location;
using vx::cmd::location::LocationList;

namespace {

// Ring times of one device: internal, external, queue.
struct Ring
{
    int internal;
    int external;
    int queue;
};

// The ring times and the configurable flag belong to the entry, while id, name and caption belong
// to the phone device inside it.
DeviceEntry entry(int id, const QString &name, Ring ring, bool configurable = true)
{
    DeviceEntry e;
    e.phonedevice().setId(id);
    e.phonedevice().setName(name);
    // The caption differs from the name in case alone, so the expected rows show which of the two
    // the model offers: desk must appear as DESK.
    e.phonedevice().setCaption(name.toUpper());
    e.setTimeoutinternal(ring.internal);
    e.setTimeoutexternal(ring.external);
    e.setTimeoutqueue(ring.queue);
    e.setConfigurable(configurable);
    return e;
}

// An empty entry list still gives one static location, just without devices; setDevices({}) uses
// this to clear the device list.
LocationList office(const QList<DeviceEntry> &entries)
{
    Location location;
    location.setIsstatic(true);
    location.setName(QStringLiteral("Office"));
    location.list() = entries;
    LocationList list;
    list.list().append(location);
    return list;
}

// Turns the model into plain strings in the order value, name, section, so that one comparison
// covers content, row order and row count.
QList<QStringList> familyRows(const ui::DeviceFamilyModel *model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        rows << QStringList{index.data(ui::DeviceFamilyModel::ValueRole).toString(),
                            index.data(ui::DeviceFamilyModel::NameRole).toString(),
                            index.data(ui::DeviceFamilyModel::SectionRole).toString()};
    }
    return rows;
}

} // namespace

// Lets QList<Ring> travel through the QVariant based test tables. The macro has to stand at global
// scope and before the first use in addColumn.
Q_DECLARE_METATYPE(Ring)

class TstFollowMeController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    ui::FollowMeController *m_controller = nullptr;

    void setDevices(const QList<DeviceEntry> &entries)
    {
        m_fixture->account()->locations()->setCurrentLocations(office(entries));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path(), UiFixture::Core);
        m_fixture->start();
        m_controller = m_fixture->addLate(new ui::FollowMeController(), 100);
    }

    void cleanupTestCase() { delete m_fixture; }

    // A kind is off when no device rings for it; a ring time of 0 counts
    // as off, like a negative one.
    void offFlags_data()
    {
        // The column type must be exactly the type named in QFETCH, as QtTest aborts the run on a
        // mismatch.
        QTest::addColumn<QList<Ring>>("devices");
        QTest::addColumn<bool>("internalOff");
        QTest::addColumn<bool>("externalOff");
        QTest::addColumn<bool>("queueOff");
        QTest::addColumn<bool>("allOff");
        QTest::newRow("no devices") << QList<Ring>{} << true << true << true << true;
        // Internal is -20 and queue is 0, so both are off; external at 20 is enough to make allOff
        // false.
        QTest::newRow("only external on") << QList<Ring>{{-20, 20, 0}} << true << false << true << false;
        // The first device rings for internal calls (20), the second for the queue (15). Neither
        // has a positive external time, so external is the one kind that is off.
        QTest::newRow("two devices share the kinds")
                << QList<Ring>{{20, -5, 0}, {0, 0, 15}} << false << true << false << false;
        QTest::newRow("everything switched off") << QList<Ring>{{-20, -20, -20}} << true << true << true << true;
        QTest::newRow("everything on") << QList<Ring>{{5, 5, 5}} << false << false << false << false;
    }

    void offFlags()
    {
        QFETCH(QList<Ring>, devices);
        QList<DeviceEntry> entries;
        for (int i = 0; i < devices.size(); ++i)
            entries << entry(i + 1, QStringLiteral("d%1").arg(i + 1), devices.at(i));
        // One signal is expected for the whole list, not one for each device, and also for the row
        // that has no devices.
        QSignalSpy changed(m_controller, &ui::FollowMeController::locationsChanged);
        setDevices(entries);
        QCOMPARE(changed.size(), 1);
        QTEST(m_controller->internalOff(), "internalOff");
        QTEST(m_controller->externalOff(), "externalOff");
        QTEST(m_controller->queueOff(), "queueOff");
        QTEST(m_controller->allOff(), "allOff");
    }

    // A local change waits for the server's next location data.
    void localChangesDoNotMoveTheFlags()
    {
        setDevices({entry(1, QStringLiteral("desk"), {20, 20, 20})});
        // Touches only the local device object. It is the sole device, so a flag computed from
        // local state would turn to off here.
        m_fixture->account()->devices()->deviceAt(0)->setEnabledInternal(false);
        QVERIFY(!m_controller->internalOff());
    }

    void delayModelsPassTheModelTester()
    {
        ui::DelayModel delays;
        // The tester follows the model's change signals, so it has to be attached before addValue
        // to check the insertion too. In QtTest mode a violation fails the test.
        QAbstractItemModelTester delayTester(&delays, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ui::ProfileDelayModel profile;
        QAbstractItemModelTester profileTester(&profile, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(delays.values(), QList<int>({0, 1, 3, 5, 10, 15, 20}));
        QCOMPARE(profile.values(), QList<int>({-1, 0, 1, 3, 5, 10, 15, 20}));
        // The profile model puts this entry in front with the value -1, which moves each plain
        // delay down by one: 0 is in row 0 of one model and row 1 of the other.
        QCOMPARE(profile.index(0).data(ui::DelayModel::NameRole).toString(), QStringLiteral("Keep"));
        QCOMPARE(profile.index(0).data(ui::DelayModel::ValueRole).toInt(), -1);
        QCOMPARE(profile.index(1).data(ui::DelayModel::NameRole).toInt(), 0);
        // The text is not offered under the display role, so a delegate has to ask for NameRole.
        QVERIFY(!delays.index(0).data(Qt::DisplayRole).isValid());
        delays.addValue(7);
        QCOMPARE(delays.rowCount(), 8);
    }

    // A delay not offered yet is appended once and then found.
    void currentDelayIndex_data()
    {
        QTest::addColumn<bool>("profile");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rows");
        // Among 0, 1, 3, 5, 10, 15, 20 the value 10 is in row 4, and the model keeps its seven
        // rows.
        QTest::newRow("listed") << false << 10 << 4 << 7;
        // The new value goes to the end, row 7, and not to its numeric place between 5 and 10.
        QTest::newRow("unlisted is appended") << false << 7 << 7 << 8;
        QTest::newRow("keep") << true << -1 << 0 << 8;
        // The profile model starts with eight rows, so 30 lands in row 8 and makes nine.
        QTest::newRow("unlisted in the profile model") << true << 30 << 8 << 9;
    }

    void currentDelayIndex()
    {
        QFETCH(bool, profile);
        QFETCH(int, value);
        // Fresh models for each table row, so a value appended in one case cannot shift the
        // numbers in the next.
        ui::DelayModel plain;
        ui::ProfileDelayModel withKeep;
        ui::DelayModel *model = profile ? &withKeep : &plain;
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QTEST(m_controller->getCurrentDelayIndex(model, value), "row");
        QTEST(model->rowCount(), "rows");
        QTEST(m_controller->getCurrentDelayIndex(model, value), "row");
        QTEST(model->rowCount(), "rows");
        // None for a listed value and one for an appended value; the row counts above tell which
        // of the two applies.
        QVERIFY(inserted.size() <= 1);
    }

    // The family rows come first; every location signal rebuilds the device
    // rows behind them, never doubling them.
    void deviceFamilyRows()
    {
        ui::DeviceFamilyModel *model = m_controller->deviceFamilyModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        setDevices({entry(12, QStringLiteral("desk"), {20, 20, 20}),
                    entry(13, QStringLiteral("dect"), {20, 20, 20}, false)});
        // The same list again: a rebuild that merely appended would leave nine rows instead of
        // seven.
        setDevices({entry(12, QStringLiteral("desk"), {20, 20, 20}),
                    entry(13, QStringLiteral("dect"), {20, 20, 20}, false)});
        // Rows are not sorted by value: 5, the entry for all types, comes first. Device rows carry
        // their id behind the prefix devices/device-.
        const QList<QStringList> expected{
                {"5", "All", "Device types"},
                {"1", "Mobile", "Device types"},
                {"2", "Softphone", "Device types"},
                {"3", "Deskphone", "Device types"},
                {"4", "Dect", "Device types"},
                {"devices/device-12", "DESK", "My Devices"},
                {"devices/device-13", "DECT", "My Devices"},
        };
        QCOMPARE(familyRows(model), expected);
        QCOMPARE(m_controller->getCurrentDeviceFamilyIndex(QStringLiteral("3")), 3);
        QCOMPARE(m_controller->getCurrentDeviceFamilyIndex(QStringLiteral("devices/device-13")), 6);
        // An unknown value falls back to row 0, the entry for all types, so a caller cannot tell
        // it from a real match by the index.
        QCOMPARE(m_controller->getCurrentDeviceFamilyIndex(QStringLiteral("devices/device-99")), 0);
        QCOMPARE(m_controller->getDeviceDisplayName(QStringLiteral("5")), QStringLiteral("All"));
        QCOMPARE(m_controller->getDeviceDisplayName(QStringLiteral("devices/device-12")), QStringLiteral("DESK"));
        // The name lookup has no such fallback and gives an empty string.
        QCOMPARE(m_controller->getDeviceDisplayName(QStringLiteral("nothing")), QString());
        QVERIFY(m_controller->deviceConfigurable(QStringLiteral("devices/device-12")));
        QVERIFY(!m_controller->deviceConfigurable(QStringLiteral("devices/device-13")));
        // Family rows and unknown devices count as configurable; false is expected just for a
        // known device whose entry says so.
        QVERIFY(m_controller->deviceConfigurable(QStringLiteral("2")));
        QVERIFY(m_controller->deviceConfigurable(QStringLiteral("devices/device-99")));

        setDevices({});
        QCOMPARE(model->rowCount(), ui::DeviceFamilyModel::FamilyRows);
    }
};

// The moc output follows here because the test class is defined in this source file.
QTEST_MAIN(TstFollowMeController)
#include "tst_followmecontroller.moc"
