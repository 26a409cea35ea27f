/*
 * Drives the pairing controller through a live client connection to a test server and checks the
 * requests sent, the order of its signals and its reaction to the device list. A pairing runs from
 * startPairing() to the server's answer, then the change signals and the caller's callback; after
 * that the next devices()->rebuild() settles whether the device was paired. Client, server,
 * controller and device list are shared by the cases, so init() resets the answers and the list
 * before each one and cleanup() deletes the callbacks. Requests are asynchronous and are waited
 * for with the QTRY macros, while the reaction to a rebuild is checked at once.
 */
#include <QSignalSpy>
#include <QtTest>

#include "../../service/connection/clientfixture.h"
#include "../../support/headless.h"
#include "../logcapture.h"
#include "cmd/location/deviceentry.h"
#include "data/telephony/devicelist.h"
#include "ui/desktop/pairdevicecontroller.h"
#include "ui/mainformcontroller.h"
#include "util/abstractdispatcher.h"
#include "util/ui/callback.h"

using data::Account;

namespace {

// The pairing controller without the QML engine it publishes itself to.
using HeadlessPairDeviceController = vxtest::HeadlessController<ui::PairDeviceController>;

// The id is the number that setCurrentPairedDeviceId() refers to, so it has to differ between the
// devices of one list.
data::DevicePtr makeDevice(const QString &name, int id, bool paired)
{
    vx::cmd::location::DeviceEntry entry;
    entry.phonedevice().setName(name);
    entry.phonedevice().setId(id);
    entry.phonedevice().setType(QStringLiteral("Integrated External Phone"));
    entry.phonedevice().setPaired(paired);
    return data::DevicePtr::create(entry, nullptr);
}

// update() takes a whole entry, so name and id are copied from the device and the type is
// repeated; only the paired flag differs afterwards. The device object stays the same, and a case
// can go on using its pointer in later rebuilds.
void setPaired(const data::DevicePtr &device, bool paired)
{
    vx::cmd::location::DeviceEntry entry;
    entry.phonedevice().setName(device->name());
    entry.phonedevice().setId(device->deviceId());
    entry.phonedevice().setType(QStringLiteral("Integrated External Phone"));
    entry.phonedevice().setPaired(paired);
    device->update(entry);
}

// Log category the controller's lines are matched by. It differs from the class name and has to be
// spelled exactly like this, or the counts below find nothing.
const QString Category = QStringLiteral("PairingDeviceController");

// Counts by category, so that lines which the running client logs elsewhere in the process do not
// disturb the result. Each comparison adds 1 or 0.
int ownLines(const LogCapture &log)
{
    int n = 0;
    for (const LogCapture::Line &line : log.lines())
        n += line.category == Category;
    return n;
}

} // namespace

// The pairing controller against the test server: the requests it sends,
// the answers it takes and what it makes of the device list's changes.
class TstPairDeviceController : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    // One instance serves nearly all cases, so its code, lifetime and device name carry over from
    // one case to the next.
    ui::PairDeviceController *m_controller = nullptr;
    ui::MainFormController *m_mainForm = nullptr;

    data::DeviceList *devices() const { return m_client.account()->devices(); }

    // What a view's callback heard, in order, next to the change signals.
    struct Outcome
    {
        QStringList events;
        // Reason passed with the failure signal; stays empty while no failure was reported.
        QString failure;
    };
    // The lambdas write through the raw outcome pointer, so the Outcome has to live until the
    // callback has fired; the cases wait for that before they return. The callback is made a child
    // of the test object because cleanup() finds it through findChildren().
    util::ui::Callback *callback(Outcome *outcome)
    {
        auto *cb = new util::ui::Callback(this);
        connect(cb, &util::ui::Callback::success, this,
                [outcome] { outcome->events.append(QStringLiteral("success")); });
        connect(cb, &util::ui::Callback::failure, this, [outcome](const QString &reason) {
            outcome->events.append(QStringLiteral("failure"));
            outcome->failure = reason;
        });
        return cb;
    }

private slots:
    void initTestCase()
    {
        // If this check fails, Qt Test runs none of the cases, so none of them meets a null
        // m_controller.
        QVERIFY(m_client.start([this] {
            m_controller = new HeadlessPairDeviceController();
            m_controller->setPriority(100);
            m_client.registry->add(m_controller);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 30000);
        // Looked up when a paired device is about to be unpaired; its views
        // are not part of this test.
        m_mainForm = new ui::MainFormController();
        m_mainForm->setPriority(100);
        m_client.registry->add(m_mainForm);
        // The pairing controller is added from the callback of start(); this one joins later and
        // is given the registry by hand.
        m_mainForm->setRegistry(m_client.registry);
    }

    void cleanupTestCase() { m_client.stop(); }

    void init()
    {
        m_client.server.setPairingAnswer(QString(), 300);
        m_client.server.setPairingFailure(QString());
        m_client.server.setUnpairFailure(QString());
        m_client.server.clearReceived();
        devices()->setCurrentPairedDeviceId(0);
        // Besides emptying the list, this uses up a watch that a case left behind when it stopped
        // early; otherwise the first rebuild of the next case would be judged as the end of an old
        // pairing.
        devices()->rebuild({});
    }

    // The views' callbacks of a case go with it.
    void cleanup() { qDeleteAll(findChildren<util::ui::Callback *>()); }

    void freshControllerOffersNoCodeYet()
    {
        // A separate instance, since the shared one may already hold the answer to an earlier
        // request.
        ui::PairDeviceController controller;
        QCOMPARE(controller.lifeTime(), 300);
        QVERIFY(controller.qrCode().isEmpty());
        QVERIFY(controller.pairingDeviceName().isEmpty());
    }

    void answerChangesCodeAndLifetimeBeforeTheCallbackSucceeds()
    {
        const QString code = QStringLiteral("https://127.0.0.1/pairing/qr-1.png");
        // 180 differs from the initial lifetime of 300, so the value checked below can only come
        // from this answer.
        m_client.server.setPairingAnswer(code, 180);
        Outcome outcome;
        connect(m_controller, &ui::PairDeviceController::qrCodeChanged, this,
                [&outcome] { outcome.events.append(QStringLiteral("qrCode")); });
        connect(m_controller, &ui::PairDeviceController::lifeTimeChanged, this,
                [&outcome] { outcome.events.append(QStringLiteral("lifeTime")); });
        m_controller->startPairing(QStringLiteral("mobile-1"), callback(&outcome));
        // Waits for "success" alone instead of the full list, so that a wrong order fails at once
        // in the comparison below and shows the events that did arrive.
        QTRY_VERIFY_WITH_TIMEOUT(outcome.events.contains(QStringLiteral("success")), 10000);
        // The two lambdas refer to the local outcome while the controller outlives this case. Left
        // connected, the next answer would add to this list, and one after the case would write to
        // a dead object.
        disconnect(m_controller, nullptr, this, nullptr);

        QCOMPARE(outcome.events,
                 (QStringList{QStringLiteral("qrCode"), QStringLiteral("lifeTime"), QStringLiteral("success")}));
        QCOMPARE(m_controller->qrCode(), code);
        QCOMPARE(m_controller->lifeTime(), 180);
        QCOMPARE(m_client.server.pairingRequests(), QStringList{QStringLiteral("mobile-1")});
        QCOMPARE(m_controller->pairingDeviceName(), QStringLiteral("mobile-1"));

        // The same answer again: both signals all the same.
        QSignalSpy codeChanged(m_controller, &ui::PairDeviceController::qrCodeChanged);
        QSignalSpy lifeTimeChanged(m_controller, &ui::PairDeviceController::lifeTimeChanged);
        Outcome again;
        m_controller->startPairing(QStringLiteral("mobile-1"), callback(&again));
        // This outcome is not connected to the change signals, so "success" is its only entry; the
        // spies count the signals instead.
        QTRY_COMPARE_WITH_TIMEOUT(again.events, QStringList{QStringLiteral("success")}, 10000);
        QCOMPARE(codeChanged.size(), 1);
        QCOMPARE(lifeTimeChanged.size(), 1);
        devices()->rebuild({}); // ends the watch
    }

    void failedRequestReachesOnlyTheCallback()
    {
        // A successful request first, so that the failing one has a known code and the lifetime
        // 240 which it must leave alone.
        m_client.server.setPairingAnswer(QStringLiteral("https://127.0.0.1/pairing/qr-2.png"), 240);
        Outcome first;
        m_controller->startPairing(QStringLiteral("mobile-1"), callback(&first));
        QTRY_COMPARE_WITH_TIMEOUT(first.events, QStringList{QStringLiteral("success")}, 10000);

        m_client.server.setPairingFailure(QStringLiteral("no pairing for you"));
        QSignalSpy codeChanged(m_controller, &ui::PairDeviceController::qrCodeChanged);
        Outcome failed;
        m_controller->startPairing(QStringLiteral("mobile-1"), callback(&failed));
        QTRY_COMPARE_WITH_TIMEOUT(failed.events, QStringList{QStringLiteral("failure")}, 10000);
        QCOMPARE(failed.failure, QStringLiteral("no pairing for you"));
        QCOMPARE(codeChanged.size(), 0);
        QCOMPARE(m_controller->qrCode(), QStringLiteral("https://127.0.0.1/pairing/qr-2.png"));
        QCOMPARE(m_controller->lifeTime(), 240);
        // The successful request may still be watching the list; an empty rebuild ends that here.
        devices()->rebuild({});
    }

    void firstDeviceListChangeDecides_data()
    {
        // "listed" tells whether the device is still in the rebuilt list, "done" how many
        // pairingDone signals that rebuild brings. "nameAfter" shows that the pending name is
        // cleared once the device was found, paired or not, and kept when it was missing.
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<int>("done");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("nameAfter");
        QTest::newRow("paired") << true << true << 1 << QString() << QString();
        QTest::newRow("not paired") << true << false << 0 << QStringLiteral("Pairing failed for device: mobile-1")
                                    << QString();
        QTest::newRow("missing") << false << false << 0
                                 << QStringLiteral("Could not find the to-be-paired device: mobile-1")
                                 << QStringLiteral("mobile-1");
    }

    void firstDeviceListChangeDecides()
    {
        QFETCH(bool, listed);
        QFETCH(bool, paired);
        QFETCH(int, done);
        QFETCH(QString, warning);
        QFETCH(QString, nameAfter);

        const data::DevicePtr mobile = makeDevice(QStringLiteral("mobile-1"), 11, false);
        // Paired from the start, so a paired device of another name must not pass for the
        // requested one.
        const data::DevicePtr other = makeDevice(QStringLiteral("mobile-9"), 19, true);
        // The list is filled before the requests are made, so this change is not the one they
        // watch for.
        devices()->rebuild({mobile, other});

        // Two requests before the list changes: each reported to its own
        // callback.
        Outcome first;
        Outcome second;
        m_controller->startPairing(QStringLiteral("mobile-1"), callback(&first));
        m_controller->startPairing(QStringLiteral("mobile-1"), callback(&second));
        QTRY_VERIFY_WITH_TIMEOUT(!first.events.isEmpty() && !second.events.isEmpty(), 10000);
        QCOMPARE(first.events, QStringList{QStringLiteral("success")});
        QCOMPARE(second.events, QStringList{QStringLiteral("success")});
        QCOMPARE(m_client.server.pairingRequests().size(), 2);

        // Spy and log start only after both answers are in, so they record nothing but the effect
        // of the rebuilds.
        QSignalSpy pairingDone(m_controller, &ui::PairDeviceController::pairingDone);
        LogCapture log;
        setPaired(mobile, paired);
        devices()->rebuild(listed ? QList<data::DevicePtr>{mobile, other} : QList<data::DevicePtr>{other});
        // Two requests were answered, yet the "paired" row expects one signal: one list change
        // settles both. There is no waiting here, so the controller has to react within rebuild().
        QCOMPARE(pairingDone.size(), done);
        if (warning.isEmpty())
            QCOMPARE(log.countContaining(QStringLiteral("mobile-1")), 0);
        else
            QCOMPARE(log.count(Category, warning, QtWarningMsg), 1);
        QCOMPARE(m_controller->pairingDeviceName(), nameAfter);

        // Only the first change was examined: a later scan goes unnoticed
        // until the next request.
        setPaired(mobile, true);
        devices()->rebuild({mobile, other});
        QCOMPARE(pairingDone.size(), done);
        QCOMPARE(ownLines(log), warning.isEmpty() ? 0 : 1);

        // For the rows that failed, a new request starts a new watch. The device is marked paired
        // by now, so the next rebuild raises the count from 0 to 1. The "paired" row already has
        // its signal and skips this.
        if (done == 0) {
            Outcome next;
            m_controller->startPairing(QStringLiteral("mobile-1"), callback(&next));
            QTRY_COMPARE_WITH_TIMEOUT(next.events, QStringList{QStringLiteral("success")}, 10000);
            devices()->rebuild({mobile, other});
            QCOMPARE(pairingDone.size(), 1);
        }
    }

    void unpairSendsTheNamedDevice()
    {
        // This client is itself paired as "mobile-9"; another device is
        // unpaired all the same, and the drawers close first.
        devices()->setCurrentPairedDeviceId(19);
        const data::DevicePtr mobile = makeDevice(QStringLiteral("mobile-1"), 11, true);
        const data::DevicePtr self = makeDevice(QStringLiteral("mobile-9"), 19, true);
        devices()->rebuild({mobile, self});
        // Id 19 was set while the list had no such device; it is resolved once the rebuild brings
        // one.
        QCOMPARE(devices()->currentPairedDevice(), self);

        QSignalSpy drawers(m_mainForm, &ui::MainFormController::closeAllDrawerIfNeccessary);
        LogCapture log;
        m_controller->unpairDevice(QStringLiteral("mobile-1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_client.server.unpairRequests(), QStringList{QStringLiteral("mobile-1")}, 10000);
        QCOMPARE(drawers.size(), 1);

        // The server's list of requests keeps growing, so the expected value holds the earlier
        // "mobile-1" as well as the client's own "mobile-9".
        m_controller->unpairCurrentPairedDevice();
        QTRY_COMPARE_WITH_TIMEOUT(m_client.server.unpairRequests(),
                                  (QStringList{QStringLiteral("mobile-1"), QStringLiteral("mobile-9")}), 10000);
        QCOMPARE(drawers.size(), 2);

        // Without a paired device of its own the client sends nothing for
        // "unpair mine", and a plain unpair leaves the drawers alone.
        devices()->setCurrentPairedDeviceId(0);
        devices()->rebuild({mobile, self});
        m_client.server.clearReceived();
        m_controller->unpairCurrentPairedDevice();
        // Sent after the call that must stay silent, so there is an arrival to wait for. A request
        // from the call before it would appear in the same list and break the comparison with a
        // single entry.
        m_controller->unpairDevice(QStringLiteral("mobile-1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_client.server.unpairRequests(), QStringList{QStringLiteral("mobile-1")}, 10000);
        // Still the 2 from above: neither of the last two calls closed the drawers.
        QCOMPARE(drawers.size(), 2);
        QCOMPARE(log.countContaining(QStringLiteral("Failed to unpair")), 0);
    }

    // unpairDevice() is given no callback, so the log is where this case sees the refusal.
    void failedUnpairIsLoggedOnce()
    {
        m_client.server.setUnpairFailure(QStringLiteral("device is busy"));
        LogCapture log;
        m_controller->unpairDevice(QStringLiteral("mobile-1"));
        const QString expected = QStringLiteral("Failed to unpair device. Code: 0 Reason: device is busy");
        QTRY_COMPARE_WITH_TIMEOUT(log.count(Category, expected, QtCriticalMsg), 1, 10000);
        // The check above matches the exact text, category and level; this one counts each line
        // with these words, so a second report in another form would also fail.
        QCOMPARE(log.countContaining(QStringLiteral("Failed to unpair")), 1);
        QCOMPARE(m_client.server.unpairRequests(), QStringList{QStringLiteral("mobile-1")});
    }
};

// Creates the application object and runs the private slots in the order they are declared.
QTEST_MAIN(TstPairDeviceController)
#include "tst_pairdevicecontroller.moc"
