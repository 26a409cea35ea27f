// Conversion of status profiles between the wire and the model, run under
// several system time zones (TZ is set by the test definition).
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <google/protobuf/text_format.h>

#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/account.h"
#include "data/contact.h"
#include "data/environment.h"
#include "data/profiles/changefollowmeaction.h"
#include "data/profiles/profile.h"
#include "data/profiles/profileactionkinds.h"
#include "data/profiles/profileactionlist.h"
#include "data/profiles/profiletimetrigger.h"
#include "data/profiles/profiletriggerlist.h"
#include "data/telephony/outboundrulelist.h"
#include "profile.pb.h"
#include "proto/json.h"
#include "service/profiles/profileservice.h"
#include "service/registry.h"

using namespace data::profile;
using Check = std::function<void(Profile *)>;

namespace {

// Builds a message from protobuf text format, so that the rows below can be written as readable
// text. A text that does not parse ends the whole run through qFatal, because a typo in the test
// data would otherwise look like a conversion error.
vx::proto::profile::Profile parse(const QString &text)
{
    vx::proto::profile::Profile profile;
    if (!google::protobuf::TextFormat::ParseFromString(text.toStdString(), &profile))
        qFatal("unparsable test profile: %s", qPrintable(text));
    return profile;
}

// Takes the action from the activate or the deactivate list and casts it to the kind the caller
// expects. A row past the end and an action of another kind both give nullptr. The pointer is
// borrowed from the profile and must not be used once the profile is gone.
template<typename T> T *actionAt(Profile *profile, int row, bool activate = true)
{
    const auto list = (activate ? profile->activateActions() : profile->deactivateActions())->profileActions();
    return row < list.size() ? qobject_cast<T *>(list.at(row).data()) : nullptr;
}

// The same lookup for triggers, with nullptr for a missing row or for a trigger that is not a time
// trigger.
ProfileTimeTrigger *timeTriggerAt(Profile *profile, int row)
{
    const auto list = profile->profileTriggerList()->profileTriggers();
    return row < list.size() ? qobject_cast<ProfileTimeTrigger *>(list.at(row).data()) : nullptr;
}

// Asked at run time and not written down as a constant, because the tests run under several values
// of TZ and the expected zone has to follow.
QByteArray systemZone()
{
    return QTimeZone::systemTimeZoneId();
}

} // namespace

// Each test function, and each row of a data-driven one, gets a registry, account and service of
// its own from init(), so a clock setting or rule list from one row cannot reach the next. The
// conversion tests build a message from text, let the service turn it into a model, inspect the
// model and convert it back.
class TestProfileConversion : public QObject
{
    Q_OBJECT

private:
    // Created in init() and deleted in cleanup(). The account is reached through it, so account()
    // may be used only between the two.
    service::Registry *m_registry = nullptr;
    // Handed to the registry in init(), which is why cleanup() does not delete it itself.
    service::ProfileService *m_service = nullptr;

    data::Account *account() const { return m_registry->account().data(); }

private slots:
    // Qt Test calls this before each test function and each data row. The registry is not
    // initialised here. The service gets it directly through setRegistry(), which has to happen
    // before the first conversion because the results depend on the account.
    void init()
    {
        m_registry = new service::Registry();
        m_service = new service::ProfileService();
        m_registry->add(m_service);
        m_service->setRegistry(m_registry);
        // This name is also the model's value for an outbound route that arrives without a name;
        // see the "outbound names" row.
        account()->setName(QStringLiteral("users/user-7"));
        // One configurable device 4 "Desk" and the rule of team 7.
        vx::cmd::xmppuser::UserInfo info;
        vx::cmd::location::Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        vx::cmd::location::DeviceEntry entry;
        // The number that "devices/device-4" refers to in the follow-me row. "devices/device-9" in
        // the same row has no entry here on purpose.
        entry.phonedevice().setId(4);
        entry.phonedevice().setName(QStringLiteral("desk"));
        // Differs from the name in its capital letter, so the expected "Desk" shows that the label
        // comes from the caption and not from the name.
        entry.phonedevice().setCaption(QStringLiteral("Desk"));
        entry.setConfigurable(true);
        office.list().append(entry);
        info.locationList().list().append(office);
        // Set last, when the device is in its location and the location is in the list, so the
        // account receives the complete tree.
        account()->setUserInfo(info);
    }

    // Also runs after a failed test. The profiles held by the test functions are destroyed before
    // this point, so they have left their parent service by the time the registry goes.
    void cleanup()
    {
        delete m_registry;
        m_registry = nullptr;
    }

    // A profile from the wire and back: what the model holds and what goes
    // out again.
    void roundTrip_data()
    {
        // The values streamed into a row must follow the order and types of these four columns:
        // clock setting, received text, expected sent text and the check of the model in between.
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<Check>("check");
        // Naming a zone in the texts keeps the expected output the same whatever TZ the test runs
        // under.
        const QString zone = QStringLiteral(" timezone: \"America/New_York\"");
        const QString info = QStringLiteral(
                " profile_info { icon: STATUS_ICON_TEA display_name: \"Lunch\" color: STATUS_COLOR_RED publish_icon: true }");

        // Both texts are equal here, so nothing may be lost or added on the way. This includes
        // presence: "enable_external { }" is a wrapper that is there and holds false, and
        // "delay_external { value: 0 }" is a delay of zero, which is not the same as no delay.
        QTest::newRow("every action kind")
                << false
                << "name: \"users/user-7/profiles/profile-1\"" + info + zone
                           + " resist_triggers: true"
                             " activate_actions { enabled: true change_follow_me { family_group: FAMILY_GROUP_DECT"
                             "   enable_internal { value: true } delay_internal { value: 5 } enable_external { }"
                             "   delay_external { value: 0 } enable_queue { value: true } delay_queue { value: 20 } } }"
                             " activate_actions { enabled: false set_gsm_mode { enabled: true } }"
                             " activate_actions { enabled: true queue_login { name { value: \"queues/queue-7\" } } }"
                             " activate_actions { enabled: true queue_logout { name { value: \"queues/queue-7\" } } }"
                             " activate_actions { enabled: true queue_pause { name { value: \"queues/queue-7\" } reason: \"Lunch\" } }"
                             " activate_actions { enabled: true queue_unpause { name { } } }"
                             " deactivate_actions { enabled: true set_location { location: \"Home\" } }"
                             " deactivate_actions { enabled: true unset_location { } }"
                             " deactivate_actions { enabled: true set_redirect_number { target: \"0123\" } }"
                             " deactivate_actions { enabled: true unset_redirect { } }"
                             " deactivate_actions { enabled: true mute_group { name { value: \"groups/group-3\" } } }"
                             " deactivate_actions { enabled: true unmute_group { name { } } }"
                             " deactivate_actions { enabled: true set_outbound_route { name: \"trunks/trunk-1\" } }"
                << "name: \"users/user-7/profiles/profile-1\"" + info + zone
                           + " resist_triggers: true"
                             " activate_actions { enabled: true change_follow_me { family_group: FAMILY_GROUP_DECT"
                             "   enable_internal { value: true } delay_internal { value: 5 } enable_external { }"
                             "   delay_external { value: 0 } enable_queue { value: true } delay_queue { value: 20 } } }"
                             " activate_actions { enabled: false set_gsm_mode { enabled: true } }"
                             " activate_actions { enabled: true queue_login { name { value: \"queues/queue-7\" } } }"
                             " activate_actions { enabled: true queue_logout { name { value: \"queues/queue-7\" } } }"
                             " activate_actions { enabled: true queue_pause { name { value: \"queues/queue-7\" } reason: \"Lunch\" } }"
                             " activate_actions { enabled: true queue_unpause { name { } } }"
                             " deactivate_actions { enabled: true set_location { location: \"Home\" } }"
                             " deactivate_actions { enabled: true unset_location { } }"
                             " deactivate_actions { enabled: true set_redirect_number { target: \"0123\" } }"
                             " deactivate_actions { enabled: true unset_redirect { } }"
                             " deactivate_actions { enabled: true mute_group { name { value: \"groups/group-3\" } } }"
                             " deactivate_actions { enabled: true unmute_group { name { } } }"
                             " deactivate_actions { enabled: true set_outbound_route { name: \"trunks/trunk-1\" } }"
                << Check([](Profile *p) {
                       QCOMPARE(p->activateActions()->rowCount(), 6);
                       QCOMPARE(p->deactivateActions()->rowCount(), 7);
                       QVERIFY(p->resistTriggers());
                       QCOMPARE(p->color(), Profile::Red);
                       QCOMPARE(p->icon(), Profile::Tea);
                       // The flag tells which list an action belongs to: true for the activate
                       // list, false for the deactivate list.
                       QVERIFY(actionAt<AbstractProfileAction>(p, 0)->activateAction());
                       QVERIFY(!actionAt<AbstractProfileAction>(p, 0, false)->activateAction());
                       // A disabled action is kept with its state and not dropped.
                       QCOMPARE(actionAt<AbstractProfileAction>(p, 1)->active(), false);
                       // init() sets up no team, so "queues/queue-7" has no name to show and the
                       // label falls back to "Unknown". The identifier itself still goes back out
                       // unchanged.
                       QCOMPARE(actionAt<QueuePauseAction>(p, 4)->displayName(),
                                QStringLiteral("Pause team <b>Unknown</b> with reason <b>Lunch</b>"));
                       auto *followMe = actionAt<ChangeFollowMeAction>(p, 0);
                       QCOMPARE(followMe->deviceFamily(), 4);
                       QCOMPARE(followMe->enableExternal(), false);
                   });
        // Shows what is filled in on sending. The enable wrappers that were absent go out present
        // and empty, meaning false, while absent delays stay absent. In the second action just the
        // queue delay of 3 was received, and it is the one delay sent. A queue login without a
        // name gets an empty name wrapper.
        QTest::newRow("follow-me device, absent wrappers and delays")
                << false
                << "name: \"n\"" + info + zone
                           + " activate_actions { enabled: true change_follow_me { family_group: FAMILY_GROUP_DESKPHONE"
                             "   name { value: \"devices/device-4\" } } }"
                             " activate_actions { enabled: true change_follow_me { name { value: \"devices/device-9\" }"
                             "   delay_queue { value: 3 } } }"
                             " activate_actions { enabled: true queue_login { } }"
                << "name: \"n\"" + info + zone
                           + " activate_actions { enabled: true change_follow_me { name { value: \"devices/device-4\" }"
                             "   enable_internal { } enable_external { } enable_queue { } } }"
                             " activate_actions { enabled: true change_follow_me { name { value: \"devices/device-9\" }"
                             "   enable_internal { } enable_external { } enable_queue { } delay_queue { value: 3 } } }"
                             " activate_actions { enabled: true queue_login { name { } } }"
                << Check([](Profile *p) {
                       auto *known = actionAt<ChangeFollowMeAction>(p, 0);
                       // A named device takes precedence over the family group that came with it:
                       // the family is 0 in the model and is missing from the sent text.
                       QCOMPARE(known->deviceFamily(), 0);
                       QCOMPARE(known->deviceDisplayName(), QStringLiteral("Desk"));
                       // -1 stands for a delay that was not received, since 0 is a real delay. It
                       // is what keeps the field out of the sent message.
                       QCOMPARE(known->delayInternal(), -1);
                       QVERIFY(known->isValid());
                       auto *gone = actionAt<ChangeFollowMeAction>(p, 1);
                       QCOMPARE(gone->deviceDisplayName(), QStringLiteral("<i>Currently not available device</i>"));
                       // An action for a device the account does not know gets a placeholder label
                       // but stays valid, so saving the profile does not lose it.
                       QVERIFY(gone->isValid());
                       QCOMPARE(actionAt<QueueLoginAction>(p, 2)->name(), QString());
                   });
        // The model holds the owner of a route without the "/outboundroute" ending, which is added
        // again on sending. A missing name becomes the account's own name and goes out as missing.
        // A queue name without the ending becomes an empty name, which is invalid and also goes
        // out as missing. The last two look alike on the wire, so the check has to tell them apart
        // in the model.
        QTest::newRow("outbound names")
                << false
                << "name: \"n\"" + info + zone
                           + " activate_actions { enabled: true set_outbound_route { name: \"queues/queue-7/outboundroute\" } }"
                             " activate_actions { enabled: true set_outbound_route { } }"
                             " activate_actions { enabled: true set_outbound_route { name: \"queues/queue-7\" } }"
                << "name: \"n\"" + info + zone
                           + " activate_actions { enabled: true set_outbound_route { name: \"queues/queue-7/outboundroute\" } }"
                             " activate_actions { enabled: true set_outbound_route { } }"
                             " activate_actions { enabled: true set_outbound_route { } }"
                << Check([](Profile *p) {
                       QCOMPARE(actionAt<SetOutboundRuleAction>(p, 0)->name(), QStringLiteral("queues/queue-7"));
                       QCOMPARE(actionAt<SetOutboundRuleAction>(p, 1)->name(), QStringLiteral("users/user-7"));
                       QCOMPARE(actionAt<SetOutboundRuleAction>(p, 2)->name(), QString());
                       QVERIFY(!actionAt<SetOutboundRuleAction>(p, 2)->isValid());
                   });
        // The target survives and the type does not: the expected text has no type, which reads as
        // the default value 0. Comparing the sent message is the whole test, so the model check is
        // empty.
        QTest::newRow("redirection of type 1 goes back as 0")
                << false
                << "name: \"n\"" + info + zone
                           + " activate_actions { enabled: true set_redirect_number { target: \"+49\" type: REDIRECT_TYPE_NOT_REACHED } }"
                << "name: \"n\"" + info + zone
                           + " activate_actions { enabled: true set_redirect_number { target: \"+49\" } }"
                << Check([](Profile *) {});
        // Text format accepts plain numbers for enum fields, which lets the row pass values
        // outside the range. Both fall back to the defaults, Available and Green, and those are
        // what is sent afterwards.
        QTest::newRow("colour and icon out of range")
                << false << "name: \"n\" profile_info { icon: 35 color: 6 display_name: \"x\" }" + zone
                << "name: \"n\" profile_info { icon: STATUS_ICON_AVAILABLE color: STATUS_COLOR_GREEN display_name: \"x\" }"
                           + zone
                << Check([](Profile *p) {
                       QCOMPARE(p->color(), Profile::Green);
                       QCOMPARE(p->icon(), Profile::Available);
                       QVERIFY(!p->publishIcon());
                   });
        QTest::newRow("unknown colour and icon")
                << false << "name: \"n\" profile_info { icon: STATUS_ICON_UNKNOWN color: STATUS_COLOR_UNKNOWN }" + zone
                << "name: \"n\" profile_info { icon: STATUS_ICON_AVAILABLE color: STATUS_COLOR_GREEN }" + zone
                << Check([](Profile *) {});
        // A profile without this block still sends one, filled with the default icon and colour.
        QTest::newRow("no profile_info")
                << false << "name: \"n\"" + zone
                << "name: \"n\" profile_info { icon: STATUS_ICON_AVAILABLE color: STATUS_COLOR_GREEN }" + zone
                << Check([](Profile *p) {
                       QCOMPARE(p->displayName(), QString());
                       QVERIFY(!p->publishIcon());
                   });
        // Hours on the wire count from 0 to 23 whatever clock the account uses. The first trigger
        // lies after noon and the second in the hour after midnight, the two places where a
        // 12-hour clock differs.
        const QString weekly =
                QStringLiteral(" triggers { enabled: true weekly { hour: 13 minute: 5 monday: true friday: true } }"
                               " triggers { enabled: false weekly { hour: 0 minute: 30 sunday: true } }"
                               " triggers { enabled: false microsoftInCall { } }");
        // Differs from the received text just in the midnight hour, which is left out because 0 is
        // the default value and reads back as 0.
        const QString weeklySent =
                QStringLiteral(" triggers { enabled: true weekly { hour: 13 minute: 5 monday: true friday: true } }"
                               " triggers { enabled: false weekly { minute: 30 sunday: true } }"
                               " triggers { enabled: false microsoftInCall { } }");
        // With the 12-hour clock 13:05 becomes 1:05 with am false, and 00:30 becomes 12:30 with am
        // true. Sending has to turn them back into 13 and 0.
        QTest::newRow("weekly triggers, 12-hour clock")
                << true << "name: \"n\"" + info + zone + weekly << "name: \"n\"" + info + zone + weeklySent
                << Check([](Profile *p) {
                       auto *afternoon = timeTriggerAt(p, 0);
                       QCOMPARE(afternoon->hour(), 1);
                       QCOMPARE(afternoon->minute(), 5);
                       QCOMPARE(afternoon->am(), false);
                       QCOMPARE(afternoon->displayName(), QStringLiteral("Mon. Fri."));
                       auto *night = timeTriggerAt(p, 1);
                       QCOMPARE(night->hour(), 12);
                       QCOMPARE(night->am(), true);
                       QCOMPARE(night->enabled(), false);
                       // Read through the common trigger type, because this row holds the
                       // microsoftInCall trigger and not a weekly one.
                       QCOMPARE(p->profileTriggerList()->profileTriggers().at(2)->enabled(), false);
                   });
        // The same triggers keep their hours 13 and 0 here, but am is still set by the half of the
        // day.
        QTest::newRow("weekly triggers, 24-hour clock")
                << false << "name: \"n\"" + info + zone + weekly << "name: \"n\"" + info + zone + weeklySent
                << Check([](Profile *p) {
                       QCOMPARE(timeTriggerAt(p, 0)->hour(), 13);
                       QCOMPARE(timeTriggerAt(p, 0)->am(), false);
                       QCOMPARE(timeTriggerAt(p, 1)->hour(), 0);
                       QCOMPARE(timeTriggerAt(p, 1)->am(), true);
                   });
        // An action and a trigger that carry no kind are left out, and the actions on either side
        // keep their order. roundTrip() looks for this row by its name to expect the log messages,
        // so a new name has to be changed there too.
        QTest::newRow("unknown members dropped")
                << false
                << "name: \"n\"" + info + zone
                           + " activate_actions { enabled: true unset_location { } }"
                             " activate_actions { enabled: true }"
                             " activate_actions { enabled: true unset_redirect { } }"
                             " triggers { enabled: true }"
                << "name: \"n\"" + info + zone
                           + " activate_actions { enabled: true unset_location { } }"
                             " activate_actions { enabled: true unset_redirect { } }"
                << Check([](Profile *p) { QCOMPARE(p->profileTriggerList()->rowCount(), 0); });
    }

    void roundTrip()
    {
        QFETCH(bool, twelveHour);
        QFETCH(QString, received);
        QFETCH(QString, sent);
        QFETCH(Check, check);
        // Must come before the conversion, because the hour the model shows depends on this
        // setting, as the two weekly rows demonstrate.
        account()->environment()->setAmPm(twelveHour);
        // Limited to this row because Qt Test fails a test in which an announced message does not
        // appear.
        if (QByteArray(QTest::currentDataTag()) == "unknown members dropped") {
            QTest::ignoreMessage(QtDebugMsg, "ProfileAction is null");
            QTest::ignoreMessage(QtCriticalMsg, "Dropping unknown trigger type: enabled: true");
        }
        // The profile has the service as its parent and is also owned here. Destroying it first is
        // fine in Qt, since a child removes itself from its parent, so it is not deleted twice.
        std::unique_ptr<Profile> profile(m_service->profileFromProto(parse(received)));
        QCOMPARE(profile->parent(), m_service);
        check(profile.get());
        // A failing QCOMPARE inside the check returns from that lambda and not from this function,
        // so the failure has to be asked for here.
        if (QTest::currentTestFailed())
            return;
        vx::proto::profile::Profile out;
        m_service->profileToProto(profile.get(), &out, true);
        const vx::proto::profile::Profile expected = parse(sent);
        // Parsed messages are compared, so spacing in the expected text does not matter. On
        // failure the message that was sent is printed.
        QVERIFY2(vx::proto::equals(out, expected), out.ShortDebugString().c_str());

        // A second, fresh message is needed because the first already contains the name. With
        // false as the last argument the name must stay empty.
        vx::proto::profile::Profile created;
        m_service->profileToProto(profile.get(), &created, false);
        QVERIFY(created.name().empty());
    }

    // A model hour that no 12-hour time has (a field that did not parse)
    // goes out as stored instead of as a wrapped negative number.
    void unparsableTwelveHourTimeSendsTheStoredHour_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<bool>("am");
        QTest::addColumn<uint>("sentHour");
        // Noon and midnight are the special cases of the 12-hour clock: 12 AM is hour 0 and 12 PM
        // stays 12, while 1 PM becomes 1 + 12 = 13.
        QTest::newRow("12 AM") << 12 << true << 0u;
        QTest::newRow("12 PM") << 12 << false << 12u;
        QTest::newRow("1 PM") << 1 << false << 13u;
        // Adding 12 here would give 25, which is no hour of the day, so 13 is sent as it is.
        QTest::newRow("13 PM") << 13 << false << 13u;
        // The wire field is unsigned, so a -1 passed through would turn into a huge number; 0 is
        // expected.
        QTest::newRow("-1 PM") << -1 << false << 0u;
    }

    void unparsableTwelveHourTimeSendsTheStoredHour()
    {
        QFETCH(int, hour);
        QFETCH(bool, am);
        QFETCH(uint, sentHour);
        account()->environment()->setAmPm(true);
        // Held by a pointer to the base type because that is what the service takes. The cast in
        // the next line gives access to the hour and the am flag. No profile is needed to convert
        // a single trigger.
        auto trigger = QSharedPointer<AbstractProfileTrigger>(new ProfileTimeTrigger(account()));
        auto *time = qobject_cast<ProfileTimeTrigger *>(trigger.data());
        time->setHour(hour);
        time->setAm(am);
        vx::proto::profile::Trigger out;
        m_service->profileTriggerToProto(trigger, &out);
        QCOMPARE(out.weekly().hour(), sentHour);
    }

    // A route action that arrives before the routes gets its label once
    // they are fetched.
    void outboundRouteLabelledWhenTheRulesArrive()
    {
        std::unique_ptr<Profile> profile(m_service->profileFromProto(parse(
                "name: \"n\" activate_actions { enabled: true set_outbound_route { name: \"trunks/trunk-1\" } }")));
        auto *action = actionAt<SetOutboundRuleAction>(profile.get(), 0);
        // No rules have been set yet, so the route has no label and the display name falls back to
        // a general text.
        QCOMPARE(action->displayText(), QString());
        QCOMPARE(action->displayName(), QStringLiteral("Set <b>Outbound Route</b>"));
        auto trunk = data::Contact::create(QStringLiteral("trunks/trunk-1"));
        // The angle brackets show the difference between the two texts: displayText() returns the
        // name as it is, while displayName() contains markup and must escape it to
        // "&lt;trunk&gt;".
        trunk->setFullName(QStringLiteral("Main <trunk>"));
        // The rule's contact has the same identifier as the action's route, which is how the
        // existing action finds its label without being converted again.
        account()->outboundRuleList()->setRules({data::OutboundRule::create(trunk, QStringLiteral("0"))});
        QCOMPARE(action->displayText(), QStringLiteral("Main <trunk>"));
        QCOMPARE(action->displayName(), QStringLiteral("Switch to Outbound Route <b>Main &lt;trunk&gt;</b>"));

        // Later rules find a gone action gone.
        profile.reset();
        // The rule list belongs to the account and outlives the profile. Nothing is compared
        // afterwards: the test is that this call does not reach the destroyed action.
        account()->outboundRuleList()->setRules({});
    }

    // The zone a received profile shows its trigger times in.
    void receivedTimeZone_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<bool>("shown");
        // The system's own zone is stored as an invalid zone with an empty id and is not shown.
        QTest::newRow("system zone") << systemZone() << QByteArray() << false;
        // Needs a system zone other than America/New_York, since otherwise the row above would
        // apply to the same identifier.
        QTest::newRow("other zone") << QByteArray("America/New_York") << QByteArray("America/New_York") << true;
        // Unlike the first row, a missing identifier stores the system zone explicitly and shows
        // it. An identifier that cannot be parsed is treated the same way.
        QTest::newRow("empty") << QByteArray() << systemZone() << true;
        QTest::newRow("unparseable") << QByteArray("Mars/Olympus") << systemZone() << true;
    }

    void receivedTimeZone()
    {
        QFETCH(QByteArray, received);
        QFETCH(QByteArray, zone);
        QFETCH(bool, shown);
        vx::proto::profile::Profile proto;
        proto.set_timezone(received.toStdString());
        // An empty identifier makes an invalid QTimeZone too, so the warning is expected for the
        // "empty" row as well as for the unparseable one.
        if (!QTimeZone(received).isValid())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not parse timezone"));
        std::unique_ptr<Profile> profile(m_service->profileFromProto(proto));
        QCOMPARE(profile->timeZone().id(), zone);
        QCOMPARE(profile->timeZone().isValid(), !zone.isEmpty());
        QCOMPARE(profile->showTimeZone(), shown);
    }

    // The identifier sent: an area/location id as it is; the system's
    // "UTC" or "Etc/..." as the first platform id outside Etc with the same
    // offsets and daylight-saving behaviour.
    void ianaIdentifierSent()
    {
        QCOMPARE(service::ProfileService::ianaTimeZoneId(QTimeZone("Europe/Berlin")), QByteArray("Europe/Berlin"));
        const QByteArray system = systemZone();
        // An invalid zone is what the model holds for the system zone, so this asks for the
        // identifier that stands for the system.
        const QByteArray sent = service::ProfileService::ianaTimeZoneId(QTimeZone());
        // With a TZ such as Europe/Berlin the identifier is sent unchanged and there is no
        // replacement to look for. The rest is for systems set to "UTC" or an "Etc/" zone.
        if (!system.startsWith("Etc/") && system.contains('/')) {
            QCOMPARE(sent, system);
            return;
        }
        QVERIFY2(!sent.startsWith("Etc/") && sent.contains('/'), sent.constData());
        // One instant is used for all comparisons, so a clock change during the loop cannot alter
        // the result.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Comparing offsets alone is not enough: in winter London and UTC both stand at 0, and
        // hasDaylightTime() is what separates them.
        const auto same = [&now](const QTimeZone &a, const QTimeZone &b) {
            return a.offsetFromUtc(now) == b.offsetFromUtc(now)
                   && a.standardTimeOffset(now) == b.standardTimeOffset(now)
                   && a.daylightTimeOffset(now) == b.daylightTimeOffset(now)
                   && a.isDaylightTime(now) == b.isDaylightTime(now) && a.hasDaylightTime() == b.hasDaylightTime();
        };
        const QTimeZone systemZone = QTimeZone::systemTimeZone();
        QVERIFY(same(QTimeZone(sent), systemZone));
        // Proves that the identifier sent is the first match: the loop stops when it reaches it,
        // and no area/location id before it may behave like the system zone. Ids under "Etc/" or
        // without a slash may match, as they are not allowed as an answer.
        for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
            if (id == sent)
                break;
            if (!id.startsWith("Etc/") && id.contains('/'))
                QVERIFY2(!same(QTimeZone(id), systemZone), id.constData());
        }
    }

    // A 02:30 trigger of a Berlin profile stays 02:30 on the day Berlin's
    // clocks skip that hour, on arrival and on saving.
    void springForwardTimeKeepsItsWallClock()
    {
        // In Berlin the clocks go from 02:00 to 03:00 on the last Sunday of March, so 02:30 does
        // not exist on that day. Hour and minute must not be moved to a neighbouring time because
        // of that.
        const auto proto = parse("name: \"n\" timezone: \"Europe/Berlin\""
                                 " triggers { enabled: true weekly { hour: 2 minute: 30 sunday: true } }");
        std::unique_ptr<Profile> profile(m_service->profileFromProto(proto));
        auto *trigger = timeTriggerAt(profile.get(), 0);
        // Hour 2 reads the same on both clocks, so the test does not need to set one.
        QCOMPARE(trigger->hour(), 2);
        QCOMPARE(trigger->minute(), 30);
        vx::proto::profile::Profile out;
        m_service->profileToProto(profile.get(), &out, true);
        QCOMPARE(out.triggers(0).weekly().hour(), 2u);
        QCOMPARE(out.triggers(0).weekly().minute(), 30u);
        // The zone goes back as received and is not replaced by the system's.
        QCOMPARE(out.timezone(), std::string("Europe/Berlin"));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestProfileConversion)
#include "tst_profileconversion.moc"
