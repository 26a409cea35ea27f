#pragma once

#include <QString>

#include "cmd/command.h"
#include "cmd/router/labellist.h"

namespace vx::cmd::journal {

class JournalEntry : public Command
{
public:
    JournalEntry() : Command(QStringLiteral("journal"), QStringLiteral("JournalEntry")) {}

    QString eventType() const { return m_eventType; }
    void setEventType(const QString &eventType) { m_eventType = eventType; }
    QString eventId() const { return m_eventId; }
    void setEventId(const QString &eventId) { m_eventId = eventId; }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString chain() const { return m_chain; }
    void setChain(const QString &chain) { m_chain = chain; }
    int parentId() const { return m_parentId; }
    void setParentId(int parentId) { m_parentId = parentId; }
    qint64 timestamp() const { return m_timestamp; }
    void setTimestamp(qint64 timestamp) { m_timestamp = timestamp; }
    bool outbound() const { return m_outbound; }
    void setOutbound(bool outbound) { m_outbound = outbound; }
    bool internal() const { return m_internal; }
    void setInternal(bool internal) { m_internal = internal; }
    int duration() const { return m_duration; }
    void setDuration(int duration) { m_duration = duration; }
    int connected() const { return m_connected; }
    void setConnected(int connected) { m_connected = connected; }
    int holdDuration() const { return m_holdDuration; }
    void setHoldDuration(int holdDuration) { m_holdDuration = holdDuration; }
    QString result() const { return m_result; }
    void setResult(const QString &result) { m_result = result; }
    int userId() const { return m_userId; }
    void setUserId(int userId) { m_userId = userId; }
    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }
    QString sourceName() const { return m_sourceName; }
    void setSourceName(const QString &sourceName) { m_sourceName = sourceName; }
    QString sourceNumber() const { return m_sourceNumber; }
    void setSourceNumber(const QString &sourceNumber) { m_sourceNumber = sourceNumber; }
    int sourcePhonebookEntryId() const { return m_sourcePhonebookEntryId; }
    void setSourcePhonebookEntryId(int sourcePhonebookEntryId) { m_sourcePhonebookEntryId = sourcePhonebookEntryId; }
    QString targetName() const { return m_targetName; }
    void setTargetName(const QString &targetName) { m_targetName = targetName; }
    QString targetNumber() const { return m_targetNumber; }
    void setTargetNumber(const QString &targetNumber) { m_targetNumber = targetNumber; }
    QString device() const { return m_device; }
    void setDevice(const QString &device) { m_device = device; }
    QString fromName() const { return m_fromName; }
    void setFromName(const QString &fromName) { m_fromName = fromName; }
    QString fromNumber() const { return m_fromNumber; }
    void setFromNumber(const QString &fromNumber) { m_fromNumber = fromNumber; }
    QString via() const { return m_via; }
    void setVia(const QString &via) { m_via = via; }
    QString recordId() const { return m_recordId; }
    void setRecordId(const QString &recordId) { m_recordId = recordId; }
    QString note() const { return m_note; }
    void setNote(const QString &note) { m_note = note; }
    int targetPhonebookEntryId() const { return m_targetPhonebookEntryId; }
    void setTargetPhonebookEntryId(int targetPhonebookEntryId) { m_targetPhonebookEntryId = targetPhonebookEntryId; }
    QString resultDetails() const { return m_resultDetails; }
    void setResultDetails(const QString &resultDetails) { m_resultDetails = resultDetails; }
    router::LabelList labelList() const { return m_labelList; }
    void setLabelList(const router::LabelList &labelList) { m_labelList = labelList; }

private:
    QString m_eventType;
    QString m_eventId;
    int m_id = 0;
    QString m_chain;
    int m_parentId = 0;
    qint64 m_timestamp = 0;
    bool m_outbound = false;
    bool m_internal = false;
    int m_duration = 0;
    int m_connected = 0;
    int m_holdDuration = 0;
    QString m_result;
    int m_userId = 0;
    QString m_userName;
    QString m_sourceName;
    QString m_sourceNumber;
    int m_sourcePhonebookEntryId = 0;
    QString m_targetName;
    QString m_targetNumber;
    QString m_device;
    QString m_fromName;
    QString m_fromNumber;
    QString m_via;
    QString m_recordId;
    QString m_note;
    int m_targetPhonebookEntryId = 0;
    QString m_resultDetails;
    router::LabelList m_labelList;
};

} // namespace vx::cmd::journal
