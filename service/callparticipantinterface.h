#pragma once

#include <QString>

#include "data/call/phonecall.h"
#include "data/phonebookentry.h"
#include "service/abstractservice.h"

namespace service {

// What the number resolution and the phonebooks tell a running call once
// they know who is on it: the caller's name for the server, the phonebook
// entry the call shows and the participant's generated avatar. The call
// service implements it, so the phonebooks never include the call service.
class CallParticipantInterface : public AbstractService
{
    Q_OBJECT
public:
    // The caller's name on the server for the call's current channel.
    virtual void sendCallerIdUpdate(const data::call::PhonecallPtr &call, const QString &name) = 0;
    virtual void applyPhonebookEntry(const data::call::PhonecallPtr &call, const data::PhonebookEntryPtr &entry) = 0;
    virtual void refreshParticipantAvatar(const data::call::PhonecallPtr &call) = 0;
};

} // namespace service
