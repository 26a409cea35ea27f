#pragma once

#include <QString>

namespace data {

class RosterItem;

// What a press on an entry's phone button does: dial, ask for a callback,
// pick up, or tell the user there is no device to dial with. The roster's
// button acts on it and the call service dials a user by the same rule.
enum class DialAction {
    None,
    NoDevice,
    Dial,
    // A phonebook entry is dialled at its first number, on the chosen device.
    DialFirstNumber,
    Callback,
    Pickup,
};

struct DialSituation
{
    bool accountOffline = false;
    bool mobile = false;
    bool hasDevice = true;
    bool phonebookEntry = false;
    // Teams, groups and doorbells are dialled whatever their state.
    bool dialledAlways = false;
    bool doorbell = false;
    // The entry's phone state type, or -1 when it has none.
    int phoneStateType = -1;
    bool redirected = false;
};

// The situation of an entry, with the account's part at its defaults
// (online, a device chosen, on the desktop).
DialSituation dialSituationOf(const RosterItem &item);

DialAction decideDial(const DialSituation &situation);

// The name the views compare: "none", "noDevice", "dial", "dialFirstNumber",
// "callback" or "pickup".
QString dialActionName(DialAction action);

} // namespace data
