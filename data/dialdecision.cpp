#include "dialdecision.h"

#include "phonestate.h"
#include "rosteritem.h"

namespace data {

DialSituation dialSituationOf(const RosterItem &item)
{
    DialSituation situation;
    situation.phonebookEntry = item.isPhonebookEntry();
    situation.doorbell = item.isDoorbell();
    situation.dialledAlways = item.isTeamEntry() || item.isGroup() || situation.doorbell;
    // Users and doorbells carry a phone state; other kinds have none.
    if (const PhoneState *state = item.property("phoneState").value<PhoneStateQmlProxy>().item()) {
        situation.phoneStateType = state->type();
        situation.redirected = !state->redirection().isEmpty();
    }
    return situation;
}

DialAction decideDial(const DialSituation &s)
{
    const bool desktopWithoutDevice = !s.mobile && !s.hasDevice;
    // Offline, the server decides what the dial meets.
    if (s.accountOffline) {
        if (desktopWithoutDevice)
            return DialAction::NoDevice;
        if (s.phonebookEntry)
            return s.hasDevice ? DialAction::DialFirstNumber : DialAction::None;
        return DialAction::Dial;
    }
    const bool hasState = s.phoneStateType >= 0;
    const bool busy = s.phoneStateType == PhoneState::Busy || s.phoneStateType == PhoneState::Hold;
    if (hasState && (busy || (s.phoneStateType == PhoneState::Offline && !s.redirected)))
        return s.doorbell ? DialAction::None : DialAction::Callback;
    if (desktopWithoutDevice)
        return DialAction::NoDevice;
    if (s.phonebookEntry)
        return s.hasDevice ? DialAction::DialFirstNumber : DialAction::None;
    if (s.dialledAlways)
        return DialAction::Dial;
    if (s.phoneStateType == PhoneState::Available || (s.phoneStateType == PhoneState::Offline && s.redirected))
        return DialAction::Dial;
    if (s.phoneStateType == PhoneState::Ringing)
        return DialAction::Pickup;
    return DialAction::None;
}

QString dialActionName(DialAction action)
{
    switch (action) {
    case DialAction::None:
        return QStringLiteral("none");
    case DialAction::NoDevice:
        return QStringLiteral("noDevice");
    case DialAction::Dial:
        return QStringLiteral("dial");
    case DialAction::DialFirstNumber:
        return QStringLiteral("dialFirstNumber");
    case DialAction::Callback:
        return QStringLiteral("callback");
    case DialAction::Pickup:
        return QStringLiteral("pickup");
    }
    return QStringLiteral("none");
}

} // namespace data
