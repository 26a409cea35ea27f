// The call service and the pickup service in a real client against the test
// server: the server pushes channel and pickup events, answers the call
// commands as each test scripts it and records every frame the client sent.
#include <QSignalSpy>
#include <QtTest>

#include "../../support/capturedlog.h"
#include "../../support/officedevices.h"
#include "../connection/clientfixture.h"
#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecall.h"
#include "data/call/phonecallchain.h"
#include "data/call/phonecalllist.h"
#include "data/call/pickupentry.h"
#include "data/chat/group.h"
#include "data/mediastream.h"
#include "data/phonebookentry.h"
#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/teams/teamentry.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/outboundrulelist.h"
#include "headlesscontrollers.h"
#include "message.pb.h"
#include "rtc.pb.h"
#include "service/calls/phonecallservice.h"
#include "service/calls/pickupservice.h"
#include "service/toastservice.h"

using data::call::Phonecall;
using data::call::PhonecallPtr;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// One leg's event as the server sends it.
struct Ev
{
    // The member order is part of the contract: the tests build events by position, as in Ev{id,
    // type, device, outbound}, so a new member belongs at the end. push() also derives the chain
    // id from this value.
    qint64 id = 0;
    QString type;
    QString device = QStringLiteral("desk");
    bool outbound = false;
    // Travels as the event id of the channel event. Calls that are listed side by side get
    // distinct channels in the tests, because the commands sent back to the server name a call by
    // its channel.
    QString channel = QStringLiteral("SIP/desk-1");
    QString source = QStringLiteral("0301111");
    QString target = QStringLiteral("200");
    bool resume = false;
    bool internal = false;
    QString sourceName = QStringLiteral("Caller");
    // Milliseconds since the epoch. With 0 or a negative value push() leaves the field out of the
    // event, which stands for a server that names no time.
    qint64 busySinceMs = 0;
};

} // namespace

// Lets a list of events be a column of a data-driven test. The macro specialises a Qt template, so
// it has to stand at global scope, outside the unnamed namespace that holds Ev.
Q_DECLARE_METATYPE(QList<Ev>)

class TestPhonecallService : public QObject
{
    Q_OBJECT

private:
    // One signed-in client serves the whole run. Roster entries, the active route and the log
    // therefore outlive a single test, and init() resets just the parts it names.
    vxtest::ClientFixture m_client;
    // Asked before the default answers of the handler in initTestCase(). Returning nullopt passes
    // the request on to those defaults, so a script needs to cover just the frames it cares about.
    std::function<std::optional<ServerMessage>(const ClientMessage &)> m_script;
    // Filled by the connection made in initTestCase() and emptied before each data row, so a test
    // can compare the whole list and thereby also prove that no further toast appeared.
    QList<QStringList> m_toasts; // message, tag
    // Calls in the order in which the list announced them. sequences() uses the first one to
    // examine a call that may have left the list by then.
    QList<PhonecallPtr> m_created;
    // On: dial requests get no answer; the test answers them itself.
    bool m_holdDials = false;
    // Raised before each use, so that every round trip asks for a chain id of its own: marker-1,
    // marker-2 and so on.
    int m_marker = 0;

    data::Account *account() const { return m_client.account(); }
    data::call::PhonecallList *calls() const { return account()->calls(); }
    service::PhonecallService *service() const { return m_client.get<service::PhonecallService>().data(); }
    // A fresh look at what the server has recorded so far. It does not wait, so callers either
    // poll it or put a roundTrip() before it.
    QList<ClientMessage> sent(int msgCase) const { return m_client.server.receivedOfCase(msgCase); }

    // Frames keep their order: once the server holds this request, every
    // frame sent before it has arrived too.
    void roundTrip()
    {
        // The request is answered later, after this function may have returned. Parenting the
        // chain to the test object keeps it alive until the end of the run.
        auto *chain = new data::PhonecallChain(this);
        chain->setChainId(QStringLiteral("marker-%1").arg(++m_marker));
        // Earlier round trips may still be in the record, so success means one more frame than now
        // and not merely the presence of one.
        const int before = int(sent(ClientMessage::kFindChain).size());
        service()->fetchChain(chain);
        // On a timeout the macro marks the test as failed and leaves this helper alone; the
        // calling test goes on with its next line.
        QTRY_VERIFY_WITH_TIMEOUT(sent(ClientMessage::kFindChain).size() > before, 20000);
    }

    bool waitForFrames(int msgCase, int count)
    {
        // The record is read anew at each poll. The count is a lower bound, so a test that must
        // rule out extra frames adds a roundTrip() and compares the exact size. The result is
        // returned so that the caller's QVERIFY can stop the test itself.
        return QTest::qWaitFor([&] { return sent(msgCase).size() >= count; }, 20000);
    }

    // Pushes the event and waits until the service has taken it in.
    void push(const Ev &ev)
    {
        ServerMessage msg;
        auto *event = msg.mutable_channelevent();
        event->set_phonecallid(quint64(ev.id));
        event->set_eventtype(ev.type.toStdString());
        event->set_device(ev.device.toStdString());
        event->set_outbound(ev.outbound);
        event->set_internal(ev.internal);
        // The wire event has no separate channel field here: the channel name goes out as the
        // event id and comes back in the channel field of commands such as Offhook and Hold.
        event->set_eventid(ev.channel.toStdString());
        event->set_sourcenumber(ev.source.toStdString());
        event->set_sourcename(ev.sourceName.toStdString());
        event->set_targetnumber(ev.target.toStdString());
        event->set_targetname("Callee");
        event->set_resume(ev.resume);
        // Call 95 gets the chain "chain-95". The chain tests build the same text to recognise the
        // call's chain, so both places must change together.
        event->set_chain(QStringLiteral("chain-%1").arg(ev.id).toStdString());
        // Splits the milliseconds into whole seconds and nanoseconds. For 1500 that is 1 second
        // and 500 * 1000000 = 500000000 nanoseconds, so no part of the value is lost and a test
        // may compare start times exactly.
        if (ev.busySinceMs > 0) {
            event->mutable_busysince()->set_seconds(ev.busySinceMs / 1000);
            event->mutable_busysince()->set_nanos(int(ev.busySinceMs % 1000) * 1000000);
        }
        // This is the text the service logs on receipt, so its wording is tied to the service. The
        // comma closes the id: without it the text for call 4 would also be the beginning of the
        // text for call 40.
        const QString line = QStringLiteral("R <- ChannelEvent phonecallId: %1,").arg(ev.id);
        // Several events of one call log the same text, so the wait below is for one more
        // occurrence than now.
        const int before = vxtest::CapturedLog::count(line);
        m_client.server.push(msg);
        // The condition is evaluated between turns of the event loop. A handler that logs the
        // event and then processes it in one go has thus finished when the new line is seen, which
        // is why tests read the call list directly after push().
        QVERIFY2(QTest::qWaitFor([&] { return vxtest::CapturedLog::count(line) > before; }, 20000), qPrintable(line));
    }

    // Unlike push(), this returns as soon as the event is handed to the server. Callers have to
    // wait for a visible effect themselves, such as the row count of the pickup list or the gone
    // signal of an entry.
    void pushPickup(const QString &type, const QString &eventId, const QString &target, const QString &sourceNumber,
                    const QString &queueName = QString())
    {
        ServerMessage msg;
        auto *event = msg.mutable_pickupevent();
        event->set_eventtype(type.toStdString());
        event->set_eventid(eventId.toStdString());
        event->set_target(target.toStdString());
        event->set_sourcenumber(sourceNumber.toStdString());
        event->set_sourcename("Outside Caller");
        // Sent with every pickup event. pickupEntries() finds it again as the name "77" of a
        // caller who is not in the roster.
        event->set_sourcephonebookentryid(77);
        // An empty name stands for a call that did not come through a queue; the entry then has no
        // team.
        event->set_queuename(queueName.toStdString());
        m_client.server.push(msg);
    }

    // "id:State" of the listed calls, row 0 first.
    QString listed() const
    {
        // An empty list yields an empty string, which the tables use for "no call left". With two
        // calls the text reads like "23:Ringing,22:Busy", the newer one first.
        QStringList rows;
        for (const PhonecallPtr &call : calls()->phonecalls())
            rows << QStringLiteral("%1:%2")
                            .arg(call->id())
                            .arg(QString::fromLatin1(
                                    QMetaEnum::fromType<Phonecall::PhoneStateType>().valueToKey(call->state())));
        // The enum keys come from the meta-object, so renaming a value of PhoneStateType changes
        // the texts expected in the tables.
        return rows.join(u',');
    }

    // Touching the mutable accessor is enough to mark the field as set, although the message stays
    // empty. No request id is set here; a test that pushes an answer on its own has to add one.
    static ServerMessage success()
    {
        ServerMessage answer;
        answer.mutable_success();
        return answer;
    }
    // The message is set even when the reason is empty. That is how failedDial() produces a
    // failure without a reason.
    static ServerMessage failure(const QString &reason)
    {
        ServerMessage answer;
        answer.mutable_failure()->set_message(reason.toStdString());
        return answer;
    }

    // Ids follow from the order of the names: desk 1, soft 2, mobile 3, while spare has 0. The
    // frames expected in the tests rely on them, for example device "1" for a dial on the desk
    // phone.
    void setDevices(const QString &selected, bool mobileGsmOnly = true)
    {
        QList<vx::cmd::location::DeviceEntry> devices;
        int id = 1;
        // "spare" comes without an id (0 on the wire): it is named by its name.
        for (const QString &name :
             {QStringLiteral("desk"), QStringLiteral("soft"), QStringLiteral("mobile"), QStringLiteral("spare")}) {
            // The counter is advanced in the second branch alone, so leaving out the id for
            // "spare" uses up no number.
            vx::cmd::location::DeviceEntry entry =
                    vxtest::phoneDevice(name == QLatin1String("spare") ? 0 : id++, name,
                                        {QStringLiteral("offhook"), QStringLiteral("hold"), QStringLiteral("transfer"),
                                         QStringLiteral("conference")});
            // A device that is GSM only cannot carry a call of the client: with "mobile" selected,
            // dials are refused and new calls are ignored.
            entry.phonedevice().setGsmOnly(name == QLatin1String("mobile") && mobileGsmOnly);
            devices.append(entry);
        }
        vxtest::setOfficeDevices(account(), devices, selected);
        // Guards against a name that matches no device. Without a selection the later expectations
        // about device fields would fail in places far from the cause.
        QVERIFY(account()->devices()->selectedDevicePtr());
    }

    // Ends every call so that the next test starts with an empty list.
    void clearCalls()
    {
        // The calls are ended on the client side, without a hang-up command to the server.
        // Temporary calls are among them, so a dial that is still open does not get the next one
        // refused.
        for (const PhonecallPtr &call : calls()->phonecalls())
            call->finish(false);
        // The row may leave the list after the call has finished, so the emptiness is awaited and
        // not asserted at once.
        QTRY_COMPARE_WITH_TIMEOUT(calls()->callsCount(), 0, 10000);
    }

    data::RosterUserPtr colleague(const QString &name, const QString &number, int phoneState)
    {
        // An entry of that name is returned as it is: the number and the phone state passed here
        // count at its first creation alone. Tests that share a name such as users/user-210 must
        // therefore agree on both.
        if (const auto existing = account()->roster()->find(name))
            return existing.staticCast<data::RosterUser>();
        auto user = data::RosterUser::create(name);
        user->setPhoneNumber(number);
        user->setFullName(name);
        auto state = data::PhoneStatePtr::create();
        state->setType(phoneState);
        user->setPhoneState(state);
        // The entry stays in the roster after the test. Another test that uses the same number
        // with a different name would have two candidates for it.
        account()->roster()->addItem(user);
        return user;
    }

    // A temporary call from a dial of 200 that the server answered with a
    // channel event: a listed outbound call in the given state.
    PhonecallPtr dialled(qint64 id, const QString &type)
    {
        // 200 is also the default target of Ev, so the event pushed below fits this dial without
        // setting a target.
        service()->dial(QStringLiteral("200"));
        // -1 is the id of a temporary call until a channel event brings the real one. A null
        // result means that the dial was refused.
        const PhonecallPtr temporary = calls()->phonecallById(-1);
        if (!temporary)
            return {};
        Ev ev{id, type};
        ev.outbound = true;
        push(ev);
        // Looking up the real id also checks the handover: the pointer is null when the event was
        // not accepted.
        return calls()->phonecallById(id);
    }

    // The channel is the one thing that varies here; the device stays "desk" whatever the channel
    // name says. The result is null if the service ignored the event, so callers verify it.
    PhonecallPtr inbound(qint64 id, const QString &type, const QString &channel = QStringLiteral("SIP/desk-1"))
    {
        Ev ev{id, type};
        ev.channel = channel;
        push(ev);
        return calls()->phonecallById(id);
    }

    // The state a dial refusal meets.
    void prepareDialRefusal(const QString &setup)
    {
        // An empty setup matches none of the branches and leaves the client idle. A failed check
        // in here ends this helper alone, with the test already marked as failed.
        if (setup == QLatin1String("temporary")) {
            service()->dial(QStringLiteral("200"));
        } else if (setup == QLatin1String("busy")) {
            QVERIFY(inbound(40, QStringLiteral("busy")));
        } else if (setup == QLatin1String("video")) {
            // The stream is tied to the call by the id in its path, so "phonecall-40" there must
            // match the id of the event.
            QVERIFY(inbound(40, QStringLiteral("busy")));
            service()->onStreamAdded(data::ui::MediaStream::create(
                    vx::proto::rtc::Media(), QStringLiteral("parent"), QStringLiteral("phonecalls/phonecall-40/media"),
                    QStringLiteral("users/user-1"), data::ui::MediaStream::PublishCamera, account()));
            QVERIFY(calls()->phonecallById(40)->mediaCameraAvailable());
        } else if (setup == QLatin1String("system")) {
            Ev ev{40, QStringLiteral("busy")};
            // The caller's name is what differs from the "busy" setup, and the check below
            // confirms that the call then counts as a system call.
            ev.sourceName = QStringLiteral("System call");
            push(ev);
            QVERIFY(calls()->phonecallById(40)->isSystemCall());
        } else if (setup == QLatin1String("two")) {
            // With call waiting off the service would ignore the second call, and there would be
            // one call instead of two.
            calls()->setCallWaitingEnabled(true);
            QVERIFY(inbound(40, QStringLiteral("busy")));
            QVERIFY(inbound(41, QStringLiteral("hold"), QStringLiteral("SIP/desk-41")));
        } else if (setup == QLatin1String("group")) {
            // The group has to be in the roster before the dial, which refers to it by name.
            account()->roster()->addItem(data::Group::createShared(QStringLiteral("groups/group-6"), account()));
            service()->dialViaSettings(QStringLiteral("sys.asterisk.dialplan.global.group.extension"),
                                       QStringLiteral("groups/group-6"));
            // The event takes over the temporary call of the group dial. Its target ends in 6 like
            // the name groups/group-6, and the call stays a group call under its new id 42
            // although it is on hold.
            Ev ev{42, QStringLiteral("hold")};
            ev.outbound = true;
            ev.internal = true;
            ev.target = QStringLiteral("*42#6");
            push(ev);
            QVERIFY(calls()->phonecallById(42)->isGroupCall());
        } else if (setup == QLatin1String("ringing")) {
            QVERIFY(inbound(40, QStringLiteral("ringing")));
        } else if (setup == QLatin1String("gsm")) {
            // The list still holds usable devices; it is the selection that makes the dial fail.
            account()->devices()->selectDevice(QStringLiteral("mobile"));
        }
    }

private slots:
    // The routes of the test server: a team's and a trunk.
    static QList<vx::proto::call::OutboundRoute> serverRoutes()
    {
        // QtTest runs private slots that return void and take no arguments. This function,
        // routing() and chooseRoute() stand among the slots but do not fit that form, so they are
        // helpers and not tests.
        QList<vx::proto::call::OutboundRoute> routes;
        // Two routes plus the user's own identity make the three rows the prefix tests wait for.
        // The team route is named with a trailing "/outboundroute", while tests choose it by the
        // team's name, queues/queue-3. The prefixes 81 and 0 are what the Dial and Transfer frames
        // must carry.
        for (const auto &[name, display, prefix] : {std::tuple{"queues/queue-3/outboundroute", "Sales", "81"},
                                                    std::tuple{"trunks/trunk-1", "Main trunk", "0"}}) {
            vx::proto::call::OutboundRoute route;
            route.set_name(name);
            route.set_display_name(display);
            route.set_prefix(prefix);
            routes << route;
        }
        return routes;
    }

    ui::OutboundRuleController *routing() const { return m_client.get<ui::OutboundRuleController>().data(); }

    // Makes the route active the way the user does, and waits until the
    // server's change event has reached the controller.
    bool chooseRoute(const QString &rule)
    {
        // The request goes to the server, so the active route changes later. If the rule is active
        // already, the wait ends at its first check. On failure the result is false and the
        // caller's QVERIFY stops the test.
        routing()->tryToSetRoute(rule);
        return QTest::qWaitFor([&] { return routing()->activeRoute() == rule; }, 20000);
    }

private slots:
    void initTestCase()
    {
        // Registers the type at run time as well, before the first table that has a column of it
        // is built.
        qRegisterMetaType<QList<Ev>>();
        // Set before the client starts, so that the routes are there whenever the client first
        // asks for them.
        m_client.server.setOutboundRoutes(serverRoutes());
        // push() waits for a line of the service's log and many tests count log lines. With the
        // debug output of these categories off, such waits could run into their timeout.
        QLoggingCategory::setFilterRules(QStringLiteral("service.PhonecallService.debug=true\n"
                                                        "service.PickupService.debug=true"));
        // Installed before the client starts, so that messages from the start-up are captured too.
        vxtest::CapturedLog::install();
        // The order of the checks matters: held dials come first, so not even a script answers
        // them; then the test's own script, then the default answers. The lambda reads the members
        // at each request, so a test can change them while the client is running.
        m_client.server.setHandler([this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (m_holdDials && msg.msg_case() == ClientMessage::kDial)
                return std::nullopt;
            if (m_script) {
                // An empty result is not a final word: the request falls through to the defaults
                // below.
                if (auto answer = m_script(msg))
                    return answer;
            }
            switch (msg.msg_case()) {
            case ClientMessage::kDial:
            case ClientMessage::kHangup:
            case ClientMessage::kPickup:
            case ClientMessage::kOffhook:
            case ClientMessage::kHold:
            case ClientMessage::kTransfer:
            case ClientMessage::kPhoneTransfer:
            case ClientMessage::kConference:
            case ClientMessage::kDtmf:
            case ClientMessage::kCallerIdUpdate:
            // A bare success is enough for roundTrip(), which cares about the arrival of the
            // request and not about a chain in the answer.
            case ClientMessage::kFindChain:
                return success();
            default:
                // No answer from this handler. Requests the tests do not script, such as those of
                // the sign-in, end up here.
                return std::nullopt;
            }
        });
        // The services under test are added by the callback during the start, next to the routing
        // that supplies the prefixes. The connections further down need them and therefore follow
        // the start.
        QVERIFY(m_client.start([this] {
            m_client.add(new service::PickupService(), 100);
            m_client.add(new service::PhonecallService(), 100);
            vxtest::addOutboundRouting(m_client.registry);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);
        // The category and the last argument are dropped; tests compare message and tag.
        connect(m_client.get<service::ToastService>().data(), &service::ToastService::warning, this,
                [this](const QLoggingCategory &, const QString &message, const QString &tag, int) {
                    m_toasts << QStringList{message, tag};
                });
        // Announces temporary calls as well, so a call that begins with a dial is recorded before
        // it has a real id.
        connect(calls(), &data::call::PhonecallList::newPhonecall, this,
                [this](const PhonecallPtr &call) { m_created << call; });
        // The number the own-number refusal compares with. init() sets it again before each test.
        account()->setPhoneNumber(QStringLiteral("100"));
    }

    void cleanupTestCase()
    {
        // The client goes first, so that what it logs while stopping still meets the installed
        // capture.
        m_client.stop();
        vxtest::CapturedLog::uninstall();
    }

    // QtTest calls this before every test function and, for data-driven ones, before every row.
    // What a test changes beyond these settings it has to restore itself.
    void init()
    {
        m_script = nullptr;
        m_holdDials = false;
        m_toasts.clear();
        m_created.clear();
        // Tests change the selection, and some empty or replace the list, so both are rebuilt each
        // time.
        setDevices(QStringLiteral("desk"));
        account()->setPhoneNumber(QStringLiteral("100"));
        // Off by default: with one call active, a second inbound call is ignored. Tests with two
        // calls switch it on first.
        calls()->setCallWaitingEnabled(false);
        // dialWithoutEventTimesOut() shortens this time, and a later test with a slow answer would
        // otherwise lose its temporary call.
        service()->setTemporaryCallTimeout(service::PhonecallService::TemporaryCallTimeoutMs);
        // Comes last, so that frames recorded up to here do not count for the test.
        m_client.server.clearReceived();
    }

    // Runs after failed tests too, so a call left over by an early return does not disturb the
    // next one.
    void cleanup() { clearCalls(); }

    void sequences_data()
    {
        // Names a preparation in sequences(): a dial, a group dial, a video call or call waiting.
        // An empty text means none.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QList<Ev>>("events");
        // The expected list in the form listed() produces, with the newest call first.
        QTest::addColumn<QString>("list");
        // Whether the first call created by the events has a start time. It gets one when it is
        // connected and keeps it after the hang-up.
        QTest::addColumn<bool>("started");
        // Part of a message that the events must log exactly once. An empty text means that the
        // log is not looked at.
        QTest::addColumn<QString>("logLine");

        // Builds the channel from device and id, so call 19 has SIP/desk-19 on one phone and
        // SIP/soft-19 on the other.
        auto ev = [](qint64 id, const QString &type, const QString &device = QStringLiteral("desk"),
                     bool outbound = false) {
            Ev e{id, type, device, outbound};
            e.channel = QStringLiteral("SIP/%1-%2").arg(device).arg(id);
            return e;
        };
        QTest::newRow("inbound ringing") << "" << QList<Ev>{ev(17, "ringing")} << "17:Ringing" << false << "";
        QTest::newRow("inbound answered")
                << "" << QList<Ev>{ev(17, "ringing"), ev(17, "busy")} << "17:Busy" << true << "";
        // The empty list shows that the call is gone, while the start time of the finished call is
        // still there.
        QTest::newRow("inbound hung up") << "" << QList<Ev>{ev(17, "ringing"), ev(17, "busy"), ev(17, "hangup")} << ""
                                         << true << "";
        // One call is expected, not two: the temporary call of the dial takes the id 18 with the
        // first event.
        QTest::newRow("outbound through the temporary call")
                << "dial" << QList<Ev>{ev(18, "ringing", "desk", true), ev(18, "busy", "desk", true)} << "18:Busy"
                << true << "";
        // The hang-up belongs to the soft phone's leg. The call has to survive it, since the desk
        // phone is still ringing, and then be answered there.
        QTest::newRow("ringing on two devices, continuing on one")
                << ""
                << QList<Ev>{ev(19, "ringing", "desk"), ev(19, "ringing", "soft"), ev(19, "hangup", "soft"),
                             ev(19, "busy", "desk")}
                << "19:Busy" << true << "";
        // Without a device the event matches no leg and the call keeps ringing; the next row shows
        // the same event with a device taking effect.
        QTest::newRow("postcall without device")
                << "" << QList<Ev>{ev(20, "ringing"), ev(20, "postcall", "")} << "20:Ringing" << false << "";
        QTest::newRow("postcall with device")
                << "" << QList<Ev>{ev(20, "ringing"), ev(20, "postcall")} << "20:Postcall" << false << "";
        // The device name is not in the account's list, so no call is made and an error is logged.
        QTest::newRow("unknown device") << "" << QList<Ev>{ev(21, "ringing", "nowhere")} << "" << false
                                        << "critical: Unable to process Channel Event with unknown device";
        // The second call is dropped and the first one stays as it was.
        QTest::newRow("call waiting off") << "" << QList<Ev>{ev(22, "busy"), ev(23, "ringing")} << "22:Busy" << true
                                          << "because call waiting is disabled and a call is already active";
        // The same events as in the row before; call waiting alone makes the difference. The start
        // time is that of call 22, the first one created.
        QTest::newRow("call waiting on") << "waiting" << QList<Ev>{ev(22, "busy"), ev(23, "ringing")}
                                         << "23:Ringing,22:Busy" << true << "";
        // The default event of the lambda is not enough here: the target names the group that the
        // setup dials, and the call counts as internal.
        Ev groupBusy = ev(30, "busy", "desk", true);
        groupBusy.internal = true;
        groupBusy.target = QStringLiteral("*42#5");
        // Call waiting is on in this setup, so it is the group call alone that keeps call 31 out.
        QTest::newRow("group call") << "group" << QList<Ev>{groupBusy, ev(31, "ringing")} << "30:Busy" << true
                                    << "because current call is a group call";
        // Call 24 is inbound and the hang-up speaks of an outbound call, so it is not taken for
        // this call and a warning is logged.
        QTest::newRow("hangup of the other direction")
                << "" << QList<Ev>{ev(24, "busy"), ev(24, "hangup", "desk", true)} << "24:Busy" << true
                << "warning: Call direction of hangup channel event doesn't match direction of current call";
        // In contrast to the hang-up above, a "busy" of the other direction is applied. The call
        // still counts as inbound, which sequences() checks against the first event.
        QTest::newRow("busy of the other direction")
                << "" << QList<Ev>{ev(24, "ringing"), ev(24, "busy", "desk", true)} << "24:Busy" << true << "";
        // No call is created just to be ended, and no message is expected.
        QTest::newRow("hangup of an unknown id") << "" << QList<Ev>{ev(25, "hangup")} << "" << false << "";
        // The current call 26 is busy with a camera stream.
        QTest::newRow("video call") << "video" << QList<Ev>{ev(27, "ringing")} << "26:Busy" << false
                                    << "because current call is a video call";
        // The refusal during a video call concerns inbound calls; an outbound event is still
        // listed next to the running call.
        QTest::newRow("video call, outbound event")
                << "video" << QList<Ev>{ev(27, "ringing", "desk", true)} << "27:Ringing,26:Busy" << false << "";
    }

    void sequences()
    {
        QFETCH(QString, setup);
        QFETCH(QList<Ev>, events);
        QFETCH(QString, list);
        QFETCH(bool, started);
        QFETCH(QString, logLine);
        // On for the group and video setups as well. Otherwise the second call would be ignored
        // because call waiting is off, and the reason under test would not be reached.
        calls()->setCallWaitingEnabled(setup == QLatin1String("waiting") || setup == QLatin1String("group")
                                       || setup == QLatin1String("video"));
        // Set in the two setups that dial. It stays null elsewhere, which skips the identity check
        // further down.
        PhonecallPtr temporary;
        if (setup == QLatin1String("dial")) {
            service()->dial(QStringLiteral("200"));
            temporary = calls()->phonecallById(-1);
            QVERIFY(temporary);
        } else if (setup == QLatin1String("group")) {
            auto group = data::Group::createShared(QStringLiteral("groups/group-5"), account());
            account()->roster()->addItem(group);
            // Makes a temporary call whose participant is the group; the first event of the row
            // then takes it over.
            service()->dialViaSettings(QStringLiteral("sys.asterisk.dialplan.global.group.extension"),
                                       QStringLiteral("groups/group-5"));
            temporary = calls()->phonecallById(-1);
            QVERIFY(temporary);
        } else if (setup == QLatin1String("video")) {
            QVERIFY(inbound(26, QStringLiteral("busy")));
            service()->onStreamAdded(data::ui::MediaStream::create(
                    vx::proto::rtc::Media(), QStringLiteral("parent"), QStringLiteral("phonecalls/phonecall-26/media"),
                    QStringLiteral("users/user-1"), data::ui::MediaStream::PublishCamera, account()));
            QVERIFY(calls()->phonecallById(26)->mediaCameraAvailable());
            // Call 26 belongs to the preparation. Without this it would be the first created call
            // and the checks at the end would compare it with the events of call 27.
            m_created.clear();
        }
        // The log covers the whole run, so the count before the events is the base for "exactly
        // one more".
        const int logged = logLine.isEmpty() ? 0 : vxtest::CapturedLog::count(logLine);
        for (const Ev &ev : events)
            push(ev);
        QCOMPARE(listed(), list);
        // The call must be the very object the dial made, now under its real id. Newer calls are
        // put in front of it, hence the last entry.
        if (temporary && !list.isEmpty())
            QCOMPARE(calls()->phonecalls().last(), temporary);
        if (!logLine.isEmpty())
            QCOMPARE(vxtest::CapturedLog::count(logLine), logged + 1);
        // Null when the events created no call at all, as for an unknown device or a refused call.
        const PhonecallPtr first = m_created.isEmpty() ? PhonecallPtr() : m_created.first();
        // The rest examines a created call; in those rows the list and the log line have said all
        // there is.
        if (!first)
            return;
        QCOMPARE(first->startTime().isValid(), started);
        // Ties two facts together: a call is finished exactly when it is no longer listed.
        QCOMPARE(first->isFinished(), !calls()->phonecalls().contains(first));
        // The first event decides the direction; later events of the other direction do not turn
        // it round.
        QCOMPARE(first->outbound(), events.first().outbound);
        // For the call that rang on two devices this expects the channel of the desk phone,
        // SIP/desk-19, and not that of the soft phone which hung up.
        if (!first->isFinished())
            QCOMPARE(first->channelForPreferredDevice(), events.first().channel);
    }

    // A call the client first meets on hold (held before it signed in)
    // shows the time it has been connected, and goes on counting it; a
    // later "busy" keeps that start.
    void aHeldCallCountsItsConnectedTime_data()
    {
        // How far before now the call was connected. 0 stands for no time in the event, a negative
        // value for a time in the future.
        QTest::addColumn<qint64>("busyAgoMs");
        QTest::addColumn<qint64>("expectedAgoMs");
        QTest::newRow("held since the time the system names") << qint64(95000) << qint64(95000);
        QTest::newRow("no time named: from now") << qint64(0) << qint64(0);
        // before - (-60000) lies one minute ahead. Taken as it is, the duration would be negative,
        // so the start is expected to be the moment of the event.
        QTest::newRow("a time ahead of this clock: from now") << qint64(-60000) << qint64(0);
    }

    void aHeldCallCountsItsConnectedTime()
    {
        QFETCH(qint64, busyAgoMs);
        QFETCH(qint64, expectedAgoMs);
        // Taken before the event is pushed, so it is a lower bound for any start time the client
        // sets by itself.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        Ev held{41, QStringLiteral("hold")};
        // The 0 is passed on as 0, which push() leaves out of the event; before - 0 would name the
        // present time instead.
        held.busySinceMs = busyAgoMs != 0 ? before - busyAgoMs : 0;
        push(held);
        const PhonecallPtr call = calls()->phonecallById(41);
        QVERIFY(call);
        QCOMPARE(call->state(), data::call::Phonecall::Hold);
        // The call was never seen as busy by this client, and yet it has a start.
        QVERIFY(call->startTime().isValid());
        const qint64 start = call->startTime().toMSecsSinceEpoch();
        // A time named by the server is compared to the millisecond. One set by the client is
        // known only to lie between the two clock readings.
        if (expectedAgoMs > 0)
            QCOMPARE(start, before - expectedAgoMs);
        else
            QVERIFY(start >= before && start <= QDateTime::currentMSecsSinceEpoch());
        // 95 seconds are 00:01:35. Comparing up to the tens digit accepts 00:01:30 to 00:01:39, so
        // a few seconds of delay do no harm.
        if (expectedAgoMs > 0)
            QVERIFY2(call->formattedDuration().startsWith(QStringLiteral("00:01:3")),
                     qPrintable(call->formattedDuration()));
        // The shown time goes on while the call stays held.
        const QString shown = call->formattedDuration();
        // The text has a resolution of one second, so it must change well within the limit.
        QTRY_VERIFY_WITH_TIMEOUT(call->formattedDuration() != shown, 5000);
        // This event names no time, so it tests that the known start is kept and not replaced by
        // the present.
        push(Ev{41, QStringLiteral("busy")});
        QCOMPARE(call->state(), data::call::Phonecall::Busy);
        QCOMPARE(call->startTime().toMSecsSinceEpoch(), start);
    }

    void aColleaguesCallTakesTheEntryListedLater_data()
    {
        // How the colleague of number 217 comes: "first list" with the
        // first contact list of a session, "pushed" as one more entry,
        // "details later" listed without a number that its details bring
        // afterwards; "other number" lists 218 only; "listed already" has
        // 217 listed before the call, then a second entry of that number.
        QTest::addColumn<QString>("arrival");
        // Whether the call's party changes to the colleague who is listed after the call began.
        QTest::addColumn<bool>("adopted");
        QTest::newRow("first list") << "first list" << true;
        QTest::newRow("pushed") << "pushed" << true;
        QTest::newRow("details later") << "details later" << true;
        QTest::newRow("other number") << "other number" << false;
        QTest::newRow("listed already") << "listed already" << false;
    }

    // A colleague's call met before the contact list (a call in progress
    // at sign-in) names its party by number only; once the list brings the
    // colleague, the call's party is that entry, so that the call view can
    // open the chat with it.
    void aColleaguesCallTakesTheEntryListedLater()
    {
        QFETCH(QString, arrival);
        QFETCH(bool, adopted);
        data::roster::RosterList *roster = account()->roster();
        // Kept for the end: other tests look up their entries in this roster by name.
        const QList<data::RosterItemPtr> before = roster->items();
        // The number 217 must be unknown when the call arrives, or the call would find its party
        // at once.
        roster->clear();
        // The full name is derived from the number, so "Listed 217" tells the roster entry from
        // "Maria Jensen", the name that comes with the event.
        const auto user = [](const QString &name, const QString &number) {
            auto entry = data::RosterUser::create(name);
            entry->setPhoneNumber(number);
            entry->setFullName(QStringLiteral("Listed ") + number);
            return entry;
        };
        data::RosterUserPtr first;
        if (arrival == QLatin1String("listed already")) {
            first = user(QStringLiteral("users/user-early-217"), QStringLiteral("217"));
            // Listed before the event, so the call should take this entry and stay with it when a
            // second one of the same number appears.
            roster->addItem(first);
        }

        Ev ev{51, QStringLiteral("busy")};
        // Marks the party as a colleague. The call is inbound, so its party is the source, 217.
        ev.internal = true;
        ev.source = QStringLiteral("217");
        ev.sourceName = QStringLiteral("Maria Jensen");
        push(ev);
        const PhonecallPtr call = calls()->phonecallById(51);
        QVERIFY(call);
        // With nobody listed, the participant is a contact made from the event, which the cast
        // tells apart from a roster item.
        if (first)
            QCOMPARE(call->participant(), data::ContactPtr(first));
        else
            QVERIFY(!qobject_cast<data::RosterItem *>(call->participant().data()));

        // For "details later" the number is empty at first, so the entry cannot be matched when it
        // is added.
        const QString number = arrival == QLatin1String("other number")    ? QStringLiteral("218")
                               : arrival == QLatin1String("details later") ? QString()
                                                                           : QStringLiteral("217");
        const data::RosterUserPtr colleague = user(QStringLiteral("users/user-late-217"), number);
        // Created after the event, so it counts only the changes that the roster causes.
        QSignalSpy changed(call.data(), &data::call::Phonecall::participantChanged);
        // The first list replaces the whole content in one step, the other ways add a single
        // entry. Each must lead to the same result.
        if (arrival == QLatin1String("first list"))
            roster->initialize({user(QStringLiteral("users/user-other"), QStringLiteral("230")), colleague});
        else
            roster->addItem(colleague);
        if (arrival == QLatin1String("details later")) {
            // An entry without a number must not be taken for the party.
            QCOMPARE(changed.size(), 0);
            // The number is what makes the match. The name follows afterwards and must reach the
            // call through the same entry, without a second change of participant.
            colleague->setPhoneNumber(QStringLiteral("217"));
            colleague->setFullName(QStringLiteral("Listed 217"));
        }

        if (adopted) {
            QCOMPARE(call->participant(), data::ContactPtr(colleague));
            QCOMPARE(call->participant()->fullName(), QStringLiteral("Listed 217"));
            // Exactly one change: the view is told once and not again for further details.
            QCOMPARE(changed.size(), 1);
        } else {
            QVERIFY(call->participant() != data::ContactPtr(colleague));
            // No signal either, since a change to the same party would make the view rebuild for
            // nothing.
            QCOMPARE(changed.size(), 0);
            if (first)
                QCOMPARE(call->participant(), data::ContactPtr(first));
            else
                QCOMPARE(call->participant()->fullName(), QStringLiteral("Maria Jensen"));
        }

        // Ends the call before the roster is exchanged, so it does not react to the entries that
        // are put back.
        push(Ev{51, QStringLiteral("hangup")});
        roster->clear();
        roster->initialize(before);
    }

    void anIdAboveThirtyOneBits()
    {
        // 2147483653, just above the largest signed 32-bit value 2147483647. The cast comes before
        // the shift, because shifting a plain int that far would not give this number.
        const qint64 id = (qint64(1) << 31) + 5;
        const PhonecallPtr call = inbound(id, QStringLiteral("ringing"));
        QVERIFY(call);
        QCOMPARE(call->id(), id);
        // The chain id contains the whole number, so a cut anywhere on the way would show here
        // too.
        QCOMPARE(call->callChain()->id(), QStringLiteral("chain-%1").arg(id));
        // The hang-up has to find the call by the same large id.
        push(Ev{id, QStringLiteral("hangup")});
        QVERIFY(call->isFinished());
        QCOMPARE(calls()->callsCount(), 0);
    }

    void dialRefusals_data()
    {
        // The state before the dial, made by prepareDialRefusal(). The digits in the row names
        // give the order in which the conditions are listed; where two apply at once, the expected
        // toast shows which is reported.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("tag");
        QTest::newRow("1 empty number") << ""
                                        << ""
                                        << "Can't dial empty number"
                                        << "";
        // The one refusal without a toast. dialRefusals() looks for a log line in its place.
        QTest::newRow("2 dial in progress") << "temporary"
                                            << "201"
                                            << ""
                                            << "";
        // The number is a group code and a call is active, so the next row's refusal would fit as
        // well. The expected toast shows that the video call is reported.
        QTest::newRow("3a video call") << "video"
                                       << "*42#12"
                                       << "Dial failed, video call is currently running"
                                       << "";
        QTest::newRow("3b group code during a call") << "busy"
                                                     << "*42#12"
                                                     << "Can not start group call during active call"
                                                     << "noGroupCallDuringActiveCall";
        // Both the group code and the number of calls stand against this dial; the group code is
        // what the user is told about.
        QTest::newRow("4 two calls") << "two"
                                     << "*42#12"
                                     << "Can not start group call during active call"
                                     << "noGroupCallDuringActiveCall";
        // The same two calls with an ordinary number, where the limit of two calls is the reason.
        QTest::newRow("4 two calls, a number") << "two"
                                               << "201"
                                               << "Dial failed because we already have two calls"
                                               << "";
        QTest::newRow("5 system call") << "system"
                                       << "201"
                                       << "Current call is a system call, can not create a new phonecall!"
                                       << "systemCallActive";
        QTest::newRow("6 group call") << "group"
                                      << "201"
                                      << "Current call is a group call, can not create a new phonecall!"
                                      << "groupCallActive";
        // A ringing call blocks a dial even though nothing is connected yet.
        QTest::newRow("7 ringing call") << "ringing"
                                        << "201"
                                        << "There's already a ringing call, can not create a new phonecall!"
                                        << "ringingCallActive";
        // 100 is the account's own number as set by init().
        QTest::newRow("8 own number") << ""
                                      << "100"
                                      << "Can not dial own phone number"
                                      << "";
        // Reported although no call exists; the cause is the selected device.
        QTest::newRow("sending: GSM only") << "gsm"
                                           << "201"
                                           << "Dial failed because you don't have a phone"
                                           << "";
    }

    void dialRefusals()
    {
        QFETCH(QString, setup);
        QFETCH(QString, number);
        QFETCH(QString, toast);
        QFETCH(QString, tag);
        prepareDialRefusal(setup);
        // The preparation may have sent frames of its own, such as the first Dial of the
        // "temporary" setup. They must have arrived before the record is cleared, or they would be
        // counted against the refused dial.
        roundTrip();
        m_client.server.clearReceived();
        const int callsBefore = calls()->callsCount();
        // Not null in the "temporary" setup: the call of the first dial has to remain the current
        // one.
        const PhonecallPtr temporaryBefore = service()->temporaryCall();
        const int logged = vxtest::CapturedLog::count(QStringLiteral("A dial is already in progress"));
        // The preparation may have raised toasts as well; from here on they belong to the dial
        // under test.
        m_toasts.clear();
        // A refused dial makes no temporary call, not even for a moment.
        QSignalSpy created(service(), &service::PhonecallService::tempCallCreated);
        service()->dial(number);
        // Absence cannot be awaited. Once this later request has arrived, a Dial sent before it
        // would be in the record too.
        roundTrip();
        QCOMPARE(sent(ClientMessage::kDial).size(), 0);
        QCOMPARE(calls()->callsCount(), callsBefore);
        QCOMPARE(created.count(), 0);
        QCOMPARE(service()->temporaryCall(), temporaryBefore);
        // No toast in the table means the silent refusal, which is then proved by exactly one new
        // log line.
        if (toast.isEmpty()) {
            QVERIFY(m_toasts.isEmpty());
            QCOMPARE(vxtest::CapturedLog::count(QStringLiteral("A dial is already in progress")), logged + 1);
        } else {
            QCOMPARE(m_toasts, (QList<QStringList>{{toast, tag}}));
        }
    }

    // A dial through the server's dial settings meets the same two
    // refusals, before its temporary call is made.
    void viaSettingsDialRefusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("tag");
        // The setting dialled needs no number, so the refusals that depend on the number do not
        // apply here.
        QTest::newRow("GSM only") << "gsm"
                                  << "Dial failed because you don't have a phone"
                                  << "";
        QTest::newRow("group call") << "group"
                                    << "Current call is a group call, can not create a new phonecall!"
                                    << "groupCallActive";
    }

    void viaSettingsDialRefusals()
    {
        QFETCH(QString, setup);
        QFETCH(QString, toast);
        QFETCH(QString, tag);
        prepareDialRefusal(setup);
        // Waits for the frames of the preparation, among them the Dial of the group call, before
        // they are cleared.
        roundTrip();
        m_client.server.clearReceived();
        const int callsBefore = calls()->callsCount();
        m_toasts.clear();
        QSignalSpy created(service(), &service::PhonecallService::tempCallCreated);
        service()->dialViaSettings(QStringLiteral("sys.asterisk.dialplan.global.voicemail"));
        roundTrip();
        QCOMPARE(sent(ClientMessage::kDial).size(), 0);
        QCOMPARE(calls()->callsCount(), callsBefore);
        QCOMPARE(created.count(), 0);
        // Holds in the "group" setup too, since its temporary call has become call 42 by then.
        QVERIFY(!service()->temporaryCall());
        QCOMPARE(m_toasts, (QList<QStringList>{{toast, tag}}));
    }

    void dialFrames_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("device");
        // The text expected in the frame: the id of the selected device, or its name when the id
        // is 0. A device passed to dial() goes out exactly as given.
        QTest::addColumn<QString>("sentDevice");
        QTest::addColumn<bool>("internal");
        QTest::addColumn<QString>("selected");
        // Desk is the first device in setDevices(), hence the id 1.
        QTest::newRow("selected device by id") << "0301234"
                                               << ""
                                               << "1" << false << "desk";
        // The given device wins over the selection, which is still the desk phone.
        QTest::newRow("given device name") << "0301234"
                                           << "soft"
                                           << "soft" << false << "desk";
        // The number belongs to a roster user, so the temporary call counts as internal and has
        // that user as its party.
        QTest::newRow("a colleague") << "210"
                                     << ""
                                     << "1" << true << "desk";
        // An id of 0 would not name a device to the server, so the name stands in for it.
        QTest::newRow("selected device without id, by name") << "0301234"
                                                             << ""
                                                             << "spare" << false << "spare";
    }

    void dialFrames()
    {
        QFETCH(QString, number);
        QFETCH(QString, device);
        QFETCH(QString, sentDevice);
        QFETCH(bool, internal);
        QFETCH(QString, selected);
        account()->devices()->selectDevice(selected);
        const auto user = colleague(QStringLiteral("users/user-210"), QStringLiteral("210"), 1);
        QSignalSpy created(service(), &service::PhonecallService::tempCallCreated);
        service()->dial(number, device);
        // Checked without waiting: the temporary call exists when dial() returns, before the
        // server has answered.
        QCOMPARE(created.count(), 1);
        QVERIFY(waitForFrames(ClientMessage::kDial, 1));
        const auto dial = sent(ClientMessage::kDial).first().dial();
        QCOMPARE(QString::fromStdString(dial.device()), sentDevice);
        QCOMPARE(QString::fromStdString(dial.target()), number);
        // Expects that no route with a prefix is active. Tests that choose one have to return to
        // the own identity.
        QVERIFY(dial.prefix().empty());
        QVERIFY(dial.viasetting().empty());
        const PhonecallPtr temporary = calls()->phonecallById(-1);
        QVERIFY(temporary);
        // The temporary call is put at the top of the list, like any new call.
        QCOMPARE(calls()->phonecalls().first(), temporary);
        QCOMPARE(temporary->internal(), internal);
        QVERIFY(temporary->outbound());
        // It counts as ringing from the start; there is no separate state for a call the server
        // has not confirmed.
        QCOMPARE(temporary->state(), Phonecall::Ringing);
        QCOMPARE(temporary->participantNumber(), number);
        if (internal)
            QCOMPARE(temporary->participant(), data::ContactPtr(user));
        // True exactly when no device was given. A dial on the soft phone must not be shown as a
        // call of the selected desk phone.
        QCOMPARE(temporary->preferredDevice() == account()->devices()->selectedDevicePtr(), device.isEmpty());
    }

    // External numbers go out with the prefix of the active route, or with
    // a forced one; the own identity's word "default" dials no prefix.
    void dialPrefixFollowsTheActiveRoute_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("number");
        // The third argument of dial(). An empty text leaves the choice to the active route.
        QTest::addColumn<QString>("forced");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("own identity") << "own"
                                      << "0301234"
                                      << ""
                                      << "";
        // A forced prefix applies to this dial even though the active identity has none.
        QTest::newRow("own identity, forced team prefix") << "own"
                                                          << "0301234"
                                                          << "81"
                                                          << "81";
        // "default" overrules the team's 81. Had the word been passed on as it is, the frame would
        // carry it as a prefix.
        QTest::newRow("team, forced own identity") << "queues/queue-3"
                                                   << "0301234"
                                                   << "default"
                                                   << "";
        QTest::newRow("team") << "queues/queue-3"
                              << "0301234"
                              << ""
                              << "81";
        // The forced 0 replaces the team's 81; the two are not joined.
        QTest::newRow("team, forced trunk prefix") << "queues/queue-3"
                                                   << "0301234"
                                                   << "0"
                                                   << "0";
        QTest::newRow("team, forced its own prefix") << "queues/queue-3"
                                                     << "0301234"
                                                     << "81"
                                                     << "81";
        QTest::newRow("trunk") << "trunks/trunk-1"
                               << "0301234"
                               << ""
                               << "0";
        // Internal numbers take no prefix, whatever route is active.
        QTest::newRow("trunk, a colleague") << "trunks/trunk-1"
                                            << "210"
                                            << ""
                                            << "";
        // An entry in the roster does not make a number internal: this one belongs to the
        // phonebook and is dialled like any outside number.
        QTest::newRow("trunk, a phonebook number") << "trunks/trunk-1"
                                                   << "0309999"
                                                   << ""
                                                   << "0";
    }
    void dialPrefixFollowsTheActiveRoute()
    {
        QFETCH(QString, route);
        QFETCH(QString, number);
        QFETCH(QString, forced);
        colleague(QStringLiteral("users/user-210"), QStringLiteral("210"), 1);
        // The roster outlives the rows, so the entry is added by the first one alone.
        if (!account()->roster()->find(QStringLiteral("phonebooks/entry-1"))) {
            auto entry = data::PhonebookEntry::createShared(QStringLiteral("phonebooks/entry-1"));
            entry->setPhoneNumber(QStringLiteral("0309999"));
            account()->roster()->addItem(entry);
        }
        // Opening the route picker is what makes the controller fetch the rules.
        emit routing()->dropDownOpened();
        // The own identity, the team and the trunk.
        QTRY_COMPARE_WITH_TIMEOUT(account()->outboundRuleList()->rowCount(), 3, 20000);
        // The own identity is chosen by the account's name, which is known at run time only; the
        // table therefore says "own".
        QVERIFY(chooseRoute(route == QLatin1String("own") ? account()->name() : route));
        m_client.server.clearReceived();
        service()->dial(number, QString(), forced);
        QVERIFY(waitForFrames(ClientMessage::kDial, 1));
        // QTEST compares with the column of that name in the current row, so this column needs no
        // QFETCH.
        QTEST(QString::fromStdString(sent(ClientMessage::kDial).first().dial().prefix()), "prefix");
    }

    // A transfer to an outside number carries the active route's prefix,
    // to a colleague none.
    void transferPrefixFollowsTheActiveRoute()
    {
        colleague(QStringLiteral("users/user-210"), QStringLiteral("210"), 1);
        emit routing()->dropDownOpened();
        QTRY_COMPARE_WITH_TIMEOUT(account()->outboundRuleList()->rowCount(), 3, 20000);
        QVERIFY(chooseRoute(QStringLiteral("trunks/trunk-1")));
        const PhonecallPtr busy = inbound(92, QStringLiteral("busy"), QStringLiteral("SIP/desk-92"));
        QVERIFY(busy);
        // Both transfers go out without waiting in between. Frames keep their order, so index 0
        // below is the outside number and index 1 the colleague.
        emit busy->doTransfer(QStringLiteral("0301999"));
        emit busy->doTransfer(QStringLiteral("210"));
        QVERIFY(waitForFrames(ClientMessage::kTransfer, 2));
        const auto transfers = sent(ClientMessage::kTransfer);
        QCOMPARE(transfers.at(0).transfer().prefix(), "0");
        QVERIFY(transfers.at(1).transfer().prefix().empty());
        // Returns to the own identity for the third transfer, and at the same time leaves no
        // prefix behind for later tests.
        QVERIFY(chooseRoute(account()->name()));
        emit busy->doTransfer(QStringLiteral("0301999"));
        QVERIFY(waitForFrames(ClientMessage::kTransfer, 3));
        // The same number as in the first transfer, now without a prefix: the route is looked up
        // for each transfer.
        QVERIFY(sent(ClientMessage::kTransfer).at(2).transfer().prefix().empty());
    }

    // Before any route picker has fetched the rules, the route of the last
    // change event still gives its prefix.
    void dialPrefixBeforeTheRulesAreFetched()
    {
        QVERIFY(chooseRoute(QStringLiteral("trunks/trunk-1")));
        // Empties the fetched rules while the trunk stays active. The prefix can then come from
        // nowhere but what the change event brought.
        account()->outboundRuleList()->setRules({});
        m_client.server.clearReceived();
        service()->dial(QStringLiteral("0301234"));
        QVERIFY(waitForFrames(ClientMessage::kDial, 1));
        QCOMPARE(sent(ClientMessage::kDial).first().dial().prefix(), "0");
        // Ends the temporary call before the route is set back.
        clearCalls();
        // The route outlives the test, so later dials would otherwise carry the trunk's prefix.
        QVERIFY(chooseRoute(account()->name()));
    }

    void dialViaSettings_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("target");
        // The target is the number at the end of the group's name, groups/group-7.
        QTest::newRow("group") << "group"
                               << "sys.asterisk.dialplan.global.group.extension"
                               << "7";
        // The setting alone says what to dial, so there is no target.
        QTest::newRow("voicemail box") << "box"
                                       << "sys.asterisk.dialplan.global.voicebox.watched.value"
                                       << "";
        QTest::newRow("voicemail redirection") << "redirection"
                                               << "sys.asterisk.dialplan.global.voicebox.aliasset.value"
                                               << "";
    }

    void dialViaSettings()
    {
        QFETCH(QString, how);
        QFETCH(QString, setting);
        QFETCH(QString, target);
        // Looked up first, because an earlier row may have added the group.
        data::RosterItemPtr group = account()->roster()->find(QStringLiteral("groups/group-7"));
        if (!group) {
            group = data::Group::createShared(QStringLiteral("groups/group-7"), account());
            account()->roster()->addItem(group);
        }
        // Each way starts at the object the user acts on: the group itself or the call list. This
        // covers the connections of the service as well as its dial function.
        if (how == QLatin1String("group"))
            emit group->doDial();
        else if (how == QLatin1String("box"))
            emit calls()->doDialVoicemailBox();
        else
            emit calls()->doToggleVoicemailBoxRedirection();
        QVERIFY(waitForFrames(ClientMessage::kDial, 1));
        const auto dial = sent(ClientMessage::kDial).first().dial();
        QCOMPARE(QString::fromStdString(dial.viasetting()), setting);
        QCOMPARE(QString::fromStdString(dial.target()), target);
        QCOMPARE(QString::fromStdString(dial.device()), QStringLiteral("1"));
        const PhonecallPtr temporary = calls()->phonecallById(-1);
        QVERIFY(temporary);
        // These calls do not leave the system, so they are internal even without a participant.
        QVERIFY(temporary->internal());
        // The voicemail calls must not borrow the group as their party, although it is in the
        // roster.
        QCOMPARE(temporary->participant() == data::ContactPtr(group), how == QLatin1String("group"));
    }

    void rosterUserDials_data()
    {
        QTest::addColumn<int>("phoneState");
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("connection");
        QTest::addColumn<QString>("toast");
        // Two states of the connection in which the same phone state of a user leads to different
        // results.
        const int syncing = data::Account::ConnectionSyncing;
        const int noEvents = data::Account::ConnectionNoEventReplication;
        QTest::newRow("available") << 1 << ""
                                   << "211" << syncing << "";
        // The missing number is reported even though the user is available.
        QTest::newRow("available without number")
                << 1 << ""
                << "" << syncing << "Dial failed, user doesn't have a valid phone number configured.";
        // An offline user whose calls are redirected can still be reached, so the dial goes ahead
        // to the user's own number and not to the redirection.
        QTest::newRow("offline, redirected") << 0 << "0301"
                                             << "211" << syncing << "";
        QTest::newRow("busy while syncing") << 3 << ""
                                            << "211" << syncing << "Dial failed, user is not available.";
        // The same phone state as in the row before, but without event replication it does not
        // stop the dial.
        QTest::newRow("busy without event replication") << 3 << ""
                                                        << "211" << noEvents << "";
    }

    void rosterUserDials()
    {
        QFETCH(int, phoneState);
        QFETCH(QString, redirection);
        QFETCH(QString, number);
        QFETCH(int, connection);
        QFETCH(QString, toast);
        // The roster keeps the users of earlier rows, so the tag makes each name unique. Several
        // of them share the number 211.
        const QString name = QStringLiteral("users/user-dial-%1").arg(QTest::currentDataTag());
        auto user = data::RosterUser::create(name);
        user->setPhoneNumber(number);
        auto state = data::PhoneStatePtr::create();
        state->setType(phoneState);
        state->setRedirection(redirection);
        user->setPhoneState(state);
        account()->roster()->addItem(user);
        QSignalSpy dialled(service(), &service::PhonecallService::tempCallCreated);
        // The state is forced on the account while the real connection stays up. It is kept here
        // and put back directly after the dial, because the round trip below needs a client that
        // sends.
        const auto before = account()->currentConnectionState();
        account()->setConnectionState(data::Account::ConnectionStateEnum(connection));
        emit user->doDial();
        account()->setConnectionState(before);
        roundTrip();
        if (toast.isEmpty()) {
            // The temporary call is the sign of an accepted dial that holds for both connection
            // states.
            QCOMPARE(dialled.count(), 1);
            // The transport sends nothing without event replication; a
            // syncing client sends the Dial.
            if (connection == data::Account::ConnectionSyncing) {
                QCOMPARE(sent(ClientMessage::kDial).size(), 1);
                QCOMPARE(QString::fromStdString(sent(ClientMessage::kDial).first().dial().target()), number);
                QVERIFY(m_toasts.isEmpty());
            }
        } else {
            QCOMPARE(dialled.count(), 0);
            QCOMPARE(sent(ClientMessage::kDial).size(), 0);
            QCOMPARE(m_toasts, (QList<QStringList>{{toast, QString()}}));
        }
    }

    void selectedDeviceDialsWithParticipant()
    {
        const auto entry = data::PhonebookEntry::createShared(QStringLiteral("phonebook-1"));
        entry->setFullName(QStringLiteral("From The Phonebook"));
        // Dial requests follow the selection: the desk phone's, then the
        // soft phone's.
        account()->devices()->selectDevice(QStringLiteral("soft"));
        // Ends with the desk phone selected again after the soft phone, so that both devices have
        // been selected once when their dial signals are used.
        account()->devices()->selectDevice(QStringLiteral("desk"));
        const data::DevicePtr desk = account()->devices()->selectedDevicePtr();
        // The entry comes with the request. It is not in the roster, so the number alone could not
        // lead to it.
        emit desk->doDial(QStringLiteral("0301555"), QString(), data::PhonebookEntryQmlProxy(entry));
        QVERIFY(waitForFrames(ClientMessage::kDial, 1));
        // A dial from the device itself names the device by name, whereas a plain service dial of
        // the selection sends the id 1.
        QCOMPARE(QString::fromStdString(sent(ClientMessage::kDial).first().dial().device()), QStringLiteral("desk"));
        Ev ev{50, QStringLiteral("ringing")};
        ev.outbound = true;
        // The same number as dialled; the event has to meet the temporary call that carries the
        // participant.
        ev.target = QStringLiteral("0301555");
        push(ev);
        const PhonecallPtr call = calls()->phonecallById(50);
        QVERIFY(call);
        QCOMPARE(call->participant(), data::ContactPtr(entry));
        // A ringing call would get the dials of the second half refused.
        clearCalls();

        account()->devices()->selectDevice(QStringLiteral("soft"));
        const data::DevicePtr soft = account()->devices()->selectedDevicePtr();
        // The desk phone is no longer selected, so its request must have no effect.
        emit desk->doDial(QStringLiteral("0301556"));
        emit soft->doDial(QStringLiteral("0301557"));
        QVERIFY(waitForFrames(ClientMessage::kDial, 2));
        roundTrip();
        // One Dial from the first half and one from the second. The count alone is not enough: had
        // the desk phone's request been accepted, the soft phone's would have been refused as a
        // second dial and the sum would be the same. The device name checked next decides it.
        QCOMPARE(sent(ClientMessage::kDial).size(), 2);
        QCOMPARE(QString::fromStdString(sent(ClientMessage::kDial).last().dial().device()), QStringLiteral("soft"));
    }

    void temporaryCallTakesTheFirstNewId()
    {
        QSignalSpy initialized(calls(), &data::call::PhonecallList::newPhonecallInitialized);
        service()->dial(QStringLiteral("200"));
        const PhonecallPtr temporary = calls()->phonecallById(-1);
        QVERIFY(temporary);
        // A temporary call is listed but not yet reported as initialized, since it has no real id.
        QCOMPARE(initialized.count(), 0);
        Ev ev{60, QStringLiteral("ringing")};
        ev.outbound = true;
        push(ev);
        // The pointer taken before the event shows the new id, so the object was reused and views
        // bound to it stay valid.
        QCOMPARE(temporary->id(), 60);
        QCOMPARE(calls()->callsCount(), 1);
        QCOMPARE(initialized.count(), 1);
        // The signal hands over the same object, once.
        QCOMPARE(initialized.first().first().value<PhonecallPtr>(), temporary);
    }

    void hangupOfAnUnknownIdEndsTheTemporaryCall()
    {
        QSignalSpy failed(service(), &service::PhonecallService::establishCallFailed);
        service()->dial(QStringLiteral("200"));
        const PhonecallPtr temporary = calls()->phonecallById(-1);
        QVERIFY(temporary);
        // The event has an id no call has, and by its defaults it is inbound while the dial was
        // outbound. It still ends the temporary call, which stands for whatever the server could
        // not establish.
        push(Ev{61, QStringLiteral("hangup")});
        QVERIFY(temporary->isFinished());
        QCOMPARE(calls()->callsCount(), 0);
    }

    void failedDial_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("tag");
        // The toast repeats the reason with its spaces, hence the two blanks after the colon. The
        // tag is the same text trimmed and in lower case.
        QTest::newRow("with reason") << " Number Busy "
                                     << "Dial failed. Reason:  Number Busy "
                                     << "number busy";
        // Without a reason the toast ends after the first sentence and the tag is a fixed word.
        QTest::newRow("without reason") << ""
                                        << "Dial failed."
                                        << "dialFailed";
    }

    void failedDial()
    {
        QFETCH(QString, reason);
        QFETCH(QString, toast);
        QFETCH(QString, tag);
        // The reason is captured by value, because the script stays installed after this function
        // has returned, until the next init().
        m_script = [reason](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() == ClientMessage::kDial)
                return failure(reason);
            return std::nullopt;
        };
        QSignalSpy failed(service(), &service::PhonecallService::establishCallFailed);
        QSignalSpy busyTone(service(), &service::PhonecallService::playBusyRequested);
        service()->dial(QStringLiteral("200"));
        const PhonecallPtr temporary = calls()->phonecallById(-1);
        QVERIFY(temporary);
        // The spy waits for a signal that is yet to come. That works because the answer is handled
        // by the event loop, which has not run since the dial.
        QVERIFY(failed.wait(20000));
        // True for a failed dial; failedHangupEndsAtOnce() expects false for the same signal.
        QCOMPARE(failed.first().first().toBool(), true);
        QCOMPARE(busyTone.count(), 1);
        QVERIFY(temporary->isFinished());
        QCOMPARE(calls()->callsCount(), 0);
        QCOMPARE(m_toasts, (QList<QStringList>{{toast, tag}}));
    }

    // The failure of a dial whose call has ended meanwhile (a hangup event)
    // arrives during the next dial: it neither ends that call nor speaks
    // for it.
    void lateDialFailureLeavesTheNextDialAlone()
    {
        // The server stays silent, so that both answers can be sent later and in a chosen order.
        m_holdDials = true;
        service()->dial(QStringLiteral("200"));
        const PhonecallPtr first = calls()->phonecallById(-1);
        QVERIFY(first);
        // The frame has to be in the record, as its id is needed for the late answer.
        QVERIFY(waitForFrames(ClientMessage::kDial, 1));
        // Ends the temporary call while its request is still open, which makes room for the second
        // dial.
        push(Ev{62, QStringLiteral("hangup")});
        QVERIFY(first->isFinished());

        QSignalSpy failed(service(), &service::PhonecallService::establishCallFailed);
        service()->dial(QStringLiteral("201"));
        const PhonecallPtr second = calls()->phonecallById(-1);
        QVERIFY(second && second != first);
        QVERIFY(waitForFrames(ClientMessage::kDial, 2));
        // Both requests in the order sent; the answers below take their ids from here.
        const QList<ClientMessage> dials = sent(ClientMessage::kDial);
        // Both answers in the order of the requests: the first one's late.
        ServerMessage late = failure(QStringLiteral(" Number Busy "));
        // An answer is matched to its request by this id. Without it the client could not tell
        // which dial has failed.
        late.set_id(dials.at(0).id());
        ServerMessage own = failure(QString());
        own.set_id(dials.at(1).id());
        // Pushed before the second dial's own answer. If it ended the wrong call, the toast would
        // read "Number Busy" and not the plain text expected below.
        m_client.server.push(late);
        m_client.server.push(own);
        QVERIFY(failed.wait(20000));
        QVERIFY(second->isFinished());
        QCOMPARE(m_toasts, (QList<QStringList>{{QStringLiteral("Dial failed."), QStringLiteral("dialFailed")}}));
        // One signal for two failures: the first dial's call was over, so its failure is not
        // reported.
        QCOMPARE(failed.count(), 1);
    }

    void dialWithoutEventTimesOut()
    {
        // Shorter than the usual time to keep the test quick. It has to be set before the dial,
        // and init() restores it.
        service()->setTemporaryCallTimeout(1500);
        QSignalSpy failed(service(), &service::PhonecallService::establishCallFailed);
        service()->dial(QStringLiteral("200"));
        const PhonecallPtr temporary = calls()->phonecallById(-1);
        QVERIFY(temporary);
        // The Success answer ends the request, so only the call's own timer
        // can end the call.
        QVERIFY(failed.wait(20000));
        QVERIFY(temporary->isFinished());
        // Not the text of a failed dial, since the server did accept the request.
        QCOMPARE(m_toasts, (QList<QStringList>{{QStringLiteral("Failed to establish call"), QString()}}));
        QCOMPARE(vxtest::CapturedLog::count(QStringLiteral("Timeout reached for initializing temporary call")) > 0,
                 true);
    }

    void acceptHoldsTheBusyCallsFirst()
    {
        // Needed to have a ringing call next to a busy one.
        calls()->setCallWaitingEnabled(true);
        const PhonecallPtr running = inbound(70, QStringLiteral("busy"), QStringLiteral("SIP/desk-70"));
        const PhonecallPtr ringing = inbound(71, QStringLiteral("ringing"), QStringLiteral("SIP/desk-71"));
        QVERIFY(running && ringing);
        // Sees the requests that are sent with the lock; the second argument is the message case.
        QSignalSpy locked(m_client.get<service::ConnectionService>().data(),
                          &service::ConnectionService::sendingRequest);
        QSignalSpy offhookSoon(service(), &service::PhonecallService::willSendOffhook);
        // Records the order in which the service emits its signals. The frames themselves are
        // awaited independently of each other further down.
        QStringList order;
        connect(service(), &service::PhonecallService::willSendOffhook, this, [&] { order << "willSendOffhook"; });
        connect(running.data(), &Phonecall::doHold, this, [&] { order << "doHold"; });
        emit ringing->doAccept();
        // Compared without waiting, so both signals are emitted while doAccept() is being handled.
        // The hold has to come first, or two calls would be connected at the same moment.
        QCOMPARE(order, (QStringList{"doHold", "willSendOffhook"}));
        QVERIFY(waitForFrames(ClientMessage::kOffhook, 1));
        QVERIFY(waitForFrames(ClientMessage::kHold, 1));
        const auto offhook = sent(ClientMessage::kOffhook).first().offhook();
        // Each command must name its own call: the ringing one is picked up and the running one is
        // held.
        QCOMPARE(offhook.channel(), "SIP/desk-71");
        QCOMPARE(offhook.device(), "1");
        const auto hold = sent(ClientMessage::kHold).first().hold();
        QCOMPARE(hold.channel(), "SIP/desk-70");
        QCOMPARE(hold.device(), "1");
        QStringList lockedCases;
        for (const auto &args : locked)
            lockedCases << QString::number(args.at(1).toInt());
        QVERIFY(lockedCases.contains(QString::number(ClientMessage::kOffhook)));
        QVERIFY(lockedCases.contains(QString::number(ClientMessage::kHold)));
        // The slot refers to the local list, while the service and this object live on. Left
        // connected, the next accept would write to a list that no longer exists.
        disconnect(service(), &service::PhonecallService::willSendOffhook, this, nullptr);
    }

    void controlRefusalsSendNothing_data()
    {
        QTest::addColumn<QString>("action");
        // The state in which the call is brought up: an event type for an inbound call, or
        // "outbound" for a dialled call that rings.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("accept busy") << "accept"
                                     << "busy"
                                     << "Can't accept call which is not in ringing state";
        QTest::newRow("hold ringing") << "hold"
                                      << "ringing"
                                      << "Can't hold call which is not in busy state";
        QTest::newRow("unhold busy") << "unhold"
                                     << "busy"
                                     << "Can't unhold call which is not in hold state";
        QTest::newRow("attended transfer ringing") << "attended"
                                                   << "ringing"
                                                   << "Can't do attended transfer for call which is not on BUSY state";
        // The call itself is in the right state here; what is missing is the second, held one.
        QTest::newRow("attended transfer without held call")
                << "attended"
                << "busy"
                << "For attended transfer you need to have one call which is on HOLD";
        QTest::newRow("conference without held call")
                << "conference"
                << "busy"
                << "For conference call er you need to have one call which is on HOLD";
        QTest::newRow("dtmf ringing") << "dtmf"
                                      << "ringing"
                                      << "Can't send DTMF for call which is not on BUSY state";
        // An inbound call that rings may be passed on, so this row needs a call that was dialled.
        QTest::newRow("blind transfer outbound ringing") << "transfer"
                                                         << "outbound"
                                                         << "Can't Transfer a outbound call which is in Ringing state";
    }

    void controlRefusalsSendNothing()
    {
        QFETCH(QString, action);
        QFETCH(QString, state);
        QFETCH(QString, logLine);
        PhonecallPtr call;
        if (state == QLatin1String("outbound"))
            call = dialled(80, QStringLiteral("ringing"));
        else
            call = inbound(80, state);
        QVERIFY(call);
        // A dialled call has sent a Dial. It has to arrive before the record is cleared, since the
        // count at the end allows one frame in all.
        roundTrip();
        m_client.server.clearReceived();
        const int logged = vxtest::CapturedLog::count(logLine);
        if (action == QLatin1String("accept"))
            emit call->doAccept();
        else if (action == QLatin1String("hold"))
            emit call->doHold();
        else if (action == QLatin1String("unhold"))
            emit call->doUnhold();
        else if (action == QLatin1String("attended"))
            emit call->doAttendedTransfer();
        else if (action == QLatin1String("conference"))
            emit call->doConference();
        else if (action == QLatin1String("dtmf"))
            emit call->doSendDtmf(QStringLiteral("1"));
        else if (action == QLatin1String("transfer"))
            emit call->doTransfer(QStringLiteral("300"));
        // Compared without a wait: the refusal is logged while the signal is being handled.
        QCOMPARE(vxtest::CapturedLog::count(logLine), logged + 1);
        roundTrip();
        QCOMPARE(m_client.server.received().size(), 1); // the round trip's own frame
    }

    void commandsCarryTheirFields()
    {
        // Two calls at once, one held and one busy, are what the attended transfer and the
        // conference require.
        calls()->setCallWaitingEnabled(true);
        const PhonecallPtr held = inbound(90, QStringLiteral("hold"), QStringLiteral("SIP/desk-90"));
        const PhonecallPtr busy = inbound(91, QStringLiteral("busy"), QStringLiteral("SIP/desk-91"));
        QVERIFY(held && busy);
        QSignalSpy locked(m_client.get<service::ConnectionService>().data(),
                          &service::ConnectionService::sendingRequest);
        // The commands follow each other without a wait and no channel event is pushed in between,
        // so call 91 is still busy and call 90 still on hold for each of them.
        emit busy->doSendDtmf(QStringLiteral("12*#A"));
        emit busy->doTransfer(QStringLiteral("groups/group-3"));
        emit busy->doTransferBoth(QStringLiteral("0301999"));
        emit busy->doAttendedTransfer();
        emit busy->doConference();
        emit held->doUnhold();
        QVERIFY(waitForFrames(ClientMessage::kConference, 1));
        QVERIFY(waitForFrames(ClientMessage::kHold, 1));
        // Makes the record complete, so that the exact number of transfers can be compared.
        roundTrip();
        const auto dtmf = sent(ClientMessage::kDtmf).first().dtmf();
        QCOMPARE(dtmf.digits(), "12*#A");
        QCOMPARE(dtmf.channel(), "SIP/desk-91");
        QCOMPARE(dtmf.device(), "1");
        const auto transfers = sent(ClientMessage::kTransfer);
        // The blind transfer and the one for both parties use the same message; the flag "both"
        // tells them apart.
        QCOMPARE(transfers.size(), 2);
        QCOMPARE(transfers.at(0).transfer().phonecall(), 91);
        // A group is passed on by its name, unchanged and without a prefix.
        QCOMPARE(transfers.at(0).transfer().target(), "groups/group-3");
        QVERIFY(transfers.at(0).transfer().prefix().empty());
        QVERIFY(!transfers.at(0).transfer().both());
        QCOMPARE(transfers.at(1).transfer().target(), "0301999");
        QVERIFY(transfers.at(1).transfer().both());
        // The attended transfer has a message of its own, and its target is the channel of the
        // busy call and not a number.
        QCOMPARE(sent(ClientMessage::kPhoneTransfer).first().phonetransfer().target(), "SIP/desk-91");
        QCOMPARE(sent(ClientMessage::kConference).first().conference().device(), "1");
        // Taking a call back from hold is sent as a Hold too, with the channel of the held call.
        QCOMPARE(sent(ClientMessage::kHold).first().hold().channel(), "SIP/desk-90");
        // DTMF goes without the lock, every other one of these with it.
        QList<int> lockedCases;
        for (const auto &args : locked)
            lockedCases << args.at(1).toInt();
        QVERIFY(!lockedCases.contains(ClientMessage::kDtmf));
        for (int msgCase : {ClientMessage::kTransfer, ClientMessage::kPhoneTransfer, ClientMessage::kConference,
                            ClientMessage::kHold})
            QVERIFY2(lockedCases.contains(msgCase), qPrintable(QString::number(msgCase)));

        // Such updates may have been sent before, so the wait is for one more and the last one is
        // examined.
        const int before = int(sent(ClientMessage::kCallerIdUpdate).size());
        service()->sendCallerIdUpdate(busy, QStringLiteral("New Name"));
        QVERIFY(waitForFrames(ClientMessage::kCallerIdUpdate, before + 1));
        const auto update = sent(ClientMessage::kCallerIdUpdate).last().calleridupdate();
        QCOMPARE(update.channel(), "SIP/desk-91");
        QCOMPARE(update.name(), "New Name");
    }

    void fetchChainFillsTheChain()
    {
        m_script = [](const ClientMessage &msg) -> std::optional<ServerMessage> {
            // Other chains, such as the markers of roundTrip(), get the default answer.
            if (msg.msg_case() != ClientMessage::kFindChain || msg.findchain().chain() != "chain-95")
                return std::nullopt;
            ServerMessage answer;
            auto *record = answer.mutable_phonecallrecordlist()->add_phonecallrecords();
            record->set_id(1);
            record->set_chain("chain-95");
            return answer;
        };
        const PhonecallPtr call = inbound(95, QStringLiteral("busy"));
        QVERIFY(call);
        QSignalSpy changed(call->callChain(), &data::PhonecallChain::myPhonecallRecordChanged);
        emit call->callChain()->doFetchChain();
        QVERIFY(waitForFrames(ClientMessage::kFindChain, 1));
        QCOMPARE(sent(ClientMessage::kFindChain).last().findchain().chain(), "chain-95");
        // One record was sent, and its arrival is seen in the model's rows.
        QTRY_VERIFY_WITH_TIMEOUT(call->callChain()->rowCount() > 0, 20000);
    }

    // Streams attach to the call their media path names, only when
    // published; a video stream in a call refuses the conference.
    void mediaStreamsAndTheConference()
    {
        // The later conference needs a held and a busy call, and both have to accept a stream
        // independently.
        calls()->setCallWaitingEnabled(true);
        const PhonecallPtr held = inbound(180, QStringLiteral("hold"), QStringLiteral("SIP/desk-180"));
        const PhonecallPtr busy = inbound(181, QStringLiteral("busy"), QStringLiteral("SIP/desk-181"));
        QVERIFY(held && busy && held->audioOnly() && busy->audioOnly());
        auto stream = [this](const QString &name, data::ui::MediaStream::StreamTypeEnum type) {
            return data::ui::MediaStream::create(vx::proto::rtc::Media(), QStringLiteral("parent"), name,
                                                 QStringLiteral("users/user-1"), type, account());
        };
        // The path names call 180, but the stream is one the client receives and does not publish,
        // so the call stays audio only.
        service()->onStreamAdded(
                stream(QStringLiteral("phonecalls/phonecall-180/media"), data::ui::MediaStream::SubscribeCamera));
        // "phonecall-18" is the beginning of both real names. The id has to be compared as a
        // whole, or one of the two calls would take the stream.
        service()->onStreamAdded(
                stream(QStringLiteral("phonecalls/phonecall-18/media/cam-1"), data::ui::MediaStream::PublishCamera));
        QVERIFY(held->audioOnly() && busy->audioOnly());
        // Kept in a variable, because the same object is handed to onStreamRemoved() later.
        const auto camera =
                stream(QStringLiteral("phonecalls/phonecall-181/media/cam-1"), data::ui::MediaStream::PublishCamera);
        service()->onStreamAdded(camera);
        QVERIFY(!busy->audioOnly());
        QVERIFY(held->audioOnly());
        // The state of the whole list follows the single call with a delay, so it is awaited
        // before the conference is tried.
        QTRY_VERIFY_WITH_TIMEOUT(calls()->hasAnyVideoInCall(), 10000);

        emit busy->doConference();
        QCOMPARE(m_toasts, (QList<QStringList>{{QStringLiteral("Can not create conference, video or screensharing is "
                                                               "still active"),
                                                QStringLiteral("videoInCallActive")}}));
        // After this, a Conference sent in spite of the toast would be in the record.
        roundTrip();
        QCOMPARE(sent(ClientMessage::kConference).size(), 0);

        service()->onStreamRemoved(camera);
        QVERIFY(busy->audioOnly());
        QTRY_VERIFY_WITH_TIMEOUT(!calls()->hasAnyVideoInCall(), 10000);
        // The same request as before, now without video: nothing else has changed, so the stream
        // was the reason for the refusal.
        emit busy->doConference();
        QVERIFY(waitForFrames(ClientMessage::kConference, 1));
    }

    void confirmedHangupCleansUpLater()
    {
        const PhonecallPtr call = inbound(100, QStringLiteral("busy"));
        QVERIFY(call);
        QElapsedTimer clock;
        // Started before the hang-up, so the measured time is at least as long as the delay. 5 %
        // off 2500 ms gives 2375, and the bound of 2300 below stays a little under that.
        clock.start();
        emit call->doHangup();
        QVERIFY(waitForFrames(ClientMessage::kHangup, 1));
        // The id goes out as text in this message, while a Transfer carries it as a number.
        QCOMPARE(sent(ClientMessage::kHangup).first().hangup().phonecall(), "100");
        // The confirmation does not end the call; the client gives the server's hang-up event time
        // to arrive.
        QVERIFY(!call->isFinished());
        // No such event is pushed here, so it is the clean-up that ends the call.
        QTRY_VERIFY_WITH_TIMEOUT(call->isFinished(), 20000);
        // Not before the clean-up delay (a coarse timer may fire 5 % early).
        QVERIFY(clock.elapsed() >= 2300);
        QVERIFY(vxtest::CapturedLog::count(QStringLiteral("call after 2.5s, cleaning up")) > 0);
    }

    void failedHangupEndsAtOnce()
    {
        // Refuses the hang-up. The server knows no such call any more, so there is no event to
        // wait for.
        m_script = [](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() == ClientMessage::kHangup)
                return failure(QStringLiteral("gone"));
            return std::nullopt;
        };
        const PhonecallPtr call = inbound(101, QStringLiteral("busy"));
        QVERIFY(call);
        QSignalSpy failed(service(), &service::PhonecallService::establishCallFailed);
        emit call->doHangup();
        QVERIFY(failed.wait(20000));
        // Finished as soon as the failure is reported, without the delay of a confirmed hang-up.
        QVERIFY(call->isFinished());
        // False, since it was no dial that failed.
        QCOMPARE(failed.first().first().toBool(), false);
    }

    void lossRecoveryResumesOnTheSoftphone()
    {
        // The selected device has to be the one the later events name.
        account()->devices()->selectDevice(QStringLiteral("soft"));
        const PhonecallPtr call = inbound(110, QStringLiteral("ringing"), QStringLiteral("SIP/desk-110"));
        QVERIFY(call);
        // Marks the call so that the next "busy" is treated as the sign to resume it and not as a
        // plain change of state.
        call->setIsLossRecoveryEnabled(true);
        // Without a softphone the mark is dropped and the event applies.
        Ev busy{110, QStringLiteral("busy"), QStringLiteral("soft")};
        // The call began on a desk channel. The resume request must name this one, which comes
        // with the "busy" event.
        busy.channel = QStringLiteral("SIP/soft-110");
        push(busy);
        // Nothing is connected to resumeCallRequested yet, so nobody could resume the call.
        // Keeping the mark would hold back the next event for no purpose.
        QVERIFY(!call->isLossRecoveryEnabled());
        QCOMPARE(call->state(), Phonecall::Busy);

        QList<QPair<QString, qint64>> resumed;
        // Stands in for the softphone as the receiver. As the context of the connection it also
        // ends it when it goes out of scope, before the local list it was declared after.
        QObject softphone;
        connect(service(), &service::PhonecallService::resumeCallRequested, &softphone,
                [&](const QString &channel, qint64 id) { resumed << qMakePair(channel, id); });
        // Brings the call out of Busy, so that the effect of the two events below can be seen in
        // its state.
        push(Ev{110, QStringLiteral("hold"), QStringLiteral("soft")});
        // Set again, because the first part has used up the mark.
        call->setIsLossRecoveryEnabled(true);
        push(busy);
        push(busy);
        // Two "busy" events and one request: the mark is cleared by the first, and the channel is
        // the soft phone's.
        QCOMPARE(resumed, (QList<QPair<QString, qint64>>{{QStringLiteral("SIP/soft-110"), 110}}));
        QVERIFY(!call->isLossRecoveryEnabled());
        // The first busy was taken by the resume, the second applied.
        QCOMPARE(call->state(), Phonecall::Busy);
        // This count is not relative to an earlier one, so it presumes that no test before has
        // resumed a call.
        QCOMPARE(vxtest::CapturedLog::count(QStringLiteral("Resume phonecall")), 1);
    }

    void emptyDeviceListEndsAllButTheTemporaryCall()
    {
        calls()->setCallWaitingEnabled(true);
        const PhonecallPtr first = inbound(120, QStringLiteral("busy"));
        QVERIFY(first);
        // Allowed while one call is busy. It gives the list a call with a real id and one without.
        service()->dial(QStringLiteral("200"));
        const PhonecallPtr temporary = calls()->phonecallById(-1);
        QVERIFY(temporary);
        // No selection while devices exist keeps the calls.
        account()->devices()->selectDevice(QString());
        QVERIFY(!first->isFinished());
        // A copy is changed and set as a whole, so the account handles it like new user
        // information with an empty device list.
        vx::cmd::xmppuser::UserInfo info = account()->userInfo();
        info.locationList().list().clear();
        account()->setUserInfo(info);
        QTRY_COMPARE_WITH_TIMEOUT(account()->devices()->size(), 0, 10000);
        // Announced by hand, so that the service looks at the list now that it is empty; the
        // earlier signal came while devices existed.
        emit account()->devices()->selectedDeviceChanged();
        QVERIFY(first->isFinished());
        // The temporary call is left to its own timer or to the answer of the server.
        QVERIFY(!temporary->isFinished());
        QCOMPARE(calls()->phonecalls(), QList<PhonecallPtr>{temporary});
    }

    // --- pickup

    void pickupEntries()
    {
        // The target of a pickup is found by number, so 220 must be in the roster before the
        // events come.
        const auto target = colleague(QStringLiteral("users/user-220"), QStringLiteral("220"), 2);
        const auto caller = colleague(QStringLiteral("users/user-221"), QStringLiteral("221"), 1);
        // Matched by its full name: "Support" is what the event carries as the name of the queue.
        auto team = data::TeamEntry::createShared(QStringLiteral("queues/queue-9"));
        team->setFullName(QStringLiteral("Support"));
        account()->roster()->addItem(team);
        data::pickup::PickupList *pickups = account()->pickups();
        // The list may hold entries already, so the expectations count from here.
        const int rows = pickups->rowCount();
        // The caller's number belongs to a colleague, who then becomes the source in place of the
        // name sent with the event.
        pushPickup(QStringLiteral("ringing"), QStringLiteral("p1"), QStringLiteral("220"), QStringLiteral("221"));
        pushPickup(QStringLiteral("ringing"), QStringLiteral("p2"), QStringLiteral("220"), QStringLiteral("0301"),
                   QStringLiteral("Support"));
        // Nobody has the number 999, so this event is logged and makes no entry.
        pushPickup(QStringLiteral("ringing"), QStringLiteral("p3"), QStringLiteral("999"), QStringLiteral("0301"));
        // The event type is compared with its case, so the capital letter makes this an unknown
        // type.
        pushPickup(QStringLiteral("Ringing"), QStringLiteral("p4"), QStringLiteral("220"), QStringLiteral("0301"));
        QTRY_COMPARE_WITH_TIMEOUT(pickups->rowCount(), rows + 2, 20000);
        // p3 comes after the two events that make entries, so its handling has to be awaited
        // separately.
        QTRY_VERIFY_WITH_TIMEOUT(vxtest::CapturedLog::count(QStringLiteral("Can't find target for pickup event")) > 0,
                                 20000);
        auto entryOf = [pickups](const QString &id) {
            // A plain pointer into the list's entry. It is good for as long as the entry is
            // listed, so nothing reads p2 through it after the entry has gone.
            return pickups->pickupEntryForEventId(id).value<data::pickup::PickupEntryQmlProxy>().item();
        };
        QVERIFY(entryOf(QStringLiteral("p1")));
        QCOMPARE(entryOf(QStringLiteral("p1"))->target(), target);
        QCOMPARE(entryOf(QStringLiteral("p1"))->source(), data::ContactPtr(caller));
        // The event had no queue name.
        QVERIFY(!entryOf(QStringLiteral("p1"))->team());
        data::pickup::PickupEntry *outside = entryOf(QStringLiteral("p2"));
        QVERIFY(outside);
        // For a caller outside the roster, the contact is named after the phonebook id that came
        // with the event.
        QCOMPARE(outside->source()->name(), QStringLiteral("77"));
        QCOMPARE(outside->source()->fullName(), QStringLiteral("Outside Caller"));
        QCOMPARE(outside->source()->phoneNumber(), QStringLiteral("0301"));
        QCOMPARE(outside->team(), data::RosterItemPtr(team));
        QVERIFY(outside->labels());
        QSignalSpy gone(outside, &data::pickup::PickupEntry::gone);
        // The event id is enough to end an entry; target and number may be empty.
        pushPickup(QStringLiteral("gone"), QStringLiteral("p2"), QString(), QString());
        QVERIFY(gone.wait(20000));
        // p1 alone is left. Since p4 was pushed before this event, the count also confirms that it
        // made no entry.
        QCOMPARE(pickups->rowCount(), rows + 1);
        pushPickup(QStringLiteral("gone"), QStringLiteral("p1"), QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(pickups->rowCount(), rows, 20000);
    }

    void pickupRefusedDuringACall()
    {
        const auto target = colleague(QStringLiteral("users/user-220"), QStringLiteral("220"), 2);
        // A call that merely rings is enough to count as active here.
        QVERIFY(inbound(130, QStringLiteral("ringing")));
        emit target->doPickupCall();
        // Follows the refused request, so that a Pickup sent by mistake would have arrived.
        roundTrip();
        QCOMPARE(sent(ClientMessage::kPickup).size(), 0);
        QCOMPARE(m_toasts,
                 (QList<QStringList>{{QStringLiteral("Pickup failed. Reason: Can't pickup call because there already "
                                                     "is an active call"),
                                      QStringLiteral("NoPickupDuringActiveCall")}}));
        // No temporary call was added next to the ringing one.
        QCOMPARE(calls()->callsCount(), 1);
    }

    void pickupSendsAndAFailureLeavesNoCall()
    {
        const auto target = colleague(QStringLiteral("users/user-220"), QStringLiteral("220"), 2);
        QSignalSpy locked(m_client.get<service::ConnectionService>().data(),
                          &service::ConnectionService::sendingRequest);
        emit target->doPickupCall();
        // A pickup makes a temporary call in the same way as a dial does, at once and with the id
        // -1.
        const PhonecallPtr picked = calls()->phonecallById(-1);
        QVERIFY(picked);
        QVERIFY(picked->isPickedCall());
        QVERIFY(picked->internal());
        QCOMPARE(picked->participant(), data::ContactPtr(target));
        QVERIFY(waitForFrames(ClientMessage::kPickup, 1));
        const auto pickup = sent(ClientMessage::kPickup).first().pickup();
        // The colleague's number and not the roster name.
        QCOMPARE(pickup.target(), "220");
        QCOMPARE(pickup.device(), "1");
        QVERIFY(std::any_of(locked.cbegin(), locked.cend(),
                            [](const QList<QVariant> &args) { return args.at(1).toInt() == ClientMessage::kPickup; }));
        // Accepted: the channel events take the temporary call over.
        Ev ev{140, QStringLiteral("busy")};
        // The picked call counts as outbound, since the client started it. The event has to agree
        // with that direction.
        ev.outbound = true;
        push(ev);
        // The same object goes on under the server's id, as after a dial.
        QCOMPARE(picked->id(), 140);
        // A second pickup would be refused while this call is active.
        clearCalls();

        m_script = [](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() == ClientMessage::kPickup)
                return failure(QStringLiteral("nothing to pick up"));
            return std::nullopt;
        };
        emit target->doPickupCall();
        const PhonecallPtr refused = calls()->phonecallById(-1);
        QVERIFY(refused);
        // The answer ends the temporary call directly; its own timeout would report a different
        // text.
        QTRY_VERIFY_WITH_TIMEOUT(refused->isFinished(), 20000);
        QCOMPARE(calls()->callsCount(), 0);
        // The last toast is compared, as the successful first half of the test is not what matters
        // here.
        QCOMPARE(m_toasts.last(),
                 (QStringList{QStringLiteral("Pickup failed. Reason: nothing to pick up"), QString()}));
        // Dials go on at once.
        service()->dial(QStringLiteral("200"));
        // A refused pickup must not leave a temporary call behind, or this dial would count as one
        // already in progress.
        QVERIFY(calls()->phonecallById(-1));
    }

    // --- the mends

    void gsmOnlySelectionStillEndsListedCalls()
    {
        const PhonecallPtr call = inbound(150, QStringLiteral("busy"));
        QVERIFY(call);
        // Selects the one device that cannot carry calls, while call 150 is still listed.
        account()->devices()->selectDevice(QStringLiteral("mobile"));
        // The event names the desk phone, which is not selected any more. The listed call must
        // still end, or it would stay on display for good.
        push(Ev{150, QStringLiteral("hangup")});
        QVERIFY(call->isFinished());
        // A new call is still ignored.
        push(Ev{151, QStringLiteral("ringing")});
        // Call 151 is rejected because of the selection, although its device is known.
        QCOMPARE(calls()->callsCount(), 0);
    }

    void redialAfterATemporaryHangupSurvives()
    {
        service()->dial(QStringLiteral("200"));
        const PhonecallPtr first = calls()->phonecallById(-1);
        QVERIFY(first);
        emit first->doHangup();
        // Checked without waiting: a temporary call ends at once, unlike a call with a real id,
        // which waits for its hang-up event.
        QVERIFY(first->isFinished());
        QVERIFY(waitForFrames(ClientMessage::kHangup, 1));
        // The command goes out with the temporary id, as there is no other yet.
        QCOMPARE(sent(ClientMessage::kHangup).first().hangup().phonecall(), "-1");
        // The second call has the id -1 as well. A delayed clean-up that looked for the first call
        // by its id would find this one.
        service()->dial(QStringLiteral("201"));
        const PhonecallPtr second = calls()->phonecallById(-1);
        QVERIFY(second);
        Ev ev{160, QStringLiteral("ringing")};
        ev.outbound = true;
        // Gives the second call its real id; it should remain untouched from now on.
        push(ev);
        // A confirmed hang-up after the first one: once its clean-up has
        // run, any clean-up of the first hang-up would have run too.
        calls()->setCallWaitingEnabled(true);
        const PhonecallPtr other = inbound(161, QStringLiteral("busy"), QStringLiteral("SIP/desk-161"));
        QVERIFY(other);
        emit other->doHangup();
        // Ends through the delayed clean-up, as no hang-up event is pushed for it. That makes it a
        // clock for the earlier hang-up.
        QTRY_VERIFY_WITH_TIMEOUT(other->isFinished(), 20000);
        QVERIFY(!second->isFinished());
        // Still the same object under its real id.
        QCOMPARE(calls()->phonecallById(160), second);
    }

    void refusedDialLeavesNoParticipant()
    {
        const auto entry = data::PhonebookEntry::createShared(QStringLiteral("phonebook-2"));
        entry->setFullName(QStringLiteral("Never Called"));
        account()->devices()->selectDevice(QStringLiteral("soft"));
        // The same change of selection as in selectedDeviceDialsWithParticipant(), ending with the
        // desk phone.
        account()->devices()->selectDevice(QStringLiteral("desk"));
        const data::DevicePtr desk = account()->devices()->selectedDevicePtr();
        // Refused, but the entry has been handed over with the request. It must not be kept for
        // the next call.
        emit desk->doDial(QStringLiteral("100"), QString(), data::PhonebookEntryQmlProxy(entry)); // own number
        // Makes sure that the dial was refused and not quietly dropped.
        QCOMPARE(m_toasts.size(), 1);
        // A dial whose temporary call ends without an id drops it too.
        emit desk->doDial(QStringLiteral("0301"), QString(), data::PhonebookEntryQmlProxy(entry));
        const PhonecallPtr temporary = calls()->phonecallById(-1);
        QVERIFY(temporary);
        // No channel event has come, so the participant was not claimed by any real call.
        emit temporary->doHangup();
        QVERIFY(temporary->isFinished());
        // A call dialled on the desk phone itself names its own callee.
        Ev ev{170, QStringLiteral("ringing")};
        // Outbound without a dial of the client, the kind of call a remembered participant could
        // be attached to by mistake.
        ev.outbound = true;
        ev.target = QStringLiteral("0301777");
        push(ev);
        const PhonecallPtr call = calls()->phonecallById(170);
        QVERIFY(call);
        QVERIFY(call->participant() != data::ContactPtr(entry));
        // The party is made from the target of the event.
        QCOMPARE(call->participant()->phoneNumber(), QStringLiteral("0301777"));
    }

    // A whole call on a desk phone, which the client only controls: the
    // user's dial (a number, or a colleague by the colleague's number) or
    // the server's ringing event starts it, the server's channel events
    // carry it through the call list, and accept and hang-up reach the
    // server as commands for that device's channel.
    void deskPhoneCallFromStartToEnd_data()
    {
        QTest::addColumn<QString>("device");
        // "number" dials on the device, "colleague" dials through the roster user, and "incoming"
        // sends no Dial at all.
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("number");
        // The long id is 2^32 + 202 = 4294967498. Cut to 32 bits it would become 202, so a loss
        // shows in every check that uses the id.
        QTest::addColumn<qint64>("id");
        // How the Dial names the device: the device's own dial by the name
        // it had when selected, any other by the selection's id (its name
        // when it has none).
        QTest::addColumn<QString>("dialDevice");
        // How the accept names it: by id, else by name.
        QTest::addColumn<QString>("offhookDevice");
        // This dial comes from the device object, hence the name in the frame.
        QTest::newRow("dial a number") << "desk"
                                       << "number"
                                       << "0301777" << qint64(200) << "desk"
                                       << "";
        // The same phone, but the dial comes from the user object and names the selection by its
        // id.
        QTest::newRow("dial a colleague") << "desk"
                                          << "colleague"
                                          << "213" << qint64(201) << "1"
                                          << "";
        // Beyond 32 bits, as the server's ids may be.
        QTest::newRow("dial a colleague, long id") << "desk"
                                                   << "colleague"
                                                   << "214" << qint64(0x1'0000'00CA) << "1"
                                                   << "";
        // No Dial is expected, so its device column stays empty and is not looked at.
        QTest::newRow("incoming, accepted") << "desk"
                                            << "incoming"
                                            << "0301888" << qint64(203) << ""
                                            << "1";
        // The device has the id 0, so its name is used where the row for the desk phone has "1".
        QTest::newRow("dial a colleague, device without id") << "spare"
                                                             << "colleague"
                                                             << "215" << qint64(204) << "spare"
                                                             << "";
        // The accept follows the same rule as the dial: without an id the name is sent.
        QTest::newRow("incoming, device without id") << "spare"
                                                     << "incoming"
                                                     << "0301889" << qint64(205) << ""
                                                     << "spare";
    }

    void deskPhoneCallFromStartToEnd()
    {
        QFETCH(QString, device);
        QFETCH(QString, origin);
        QFETCH(QString, number);
        QFETCH(qint64, id);
        QFETCH(QString, dialDevice);
        QFETCH(QString, offhookDevice);
        const bool outbound = origin != QLatin1String("incoming");
        const QString channel = QStringLiteral("SIP/%1-%2").arg(device).arg(id);
        account()->devices()->selectDevice(device);
        const data::DevicePtr selected = account()->devices()->selectedDevicePtr();
        // A device without an id has to be selectable by name, or the rows for "spare" would test
        // another phone.
        QCOMPARE(selected->name(), device);
        data::RosterUserPtr user;
        // All events of the call share device, channel, direction and party, and differ in their
        // type alone.
        const auto event = [&](const QString &type) {
            Ev ev{id, type};
            ev.outbound = outbound;
            ev.device = device;
            ev.channel = channel;
            // The server marks a call between two of its users internal.
            ev.internal = origin == QLatin1String("colleague");
            // The other party is the target of a call the user makes and the source of one that
            // comes in.
            if (outbound)
                ev.target = number;
            else
                ev.source = number;
            push(ev);
        };

        if (origin == QLatin1String("number")) {
            emit selected->doDial(number);
        } else if (origin == QLatin1String("colleague")) {
            // The number is part of the name, so each row has a colleague of its own.
            user = colleague(QStringLiteral("users/user-desk-%1").arg(number), number, 1);
            emit user->doDial();
        }
        if (outbound) {
            QVERIFY(waitForFrames(ClientMessage::kDial, 1));
            const auto dial = sent(ClientMessage::kDial).first().dial();
            QCOMPARE(QString::fromStdString(dial.target()), number);
            QCOMPARE(QString::fromStdString(dial.device()), dialDevice);
            // The temporary call has to be there before the first event, which is meant to take it
            // over.
            QVERIFY(calls()->phonecallById(-1));
        }

        event(QStringLiteral("ringing"));
        const PhonecallPtr call = calls()->phonecallById(id);
        QVERIFY(call);
        // One call and not two: the event was matched to the temporary call and did not add
        // another.
        QCOMPARE(calls()->callsCount(), 1);
        QCOMPARE(listed(), QStringLiteral("%1:Ringing").arg(id));
        QCOMPARE(call->outbound(), outbound);
        QCOMPARE(call->participant()->phoneNumber(), number);
        if (user)
            QCOMPARE(call->participant(), data::ContactPtr(user));

        // A call the user dialled is answered by the other side, so the client has nothing to
        // accept.
        if (!outbound) {
            emit call->doAccept();
            QVERIFY(waitForFrames(ClientMessage::kOffhook, 1));
            const auto offhook = sent(ClientMessage::kOffhook).first().offhook();
            QCOMPARE(QString::fromStdString(offhook.channel()), channel);
            // The server needs both: the channel says which call, the device says which phone
            // should go off the hook.
            QCOMPARE(QString::fromStdString(offhook.device()), offhookDevice);
        }
        // The accept itself changes nothing in the list; it is this event that makes the call
        // busy.
        event(QStringLiteral("busy"));
        QCOMPARE(listed(), QStringLiteral("%1:Busy").arg(id));

        emit call->doHangup();
        QVERIFY(waitForFrames(ClientMessage::kHangup, 1));
        const auto hangup = sent(ClientMessage::kHangup).first().hangup();
        QCOMPARE(QString::fromStdString(hangup.phonecall()), QString::number(id));
        // Comes within the clean-up delay of the hang-up, so the call ends by the event and not by
        // the timer.
        event(QStringLiteral("hangup"));
        QVERIFY(call->isFinished());
        QCOMPARE(calls()->callsCount(), 0);
        // Nothing but the one command per step reached the server.
        roundTrip();
        // These totals cover the whole call. A command sent twice would have passed the waits
        // above, as they ask for at least one.
        QCOMPARE(sent(ClientMessage::kDial).size(), outbound ? 1 : 0);
        QCOMPARE(sent(ClientMessage::kOffhook).size(), outbound ? 0 : 1);
        QCOMPARE(sent(ClientMessage::kHangup).size(), 1);
        QVERIFY(m_toasts.isEmpty());
    }

    // The devices the server's session names are the ones its channel
    // events may name (the test server's user devices, as the demo uses).
    void devicesFromTheSession()
    {
        vx::proto::legacy::Phonedevice phone;
        // Differs from the ids in setDevices(), so that a leftover of the old list cannot pass for
        // this device.
        phone.set_id(7);
        phone.set_name("hall");
        phone.set_caption("Hall phone");
        phone.add_capabilities("dial");
        // Takes effect with the next session, so it is set before the connections are dropped.
        m_client.server.setUserDevices({phone});
        m_client.server.dropConnections();
        // The wait ends when the new device is known, which shows that the list of the new session
        // has arrived.
        QVERIFY(m_client.waitReconnecting([this] { return account()->devices()->findDevice(QStringLiteral("hall")); },
                                          60000));
        // The session's list replaces the four devices of init() and is not added to them.
        QCOMPARE(account()->devices()->size(), 1);
        // The device can be known before the connection counts as established, and an event pushed
        // earlier might be lost.
        QTRY_VERIFY_WITH_TIMEOUT(m_client.get<service::ConnectionService>()->isConnected(), 60000);
        // Selected by its id as text, where the other tests use the name.
        account()->devices()->selectDevice(QStringLiteral("7"));
        Ev ringing{190, QStringLiteral("ringing"), QStringLiteral("hall")};
        ringing.channel = QStringLiteral("SIP/hall-190");
        push(ringing);
        Ev unknown{191, QStringLiteral("ringing")}; // "desk" is gone
        // push() still succeeds, as the service logs the arrival before it finds that the device
        // is unknown. The list at the end shows that no call came of it.
        push(unknown);
        const PhonecallPtr call = calls()->phonecallById(190);
        QVERIFY(call);
        // The name in the event has led to the device object that came from the session.
        QCOMPARE(call->preferredDevice(), account()->devices()->selectedDevicePtr());
        QCOMPARE(listed(), QStringLiteral("190:Ringing"));
    }
};

// Creates the application and runs the tests in the order in which they are declared. The class
// with its Q_OBJECT macro lives in this source file, so the generated code is included after it.
QTEST_MAIN(TestPhonecallService)
#include "tst_phonecallservice.moc"
