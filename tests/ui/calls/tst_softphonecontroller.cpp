/*
 * Runs the softphone over a scripted SIP stack and checks how the controller turns its state into
 * toasts, registrations, stored settings and muting. Each test gets a new fixture, and init()
 * returns only once the softphone is registered. Tests then either emit the softphone's state
 * signal themselves, and can check the result at once, or start real work and wait, because the
 * SIP side runs on its own thread. Results are read from the toast list, the script's recorded
 * operations, the captured log and the settings.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "../../support/capturedlog.h"
#include "../uifixture.h"
#include "cmd/location/locationlist.h"
#include "cmd/phone/register.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "service/connectionservice.h"
#include "service/video/bowserservice.h"
#include "softphone/kxsoftphone.h"
#include "softphone/testsipstack.h"
#include "ui/calls/softphonecontroller.h"
#include "ui/toastmodel.h"

using data::Account;
using vxtest::CapturedLog;

// The views' side of the softphone over the test stack: the SIP-connection
// toast, re-registration, HD audio and muting.
class TstSoftphoneController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared between the test and the stack built by the factory; the stack records its operations
    // here and the tests read them back.
    QSharedPointer<vx::TestSipStackScript> m_script;
    // Owned by the test and rebuilt for each one. The pointers below belong to objects added to
    // this fixture and are assigned anew in init().
    UiFixture *f = nullptr;
    vx::KxSoftphone *m_softphone = nullptr;
    ui::SoftphoneController *m_controller = nullptr;
    service::BowserService *m_bowser = nullptr;

    QList<data::ui::ToastPtr> toasts() const { return f->get<ui::ToastController>()->toasts()->toastList(); }

    // The user's devices: the softphone "soft" (with SIP credentials) and a
    // desk phone.
    void setDevices()
    {
        // Filled from the inside out: each device is complete before it joins the office, and the
        // office before it joins the user info, which is handed to the account last.
        vx::cmd::xmppuser::UserInfo info;
        info.setName(QStringLiteral("Alice"));
        vx::cmd::location::Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        vx::cmd::location::DeviceEntry soft;
        soft.phonedevice().setId(1);
        soft.phonedevice().setName(QStringLiteral("soft"));
        soft.phonedevice().setType(QStringLiteral("Integrated Softphone"));
        soft.phonedevice().setPeeruser(QStringLiteral("alice"));
        soft.phonedevice().setPeerpass(QStringLiteral("secret"));
        office.list().append(soft);
        vx::cmd::location::DeviceEntry desk;
        desk.phonedevice().setId(2);
        desk.phonedevice().setName(QStringLiteral("desk"));
        desk.phonedevice().setType(QStringLiteral("SIP Phone"));
        office.list().append(desk);
        info.locationList().list().append(office);
        f->account()->setUserInfo(info);
    }

    // Counts the recorded operations that ask the stack to register or to unregister. init()
    // already causes one registration, so tests compare with a count taken beforehand instead of a
    // fixed number.
    int registrations(bool registered) const
    {
        return int(
                m_script->operations().count(QStringLiteral("setRegistration(%1)").arg(registered ? "true" : "false")));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        // The SIP thread logs too (registration results): the log is kept
        // behind a lock.
        CapturedLog::clear();
        // Installed before the fixture exists, so messages from its start are captured too.
        CapturedLog::install();
        // The script has to exist before the softphone is added, because the stack factory takes
        // it.
        m_script = QSharedPointer<vx::TestSipStackScript>::create();
        f = new UiFixture(m_dir.path(), UiFixture::WithToastController);
        f->start();
        f->addLate(new service::ConnectionService(nullptr), 90, false);
        m_bowser = f->addLate(new service::BowserService(), 100);
        m_softphone = f->addLate(new vx::KxSoftphone(vx::TestSipStack::factory(m_script)), 95);
        m_controller = f->addLate(new ui::SoftphoneController(), 100);
        // Instance name, server address and device list are set before the softphone is selected
        // and the account goes to syncing, so they are in place when the registration starts.
        f->account()->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->account()->environment()->setCurrentServerAddress(QStringLiteral("127.0.0.1"));
        setDevices();
        QSignalSpy state(m_softphone, &vx::KxSoftphone::registerStateChanged);
        f->account()->devices()->selectDevice(QStringLiteral("soft"));
        f->account()->setConnectionState(Account::ConnectionSyncing);
        // The result comes from the SIP thread, so the event loop has to run until it is
        // delivered. Tests rely on starting out registered.
        QVERIFY(QTest::qWaitFor([&] { return m_softphone->isRegistered(); }, 10000));
    }

    void cleanup()
    {
        // Deleted while the log capture is still installed, so messages from the teardown are
        // captured as well.
        delete f;
        f = nullptr;
        CapturedLog::uninstall();
    }

    // The three flags are passed to registerStateChanged in this order, and the rows cover all
    // eight combinations. With r and t both set there is no toast. With r alone another client is
    // reported. With none set the toast stays as it was. The other combinations report a missing
    // SIP connection.
    void toastFollowsTheRegistration_data()
    {
        QTest::addColumn<bool>("r");
        QTest::addColumn<bool>("t");
        QTest::addColumn<bool>("e");
        QTest::addColumn<QString>("toast");
        QTest::newRow("another client") << true << false << false << "Another client has registered the SIP connection";
        QTest::newRow("another client, error") << true << false << true << "Softphone has no SIP connection";
        QTest::newRow("this client lost it") << false << true << false << "Softphone has no SIP connection";
        QTest::newRow("this client lost it, error") << false << true << true << "Softphone has no SIP connection";
        QTest::newRow("nobody, error") << false << false << true << "Softphone has no SIP connection";
        // A marker and not a message: the test replaces it with the text of the toast that was
        // there before. An empty text means that no toast may be left.
        QTest::newRow("nobody") << false << false << false << "unchanged";
        QTest::newRow("registered here") << true << true << false << "";
        QTest::newRow("registered here, error") << true << true << true << "";
    }

    void toastFollowsTheRegistration()
    {
        QFETCH(bool, r);
        QFETCH(bool, t);
        QFETCH(bool, e);
        QFETCH(QString, toast);
        // A toast from before: kept, replaced or removed.
        emit m_softphone->registerStateChanged(true, false, false);
        // The first signal always produces the toast about another client, so each row starts with
        // exactly one toast to keep, replace or remove.
        QCOMPARE(toasts().size(), 1);
        QSignalSpy state(m_controller, &ui::SoftphoneController::sipConnectionStateChanged);
        emit m_softphone->registerStateChanged(r, t, e);
        // The controller passes each softphone signal on once, whatever happens to the toast. The
        // first two flags are compared here, the third is not.
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.first().at(0).toBool(), r);
        QCOMPARE(state.first().at(1).toBool(), t);
        const QString expected = toast == "unchanged" ? "Another client has registered the SIP connection" : toast;
        if (expected.isEmpty()) {
            QVERIFY(toasts().isEmpty());
            return;
        }
        // Still one toast: a new message takes the place of the old one and does not stack on top
        // of it.
        QCOMPARE(toasts().size(), 1);
        const data::ui::ToastPtr shown = toasts().first();
        QCOMPARE(shown->message(), expected);
        QCOMPARE(shown->tag(), QStringLiteral("SipConnectionLost"));
        QCOMPARE(shown->qmlPath(), QStringLiteral("vxComponents/SoftphoneUnregisteredToast.qml"));
        QCOMPARE(shown->type(), int(data::ui::Toast::Error));
    }

    void noToastWhileConnectingOrWithoutTheSoftphone()
    {
        emit m_softphone->registerStateChanged(true, false, false);
        QCOMPARE(toasts().size(), 1);
        // Only connecting: neither shown nor removed by the controller.
        f->account()->setConnectionState(Account::ConnectionConnecting);
        emit f->get<service::ToastService>()->removeByTag(QString());
        // Carries the controller's own tag but a different text, so the checks below can tell
        // whether this toast was left alone, replaced or removed.
        f->get<ui::ToastController>()->addCustomToast(QLoggingCategory("test"), data::ui::Toast::Error,
                                                      QStringLiteral("kept"), -1, QString(),
                                                      QStringLiteral("SipConnectionLost"));
        // While syncing, these flags would show the missing-connection toast; while connecting
        // they leave the existing one as it is.
        emit m_softphone->registerStateChanged(false, true, false);
        QCOMPARE(toasts().size(), 1);
        QCOMPARE(toasts().first()->message(), QStringLiteral("kept"));
        // A registration by this client removes the toast even while connecting. The toast was not
        // added by the controller, so the tag is what ties the two together.
        emit m_softphone->registerStateChanged(true, true, false);
        QVERIFY(toasts().isEmpty());

        // Another device selected: the toast goes whatever the state.
        f->account()->setConnectionState(Account::ConnectionSyncing);
        emit m_softphone->registerStateChanged(true, false, false);
        QCOMPARE(toasts().size(), 1);
        // Selecting the desk phone is enough to remove the toast, before the test emits any
        // further signal.
        f->account()->devices()->selectDevice(QStringLiteral("desk"));
        QVERIFY(toasts().isEmpty());
        // Waits until the stack has been told to unregister, so the device change has taken effect
        // before the last signal is sent.
        QVERIFY(QTest::qWaitFor([this] { return registrations(false) >= 1; }, 10000));
        // The same flags showed a toast a few steps earlier; with the desk phone selected they
        // must not.
        emit m_softphone->registerStateChanged(true, false, false);
        QVERIFY(toasts().isEmpty());
    }

    // Selecting the softphone unregisters it, then registers it again once
    // the unregistration has its result, even when a Register command's
    // report comes in between.
    void selectingTheSoftphoneRegistersItAgain_data()
    {
        QTest::addColumn<bool>("registerCommandBetween");
        QTest::newRow("plain") << false;
        QTest::newRow("register command in between") << true;
    }

    void selectingTheSoftphoneRegistersItAgain()
    {
        QFETCH(bool, registerCommandBetween);
        // Taken before the check starts, so that exactly one further registration can be demanded
        // below.
        const int before = registrations(true);
        QSignalSpy results(m_softphone, &vx::KxSoftphone::registrationResult);
        m_controller->checkSoftphoneRegistration();
        if (registerCommandBetween) {
            // Names the same peer and this softphone's own user agent, so it reports on this
            // client. It is delivered before the test returns to the event loop, while the
            // re-registration may still be under way.
            vx::cmd::phone::Register reg;
            reg.setPeerName(QStringLiteral("alice"));
            reg.setUserAgent(m_softphone->userAgent());
            m_softphone->onCommand(reg);
        }
        QVERIFY(QTest::qWaitFor([&] { return registrations(true) == before + 1; }, 10000));
        QVERIFY(QTest::qWaitFor([this] { return m_softphone->isRegistered(); }, 10000));
        const QStringList ops = m_script->operations();
        // The last two operations must be the unregistration followed by the registration; the
        // count above would not reveal a wrong order.
        QCOMPARE(ops.mid(ops.size() - 2),
                 QStringList({QStringLiteral("setRegistration(false)"), QStringLiteral("setRegistration(true)")}));
        QVERIFY(!results.isEmpty());
        // This message would mean that a registration was attempted while another was still
        // running.
        QCOMPARE(CapturedLog::count("Registration is already in progress"), 0);
    }

    // Refused at once (nothing to unregister): the registration follows at once.
    void refusedUnregistrationRegistersAtOnce()
    {
        f->account()->devices()->selectDevice(QStringLiteral("desk"));
        // Once the desk phone is selected, the test waits for the softphone to be unregistered.
        // Selecting it again then finds nothing to unregister, which is the case under test.
        QVERIFY(QTest::qWaitFor([this] { return !m_softphone->isRegistered(); }, 10000));
        const int before = registrations(true);
        f->account()->devices()->selectDevice(QStringLiteral("soft"));
        QVERIFY(QTest::qWaitFor([&] { return registrations(true) == before + 1; }, 10000));
        QVERIFY(QTest::qWaitFor([this] { return m_softphone->isRegistered(); }, 10000));
    }

    void notFullyOnlineOnlyUnregisters()
    {
        f->account()->setConnectionState(Account::ConnectionConnecting);
        m_controller->checkSoftphoneRegistration();
        // The log message is the evidence here: it must appear when the check runs while the
        // account is only connecting.
        QVERIFY(CapturedLog::count("Will not register softphone, client is not fully online") > 0);
    }

    void registerlessDoesNothing()
    {
        f->account()->environment()->setServerFeatureFlags({QStringLiteral("KX-12566_registerless")});
        // Drops what init() and the flag change have logged, so the zero counts below concern this
        // one check.
        CapturedLog::clear();
        m_controller->checkSoftphoneRegistration();
        QCOMPARE(CapturedLog::count("controller.SoftPhoneController"), 0);
        QCOMPARE(CapturedLog::count("registerSoftphone("), 0);
    }

    // The test needs the default state, with HD audio on and no stored value. All tests share the
    // temporary directory, and this is the only one that changes the setting.
    void hdAudioIsStoredAndApplied()
    {
        QVERIFY(m_controller->hdAudio());
        QSignalSpy changed(m_controller, &ui::SoftphoneController::hdAudioChanged);
        m_controller->setHdAudio(true);
        QCOMPARE(changed.size(), 0);
        // Setting the value it already has neither notifies nor writes, so the key is still
        // absent.
        QVERIFY(!f->settings()->value(QStringLiteral("kxsoftphone~HdAudio")).isValid());

        m_controller->setHdAudio(false);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f->settings()->value(QStringLiteral("kxsoftphone~HdAudio")).toString(), QStringLiteral("0"));
        QVERIFY(!m_controller->hdAudio());
        // The change reaches the stack on the SIP thread, so the test waits for the recorded codec
        // operation.
        QVERIFY(QTest::qWaitFor([this] { return m_script->operations().contains("codecs(narrow)"); }, 10000));
        m_controller->setHdAudio(true);
        // Now that it is a real change, true is stored as "1" even though it is also the default.
        QCOMPARE(f->settings()->value(QStringLiteral("kxsoftphone~HdAudio")).toString(), QStringLiteral("1"));
        QCOMPARE(changed.size(), 2);
    }

    void muteRequestsReachTheCallList()
    {
        data::call::PhonecallList *calls = f->account()->calls();
        // The request is raised as the list's own signal. List and softphone are both checked
        // without waiting, so the mute has to reach them during the emit.
        emit calls->doMute();
        QVERIFY(calls->muted());
        QVERIFY(m_softphone->isMuted());
        // Requests from the bowser service take the same route and end up in the call list's mute
        // state.
        emit m_bowser->doUnmute();
        QVERIFY(!calls->muted());
        emit m_bowser->doMute();
        QVERIFY(calls->muted());
        // A new call in the list ends the mute.
        calls->add(data::call::PhonecallPtr::create());
        QVERIFY(!calls->muted());
        // The softphone has to follow the list, or the new call would start with its microphone
        // still muted.
        QVERIFY(!m_softphone->isMuted());
    }
};

QTEST_MAIN(TstSoftphoneController)
#include "tst_softphonecontroller.moc"
