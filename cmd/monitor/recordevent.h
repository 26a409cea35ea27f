#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::monitor {

class RecordEvent : public Command
{
public:
    RecordEvent() : Command(QStringLiteral("monitor"), QStringLiteral("RecordEvent")) {}

    QString eventType() const { return m_eventType; }
    void setEventType(const QString &eventType) { m_eventType = eventType; }
    QString eventId() const { return m_eventId; }
    void setEventId(const QString &eventId) { m_eventId = eventId; }
    int ruleId() const { return m_ruleId; }
    void setRuleId(int ruleId) { m_ruleId = ruleId; }
    QString permission() const { return m_permission; }
    void setPermission(const QString &permission) { m_permission = permission; }
    QString identity() const { return m_identity; }
    void setIdentity(const QString &identity) { m_identity = identity; }
    QString file() const { return m_file; }
    void setFile(const QString &file) { m_file = file; }
    QString headchannel() const { return m_headchannel; }
    void setHeadchannel(const QString &headchannel) { m_headchannel = headchannel; }
    QString tailchannel() const { return m_tailchannel; }
    void setTailchannel(const QString &tailchannel) { m_tailchannel = tailchannel; }
    int phonecallId() const { return m_phonecallId; }
    void setPhonecallId(int phonecallId) { m_phonecallId = phonecallId; }

private:
    QString m_eventType;
    QString m_eventId;
    int m_ruleId = 0;
    QString m_permission;
    QString m_identity;
    QString m_file;
    QString m_headchannel;
    QString m_tailchannel;
    int m_phonecallId = 0;
};

} // namespace vx::cmd::monitor
