// The locations and follow-me services in a real client against the test
// server: fetching all locations, leaving a location, pushed location sets
// held back during softphone calls, and follow-me saves.
#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include "../connection/clientfixture.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "data/telephony/locationlistproxymodel.h"
#include "legacy.pb.h"
#include "message.pb.h"
#include "proto/metatypes.h"
#include "service/telephony/followmeservice.h"
#include "service/telephony/locationsservice.h"
#include "user.pb.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Guards s_log, because Qt calls the message handler in whichever thread logs.
QMutex s_logMutex;
QStringList s_log;

void captureLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker lock(&s_logMutex);
    // The category goes in front of the text, and a null category becomes empty. Both values are
    // passed to one arg() call, so a "%1" or "%2" inside a message isn't replaced. Nothing is
    // printed while this handler is installed.
    s_log << QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category ? context.category : ""), message);
}

// Counts the entries that contain `part`, case-sensitively. The log is never cleared between
// tests, so a test that expects a new line has to take the count before its action and compare
// against that.
int logCount(const QString &part)
{
    QMutexLocker lock(&s_logMutex);
    return int(s_log.filter(part).size());
}

// The follow-me tests rely on these values: a timeout of 20 is what a disabled device later sends
// as -20, and what a refused save must restore. The delays aren't set and so start at 0.
void addDevice(vx::proto::legacy::Location *location, int id, const char *name, const char *type)
{
    auto *entry = location->add_deviceentries();
    entry->set_timeoutinternal(20);
    entry->set_timeoutexternal(20);
    entry->set_timeoutqueue(20);
    entry->set_configurable(true);
    auto *device = entry->mutable_phonedevice();
    device->set_id(id);
    device->set_name(name);
    device->set_type(type);
    device->add_capabilities("dial");
}

// The office with a softphone and a desk phone, and, for a non-empty name,
// a dynamic location of that name with one desk phone.
vx::proto::legacy::LocationList locationSet(const char *dynamicName)
{
    vx::proto::legacy::LocationList list;
    // An empty name gives the office alone; a null pointer isn't allowed, as it is read here. The
    // dynamic location goes in first and is left without the static flag, the order and flags the
    // follow-me test expects back in a save.
    if (*dynamicName) {
        auto *dynamic = list.add_locations();
        dynamic->set_id(50);
        dynamic->set_name(dynamicName);
        dynamic->set_username("alice");
        addDevice(dynamic, 30, "hotdesk", "Yealink");
    }
    auto *office = list.add_locations();
    office->set_id(1);
    office->set_name("Office");
    office->set_isstatic(true);
    office->set_username("alice");
    addDevice(office, 10, "soft", "Integrated Softphone");
    // The desk phone is the office's second device, so the follow-me test reads it as
    // deviceentries(1).
    addDevice(office, 11, "desk", "Yealink");
    return list;
}

} // namespace

// All tests share one client session and run in the order they are declared. The first one counts
// exactly one request for all locations, so it has to stay ahead of the tests that use push() or
// roundTrip(), which send more of them.
class TstLocationsService : public QObject
{
    Q_OBJECT

private:
    vxtest::ClientFixture m_client;
    // Set when the two early requests are emitted, so they go out for the first connecting state
    // only, and checked by the first test to be sure that they were emitted at all.
    bool m_requestedWhileConnecting = false;
    // Read by the server handler whenever a save arrives, so a test must set it before it emits
    // the save. init() puts it back to false.
    bool m_refuseSaves = false;
    // The outcome the server handler answers a location change with. init() doesn't reset it; the
    // test that uses it sets it for each data row.
    vx::proto::user::ChangeUserLocationResponse::Outcome m_changeOutcome =
            vx::proto::user::ChangeUserLocationResponse::OUTCOME_SUCCESS;
    QStringList m_warnings;

    data::Account *account() const { return m_client.account(); }
    data::LocationList *locations() const { return account()->locations(); }
    data::DeviceList *devices() const { return account()->devices(); }
    int sentCount(int msgCase) const { return int(m_client.server.receivedOfCase(msgCase).size()); }
    // Gives an empty string when there is no dynamic location, so a comparison with a name fails
    // cleanly instead of using a location that isn't there.
    QString dynamicName() const
    {
        return locations()->hasDynamicLocation() ? locations()->dynamicLocation()->displayName() : QString();
    }

    // A request for all locations and its answer: every frame pushed before
    // has been handled once it returns.
    bool roundTrip()
    {
        // Works because the answer comes back behind whatever the server sent earlier on the same
        // connection. Each call adds a GetDynamicLocationsRequest to the messages the server has
        // recorded.
        QSignalSpy answered(locations(), &data::LocationList::allLocationsChanged);
        emit locations()->doRequestAllLocations();
        return answered.wait(20000);
    }

    void push(const vx::proto::legacy::LocationList &list)
    {
        ServerMessage msg;
        *msg.mutable_setlocation()->mutable_locationlist() = list;
        msg.mutable_setlocation()->set_eventtype("changeLocation");
        m_client.server.push(msg);
        // After this round trip the set has been handled, applied or held back, so callers can
        // compare at once without polling. A failure is recorded in the test but leaves only
        // push(), not its caller.
        QVERIFY(roundTrip());
    }

    data::call::PhonecallPtr callOn(const QString &deviceName)
    {
        const auto call = data::call::PhonecallPtr::create();
        // The id follows from the number of calls in the list: with none it is 700, with one 701.
        // In the postponing test the second softphone call gets 701 again, which is free because
        // the first has been removed by then.
        call->setId(qint64(700 + account()->calls()->callsCount()));
        // The device is set before the call is added, so whoever reacts to the new call already
        // sees which phone it is on. The device must be in the current device list.
        call->setPreferredDevice(devices()->findDevice(deviceName));
        account()->calls()->add(call);
        return call;
    }

private slots:
    void initTestCase()
    {
        // The tests look for debug lines of these two categories. The rules and the handler are in
        // place before the client starts, so lines written while connecting are captured too.
        QLoggingCategory::setFilterRules(
                QStringLiteral("service.LocationService.debug=true\nservice.FollowMeService.debug=true"));
        qInstallMessageHandler(captureLog);
        // Answers the requests these tests send and returns nullopt for every other message. The
        // members it reads let a test choose the answer while the session is running.
        m_client.server.setHandler([this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            ServerMessage answer;
            switch (msg.msg_case()) {
            case ClientMessage::kGetDynamicLocationsRequest: {
                auto *all = answer.mutable_locationlist();
                // These three make up the row count of 3 and the "Linz" the first test looks for.
                // Berlin's id 6 is the one used in "locations/location-6".
                for (const auto &[id, name] : {std::pair{5, "Paris"}, std::pair{6, "Berlin"}, std::pair{7, "Linz"}}) {
                    auto *location = all->add_locations();
                    location->set_id(id);
                    location->set_name(name);
                }
                return answer;
            }
            case ClientMessage::kLogoutUser:
                answer.mutable_success();
                return answer;
            case ClientMessage::kSetLocation:
                if (m_refuseSaves)
                    answer.mutable_failure()->set_message("not allowed");
                else
                    answer.mutable_success();
                return answer;
            case ClientMessage::kChangeUserLocationRequest:
                answer.mutable_changeuserlocationresponse()->set_outcome(m_changeOutcome);
                return answer;
            default:
                return std::nullopt;
            }
        });
        QVERIFY(m_client.start([this] {
            auto add = [this](auto *service) {
                service->setPriority(100);
                m_client.registry->add(service);
            };
            add(new service::LocationsService());
            add(new service::FollowMeService());
            data::Account *account = m_client.registry->account().data();
            // Connected inside the start callback so that the connecting state isn't missed; once
            // start() is done and the client is online, it would be too late to ask early.
            QObject::connect(account, &data::Account::connectionStateChanged, account, [this, account] {
                if (account->currentConnectionState() != data::Account::ConnectionConnecting
                    || m_requestedWhileConnecting)
                    return;
                // Set before the signals are emitted, so a return to the connecting state doesn't
                // ask again.
                m_requestedWhileConnecting = true;
                emit account->locations()->doRequestAllLocations();
                emit account->locations()->doRequestAllLocations();
            });
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);
        // Collects the toast warnings by text alone. It is connected once the client is online,
        // and init() empties the list before each test.
        connect(m_client.get<service::ToastService>().data(), &service::ToastService::warning, this,
                [this](const QLoggingCategory &, const QString &message) { m_warnings << message; });
    }

    void cleanupTestCase()
    {
        // The client stops while the handler is still installed, so messages written during the
        // shutdown are captured as well. Passing nullptr then restores Qt's default handler.
        m_client.stop();
        qInstallMessageHandler(nullptr);
    }

    // Qt Test runs this before each test function and before each data row. It resets what the
    // refused save changes, so that a failure there doesn't make later saves fail.
    void init()
    {
        m_refuseSaves = false;
        m_warnings.clear();
    }

    // Asked twice while connecting: nothing goes out until the connection
    // syncs, and then one request.
    void allLocationsAskedWhileConnectingGoOutOnceWhenSyncing()
    {
        // Without the early requests the counts below would say nothing about deferring.
        QVERIFY(m_requestedWhileConnecting);
        QVERIFY(m_client.states.contains(int(data::Account::ConnectionSyncing)));
        QTRY_COMPARE_WITH_TIMEOUT(locations()->allLocationsProxyModel()->rowCount(), 3, 20000);
        // Both requests were emitted, yet the server got one. The count is exact, so nothing may
        // ask for all locations before this test.
        QCOMPARE(sentCount(ClientMessage::kGetDynamicLocationsRequest), 1);
        // One line for each of the two requests made while connecting.
        QVERIFY(logCount(QStringLiteral("deferring until ConnectionSyncing")) >= 2);
        QVERIFY(locations()->containsLocationName(QStringLiteral("Linz")));
    }

    // However often the location changes, leaving sends one LogoutUser,
    // under the window lock.
    void leavingSendsOneLogoutUnderTheWindowLock()
    {
        // The same location twice and then another one: a logout connected anew with every set
        // would answer the single signal below with several LogoutUser messages.
        push(locationSet("Home"));
        push(locationSet("Home"));
        push(locationSet("Away"));
        QCOMPARE(dynamicName(), QStringLiteral("Away"));
        QSignalSpy locking(m_client.get<service::ConnectionService>().data(),
                           &service::ConnectionService::sendingRequest);
        const int before = sentCount(ClientMessage::kLogoutUser);
        emit locations()->dynamicLocation()->doLocationLogout();
        QTRY_COMPARE_WITH_TIMEOUT(sentCount(ClientMessage::kLogoutUser), before + 1, 20000);
        // A second logout sent along with the first would have reached the server before this
        // request, so the count that follows would show it.
        QVERIFY(roundTrip());
        QCOMPARE(sentCount(ClientMessage::kLogoutUser), before + 1);
        // The round trip above ran while the spy was listening, so a count of 1 also shows that a
        // request for all locations doesn't raise sendingRequest.
        QCOMPARE(locking.size(), 1);
        QCOMPARE(locking.first().at(1).value<ClientMessage::MsgCase>(), ClientMessage::kLogoutUser);
    }

    void changeLocationLogsTheOutcome_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("logged");
        QTest::newRow("success") << int(vx::proto::user::ChangeUserLocationResponse::OUTCOME_SUCCESS)
                                 << "Outcome Code: 100";
        // The text goes on with the outcome's name because "Outcome Code: 1" alone is also
        // contained in the "Outcome Code: 100" of the other row.
        QTest::newRow("failed") << int(vx::proto::user::ChangeUserLocationResponse::OUTCOME_FAILED)
                                << "Outcome Code: 1, outcome: OUTCOME_FAILED";
    }

    void changeLocationLogsTheOutcome()
    {
        QFETCH(int, outcome);
        QFETCH(QString, logged);
        // Must be set before the signal is emitted, as the handler reads it when the request
        // arrives.
        m_changeOutcome = vx::proto::user::ChangeUserLocationResponse::Outcome(outcome);
        const int before = sentCount(ClientMessage::kChangeUserLocationRequest);
        const int logs = logCount(logged);
        emit locations()->doLocationChange(QStringLiteral("locations/location-6"));
        // The outcome is logged after the server's answer, so once the line is there the request
        // has been recorded and can be read below without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(logCount(logged), logs + 1, 20000);
        const QList<ClientMessage> sent = m_client.server.receivedOfCase(ClientMessage::kChangeUserLocationRequest);
        QCOMPARE(sent.size(), before + 1);
        QCOMPARE(sent.last().changeuserlocationrequest().name(), std::string("locations/location-6"));
    }

    // A set pushed during a softphone call waits for the call to end; of
    // several, only the last applies. A set applied at once drops the one
    // still waiting.
    void pushedSetsWaitForSoftphoneCalls()
    {
        push(locationSet("Start"));
        auto *service = m_client.get<service::LocationsService>().data();
        // A call on the desk phone holds nothing back: the set pushed next applies at once. The
        // call stays in the list to the end, so what ends the wait later is the softphone call's
        // removal, not an empty list.
        const auto deskCall = callOn(QStringLiteral("desk"));
        push(locationSet("WhileDesk"));
        QCOMPARE(dynamicName(), QStringLiteral("WhileDesk"));

        const auto softCall = callOn(QStringLiteral("soft"));
        push(locationSet("First"));
        push(locationSet("Second"));
        QCOMPARE(dynamicName(), QStringLiteral("WhileDesk"));
        QVERIFY(service->hasPostponedLocations());
        QSignalSpy applied(locations(), &data::LocationList::currentLocationChanged);
        account()->calls()->remove(softCall->id());
        // Compared without waiting, so the set has to be applied within remove(). A single signal
        // shows that "First" was dropped and not applied ahead of "Second".
        QCOMPARE(applied.size(), 1);
        QCOMPARE(dynamicName(), QStringLiteral("Second"));
        QVERIFY(!service->hasPostponedLocations());

        const auto secondSoftCall = callOn(QStringLiteral("soft"));
        push(locationSet("Waiting"));
        QCOMPARE(dynamicName(), QStringLiteral("Second"));
        // The softphone call moves to the desk phone: the next set applies at once.
        secondSoftCall->setPreferredDevice(devices()->findDevice(QStringLiteral("desk")));
        push(locationSet("Now"));
        QCOMPARE(dynamicName(), QStringLiteral("Now"));
        QVERIFY(!service->hasPostponedLocations());
        account()->calls()->remove(secondSoftCall->id());
        account()->calls()->remove(deskCall->id());
        // With both calls gone, "Waiting" must not come back and replace the newer set.
        QCOMPARE(dynamicName(), QStringLiteral("Now"));
    }

    // Each save the user asks for sends the whole configuration under the
    // window lock, dynamic location first; the server's refresh sends
    // nothing.
    void followMeSavesEachUserChange()
    {
        push(locationSet("Home"));
        QSignalSpy locking(m_client.get<service::ConnectionService>().data(),
                           &service::ConnectionService::sendingRequest);
        const int before = sentCount(ClientMessage::kSetLocation);
        devices()->findDevice(QStringLiteral("desk"))->setEnabledInternal(false);
        // The two saves are emitted without a return to the event loop between them, and still
        // each must be sent on its own with the values of its moment; merging them would leave the
        // count at one.
        emit devices()->doSaveConfiguration();
        devices()->findDevice(QStringLiteral("desk"))->setDelayExternal(5);
        emit devices()->doSaveConfiguration();
        QTRY_COMPARE_WITH_TIMEOUT(sentCount(ClientMessage::kSetLocation), before + 2, 20000);
        QCOMPARE(locking.size(), 2);

        const QList<ClientMessage> sent = m_client.server.receivedOfCase(ClientMessage::kSetLocation);
        // The server's list also holds the saves of earlier tests, so the loop starts at the old
        // count: `before` is the first save of this test and before + 1 the second.
        for (int i = before; i < sent.size(); ++i) {
            const auto &save = sent.at(i).setlocation();
            QCOMPARE(save.eventtype(), std::string("changeFollowme"));
            QCOMPARE(save.locationlist().locations_size(), 2);
            QCOMPARE(save.locationlist().locations(0).name(), std::string("Home"));
            QVERIFY(!save.locationlist().locations(0).isstatic());
            QCOMPARE(save.locationlist().locations(1).name(), std::string("Office"));
            QVERIFY(save.locationlist().locations(1).isstatic());
            const auto &desk = save.locationlist().locations(1).deviceentries(1);
            QCOMPARE(desk.phonedevice().name(), std::string("desk"));
            // Switching a device off keeps its timeout and turns the sign: 20 is sent as -20. The
            // second save has it too, since each one carries the full state and not just the last
            // change.
            QCOMPARE(desk.timeoutinternal(), -20);
            // The delay was changed between the saves, so the first still has 0 and the second 5.
            QCOMPARE(desk.delayexternal(), i == before ? 0 : 5);
        }

        // Pushes the server's own values over the changed ones. Since push() ends with a round
        // trip, a save set off by the refresh would already be in the count.
        push(locationSet("Home"));
        QCOMPARE(sentCount(ClientMessage::kSetLocation), before + 2);
    }

    // A refused save warns and puts the server's values back.
    void refusedSaveWarnsAndRestores()
    {
        push(locationSet("Home"));
        const data::DevicePtr desk = devices()->findDevice(QStringLiteral("desk"));
        // Fixes the starting point, so that the same value after the refused save means it was
        // restored. The getter is compared with a number, though the setter is given a bool.
        QCOMPARE(desk->enabledExternal(), 1);
        m_refuseSaves = true;
        desk->setEnabledExternal(false);
        desk->setDelayQueue(15);
        emit devices()->doSaveConfiguration();
        // The whole list is compared, so a second warning for the same save would fail too.
        QTRY_COMPARE_WITH_TIMEOUT(m_warnings, QStringList({"Could not save the follow-me settings"}), 20000);
        QCOMPARE(desk->enabledExternal(), 1);
        // 20 is the timeout from addDevice(), and the delay of 0 below is the value of a field the
        // server never set; the 15 entered above must be gone.
        QCOMPARE(desk->timeoutExternal(), 20);
        QCOMPARE(desk->delayQueue(), 0);
        QVERIFY(logCount(QStringLiteral("Failed to save followMe configuration. Code: ")) >= 1);
    }
};

// This client has no UI classes registered, so an application object without GUI is enough and the
// test runs without a display.
QTEST_GUILESS_MAIN(TstLocationsService)
#include "tst_locationsservice.moc"
