#pragma once

#include <QString>

#include "cmd/command.h"
#include "cmd/phonebook/phonebookentry.h"

namespace vx::proto::legacy {
class QueueMemberState;
} // namespace vx::proto::legacy

namespace vx::cmd::queue {

class QueueMemberState : public Command
{
public:
    QueueMemberState() : Command(QStringLiteral("queue"), QStringLiteral("QueueMemberState")) {}

    QString agent() const { return m_agent; }
    void setAgent(const QString &agent) { m_agent = agent; }
    QString queue() const { return m_queue; }
    void setQueue(const QString &queue) { m_queue = queue; }
    bool dynamic() const { return m_dynamic; }
    void setDynamic(bool dynamic) { m_dynamic = dynamic; }
    bool loggedin() const { return m_loggedin; }
    void setLoggedin(bool loggedin) { m_loggedin = loggedin; }
    bool paused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }
    QString eventType() const { return m_eventType; }
    void setEventType(const QString &eventType) { m_eventType = eventType; }
    QString eventId() const { return m_eventId; }
    void setEventId(const QString &eventId) { m_eventId = eventId; }
    QString pauseReason() const { return m_pauseReason; }
    void setPauseReason(const QString &pauseReason) { m_pauseReason = pauseReason; }
    phonebook::PhonebookEntry phonebookEntry() const { return m_phonebookEntry; }
    phonebook::PhonebookEntry &phonebookEntry() { return m_phonebookEntry; }
    void setPhonebookEntry(const phonebook::PhonebookEntry &phonebookEntry) { m_phonebookEntry = phonebookEntry; }

    virtual void toLegacyProto(vx::proto::legacy::QueueMemberState *message) const;
    static void fromProto(QueueMemberState &command, const vx::proto::legacy::QueueMemberState &message);

private:
    QString m_agent;
    QString m_queue;
    bool m_dynamic = false;
    bool m_loggedin = false;
    bool m_paused = false;
    QString m_eventType;
    QString m_eventId;
    QString m_pauseReason;
    phonebook::PhonebookEntry m_phonebookEntry;
};

} // namespace vx::cmd::queue
