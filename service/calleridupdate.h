#pragma once

#include <QString>

#include "data/call/phonecall.h"
#include "util/serviceref.h"

namespace data {
class Account;
}

namespace service {

class ConnectionService;

// What the phonebook and the resolve service need of the call service: the
// caller name of a call on the server, the participant's initials avatar and
// the call's phonebook entry.
namespace callupdates {

// Sends the caller-ID update with the call's current channel; a null call,
// or one the account's call list does not hold, sends nothing.
void sendCallerIdUpdate(const util::ServiceRef<ConnectionService> &connection, data::Account *account,
                        const data::call::PhonecallPtr &call, const QString &callerName);
void refreshParticipantAvatar(const data::call::PhonecallPtr &call);
void setCallPhonebookEntry(const data::call::PhonecallPtr &call, const data::PhonebookEntryPtr &entry);

} // namespace callupdates
} // namespace service
