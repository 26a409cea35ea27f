/*
 * Runs a single active notification controller against real QML windows and a settings store, with
 * one fixture built once and shared by the whole run. Events enter in two ways: a test calls the
 * controller's handler directly and checks at once, or it emits a service signal or feeds a server
 * frame and lets the event loop turn before it checks. Qt Test calls init() before and cleanup()
 * after each test function and data row, so a row starts without windows and with three settings
 * reset. Any other setting, an inactive controller or a call in the account's list has to be put
 * back by the test that changed it. Positions are compared with a grid worked out here from the
 * screen, independently of the controller.
 */
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "../logcapture.h"
#include "cmd/location/locationlist.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/call/pickupentry.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/chat/group.h"
#include "data/journal/journalentry.h"
#include "data/linekeys/doorbell.h"
#include "data/messenger/whatsappentry.h"
#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "notificationfixture.h"
#include "ui/contacts/rostercontroller.h"
#include "ui/notifications/notificationcallbacks.h"
#include "ui/uiloader.h"

// The notification windows on an Xvfb screen of 1600 x 1040 pixels: the
// wiring of the active controller, the settings under their keys, the grid
// of windows from the bottom-right corner, and the windows of the events.
class TstNotificationController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned here: built in initTestCase() and deleted in cleanupTestCase(). Because m_dir is a
    // member, the directory outlives the fixture whose files are kept in it.
    vxtest::NotificationFixture *m_fixture = nullptr;
    // Borrowed from the fixture, not deleted here. Tests that need an idle controller build one of
    // their own.
    ui::NotificationController *m_controller = nullptr;

    // The sender is fixed to users/user-2; the receiver is what decides between the single chat
    // and the group chat window. An empty body is replaced by "Hello", so a message with an empty
    // text cannot be made with this helper.
    data::ChatMessagePtr chatMessage(const QString &eventId, const QString &receiver, const QString &body = {})
    {
        auto message = data::ChatMessagePtr::create();
        message->setEventId(eventId);
        message->setBody(body.isEmpty() ? QStringLiteral("Hello") : body);
        message->setSender(data::Contact::create(QStringLiteral("users/user-2")));
        message->setReceiver(data::Contact::create(receiver));
        return message;
    }

    // Returns null when the controller refuses the window, so callers can use the result as a
    // truth value. The default timeout of 600000 ms is ten minutes, long enough that no window
    // closes by itself while a test counts or measures it.
    QObject *openGeneric(const QString &id, int closeTimeout = 600000)
    {
        // The map holds initial values for properties that the QML root declares. The id is used
        // as the body as well, which makes a window easy to recognise on the screen.
        return m_controller->openNotification(QStringLiteral("view/vxComponents/GenericNotification.qml"),
                                              {{QStringLiteral("notificationId"), id},
                                               {QStringLiteral("closeTimeout"), closeTimeout},
                                               {QStringLiteral("body"), id}});
    }

    // A window while the controller is active; true when inactive.
    bool openGenericWhenActive() { return !m_controller->isActive() || openGeneric(QStringLiteral("before-switch")); }

    // Cells are numbered upwards within a column, then column by column to the left.
    // QRect::right() and bottom() are the last pixel inside, so a 1600 x 1040 area at 0,0 gives
    // 1599 and 1039. Cell 0 is then at 1204,764. Cell 4 with 3 rows is column 4 / 3 = 1 and row 4
    // % 3 = 1, hence 809,489. The steps of 395 and 275 are the window size of 390 x 270 plus a gap
    // of 5.
    static QPoint cellOrigin(int cell, int rows)
    {
        const QRect g = QGuiApplication::primaryScreen()->availableGeometry();
        return {g.right() - 395 * (cell / rows) - 395, g.bottom() - 275 * (cell % rows) - 275};
    }

    // Reads the coordinates through the property system, so the callers can work with plain
    // QObject pointers as windows() hands them out.
    static QPoint position(QObject *window) { return {window->property("x").toInt(), window->property("y").toInt()}; }

    // Used by cleanup(), so it has to leave nothing behind for the next row: first the list must
    // become empty, then the window objects must really be destroyed.
    void closeAll()
    {
        m_controller->closeAllNotifications();
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->windows().isEmpty(), 10000);
        // Objects released with deleteLater() may wait for an outer event loop to come round.
        // Asking for DeferredDelete by name destroys them now, before the next test looks for
        // windows or ids.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    // The order matters: resources and the application property come first, then the fixture that
    // uses them, and the controller pointer is taken after start().
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Resources linked in from a static library are not registered on their own, and the QML
        // files are loaded from there. The macro has to run before the first component is loaded.
        Q_INIT_RESOURCE(vx_resources);
        QCoreApplication::instance()->setProperty("RESOURCE_URL", QStringLiteral("qrc:/"));
        m_fixture = new vxtest::NotificationFixture(m_dir.path());
        m_fixture->start();
        m_controller = m_fixture->controller;
        // No test calls activate() before this point, so the fixture's start must already have
        // made the controller active. The event tests rely on it.
        QVERIFY(m_controller->isActive());
    }

    // The pointer is still null if initTestCase() stopped before building the fixture; deleting
    // null does nothing.
    void cleanupTestCase() { delete m_fixture; }

    // Restores just the three settings that several tests change. Index 0 for missed calls stands
    // for all of them, direct and team. Rows that touch another setting have to restore it
    // themselves.
    void init()
    {
        m_controller->setMessagesEnabled(true);
        m_controller->setCallNotificationIndex(ui::NotificationController::Always);
        m_controller->setMissedCallNotificationIndex(0);
    }

    // Qt Test calls this after a failed test too, so windows left open by a failure do not use up
    // cells or ids in the next one.
    void cleanup() { closeAll(); }

    // Qt Test runs the slots in the order of their declaration. This one has to stay ahead of the
    // tests that write settings, because the store is shared and the values that init() leaves
    // alone are expected as start() loaded them.
    void freshDatabaseLoadsTheDefaults()
    {
        QCOMPARE(m_controller->messagesEnabled(), true);
        QCOMPARE(m_controller->callNotificationIndex(), 0);
        QCOMPARE(m_controller->missedCallNotificationIndex(), 0);
        QCOMPARE(m_controller->pickupNotificationEnabled(), true);
        QCOMPARE(m_controller->messagesDuration(), 10);
        QCOMPARE(m_controller->groupCallNotificationEnabled(), true);
        QCOMPARE(m_controller->notificationsSuppressedGroup(), true);
        QCOMPARE(m_controller->notificationsSuppressedScreenshare(), true);
        QCOMPARE(m_controller->whatsappNotificationEnabled(), true);
        // Without a native controller the windows stay, whatever the default.
        QCOMPARE(m_controller->nativeAvailable(), false);
        QCOMPARE(m_controller->nativeEnabled(), false);
        QVERIFY(m_controller->isActive());
    }

    // Guards the numbers that later tests take for granted, such as the 3 passed to cellOrigin().
    // Integer division gives 1040 / 275 = 3 rows and 1600 / 395 = 4 columns. On a screen of
    // another size this test fails first and explains the failures of the grid tests.
    void screenGivesThreeRows()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().height(), 1040);
        QCOMPARE(m_controller->rows(), 3);
        QCOMPARE(m_controller->columns(), 1600 / 395);
    }

    void activatingAgainKeepsOneWiring()
    {
        // The controller is active already, so these are the second and third activation without a
        // deactivate() in between.
        m_controller->activate();
        m_controller->activate();
        // Every call window has an id of its own: a second wiring would show
        // a second window rather than be refused as a duplicate.
        auto call = data::call::PhonecallPtr::create();
        call->setState(data::call::Phonecall::Ringing);
        // Emitted as the account's own signal instead of calling the handler, because the number
        // of connections is what is being tested.
        emit m_fixture->account()->calls()->newPhonecall(call);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->windows().size(), 1, 10000);
        // One more turn of the event loop after the first window: a second queued handler would
        // get its chance here, and the count would rise to 2.
        QCoreApplication::processEvents();
        QCOMPARE(m_controller->windows().size(), 1);
        QCOMPARE(m_controller->windows().first()->objectName(), QStringLiteral("CallNotification"));
    }

    // A second controller shares the registry, and thereby the services, with the active one. Its
    // deactivate() must not close windows or cut connections that belong to the other.
    void deactivateOnANeverActivatedControllerDoesNothing()
    {
        QVERIFY(openGeneric(QStringLiteral("stays")));
        ui::NotificationController idle;
        idle.setRegistry(m_fixture->ui.registry);
        idle.deactivate();
        QVERIFY(!idle.isActive());
        QCOMPARE(m_controller->windows().size(), 1);
    }

    void deactivatedControllerOpensNothingAndClosesItsWindows()
    {
        QVERIFY(openGeneric(QStringLiteral("a")));
        // The windows are expected to be gone when the call returns, so the next check does not
        // wait. This differs from closeNotificationById(), after which the tests wait for the list
        // to shrink.
        m_controller->deactivate();
        QVERIFY(m_controller->windows().isEmpty());
        // The flag false means that the conversation is not open, a case in which an active
        // controller shows a window. An empty list therefore comes from the deactivation and not
        // from a filter.
        emit m_fixture->account()->conversation()->newChatMessage(
                chatMessage(QStringLiteral("ev-2"), QStringLiteral("users/user-1")), false);
        // Gives a queued handler the time to run; without it the list would be empty even if the
        // connection still existed.
        QCoreApplication::processEvents();
        QVERIFY(m_controller->windows().isEmpty());
        // The controller is shared and init() does not activate it, so the following tests depend
        // on this line.
        m_controller->activate();
    }

    void clearDataClosesEveryWindowAtOnce()
    {
        for (int i = 0; i < 3; ++i)
            QVERIFY(openGeneric(QStringLiteral("w%1").arg(i)));
        // The signal is emitted directly and its receiver has to finish inside the emission, hence
        // the plain check afterwards without any waiting.
        emit m_fixture->account()->clearData();
        // Within the emission, before any event runs.
        QVERIFY(m_controller->windows().isEmpty());
    }

    // Feeds a protobuf message to the connection's listener, the same entry that the later group
    // call tests use, and follows it as far as the controller's signal.
    void groupCallFramesReachTheActiveController()
    {
        QSignalSpy started(m_controller, &ui::NotificationController::groupCallStarted);
        vx::proto::message::ServerMessage frame;
        // The initiator is one path that names both sides: the group groups/group-9, and after
        // "/participants/" the user users/user-2.
        frame.mutable_groupcallstartedevent()->set_initiator("groups/group-9/participants/users/user-2");
        m_fixture->ui.get<service::ConnectionService>()->listener().handle(frame);
        // The frame is handled synchronously up to the signal, so the spy holds it at once.
        // Opening a window comes later, through the event loop.
        QCOMPARE(started.size(), 1);
        // No such group in the roster: nothing opens.
        QCoreApplication::processEvents();
        QVERIFY(m_controller->windows().isEmpty());
    }

    // Each row names a Qt property, a value, the key in the store and the text expected there.
    // Names and keys are not always alike: callNotificationIndex is kept under
    // callNotificationType, and messagetoneEnabled under a plural key. Booleans are stored as "0"
    // and "1". A value must differ from what the controller holds when the row starts, as setting
    // an equal value writes nothing.
    void settingsAreStoredUnderTheirKeys_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("messages") << "messagesEnabled" << QVariant(false) << "notifications~messagesEnabled"
                                  << "0";
        QTest::newRow("call") << "callNotificationIndex" << QVariant(1) << "notifications~callNotificationType"
                              << "1";
        QTest::newRow("missed") << "missedCallNotificationIndex" << QVariant(2)
                                << "notifications~missedCallNotificationType"
                                << "2";
        QTest::newRow("pickup") << "pickupNotificationEnabled" << QVariant(false)
                                << "notifications~pickupNotificationEnabled"
                                << "0";
        // Nine digits are the longest duration that the settings field accepts, so this row checks
        // that the largest input reaches the store unshortened.
        QTest::newRow("duration") << "messagesDuration" << QVariant(999999999) << "notifications~messagesDuration"
                                  << "999999999";
        QTest::newRow("group call") << "groupCallNotificationEnabled" << QVariant(false)
                                    << "notifications~groupCallNotificationEnabled"
                                    << "0";
        QTest::newRow("suppressed group")
                << "notificationsSuppressedGroup" << QVariant(false) << "notifications~notificationsSuppressedGroup"
                << "0";
        QTest::newRow("suppressed screenshare") << "notificationsSuppressedScreenshare" << QVariant(false)
                                                << "notifications~notificationsSuppressedScreenshare"
                                                << "0";
        QTest::newRow("messenger") << "whatsappNotificationEnabled" << QVariant(false)
                                   << "notifications~whatsappNotificationEnabled"
                                   << "0";
        QTest::newRow("tone, plural key")
                << "messagetoneEnabled" << QVariant(true) << "notifications~messagetonesEnabled"
                << "1";
    }

    // Checks one setting in three steps: a change is written, an unchanged value is not written,
    // and a reload takes the value from the store. Since the property is reached by name, one body
    // serves all rows.
    void settingsAreStoredUnderTheirKeys()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        // Keeps the Latin-1 bytes alive for the whole test, because property() and setProperty()
        // take a plain character pointer.
        const QByteArray name = property.toLatin1();
        const QVariant before = m_controller->property(name);
        // QObject::setProperty() returns true just for a declared property and false when it
        // merely creates a dynamic one. The check therefore also catches a wrong name in the
        // table.
        QVERIFY(m_controller->setProperty(name, value));
        QCOMPARE(m_fixture->settings()->value(key).toString(), stored);

        // The same value again writes nothing.
        QVERIFY(m_fixture->settings()->setString(key, QStringLiteral("sentinel")));
        // The controller already holds this value. If the setter wrote regardless of that, the
        // sentinel placed under the key would be overwritten.
        QVERIFY(m_controller->setProperty(name, value));
        QCOMPARE(m_fixture->settings()->value(key).toString(), QStringLiteral("sentinel"));

        // Loading reads the key back.
        QVERIFY(m_fixture->settings()->setString(key, stored));
        // Moves the controller away from the stored value, so that the reload below has something
        // to change. As a side effect this writes the old value under the key.
        QVERIFY(m_controller->setProperty(name, before));
        // Needed a second time because the line above has just overwritten the key. Without it the
        // reload would read the old value and the comparison would fail.
        QVERIFY(m_fixture->settings()->setString(key, stored));
        // Loads the settings again, as at the start of the application, and needs no new
        // controller for it.
        m_controller->onStoreReady();
        QCOMPARE(m_controller->property(name), value);
        QVERIFY(m_controller->setProperty(name, before));
        // The tone is not among the settings that init() resets, so it is switched off here for
        // the tests that open windows later.
        m_controller->setMessagetoneEnabled(false);
    }

    // With no native controller available the setter has to refuse completely: the value stays
    // false, no change signal is sent, no key is stored and the controller remains active.
    void nativeSwitchNeedsANativeController()
    {
        QSignalSpy changed(m_controller, &ui::NotificationController::nativeEnabledChanged);
        m_controller->setNativeEnabled(true);
        QCOMPARE(m_controller->nativeEnabled(), false);
        QVERIFY(changed.isEmpty());
        QVERIFY(!m_fixture->settings()->contains(QStringLiteral("notifications~nativeEnabled")));
        QVERIFY(m_controller->isActive());
    }

    // Run twice by CTest: once as it is, once with
    // VX_USE_CUSTOM_NOTIFICATIONS_AS_DEFAULT set to an empty value.
    void nativeDefaultFollowsTheOption()
    {
        const QString key = QStringLiteral("notifications~nativeEnabled");
        // IsSet is true for a variable with an empty value as well, which is why the second run
        // can leave the value empty.
        const bool customDefault = qEnvironmentVariableIsSet("VX_USE_CUSTOM_NOTIFICATIONS_AS_DEFAULT");
        // A false result from remove() is accepted when the key is absent, since all that counts
        // is that no stored value is left to hide the default.
        QVERIFY(m_fixture->settings()->remove(key) || !m_fixture->settings()->contains(key));
        m_controller->setNativeAvailable(true);
        // The default is applied while loading, so availability has to be set before this call.
        m_controller->onStoreReady();
        QCOMPARE(m_controller->nativeEnabled(), !customDefault);
        // The two are opposites: native notifications on means this controller is inactive.
        // Without the variable customDefault is false, so nativeEnabled is true and isActive
        // false.
        QCOMPARE(m_controller->isActive(), customDefault);

        // A stored value wins over the default.
        QVERIFY(m_fixture->settings()->setBool(key, customDefault));
        // The key now holds the opposite of the default. Without the variable that is false, so
        // native notifications go off and this controller becomes active again.
        m_controller->onStoreReady();
        QCOMPARE(m_controller->nativeEnabled(), customDefault);
        QCOMPARE(m_controller->isActive(), !customDefault);

        // Switching stores the choice and hands the events over at once.
        QVERIFY(openGenericWhenActive());
        // Traced without the variable: the controller is active and has one window, then switching
        // native on stores "1", deactivates it and empties the list. With the variable it is
        // inactive, no window was opened, and switching native off stores "0" and activates it.
        m_controller->setNativeEnabled(!customDefault);
        QCOMPARE(m_fixture->settings()->value(key).toString(),
                 customDefault ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(m_controller->isActive(), customDefault);
        if (!customDefault)
            QVERIFY(m_controller->windows().isEmpty());

        // Takes the fixture back to its starting state. The key has to go first, then
        // availability, and the reload after both makes the controller active for the tests that
        // follow.
        QVERIFY(m_fixture->settings()->remove(key));
        m_controller->setNativeAvailable(false);
        m_controller->onStoreReady();
        QVERIFY(m_controller->isActive());
        // The reload covers the tone setting too, and init() does not reset it, so it is switched
        // off again here.
        m_controller->setMessagetoneEnabled(false);
    }

    void messagesCloseTimeoutNeverOverflows_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("timeout");
        QTest::newRow("ten seconds") << 10 << 10000;
        QTest::newRow("nine digits") << 999999999 << std::numeric_limits<int>::max();
        // The first whole second that no longer fits: 2147483 s make 2147483000 ms, still below
        // the int limit of 2147483647, while 2147484 s make 2147484000 ms. The result is capped at
        // the limit instead of wrapping to a negative timeout.
        QTest::newRow("just above the int range") << 2147484 << std::numeric_limits<int>::max();
    }

    void messagesCloseTimeoutNeverOverflows()
    {
        QFETCH(int, seconds);
        QFETCH(int, timeout);
        m_controller->setMessagesDuration(seconds);
        QCOMPARE(m_controller->messagesCloseTimeout(), timeout);
        // The chat and messenger tests expect a timeout of 10000 ms, that is this duration of 10
        // seconds, and init() does not set it.
        m_controller->setMessagesDuration(10);
    }

    // Suppression needs both a running call with a group and the setting. The test changes one of
    // them at a time and expects isSuppressed() to follow at once.
    void suppressedDuringAGroupCall()
    {
        auto call = data::call::PhonecallPtr::create();
        // The call is taken out of the list by its id at the end, so it needs one.
        call->setId(4242);
        // The participant is what makes this a group call; nothing else on the call says so.
        call->setParticipant(data::Group::createShared(QStringLiteral("groups/group-1"), m_fixture->account()));
        QVERIFY(!m_controller->isSuppressed());
        m_fixture->account()->calls()->add(call);
        QVERIFY(m_controller->isSuppressed());
        m_controller->setNotificationsSuppressedGroup(false);
        QVERIFY(!m_controller->isSuppressed());
        m_controller->setNotificationsSuppressedGroup(true);
        // Leaving the call in the shared list would keep the controller suppressed during the
        // tests that follow.
        m_fixture->account()->calls()->remove(call->id());
        QVERIFY(!m_controller->isSuppressed());
    }

    // --- settings view

    void settingsViewFollowsTheController()
    {
        // Creates the real settings page without showing it and checks both directions: a change
        // in the controller must reach the controls, and a user's action on a control must reach
        // the controller and the store.
        auto loader = m_fixture->ui.get<ui::UILoader>();
        // Declared before the view, so the view is destroyed first and the component that created
        // it afterwards.
        std::unique_ptr<QQmlComponent> component(
                loader->loadQmlComponent(QStringLiteral("view/mainContent/settings/NotificationSettings.qml")));
        QVERIFY(component);
        // The root context supplies the names that the page's bindings refer to. When creation
        // fails, the result is null and the next line prints the QML errors.
        std::unique_ptr<QObject> view(component->create(loader->rootContext()));
        QVERIFY2(view, qPrintable(component->errorString()));
        // Looks a control up by its objectName and gives null when there is none, so each result
        // is verified before it is used. Renaming an objectName in the QML file breaks the lookup
        // here.
        auto child = [&](const char *name) { return view->findChild<QObject *>(QLatin1String(name)); };

        QObject *native = child("nativeEnabledSwitch");
        QVERIFY(native);
        // The fixture has no native controller, so there is nothing to switch to and the switch is
        // hidden.
        QCOMPARE(native->property("visible").toBool(), false);

        QObject *calls = child("callNotificationCombo");
        QObject *missed = child("missedCallNotificationCombo");
        QVERIFY(calls && missed);
        // Three choices for calls: always, during ringing, off. Missed calls have four: all,
        // direct, team, off. The position in the list is the stored index, so inserting or
        // reordering entries changes the meaning of stored settings.
        QCOMPARE(calls->property("count").toInt(), 3);
        QCOMPARE(missed->property("count").toInt(), 4);
        m_controller->setCallNotificationIndex(ui::NotificationController::DuringRingingOnly);
        QCOMPARE(calls->property("currentIndex").toInt(), 1);
        // Setting currentIndex from code would not count as a choice by the user. Invoking the
        // signal stands for picking the fourth entry, and the page has to pass index 3 on.
        QMetaObject::invokeMethod(missed, "activated", Q_ARG(int, 3));
        QCOMPARE(m_controller->missedCallNotificationIndex(), 3);

        QObject *messages = child("messagesSwitch");
        QVERIFY(messages);
        QCOMPARE(messages->property("checked").toBool(), true);
        messages->setProperty("checked", false);
        // Changing "checked" from code does not emit toggled(), the signal for a change by the
        // user, so it is raised by hand once the new state is in place.
        QMetaObject::invokeMethod(messages, "toggled");
        QCOMPARE(m_controller->messagesEnabled(), false);
        QCOMPARE(m_fixture->settings()->value(QStringLiteral("notifications~messagesEnabled")).toString(),
                 QStringLiteral("0"));

        // One to nine digits without a leading zero.
        QObject *duration = child("messagesDurationField");
        QVERIFY(duration);
        QCOMPARE(duration->property("text").toString(), QStringLiteral("10"));
        // Pairs of a text and whether the field accepts it. They lie on both sides of the limits:
        // "0" and "025" fail on the leading zero, "999999999" is the longest accepted text and
        // "1000000000" has one digit too many.
        const QList<QPair<QString, bool>> inputs{{QStringLiteral("25"), true},
                                                 {QStringLiteral("0"), false},
                                                 {QStringLiteral("025"), false},
                                                 {QStringLiteral("999999999"), true},
                                                 {QStringLiteral("1000000000"), false}};
        for (const auto &[text, acceptable] : inputs) {
            duration->setProperty("text", text);
            QCOMPARE(duration->property("acceptableInput").toBool(), acceptable);
        }
        // The loop ends with a text that is not acceptable, so a good one is entered before the
        // edit is finished.
        duration->setProperty("text", QStringLiteral("25"));
        // Stands for Return or loss of focus. The duration is expected in the controller after
        // this signal; the loop above changed nothing but the text.
        QMetaObject::invokeMethod(duration, "editingFinished");
        QCOMPARE(m_controller->messagesDuration(), 25);
        m_controller->setMessagesDuration(10);
    }

    // --- windows

    void elevenWindowsAtMost()
    {
        // Eleven is the limit, one less than the 3 x 4 = 12 cells of this screen. The index is
        // passed as the message, so a failure tells which window was refused.
        for (int i = 0; i < 11; ++i)
            QVERIFY2(openGeneric(QStringLiteral("n%1").arg(i)), qPrintable(QString::number(i)));
        // Starts capturing after the eleven windows are open, so the message that is counted must
        // come from the refused twelfth.
        LogCapture log;
        QVERIFY(!openGeneric(QStringLiteral("twelfth")));
        QVERIFY((log.countContaining(QStringLiteral("Too many open notifications, will not open")) > 0));
        m_controller->closeNotificationById(QStringLiteral("n3"));
        // A closed window leaves the list with a delay. The next window has to wait for that, or
        // it would still meet the limit.
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->windows().size(), 10, 10000);
        // The same id as in the refused attempt: a refusal must not leave the id registered as
        // open.
        QVERIFY(openGeneric(QStringLiteral("twelfth")));
    }

    // The id is what identifies an open window. The second request is refused and gives null,
    // while the first window stays as the single entry in the list.
    void secondWindowWithAnOpenIdIsRefused()
    {
        QObject *first = openGeneric(QStringLiteral("same"));
        QVERIFY(first);
        QVERIFY(!openGeneric(QStringLiteral("same")));
        QCOMPARE(m_controller->windows(), QList<QObject *>{first});
        // Without an id no duplicate test takes place.
        QVERIFY(m_controller->openNotification(QStringLiteral("view/vxComponents/GenericNotification.qml"), {}));
        QVERIFY(m_controller->openNotification(QStringLiteral("view/vxComponents/GenericNotification.qml"), {}));
    }

    // Opens five windows, enough to fill the first column of three and begin the second, and
    // compares each with the cell computed here.
    void windowsFillCellsFromTheBottomRight()
    {
        QList<QObject *> windows;
        for (int i = 0; i < 5; ++i)
            windows << openGeneric(QStringLiteral("cell%1").arg(i));
        for (int i = 0; i < 5; ++i) {
            QVERIFY(windows[i]);
            // The index of the window is its cell as long as nothing was closed before. Cells 0, 1
            // and 2 go upwards in the right column, 3 and 4 start the next one to the left.
            QCOMPARE(position(windows[i]), cellOrigin(i, 3));
            // Each cell is 395 x 275, so a window of this size leaves 5 pixels to its neighbours.
            QCOMPARE(windows[i]->property("width").toInt(), 390);
            QCOMPARE(windows[i]->property("height").toInt(), 270);
        }
        // The fourth window starts the second column, at the bottom.
        QCOMPARE(position(windows[3]).x(), position(windows[0]).x() - 395);
        QCOMPARE(position(windows[3]).y(), position(windows[0]).y());
    }

    void closingAWindowMovesTheOthers()
    {
        QObject *a = openGeneric(QStringLiteral("A"));
        QObject *b = openGeneric(QStringLiteral("B"));
        QObject *c = openGeneric(QStringLiteral("C"));
        QVERIFY(a && b && c);
        // The guarded pointer turns null when the window is destroyed. Waiting for that makes sure
        // the others have been moved before their positions are read.
        QPointer<QObject> gone(b);
        m_controller->closeNotificationById(QStringLiteral("B"));
        QTRY_VERIFY_WITH_TIMEOUT(!gone, 10000);
        // The remaining windows are laid out again with the newest at the bottom. A, B and C began
        // in cells 0, 1 and 2; without B, the later C goes down to cell 0 and the older A up to
        // cell 1.
        QCOMPARE(position(a), cellOrigin(1, 3));
        QCOMPARE(position(c), cellOrigin(0, 3));
        // A new window takes the next cell above the others.
        QObject *d = openGeneric(QStringLiteral("D"));
        QCOMPARE(position(d), cellOrigin(2, 3));
    }

    // Opens two windows from different QML files, then uses the menu of the first. Both have to
    // go, whatever component they were made from.
    void closeAllInAWindowsMenuClosesEveryKind()
    {
        QVERIFY(openGeneric(QStringLiteral("one")));
        auto missed = data::JournalEntry::create();
        missed->name = QStringLiteral("journal-1");
        missed->number = QStringLiteral("+4930123");
        missed->inbound = true;
        // The entry is handed over in a proxy wrapped in a QVariant, since the property map holds
        // nothing but variants.
        QVERIFY(m_controller->openNotification(
                QStringLiteral("view/call/MissedCallNotification.qml"),
                {{QStringLiteral("journalEntryProxy"), QVariant::fromValue(data::JournalEntryQmlProxy(missed))},
                 {QStringLiteral("notificationId"), missed->name}}));
        auto *window = qobject_cast<QQuickWindow *>(m_controller->windows().first());
        // Searched below the content item first. A popup's items need not be there, so the search
        // falls back to the whole window.
        auto *item = window->contentItem()->findChild<QObject *>(QStringLiteral("closeAllMenuItem"));
        if (!item) {
            // The menu's items live in its own popup.
            const auto menus = window->findChildren<QObject *>(QStringLiteral("closeAllMenuItem"));
            item = menus.isEmpty() ? nullptr : menus.first();
        }
        QVERIFY(item);
        // Stands for a click on the menu item. The list must be empty when the call returns, so
        // the check below does not wait.
        QMetaObject::invokeMethod(item, "triggered");
        QVERIFY(m_controller->windows().isEmpty());
    }

    void windowClosesItselfAfterItsTimeout()
    {
        // 300 ms instead of the helper's ten minutes. The guarded pointer lets the test see the
        // destruction without touching a deleted object.
        QPointer<QObject> window = openGeneric(QStringLiteral("short"), 300);
        QVERIFY(window);
        // Full opacity shows that the window had really appeared, so its disappearance afterwards
        // is due to the timeout and not to a failed start.
        QTRY_COMPARE_WITH_TIMEOUT(window->property("opacity").toReal(), 1.0, 10000);
        // Waits for destruction, which takes longer than the 300 ms because the window first has
        // to finish closing.
        QTRY_VERIFY_WITH_TIMEOUT(!window, 15000);
        QVERIFY(m_controller->windows().isEmpty());
    }

    void undeclaredPropertyIsLoggedAndTheWindowOpens()
    {
        // Capturing has to begin before the window is opened, as the warning is written while its
        // initial properties are set.
        LogCapture log;
        QObject *window = m_controller->openNotification(
                QStringLiteral("view/vxComponents/GenericNotification.qml"),
                {{QStringLiteral("notificationId"), QStringLiteral("odd")}, {QStringLiteral("noSuchThing"), 1}});
        QVERIFY(window);
        QVERIFY((log.countContaining(QStringLiteral("Property Write failed: noSuchThing")) > 0));
    }

    // --- events

    void chatMessageOpensItsComponent_data()
    {
        // The prefix of the receiver decides: a message to users/... gives the single chat window,
        // one to groups/... the group window.
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QString>("component");
        QTest::newRow("single") << "users/user-1"
                                << "SingleChatNotification";
        QTest::newRow("group") << "groups/group-4"
                               << "GroupChatNotification";
    }

    void chatMessageOpensItsComponent()
    {
        QFETCH(QString, receiver);
        QFETCH(QString, component);
        // Text from another person that contains markup. Shown as rich text it would appear bold
        // and make the client request the image, so it has to arrive unchanged in an item set to
        // plain text.
        const QString raw = QStringLiteral("<b>bold</b><img src=\"http://127.0.0.1:1/x.png\">");
        // The handler is called directly, so the window exists on return. The event id differs per
        // row and comes back as the id of the window.
        m_controller->onNewChatMessage(chatMessage(QStringLiteral("ev-%1").arg(component), receiver, raw), false);
        QCOMPARE(m_controller->windows().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(m_controller->windows().first());
        QCOMPARE(window->objectName(), component);
        QCOMPARE(window->property("notificationId").toString(), QStringLiteral("ev-%1").arg(component));
        auto *body = window->findChild<QObject *>(QStringLiteral("chatBody"));
        QVERIFY(body);
        QCOMPARE(body->property("text").toString(), raw);
        // The text property alone would not prove much: it holds the raw markup in rich text mode
        // too. The format is what keeps the markup from being interpreted.
        QCOMPARE(body->property("textFormat").toInt(), int(Qt::PlainText));
        // The default duration of 10 seconds, converted to milliseconds.
        QCOMPARE(window->property("closeTimeout").toInt(), 10000);
    }

    // Each row has one reason to stay silent. In the first the setting is off although the
    // conversation is closed; in the second the setting is on but the conversation is open.
    void chatMessageOpensNothing_data()
    {
        QTest::addColumn<bool>("messagesEnabled");
        QTest::addColumn<bool>("isActive");
        QTest::newRow("chat notifications off") << false << false;
        QTest::newRow("conversation open") << true << true;
    }

    void chatMessageOpensNothing()
    {
        QFETCH(bool, messagesEnabled);
        QFETCH(bool, isActive);
        m_controller->setMessagesEnabled(messagesEnabled);
        m_controller->onNewChatMessage(chatMessage(QStringLiteral("ev-x"), QStringLiteral("users/user-1")), isActive);
        QVERIFY(m_controller->windows().isEmpty());
    }

    void chatSummaryShowsUnreadConversations()
    {
        // The first argument counts messages and the second conversations, as the text of the
        // window shows below.
        m_controller->onNewChatMessages(5, 2);
        QCOMPARE(m_controller->windows().size(), 1);
        QObject *window = m_controller->windows().first();
        QCOMPARE(window->property("notificationId").toString(), QStringLiteral("newChatMessagesNotification"));
        QCOMPARE(window->property("body").toString(), QStringLiteral("You have 5 messages in 2 different chats"));
        QCOMPARE(window->property("closeTimeout").toInt(), 10000);
        QPointer<QObject> guard(window);
        // Stands for a click on the window's button. It must switch the roster to unread
        // conversations and also close the window.
        QMetaObject::invokeMethod(window, "clickedOnButton");
        QCOMPARE(m_fixture->ui.get<ui::RosterController>()->selectedPredicate(), QStringLiteral("messages:unread"));
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 10000);
    }

    void callWindowCarriesABracedId()
    {
        auto call = data::call::PhonecallPtr::create();
        call->setState(data::call::Phonecall::Ringing);
        call->setParticipantNumber(QStringLiteral("+4930555"));
        m_controller->onNewPhonecall(call);
        QCOMPARE(m_controller->windows().size(), 1);
        // The controller makes this id itself; the call supplies none. It has the form of
        // QUuid::toString(): 32 lower-case hex digits in groups of 8-4-4-4-12 within braces, 38
        // characters in total.
        const QString id = m_controller->windows().first()->property("notificationId").toString();
        QVERIFY(QRegularExpression(
                        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                        .match(id)
                        .hasMatch());
        // The id is also kept on the call as a property, which links the call to its window. The
        // conference test reads it to tell a new window from the old one.
        QCOMPARE(call->property("NOTIFICATION_ID").toString(), id);
        QCOMPARE(m_controller->windows().first()->objectName(), QStringLiteral("CallNotification"));
        // The window closes itself when the call finishes.
        call->setState(data::call::Phonecall::Hangup);
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->windows().isEmpty(), 10000);
    }

    // The setting is the index of the choice: 0 always, 1 during ringing, 2 off. The state is
    // given as a number and cast to the call's state type. The last column is not looked at in
    // rows that open nothing.
    void callWindowFollowsTheSetting_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("stateAtAnnouncement");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("closedOnAnswer");
        QTest::newRow("always") << 0 << 1 << true << false;
        QTest::newRow("during ringing") << 1 << 1 << true << true;
        QTest::newRow("during ringing, already busy") << 1 << 0 << false << false;
        QTest::newRow("off") << 2 << 1 << false << false;
    }

    void callWindowFollowsTheSetting()
    {
        QFETCH(int, setting);
        QFETCH(int, stateAtAnnouncement);
        QFETCH(bool, opens);
        QFETCH(bool, closedOnAnswer);
        m_controller->setCallNotificationIndex(setting);
        auto call = data::call::PhonecallPtr::create();
        call->setState(data::call::Phonecall::PhoneStateType(stateAtAnnouncement));
        // Goes through the account's signal, so both the connection and the setting are tested.
        // The window may appear after a delay, hence the waiting below.
        emit m_fixture->account()->calls()->newPhonecall(call);
        if (!opens) {
            QCoreApplication::processEvents();
            QVERIFY(m_controller->windows().isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->windows().size(), 1, 10000);
        QPointer<QObject> window = m_controller->windows().first();
        call->setState(data::call::Phonecall::Busy);
        // A closing window is released with a deferred delete. Delivering it now makes the next
        // check meaningful in both directions: null if the window closed on the answer, still set
        // if it stays.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window.isNull(), closedOnAnswer);
    }

    // A call counts as a doorbell call through its participant. It gets a window of its own kind,
    // and the doorbell becomes the selected one in the call list controller, so that other views
    // can follow.
    void doorbellCallSelectsItsDoorbell()
    {
        auto doorbell = data::Doorbell::create(QStringLiteral("doorbells/doorbell-3"));
        m_fixture->account()->roster()->addItem(doorbell);
        auto call = data::call::PhonecallPtr::create();
        call->setState(data::call::Phonecall::Ringing);
        call->setParticipant(doorbell);
        QVERIFY(call->isDoorbellCall());
        m_controller->onNewPhonecall(call);
        QCOMPARE(m_controller->windows().size(), 1);
        QCOMPARE(m_controller->windows().first()->objectName(), QStringLiteral("DoorbellNotification"));
        QCOMPARE(m_fixture->ui.get<ui::PhonecallListController>()->selectedDoorbell().item(), doorbell.data());
    }

    void missedCallsFromOneNumberShareAWindow()
    {
        // Makes entries that differ in their name alone. Number, source and target are equal, so
        // they count as calls from the same caller.
        auto entry = [](const QString &name) {
            auto e = data::JournalEntry::create();
            e->name = name;
            e->number = QStringLiteral("+4930777");
            e->source = QStringLiteral("users/user-7");
            e->target = QStringLiteral("users/user-1");
            e->inbound = true;
            e->result = data::JournalEntry::ResultNoAnswer;
            return e;
        };
        m_controller->onJournalEntryAdded(entry(QStringLiteral("j1")), true);
        m_controller->onJournalEntryAdded(entry(QStringLiteral("j2")), true);
        // The second call raises the counter of the open window instead of opening another. The id
        // stays that of the first entry, j1.
        QCOMPARE(m_controller->windows().size(), 1);
        QObject *window = m_controller->windows().first();
        QCOMPARE(window->property("count").toInt(), 2);
        QCOMPARE(window->property("notificationId").toString(), QStringLiteral("j1"));
        // An old entry opens nothing.
        m_controller->onJournalEntryAdded(entry(QStringLiteral("j3")), false);
        QCOMPARE(window->property("count").toInt(), 2);
        // Marked handled anywhere: the window goes.
        QPointer<QObject> guard(window);
        // The name sent here is the one the window carries as its id. It is j1 although the window
        // stands for j2 as well.
        emit m_fixture->ui.get<service::JournalService>()->markHandled(QStringLiteral("j1"));
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 10000);
    }

    // Covers the four choices: 0 all, 1 direct, 2 team, 3 off. Settings 1 and 2 are tried with
    // both kinds of call to show that each lets its own kind through and stops the other. The last
    // row shows that an answered call is no missed call even under setting 0.
    void missedCallSettingChoosesTheCalls_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("team");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all calls, direct") << 0 << false << false << true;
        QTest::newRow("all calls, team") << 0 << true << false << true;
        QTest::newRow("direct only, team") << 1 << true << false << false;
        QTest::newRow("direct only, direct") << 1 << false << false << true;
        QTest::newRow("team only, direct") << 2 << false << false << false;
        QTest::newRow("team only, team") << 2 << true << false << true;
        QTest::newRow("off") << 3 << false << false << false;
        QTest::newRow("answered, no voicemail") << 0 << false << true << false;
    }

    void missedCallSettingChoosesTheCalls()
    {
        QFETCH(int, setting);
        QFETCH(bool, team);
        QFETCH(bool, answered);
        QFETCH(bool, opens);
        m_controller->setMissedCallNotificationIndex(setting);
        auto e = data::JournalEntry::create();
        e->name = QStringLiteral("filter-1");
        e->number = QStringLiteral("+4930111");
        e->source = QStringLiteral("numbers/+4930111");
        // The target decides the kind: a queue makes it a team call, a user a direct one.
        e->target = team ? QStringLiteral("queues/queue-2") : QStringLiteral("users/user-1");
        e->inbound = true;
        e->result = answered ? data::JournalEntry::ResultHangup : data::JournalEntry::ResultNoAnswer;
        emit m_fixture->ui.get<service::JournalService>()->entryAdded(e, true);
        // Needed in the rows that open nothing as well: without a turn of the event loop an empty
        // list would prove nothing.
        QCoreApplication::processEvents();
        QCOMPARE(m_controller->windows().size(), opens ? 1 : 0);
    }

    // An outgoing call that failed because the other side's devices are disabled is no missed
    // call. It gives a toast with the display name, and no window.
    void calleeWithAllDevicesDisabledGivesAToast()
    {
        QSignalSpy warnings(m_fixture->ui.get<service::ToastService>().data(), &service::ToastService::warning);
        auto e = data::JournalEntry::create();
        e->name = QStringLiteral("out-1");
        e->displayName = QStringLiteral("Erika");
        e->inbound = false;
        e->resultDetails = data::JournalEntry::NoAnswerDisabledDevices;
        m_controller->onJournalEntryAdded(e, true);
        QCOMPARE(warnings.size(), 1);
        // The spy keeps the arguments of the signal by position: 1 is the text, 2 an identifier of
        // the toast and 3 its duration in milliseconds.
        QCOMPARE(warnings.first().at(1).toString(),
                 QStringLiteral("Could not call Erika because all devices of this user are disabled"));
        QCOMPARE(warnings.first().at(2).toString(), QStringLiteral("disabledDevices"));
        QCOMPARE(warnings.first().at(3).toInt(), 10000);
        QVERIFY(m_controller->windows().isEmpty());
    }

    // Follows two call windows into a conference and back. They are replaced by one conference
    // window, and when the conference closes, a call that is still running gets a window again.
    void conferenceTakesTheCallWindowsAndHandsThemBack()
    {
        QList<data::call::PhonecallPtr> calls;
        for (int i = 0; i < 2; ++i) {
            auto call = data::call::PhonecallPtr::create();
            call->setId(700 + i);
            call->setState(data::call::Phonecall::Ringing);
            // Adding the call to the account's list is enough to announce it; the test emits no
            // signal of its own here.
            m_fixture->account()->calls()->add(call);
            calls << call;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->windows().size(), 2, 10000);
        // Remembered before the conference, because the property on the call is overwritten when
        // the call gets its next window.
        const QString firstId = calls[0]->property("NOTIFICATION_ID").toString();
        for (const auto &call : calls)
            call->setInConference(true);
        // The calls must be marked as in conference before this handler runs, as it gathers the
        // ids of the calls that take part.
        m_controller->onNewConferenceCall();
        QCOMPARE(m_controller->conferenceCallIds(), (QList<qint64>{700, 701}));
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->windows().size(), 1, 10000);
        QCOMPARE(m_controller->windows().first()->objectName(), QStringLiteral("ConferenceCallNotification"));

        // One call ended meanwhile; the other gets a new window with a new id.
        m_fixture->account()->calls()->remove(701);
        calls[0]->setInConference(false);
        emit m_fixture->ui.get<service::PhonecallService>()->conferenceClosed();
        QCOMPARE(m_controller->conferenceCallIds(), QList<qint64>{700});
        // Two at this moment: the conference window has not left the list yet, and the window of
        // call 700 has been added behind it. Call 701 was removed and gets none.
        QCOMPARE(m_controller->windows().size(), 2);
        QObject *back = m_controller->windows().last();
        QCOMPARE(back->objectName(), QStringLiteral("CallNotification"));
        QVERIFY(back->property("notificationId").toString() != firstId);
        QCOMPARE(back->property("notificationId").toString(), calls[0]->property("NOTIFICATION_ID").toString());
        // Takes the last call out of the shared account, so that later tests start without a
        // running call.
        m_fixture->account()->calls()->remove(700);
    }

    void groupCallWindowClosesOnJoining_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::newRow("group") << false;
        QTest::newRow("muted group") << true;
    }

    void groupCallWindowClosesOnJoining()
    {
        QFETCH(bool, muted);
        // Each row uses a group of its own, as the roster is shared and keeps the group of the
        // earlier row, along with its muted flag.
        const QString name = QStringLiteral("groups/group-%1").arg(muted ? 51 : 50);
        auto group = data::Group::createShared(name, m_fixture->account());
        group->setMuted(muted);
        m_fixture->account()->roster()->addItem(group);
        vx::proto::message::ServerMessage frame;
        frame.mutable_groupcallstartedevent()->set_initiator(
                (name + QStringLiteral("/participants/users/user-2")).toStdString());
        m_fixture->ui.get<service::ConnectionService>()->listener().handle(frame);
        if (muted) {
            QCoreApplication::processEvents();
            QVERIFY(m_controller->windows().isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->windows().size(), 1, 10000);
        QPointer<QObject> window = m_controller->windows().first();
        // The id is derived from the group, for example groups/group-50/call, so a group has at
        // most one such window at a time.
        QCOMPARE(window->property("notificationId").toString(), name + QStringLiteral("/call"));
        // The window shows this word for the initiator and not the raw name users/user-2.
        QCOMPARE(window->property("participant").toString(), QStringLiteral("Someone"));
        // Dialling the group from its roster entry means joining, so the invitation has served its
        // purpose and closes.
        emit group->doDial();
        QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);

        // The end of the call closes a window that is still open.
        m_fixture->ui.get<service::ConnectionService>()->listener().handle(frame);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->windows().size(), 1, 10000);
        window = m_controller->windows().first();
        vx::proto::message::ServerMessage ended;
        // The end event names the group alone, without the participant part that the start event
        // has.
        ended.mutable_groupcallendedevent()->set_name(name.toStdString());
        m_fixture->ui.get<service::ConnectionService>()->listener().handle(ended);
        QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);

        // While another controller is active the frame still arrives here as
        // a signal, but opens nothing.
        QSignalSpy started(m_controller, &ui::NotificationController::groupCallStarted);
        // Shows that the signal and the handling are separate: the spy still counts one emission,
        // while no window opens.
        m_controller->deactivate();
        m_fixture->ui.get<service::ConnectionService>()->listener().handle(frame);
        QCOMPARE(started.size(), 1);
        QCoreApplication::processEvents();
        QVERIFY(m_controller->windows().isEmpty());
        m_controller->activate();
    }

    // How a group call's window comes and goes: none for a call the user
    // started; once open, dialling the group from its entry or from the
    // selected device closes it, dialling someone else keeps it.
    void groupCallWindowFollowsTheUser_data()
    {
        // In the first row nothing is dialled, as no window is there to close. The device rows
        // differ in the number: "*42#60" reaches group-60, whose call is announced, "*42#61"
        // another group and "207" a colleague. The announced group is the one case in which the
        // window goes.
        QTest::addColumn<bool>("ownCall");
        QTest::addColumn<QString>("dial"); // "entry", a number from the device, or empty
        QTest::addColumn<bool>("closed");
        QTest::newRow("started by the user") << true << "" << false;
        QTest::newRow("group entry dialled") << false << "entry" << true;
        QTest::newRow("group dialled from the device") << false << "*42#60" << true;
        QTest::newRow("another group dialled from the device") << false << "*42#61" << false;
        QTest::newRow("a colleague dialled from the device") << false << "207" << false;
    }

    void groupCallWindowFollowsTheUser()
    {
        QFETCH(bool, ownCall);
        QFETCH(QString, dial);
        QFETCH(bool, closed);
        data::Account *account = m_fixture->account();
        // The name is compared with the initiator to recognise the user's own call, so the account
        // needs one before the frame is built.
        if (account->name().isEmpty())
            account->setName(QStringLiteral("users/user-1"));
        // The account is shared by the rows, so the device is set up once and found again later.
        // It is described the way the account receives it: user info with a location that contains
        // the device.
        if (!account->devices()->selectedDevicePtr()) {
            vx::cmd::xmppuser::UserInfo info;
            vx::cmd::location::Location office;
            office.setIsstatic(true);
            office.setName(QStringLiteral("Office"));
            vx::cmd::location::DeviceEntry device;
            device.phonedevice().setId(1);
            device.phonedevice().setName(QStringLiteral("soft"));
            device.phonedevice().setType(QStringLiteral("Integrated Softphone"));
            office.list().append(device);
            info.locationList().list().append(office);
            account->setUserInfo(info);
            // Selected by the same name that the device was given above. The next lines need the
            // selected device, as its dial signal is one of the ways to join.
            account->devices()->selectDevice(QStringLiteral("soft"));
        }
        const data::DevicePtr device = account->devices()->selectedDevicePtr();
        QVERIFY(device);
        // Both groups have to be in the roster, so that each dialled group number can be matched
        // to one. The lookup keeps later rows from adding a group twice.
        for (const int n : {60, 61}) {
            const QString name = QStringLiteral("groups/group-%1").arg(n);
            if (!account->roster()->find(name))
                account->roster()->addItem(data::Group::createShared(name, account));
        }
        const QString name = QStringLiteral("groups/group-60");
        const auto group = account->roster()->find(name);
        QVERIFY(group);

        QSignalSpy started(m_controller, &ui::NotificationController::groupCallStarted);
        const QString initiator = ownCall ? account->name() : QStringLiteral("users/user-2");
        vx::proto::message::ServerMessage frame;
        frame.mutable_groupcallstartedevent()->set_initiator(
                (name + QStringLiteral("/participants/") + initiator).toStdString());
        m_fixture->ui.get<service::ConnectionService>()->listener().handle(frame);
        QCOMPARE(started.size(), 1);
        // The handler runs through a queued connection.
        QCoreApplication::sendPostedEvents();
        if (ownCall) {
            QVERIFY(m_controller->windows().isEmpty());
            return;
        }
        QCOMPARE(m_controller->windows().size(), 1);
        QPointer<QObject> window = m_controller->windows().first();
        QCOMPARE(window->property("notificationId").toString(), name + QStringLiteral("/call"));

        // "entry" dials through the group itself; any other text is sent as a number dialled on
        // the selected device.
        if (dial == QLatin1String("entry"))
            emit group->doDial();
        else
            emit device->doDial(dial);
        // Completes a closure that is already under way, so that the rows expecting the window to
        // stay would notice a wrong one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A window counts as closed when it is destroyed or has left the controller's list; its
        // object may live a little longer. Otherwise it must be both alive and listed.
        if (closed)
            QTRY_VERIFY_WITH_TIMEOUT(!window || !m_controller->windows().contains(window.data()), 10000);
        else
            QVERIFY(window && m_controller->windows().contains(window.data()));
    }

    // A messenger message opens its window unless the user is reading that
    // very conversation at its end in the shown main window.
    void messengerWindowUnlessReadingThatConversationAtItsEnd_data()
    {
        // The first row meets all four conditions and is the one that stays silent. Each of the
        // others breaks a single condition, and that alone must bring the window back.
        QTest::addColumn<bool>("mainShown");
        QTest::addColumn<bool>("detailsShown");
        QTest::addColumn<QString>("selectedNumber");
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<bool>("opens");
        QTest::newRow("reading it at its end") << true << true << "+4917055" << true << false;
        QTest::newRow("reading it, scrolled back") << true << true << "+4917055" << false << true;
        QTest::newRow("reading another conversation") << true << true << "+4917066" << true << true;
        QTest::newRow("details closed") << true << false << "+4917055" << true << true;
        QTest::newRow("main window hidden") << false << true << "+4917055" << true << true;
    }

    void messengerWindowUnlessReadingThatConversationAtItsEnd()
    {
        QFETCH(bool, mainShown);
        QFETCH(bool, detailsShown);
        QFETCH(QString, selectedNumber);
        QFETCH(bool, atEnd);
        QFETCH(bool, opens);
        // The main window as the loader finds it.
        QWindow main;
        // The loader recognises the main window by this object name among the application's
        // windows. The property "mainForm" refers to the window itself, which is enough for this
        // test.
        main.setObjectName(m_fixture->ui.get<ui::UILoader>()->mainWindowObjectName());
        main.setProperty("mainForm", QVariant::fromValue<QObject *>(&main));
        main.resize(200, 200);
        if (mainShown) {
            main.show();
            // show() may take effect later, so the test waits; the visibility is part of the
            // condition being tested.
            QTRY_VERIFY_WITH_TIMEOUT(main.visibility() != QWindow::Hidden, 10000);
        }
        auto messenger = m_fixture->ui.get<ui::WhatsappController>();
        auto selected = data::WhatsappEntry::create();
        selected->setName(QStringLiteral("wa-selected"));
        selected->setNumber(selectedNumber);
        messenger->setSelectedEntry(selected);
        messenger->setAutoScroll(atEnd);
        messenger->setWhatsappDetailsVisible(detailsShown);
        // Checks the preparation: the details count as shown when they are switched on and the
        // main window is visible too.
        QCOMPARE(messenger->isDetailsShown(), mainShown && detailsShown);

        auto entry = data::WhatsappEntry::create();
        entry->setName(QStringLiteral("wa-read"));
        entry->setSource(QStringLiteral("numbers/+4917055"));
        // The message comes from this number, and it is the number, not the entry's name, that is
        // compared with the selected conversation: wa-read and wa-selected differ in every row.
        entry->setNumber(QStringLiteral("+4917055"));
        entry->setDisplayName(QStringLiteral("Kunde"));
        entry->setMsg(QStringLiteral("Hallo"));
        emit m_fixture->ui.get<service::WhatsappService>()->newWhatsappMessages({entry});
        // Runs the queued handler directly, after which the count is final in rows with and
        // without a window.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_controller->windows().size(), opens ? 1 : 0);

        // Back to nothing selected before the scrolling flag returns, which
        // would load the selected conversation.
        messenger->setWhatsappDetailsVisible(false);
        // An empty pointer clears the selection. It has to happen before the next line, and the
        // messenger controller is shared with the tests below.
        messenger->setSelectedEntry({});
        messenger->setAutoScroll(true);
    }

    // Two pending callbacks: the first to become available is shown and the
    // other keeps waiting.
    void pendingCallbacksFireOneAfterTheOther()
    {
        QSignalSpy infos(m_fixture->ui.get<service::ToastService>().data(), &service::ToastService::info);
        QList<data::RosterUserPtr> users;
        for (int i = 0; i < 2; ++i) {
            // Names users/user-80 and users/user-81, which no other test here uses, so no earlier
            // state interferes.
            auto user = data::RosterUserPtr::create(QStringLiteral("users/user-%1").arg(80 + i));
            m_fixture->account()->roster()->addItem(user);
            users << user;
        }
        auto *callbacks = m_controller->callbacks();
        emit users[0]->doCallback();
        emit users[1]->doCallback();
        emit users[1]->doCallback(); // again: still one entry
        // The list keeps the order of the requests and holds each user once.
        QCOMPARE(callbacks->pending(), (QStringList{QStringLiteral("users/user-80"), QStringLiteral("users/user-81")}));
        // Three toasts for two entries: a repeated request is confirmed to the user although it
        // adds nothing.
        QCOMPARE(infos.size(), 3);
        QCOMPARE(infos.first().at(1).toString(), QStringLiteral("Callback scheduled"));
        QCOMPARE(infos.first().at(2).toString(), QStringLiteral("doCallback"));

        // Each call makes a new state object, so every change below is a new object for the user
        // and not an edit of the current one.
        auto state = [](int type) {
            auto phoneState = data::PhoneState::create();
            phoneState->setType(type);
            return phoneState;
        };
        // A state other than Available must not use up the callback; the user stays in the list.
        users[0]->setPhoneState(state(2));
        QVERIFY(m_controller->windows().isEmpty());
        // The change is handled synchronously, so the window and the shortened list can be checked
        // straight away.
        users[0]->setPhoneState(state(data::PhoneState::Available));
        QCOMPARE(m_controller->windows().size(), 1);
        QCOMPARE(m_controller->windows().first()->objectName(), QStringLiteral("CallbackNotification"));
        QCOMPARE(callbacks->pending(), QStringList{QStringLiteral("users/user-81")});
        // Consumed: a further change shows nothing.
        users[0]->setPhoneState(state(2));
        users[0]->setPhoneState(state(data::PhoneState::Available));
        QCOMPARE(m_controller->windows().size(), 1);

        // Shows that the first callback left the second one alone: user 81 is still waiting and
        // gets a window of its own.
        users[1]->setPhoneState(state(data::PhoneState::Available));
        QCOMPARE(m_controller->windows().size(), 2);
        QVERIFY(callbacks->pending().isEmpty());
    }

    // The first row opens a window for a name that contains markup. An empty display name and a
    // disabled setting each prevent the window.
    void messengerMessageShowsOutsideTextAsPlainText_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("opens");
        QTest::newRow("outside number") << "numbers/+4917012"
                                        << "<i>Kunde</i>" << true << true;
        QTest::newRow("no display name") << "numbers/+4917012"
                                         << "" << true << false;
        QTest::newRow("notifications off") << "numbers/+4917012"
                                           << "Kunde" << false << false;
    }

    void messengerMessageShowsOutsideTextAsPlainText()
    {
        QFETCH(QString, source);
        QFETCH(QString, displayName);
        QFETCH(bool, enabled);
        QFETCH(bool, opens);
        m_controller->setWhatsappNotificationEnabled(enabled);
        // Message text from outside, with an image that a rich text item would request. It must be
        // displayed letter by letter.
        const QString raw = QStringLiteral("<img src=\"http://127.0.0.1:1/tracker.png\"><b>Hi</b>");
        auto entry = data::WhatsappEntry::create();
        entry->setName(QStringLiteral("wa-1"));
        entry->setSource(source);
        entry->setNumber(QStringLiteral("+4917012"));
        entry->setDisplayName(displayName);
        entry->setMsg(raw);
        emit m_fixture->ui.get<service::WhatsappService>()->newWhatsappMessages({entry});
        if (!opens) {
            QCoreApplication::processEvents();
            QVERIFY(m_controller->windows().isEmpty());
            // init() does not restore this setting, and this is the path by which the row with the
            // setting off leaves the test.
            m_controller->setWhatsappNotificationEnabled(true);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->windows().size(), 1, 10000);
        QObject *window = m_controller->windows().first();
        QCOMPARE(window->objectName(), QStringLiteral("WhatsappNotification"));
        QCOMPARE(window->property("notificationId").toString(), QStringLiteral("wa-1"));
        QCOMPARE(window->property("closeTimeout").toInt(), 10000);
        auto *body = window->findChild<QObject *>(QStringLiteral("whatsappBody"));
        QVERIFY(body);
        QCOMPARE(body->property("text").toString(), raw);
        QCOMPARE(body->property("textFormat").toInt(), int(Qt::PlainText));
        // The title carries the sender's display name, which also comes from outside, so it needs
        // plain text just as the body does.
        auto *title = window->findChild<QObject *>(QStringLiteral("notificationTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), displayName);
        QCOMPARE(title->property("textFormat").toInt(), int(Qt::PlainText));
    }

    void pickupWindowGoesWithItsEntry()
    {
        auto entry = data::pickup::PickupEntry::create(QStringLiteral("pickup-1"));
        entry->setSource(data::Contact::create(QStringLiteral("numbers/+4930999")));
        emit m_fixture->account()->pickups()->entryAdded(entry);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->windows().size(), 1, 10000);
        QPointer<QObject> window = m_controller->windows().first();
        QCOMPARE(window->objectName(), QStringLiteral("PickupNotification"));
        QCOMPARE(window->property("notificationId").toString(), QStringLiteral("pickup-1"));
        // Changed while the first window is open, to show two things: the second entry gives no
        // window, and the first window is not closed by the setting.
        m_controller->setPickupNotificationEnabled(false);
        emit m_fixture->account()->pickups()->entryAdded(data::pickup::PickupEntry::create(QStringLiteral("pickup-2")));
        QCoreApplication::processEvents();
        // One window, and it is that of pickup-1. The count is read after the event loop has
        // turned, when a window for pickup-2 would have appeared.
        QCOMPARE(m_controller->windows().size(), 1);
        m_controller->setPickupNotificationEnabled(true);
    }

    void faxJobOnlyWhileTheMainWindowIsInactive()
    {
        // The path is a plain string for the job; the test creates no such file.
        auto job = ui::PDFFaxJobPtr::create(QStringLiteral("job-1"), QStringLiteral("/tmp/x.pdf"));
        auto main = m_fixture->ui.get<ui::MainFormController>();
        main->setMainFormActive(true);
        m_controller->onNewPdfFaxJob(job);
        QVERIFY(m_controller->windows().isEmpty());
        main->setMainFormActive(false);
        // The same job is offered again. The first attempt, made while the main window was active,
        // must not have marked it as shown.
        m_controller->onNewPdfFaxJob(job);
        QCOMPARE(m_controller->windows().size(), 1);
        QCOMPARE(m_controller->windows().first()->property("notificationId").toString(), QStringLiteral("job-1"));
    }
};

// Provides main() and the application object that the screen and the windows need. The include
// below is required because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TstNotificationController)
#include "tst_notificationcontroller.moc"
