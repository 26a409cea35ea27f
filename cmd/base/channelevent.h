/*
 * Carries one channel event as plain Qt values, so that code reading it needs no protobuf types.
 * An event is created empty, filled by the static fromProto() and then read through the getters.
 * The setters store what they get without checks or signals, and no field is derived from another.
 * The class overrides no toProto(), so it adds no way of its own to send the event.
 */
#pragma once

#include <QString>

#include "cmd/command.h"
#include "cmd/router/labellist.h"

namespace vx::proto::legacy {
// A forward declaration is enough, as fromProto() only takes a reference; includers of this header
// are spared the generated protobuf code.
class ChannelEvent;
} // namespace vx::proto::legacy

namespace vx::cmd::base {

// The constructor hands the base class the fixed pair "base" and "ChannelEvent". Numbers and flags
// have initializers below because they would otherwise be indeterminate in a new event; the texts
// start empty by themselves.
class ChannelEvent : public Command
{
public:
    ChannelEvent() : Command(QStringLiteral("base"), QStringLiteral("ChannelEvent")) {}

    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }
    QString eventType() const { return m_eventType; }
    void setEventType(const QString &eventType) { m_eventType = eventType; }
    QString eventId() const { return m_eventId; }
    void setEventId(const QString &eventId) { m_eventId = eventId; }
    QString eventDetails() const { return m_eventDetails; }
    void setEventDetails(const QString &eventDetails) { m_eventDetails = eventDetails; }
    bool outbound() const { return m_outbound; }
    void setOutbound(bool outbound) { m_outbound = outbound; }
    bool internal() const { return m_internal; }
    void setInternal(bool internal) { m_internal = internal; }
    QString sourceName() const { return m_sourceName; }
    void setSourceName(const QString &sourceName) { m_sourceName = sourceName; }
    QString sourceNumber() const { return m_sourceNumber; }
    void setSourceNumber(const QString &sourceNumber) { m_sourceNumber = sourceNumber; }
    qint64 sourcePhonebookEntryId() const { return m_sourcePhonebookEntryId; }
    void setSourcePhonebookEntryId(qint64 sourcePhonebookEntryId) { m_sourcePhonebookEntryId = sourcePhonebookEntryId; }
    QString targetName() const { return m_targetName; }
    void setTargetName(const QString &targetName) { m_targetName = targetName; }
    QString targetNumber() const { return m_targetNumber; }
    void setTargetNumber(const QString &targetNumber) { m_targetNumber = targetNumber; }
    qint64 targetPhonebookEntryId() const { return m_targetPhonebookEntryId; }
    void setTargetPhonebookEntryId(qint64 targetPhonebookEntryId) { m_targetPhonebookEntryId = targetPhonebookEntryId; }
    // Milliseconds, converted from the message's timestamp; 0 when the message had none.
    qint64 busySince() const { return m_busySince; }
    void setBusySince(qint64 busySince) { m_busySince = busySince; }
    QString device() const { return m_device; }
    void setDevice(const QString &device) { m_device = device; }
    QString fromName() const { return m_fromName; }
    void setFromName(const QString &fromName) { m_fromName = fromName; }
    QString fromNumber() const { return m_fromNumber; }
    void setFromNumber(const QString &fromNumber) { m_fromNumber = fromNumber; }
    QString fromResource() const { return m_fromResource; }
    void setFromResource(const QString &fromResource) { m_fromResource = fromResource; }
    qint64 phonecallId() const { return m_phonecallId; }
    void setPhonecallId(qint64 phonecallId) { m_phonecallId = phonecallId; }
    QString chain() const { return m_chain; }
    void setChain(const QString &chain) { m_chain = chain; }
    // Chosen on a const event and returns a copy, so changes to the result do not reach the event.
    router::LabelList labelList() const { return m_labelList; }
    // Chosen on a non-const event and returns the member itself; fromProto() relies on this to
    // append labels in place. The reference is valid only as long as the event lives.
    router::LabelList &labelList() { return m_labelList; }
    void setLabelList(const router::LabelList &labelList) { m_labelList = labelList; }
    bool resume() const { return m_resume; }
    void setResume(bool resume) { m_resume = resume; }

    // Overwrites the plain fields of an existing command and adds to its label list, so start from
    // a new ChannelEvent for each message.
    static void fromProto(ChannelEvent &command, const vx::proto::legacy::ChannelEvent &message);

private:
    QString m_userName;
    QString m_eventType;
    QString m_eventId;
    QString m_eventDetails;
    bool m_outbound = false;
    bool m_internal = false;
    QString m_sourceName;
    QString m_sourceNumber;
    qint64 m_sourcePhonebookEntryId = 0;
    QString m_targetName;
    QString m_targetNumber;
    qint64 m_targetPhonebookEntryId = 0;
    qint64 m_busySince = 0;
    QString m_device;
    QString m_fromName;
    QString m_fromNumber;
    QString m_fromResource;
    // Must stay 64 bits wide, as a narrower type would cut large ids and the call could not be
    // matched.
    qint64 m_phonecallId = 0;
    QString m_chain;
    router::LabelList m_labelList;
    bool m_resume = false;
};

} // namespace vx::cmd::base
