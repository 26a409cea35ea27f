/*
 * Offers three free functions that adjust a running call once its party is known. Only the
 * caller-ID update goes to the server, through a dispatcher whose outcome is not reported back to
 * the caller; the other two change the call in place and do nothing for a null call.
 */
#include "service/calleridupdate.h"

#include <QLoggingCategory>

#include "cmd/base/calleridupdate.h"
#include "cmd/base/success.h"
#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "service/connectionservice.h"
#include "service/identityservice.h"
#include "service/iqdispatcher.h"

namespace service::callupdates {

Q_LOGGING_CATEGORY(lcCallUpdates, "service.PhonecallService")

void sendCallerIdUpdate(const util::ServiceRef<ConnectionService> &connection, data::Account *account,
                        const data::call::PhonecallPtr &call, const QString &callerName)
{
    // The order matters: the null tests stand before account->calls(), which would otherwise be
    // reached through a null account.
    const bool known = call && account && account->calls()->phonecalls().contains(call) && !connection.isNull();
    if (!known) {
        qCDebug(lcCallUpdates) << "CallerID update failed, invalid call given!";
        return;
    }
    auto *command = new vx::cmd::base::CallerIdUpdate;
    command->setChannel(call->currentChannel());
    command->setName(callerName);
    // A request still unanswered goes with the connection at the latest.
    auto *dispatcher = new IQDispatcher(connection, connection.data());
    dispatcher->addListener<vx::cmd::base::Success>();
    dispatcher->send(command, false);
}

void refreshParticipantAvatar(const data::call::PhonecallPtr &call)
{
    if (call)
        IdentityService::applyGeneratedAvatar(call->participant());
}

void setCallPhonebookEntry(const data::call::PhonecallPtr &call, const data::PhonebookEntryPtr &entry)
{
    if (call)
        call->setPhonebookEntry(entry);
}

} // namespace service::callupdates
