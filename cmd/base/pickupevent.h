#pragma once

#include <QString>

#include "cmd/command.h"
#include "cmd/router/labellist.h"

namespace vx::cmd::base {

class PickupEvent : public Command
{
public:
    PickupEvent() : Command(QStringLiteral("base"), QStringLiteral("PickupEvent")) {}

    QString eventType() const { return m_eventType; }
    void setEventType(const QString &eventType) { m_eventType = eventType; }
    QString eventId() const { return m_eventId; }
    void setEventId(const QString &eventId) { m_eventId = eventId; }
    QString sourceName() const { return m_sourceName; }
    void setSourceName(const QString &sourceName) { m_sourceName = sourceName; }
    QString sourceNumber() const { return m_sourceNumber; }
    void setSourceNumber(const QString &sourceNumber) { m_sourceNumber = sourceNumber; }
    int sourcePhonebookEntryId() const { return m_sourcePhonebookEntryId; }
    void setSourcePhonebookEntryId(int sourcePhonebookEntryId) { m_sourcePhonebookEntryId = sourcePhonebookEntryId; }
    int target() const { return m_target; }
    void setTarget(int target) { m_target = target; }
    QString targetName() const { return m_targetName; }
    void setTargetName(const QString &targetName) { m_targetName = targetName; }
    int targetPhonebookEntryId() const { return m_targetPhonebookEntryId; }
    void setTargetPhonebookEntryId(int targetPhonebookEntryId) { m_targetPhonebookEntryId = targetPhonebookEntryId; }
    QString queue() const { return m_queue; }
    void setQueue(const QString &queue) { m_queue = queue; }
    QString queueName() const { return m_queueName; }
    void setQueueName(const QString &queueName) { m_queueName = queueName; }
    router::LabelList labelList() const { return m_labelList; }
    router::LabelList &labelList() { return m_labelList; }
    void setLabelList(const router::LabelList &labelList) { m_labelList = labelList; }

private:
    QString m_eventType;
    QString m_eventId;
    QString m_sourceName;
    QString m_sourceNumber;
    int m_sourcePhonebookEntryId = 0;
    int m_target = 0;
    QString m_targetName;
    int m_targetPhonebookEntryId = 0;
    QString m_queue;
    QString m_queueName;
    router::LabelList m_labelList;
};

} // namespace vx::cmd::base
