// Conversion of status profiles between the wire messages and the model.

#include <QDateTime>
#include <QLoggingCategory>
#include <QPointer>

#include "data/account.h"
#include "data/environment.h"
#include "data/profiles/changefollowmeaction.h"
#include "data/profiles/msteamsincalltrigger.h"
#include "data/profiles/profile.h"
#include "data/profiles/profileactionkinds.h"
#include "data/profiles/profileactionlist.h"
#include "data/profiles/profiletimetrigger.h"
#include "data/profiles/profiletriggerlist.h"
#include "data/resource.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/outboundrulelist.h"
#include "profile.pb.h"
#include "service/profiles/profileservice.h"

Q_DECLARE_LOGGING_CATEGORY(lcProfileService)

namespace service {

using data::profile::AbstractProfileAction;
using data::profile::AbstractProfileTrigger;
using data::profile::Profile;
namespace wire = vx::proto::profile;

namespace {

// The wire's string fields carry UTF-8, which is what toStdString produces.
std::string bytes(const QString &value)
{
    return value.toStdString();
}

// Without an account or environment the 24-hour clock applies. Reading and writing of time
// triggers both ask here, so an hour is stored and sent under the same convention as long as the
// setting stays the same.
bool twelveHourClock(const data::Account *account)
{
    return account && account->environment() && account->environment()->amPm();
}

// Display text of the rule of that name: its contact's full name, or empty.
QString ruleDisplayText(const data::Account *account, const QString &name)
{
    if (!account || !account->outboundRuleList())
        return QString();
    const data::OutboundRulePtr rule = account->outboundRuleList()->ruleByName(name);
    return rule && rule->contact() ? rule->contact()->fullName() : QString();
}

} // namespace

// Copies the display part of a profile. Colour and icon are range-checked before the cast, so that
// no number outside the accepted range ends up in the model's enums: colour 7 becomes Green and
// icon 40 becomes Available.
void ProfileService::applyProfileInfo(Profile *profile, const wire::ProfileInfo &info)
{
    profile->setDisplayName(QString::fromStdString(info.display_name()));
    const int color = int(info.color());
    profile->setColor(color >= 2 && color <= 5 ? Profile::StatusColor(color) : Profile::Green);
    const int icon = int(info.icon());
    profile->setIcon(icon >= 2 && icon <= 34 ? Profile::StatusIcon(icon) : Profile::Available);
    profile->setPublishIcon(info.publish_icon());
}

// Builds a new profile that belongs to this service. Whoever drops it earlier has to delete it,
// otherwise it lives as long as the service does.
Profile *ProfileService::profileFromProto(const wire::Profile &proto)
{
    auto *profile = new Profile(this);
    profile->setName(QString::fromStdString(proto.name()));
    applyProfileInfo(profile, proto.profile_info());
    profile->setResistTriggers(proto.resist_triggers());
    for (const auto &element : proto.activate_actions()) {
        // Kinds this client does not know come back as null and are left out, so they are also
        // missing when the profile is later written back.
        if (const auto action = profileActionFromProto(element)) {
            // Both lists hold the same action classes; this flag tells an action which of the two
            // it belongs to.
            action->setActivateAction(true);
            profile->activateActions()->addProfileAction(action);
        }
    }
    for (const auto &element : proto.deactivate_actions()) {
        if (const auto action = profileActionFromProto(element)) {
            action->setActivateAction(false);
            profile->deactivateActions()->addProfileAction(action);
        }
    }
    const QString zoneText = QString::fromStdString(proto.timezone());
    applyReceivedTimeZone(profile, zoneText);
    const QTimeZone zone(zoneText.toUtf8());
    for (const auto &element : proto.triggers()) {
        // Unknown triggers are null and skipped in the same way as unknown actions.
        if (const auto trigger = profileTriggerFromProto(zone, element))
            profile->profileTriggerList()->addProfileTrigger(trigger);
    }
    return profile;
}

// Has three outcomes. On a system in Europe/Berlin, a received America/New_York is set and shown,
// an empty or unreadable text sets Europe/Berlin and shows it, and a received Europe/Berlin
// changes nothing.
void ProfileService::applyReceivedTimeZone(Profile *profile, const QString &timezone) const
{
    // An empty id would make Qt's backend load the system zone, which
    // counts as a valid zone: an empty text is no zone at all.
    const QTimeZone received = timezone.isEmpty() ? QTimeZone() : QTimeZone(timezone.toUtf8());
    const QTimeZone system = QTimeZone::systemTimeZone();
    if (!received.isValid()) {
        qCWarning(lcProfileService) << "Could not parse timezone" << timezone
                                    << "falling back to current system timezone" << system.id();
        profile->setTimeZone(system);
        profile->setShowTimeZone(true);
        return;
    }
    // Touches neither the zone nor the show flag, so the profile keeps what it had; a newly
    // created one keeps its defaults.
    if (received == system)
        return;
    profile->setTimeZone(received);
    profile->setShowTimeZone(true);
}

// Writes the model into a wire message, the reverse of profileFromProto. Actions and triggers are
// appended, so the message must come in without any, or they would be in it twice.
void ProfileService::profileToProto(Profile *profile, wire::Profile *proto, bool withName) const
{
    // Without the flag the name field stays as it is in the message, and only the contents of the
    // profile are written.
    if (withName)
        proto->set_name(bytes(profile->name()));
    auto *info = proto->mutable_profile_info();
    info->set_display_name(bytes(profile->displayName()));
    const int color = int(profile->color());
    // Values outside the known range are sent as 1. The reading side accepts colours from 2 to 5
    // only, so a 1 that comes back becomes Green; the icon below works the same way, with
    // Available.
    info->set_color(wire::ProfileInfo::StatusColor(color >= 2 && color <= 5 ? color : 1));
    const int icon = int(profile->icon());
    info->set_icon(wire::ProfileInfo::StatusIcon(icon >= 2 && icon <= 34 ? icon : 1));
    info->set_publish_icon(profile->publishIcon());
    proto->set_resist_triggers(profile->resistTriggers());
    // The zone is written even when the profile has no valid one: ianaTimeZoneId then takes the
    // system zone.
    proto->set_timezone(ianaTimeZoneId(profile->timeZone()).toStdString());
    for (const auto &action : profile->activateActions()->profileActions())
        profileActionToProto(action, proto->add_activate_actions());
    for (const auto &action : profile->deactivateActions()->profileActions())
        profileActionToProto(action, proto->add_deactivate_actions());
    for (const auto &trigger : profile->profileTriggerList()->profileTriggers())
        profileTriggerToProto(trigger, proto->add_triggers());
}

// Creates the action class that matches the field set in the message's oneof, fills it and then
// does the common steps at the end. A new kind needs a case here and one in profileActionToProto,
// or it gets lost in one of the two directions.
QSharedPointer<AbstractProfileAction> ProfileService::profileActionFromProto(const wire::Action &proto)
{
    using namespace data::profile;
    data::Account *acc = account();
    AbstractProfileAction *created = nullptr;
    switch (proto.action_case()) {
    case wire::Action::kChangeFollowMe: {
        const auto &m = proto.change_follow_me();
        auto *action = new ChangeFollowMeAction(acc);
        // The number is taken over unchecked; 0 means that no family is set, and the writing side
        // leaves it out.
        action->setDeviceFamily(int(m.family_group()));
        // The name is a wrapper message, so absent and empty can be told apart. Without one,
        // neither device name nor caption is set.
        if (m.has_name()) {
            const QString name = QString::fromStdString(m.name().value());
            action->setDeviceName(name);
            const data::DevicePtr device =
                    acc && acc->devices() ? acc->devices()->findDevice(data::resource::idStringOf(name)) : nullptr;
            // The wire carries only the device's resource name. A device that is not in the list,
            // or a list that does not exist, leads to the text for an unavailable device, while
            // the name itself is kept for writing back.
            action->setDeviceDisplayName(device ? device->caption() : ChangeFollowMeAction::unavailableDeviceText());
        }
        action->setEnableExternal(m.enable_external().value());
        // -1 stands for "no delay given", because 0 is a delay of its own. An absent field becomes
        // -1 and is left out again when written, while 0 is sent as 0. The internal and queue
        // delays follow the same rule.
        action->setDelayExternal(m.has_delay_external() ? int(m.delay_external().value()) : -1);
        action->setEnableInternal(m.enable_internal().value());
        action->setDelayInternal(m.has_delay_internal() ? int(m.delay_internal().value()) : -1);
        action->setEnableQueue(m.enable_queue().value());
        action->setDelayQueue(m.has_delay_queue() ? int(m.delay_queue().value()) : -1);
        created = action;
        break;
    }
    case wire::Action::kSetGsmMode: {
        auto *action = new SetGsmModeAction(acc);
        // This is the mode the action will set, not whether the action itself is in use; that
        // comes from the outer enabled field at the end.
        action->setEnabled(proto.set_gsm_mode().enabled());
        created = action;
        break;
    }
    case wire::Action::kQueueLogin: {
        auto *action = new QueueLoginAction(acc);
        // An absent name needs no check: protobuf then returns a default message whose value is
        // empty. The other queue and group actions rely on this as well.
        action->setName(QString::fromStdString(proto.queue_login().name().value()));
        created = action;
        break;
    }
    case wire::Action::kQueueLogout: {
        auto *action = new QueueLogoutAction(acc);
        action->setName(QString::fromStdString(proto.queue_logout().name().value()));
        created = action;
        break;
    }
    case wire::Action::kQueuePause: {
        auto *action = new QueuePauseAction(acc);
        action->setName(QString::fromStdString(proto.queue_pause().name().value()));
        action->setReason(QString::fromStdString(proto.queue_pause().reason()));
        created = action;
        break;
    }
    case wire::Action::kQueueUnpause: {
        auto *action = new QueueUnpauseAction(acc);
        action->setName(QString::fromStdString(proto.queue_unpause().name().value()));
        created = action;
        break;
    }
    case wire::Action::kSetLocation: {
        auto *action = new SetLocationAction(acc);
        action->setLocation(QString::fromStdString(proto.set_location().location()));
        created = action;
        break;
    }
    case wire::Action::kUnsetLocation:
        created = new UnsetLocationAction(acc);
        break;
    case wire::Action::kSetRedirectNumber: {
        auto *action = new SetRedirectNumberAction(acc);
        action->setTarget(QString::fromStdString(proto.set_redirect_number().target()));
        created = action;
        break;
    }
    case wire::Action::kUnsetRedirect:
        created = new UnsetRedirectAction(acc);
        break;
    case wire::Action::kMuteGroup: {
        auto *action = new MuteGroupAction(acc);
        action->setName(QString::fromStdString(proto.mute_group().name().value()));
        created = action;
        break;
    }
    case wire::Action::kUnmuteGroup: {
        auto *action = new UnmuteGroupAction(acc);
        action->setName(QString::fromStdString(proto.unmute_group().name().value()));
        created = action;
        break;
    }
    case wire::Action::kSetOutboundRoute: {
        auto *action = new SetOutboundRuleAction(acc);
        QString name = QString::fromStdString(proto.set_outbound_route().name());
        // A queue's route is kept in the model under the path of the queue, and an empty name
        // means the account's own route, kept under the account's name. profileActionToProto
        // reverses both, so an empty name becomes the account's name here and goes out empty
        // again.
        if (name.startsWith(data::resource::QueuePrefix))
            name = data::resource::queuePathOfOutboundRoute(name);
        else if (name.isEmpty() && acc)
            name = acc->name();
        action->setName(name);
        if (acc && acc->outboundRuleList() && acc->outboundRuleList()->rules().isEmpty()) {
            // The routes have not been fetched yet: label the action once
            // they arrive, if it still exists then.
            const QPointer<SetOutboundRuleAction> guarded(action);
            // The connection stays after the first update, so later lists refresh the label too.
            // It uses this service as context and ends with it; the guarded pointer covers an
            // action deleted before that.
            connect(acc->outboundRuleList(), &data::OutboundRuleList::listUpdated, this, [guarded, acc] {
                if (!guarded)
                    return;
                // A list without the rule leaves the current label in place.
                if (acc->outboundRuleList()->ruleByName(guarded->name())) {
                    guarded->setDisplayText(ruleDisplayText(acc, guarded->name()));
                    guarded->updateDisplayName();
                }
            });
        }
        // While the list is still empty this sets an empty text, which the handler above replaces
        // later.
        action->setDisplayText(ruleDisplayText(acc, name));
        created = action;
        break;
    }
    default:
        qDebug() << "ProfileAction is null";
        // Also reached when no field of the oneof is set. The callers treat null as "leave this
        // action out".
        return nullptr;
    }
    // Done for all kinds in one place and only now, after the fields have been filled, so the name
    // can reflect them.
    created->updateDisplayName();
    created->setActive(proto.enabled());
    return QSharedPointer<AbstractProfileAction>(created);
}

// Writes one action, the reverse of profileActionFromProto. type() picks the case and the cast
// result is used without a check, so each class has to return the type that belongs to it.
void ProfileService::profileActionToProto(const QSharedPointer<AbstractProfileAction> &action,
                                          wire::Action *proto) const
{
    using namespace data::profile;
    if (!action)
        return;
    proto->set_enabled(action->active());
    switch (action->type()) {
    case AbstractProfileAction::ChangeFollowMe: {
        const auto *a = qobject_cast<const ChangeFollowMeAction *>(action.data());
        auto *m = proto->mutable_change_follow_me();
        // 0 means no family, so the field is not touched; read back, it yields 0 again.
        if (a->deviceFamily() != 0)
            m->set_family_group(wire::Action::ChangeFollowMe::FamilyGroup(a->deviceFamily()));
        // An empty name leaves the wrapper out, which the reading side sees as "no device given"
        // and not as a device with an empty name.
        if (!a->deviceName().isEmpty())
            m->mutable_name()->set_value(bytes(a->deviceName()));
        // The three switches are written even when false, so the receiver gets an explicit "off"
        // and not an absent field. The delays below are left out when they are -1.
        m->mutable_enable_internal()->set_value(a->enableInternal());
        m->mutable_enable_external()->set_value(a->enableExternal());
        m->mutable_enable_queue()->set_value(a->enableQueue());
        if (a->delayInternal() != -1)
            m->mutable_delay_internal()->set_value(quint32(a->delayInternal()));
        if (a->delayExternal() != -1)
            m->mutable_delay_external()->set_value(quint32(a->delayExternal()));
        if (a->delayQueue() != -1)
            m->mutable_delay_queue()->set_value(quint32(a->delayQueue()));
        break;
    }
    case AbstractProfileAction::SetGsmMode:
        proto->mutable_set_gsm_mode()->set_enabled(qobject_cast<const SetGsmModeAction *>(action.data())->enabled());
        break;
    case AbstractProfileAction::QueueLogin:
        proto->mutable_queue_login()->mutable_name()->set_value(
                bytes(qobject_cast<const QueueLoginAction *>(action.data())->name()));
        break;
    case AbstractProfileAction::QueueLogout:
        proto->mutable_queue_logout()->mutable_name()->set_value(
                bytes(qobject_cast<const QueueLogoutAction *>(action.data())->name()));
        break;
    case AbstractProfileAction::QueuePause: {
        const auto *a = qobject_cast<const QueuePauseAction *>(action.data());
        proto->mutable_queue_pause()->mutable_name()->set_value(bytes(a->name()));
        proto->mutable_queue_pause()->set_reason(bytes(a->reason()));
        break;
    }
    case AbstractProfileAction::QueueUnpause:
        proto->mutable_queue_unpause()->mutable_name()->set_value(
                bytes(qobject_cast<const QueueUnpauseAction *>(action.data())->name()));
        break;
    case AbstractProfileAction::SetLocation:
        proto->mutable_set_location()->set_location(
                bytes(qobject_cast<const SetLocationAction *>(action.data())->location()));
        break;
    case AbstractProfileAction::UnsetLocation:
        // The call looks as if it did nothing, but it selects this field of the oneof. Without it
        // the message would carry no action kind and the reading side would drop it. UnsetRedirect
        // below needs the same.
        proto->mutable_unset_location();
        break;
    case AbstractProfileAction::SetRedirectNumber:
        proto->mutable_set_redirect_number()->set_target(
                bytes(qobject_cast<const SetRedirectNumberAction *>(action.data())->target()));
        break;
    case AbstractProfileAction::UnsetRedirect:
        proto->mutable_unset_redirect();
        break;
    case AbstractProfileAction::MuteGroup:
        proto->mutable_mute_group()->mutable_name()->set_value(
                bytes(qobject_cast<const MuteGroupAction *>(action.data())->name()));
        break;
    case AbstractProfileAction::UnmuteGroup:
        proto->mutable_unmute_group()->mutable_name()->set_value(
                bytes(qobject_cast<const UnmuteGroupAction *>(action.data())->name()));
        break;
    case AbstractProfileAction::SetOutboundRoute: {
        QString name = qobject_cast<const SetOutboundRuleAction *>(action.data())->name();
        // Turns the queue path of the model back into the route's name by adding the last part
        // that the reading side took away.
        if (name.startsWith(data::resource::QueuePrefix))
            name += QLatin1StringView("/outboundroute");
        // The account's own route goes out as an empty name, the form in which
        // profileActionFromProto also accepts it.
        if (account() && name == account()->name())
            name.clear();
        proto->mutable_set_outbound_route()->set_name(bytes(name));
        break;
    }
    default:
        break;
    }
}

// Creates the trigger class for the field set in the oneof. Weekly triggers hold a wall-clock time
// and one flag per weekday; the in-call trigger has nothing but its enabled flag.
QSharedPointer<AbstractProfileTrigger> ProfileService::profileTriggerFromProto(const QTimeZone &zone,
                                                                               const wire::Trigger &proto)
{
    Q_UNUSED(zone)
    using namespace data::profile;
    switch (proto.trigger_case()) {
    case wire::Trigger::kWeekly: {
        const auto &w = proto.weekly();
        auto *trigger = new ProfileTimeTrigger(account());
        trigger->setEnabled(proto.enabled());
        // The wire time already is wall-clock time in the profile's zone:
        // it keeps its hour and minute, whatever today's date, so a 02:30
        // trigger is not moved on the day the clocks go forward.
        const int hour = int(w.hour());
        // Taken from the 24-hour value before it is reduced below; afterwards 3 and 15 could no
        // longer be told apart.
        const bool am = hour < 12;
        trigger->setAm(am);
        // In the 12-hour clock, 0 becomes 12 AM, 9 stays 9 AM, 12 becomes 12 PM and 15 becomes 3
        // PM. Values of 24 and above are no time of day and are stored as received, as are all
        // hours in the 24-hour clock.
        if (twelveHourClock(account()) && hour < 24)
            trigger->setHour(hour % 12 == 0 ? 12 : hour % 12);
        else
            trigger->setHour(hour);
        trigger->setMinute(int(w.minute()));
        trigger->setMonday(w.monday());
        trigger->setTuesday(w.tuesday());
        trigger->setWednesday(w.wednesday());
        trigger->setThursday(w.thursday());
        trigger->setFriday(w.friday());
        trigger->setSaturday(w.saturday());
        trigger->setSunday(w.sunday());
        // Called last, when the time and the weekdays are in place.
        trigger->updateDisplayName();
        return QSharedPointer<AbstractProfileTrigger>(trigger);
    }
    case wire::Trigger::kMicrosoftInCall: {
        auto *trigger = new MsTeamsInCallTrigger(account());
        trigger->setEnabled(proto.enabled());
        return QSharedPointer<AbstractProfileTrigger>(trigger);
    }
    default:
        // The log gets the whole message in readable form, because nothing else remains of a
        // trigger that is dropped here.
        qCCritical(lcProfileService).noquote()
                << "Dropping unknown trigger type: " + QString::fromStdString(proto.ShortDebugString());
        return nullptr;
    }
}

// Writes one trigger, with the class deciding which field of the oneof is set. For any other class
// only the enabled flag is written.
void ProfileService::profileTriggerToProto(const QSharedPointer<AbstractProfileTrigger> &trigger,
                                           wire::Trigger *proto) const
{
    using namespace data::profile;
    if (!trigger)
        return;
    proto->set_enabled(trigger->enabled());
    if (const auto *time = qobject_cast<const ProfileTimeTrigger *>(trigger.data())) {
        auto *w = proto->mutable_weekly();
        int hour = time->hour();
        // In the 12-hour clock 12 AM is 0 and 1 PM is 13. An hour that no
        // 12-hour time has goes out as stored.
        if (twelveHourClock(account()) && hour >= 1 && hour <= 12)
            hour = hour % 12 + (time->am() ? 0 : 12);
        // The wire fields are unsigned. Without the lower limit, a stored -1 would go out as
        // 4294967295.
        w->set_hour(quint32(qMax(0, hour)));
        w->set_minute(quint32(qMax(0, time->minute())));
        w->set_monday(time->monday());
        w->set_tuesday(time->tuesday());
        w->set_wednesday(time->wednesday());
        w->set_thursday(time->thursday());
        w->set_friday(time->friday());
        w->set_saturday(time->saturday());
        w->set_sunday(time->sunday());
    } else if (qobject_cast<const MsTeamsInCallTrigger *>(trigger.data())) {
        // Selects the field although there is no content to fill in; it is what tells the reader
        // the kind of trigger.
        proto->mutable_microsoftincall();
    }
}

// Returns an identifier of the Area/City form for the wire. A zone that already has such an id
// keeps it, others such as "UTC" are replaced by a named zone that behaves the same at the moment,
// and an invalid zone is replaced by the system's.
QByteArray ProfileService::ianaTimeZoneId(const QTimeZone &given)
{
    const QTimeZone zone = given.isValid() ? given : QTimeZone::systemTimeZone();
    // One moment is used for every comparison, so a clock change during the search cannot make
    // equal zones look different.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QByteArray result;
    if (zone.isValid()) {
        const QByteArray id = zone.id();
        // "Europe/Berlin" passes unchanged. "UTC" has no slash and "Etc/UTC" has the excluded
        // prefix, so both go into the search.
        if (!id.startsWith("Etc/") && id.contains('/')) {
            result = id;
        } else {
            // Five values describe a zone's behaviour at that moment; for UTC they are 0, 0, 0,
            // false and false. A match is therefore about the present offsets, not about equal
            // rules on every date.
            const auto signature = [&now](const QTimeZone &z) {
                return std::make_tuple(z.daylightTimeOffset(now), z.offsetFromUtc(now), z.standardTimeOffset(now),
                                       z.isDaylightTime(now), z.hasDaylightTime());
            };
            const auto wanted = signature(zone);
            const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
            for (const QByteArray &candidate : ids) {
                // The same test as for the zone itself, so the search cannot return the kind of id
                // it is meant to replace.
                if (candidate.startsWith("Etc/") || !candidate.contains('/'))
                    continue;
                // The first match in the order of Qt's list wins. It stands for the offsets and
                // need not be a place near the user.
                if (signature(QTimeZone(candidate)) == wanted) {
                    result = candidate;
                    break;
                }
            }
        }
    }
    // Reached when no zone was valid or no candidate matched. The id is then returned as it is,
    // which for an invalid zone may be empty, so callers cannot rely on the Area/City form.
    if (result.isEmpty()) {
        qCCritical(lcProfileService).noquote()
                << QStringLiteral("Could not convert '%1' to Olson/IANA ID.").arg(QString::fromUtf8(zone.id()));
        result = zone.id();
    }
    return result;
}

} // namespace service
