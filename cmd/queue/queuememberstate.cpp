#include "queuememberstate.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::queue {

void QueueMemberState::toLegacyProto(vx::proto::legacy::QueueMemberState *message) const
{
    message->set_agent(m_agent.toStdString());
    message->set_queue(m_queue.toStdString());
    message->set_dynamic(m_dynamic);
    message->set_loggedin(m_loggedin);
    message->set_paused(m_paused);
    message->set_eventid(m_eventId.toStdString());
    message->set_eventtype(m_eventType.toStdString());
    message->set_pausereason(m_pauseReason.toStdString());
    m_phonebookEntry.toLegacyProto(message->mutable_phonebookentry());
}

void QueueMemberState::fromProto(QueueMemberState &command, const vx::proto::legacy::QueueMemberState &message)
{
    command.setAgent(QString::fromStdString(message.agent()));
    command.setQueue(QString::fromStdString(message.queue()));
    command.setDynamic(message.dynamic());
    command.setLoggedin(message.loggedin());
    command.setPaused(message.paused());
    command.setEventType(QString::fromStdString(message.eventtype()));
    command.setEventId(QString::fromStdString(message.eventid()));
    command.setPauseReason(QString::fromStdString(message.pausereason()));
    if (message.has_phonebookentry())
        phonebook::PhonebookEntry::fromProto(command.phonebookEntry(), message.phonebookentry());
}

} // namespace vx::cmd::queue
