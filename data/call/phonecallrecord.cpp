/*
 * Copies one hop out of the server's call record in a single initializer list; nothing writes to
 * the fields afterwards.
 */
#include "data/call/phonecallrecord.h"

#include "cmd/phonecall/phonecallrecord.h"

namespace data {

// An own hop takes location and device from the source side and the prefix from the destination;
// any other hop does the reverse. Ringing time is derived: duration 50 with 30 connected gives 20.
PhonecallRecord::PhonecallRecord(const vx::cmd::phonecall::PhonecallRecord &record, bool ownHop, QObject *parent)
    : QObject(parent), m_id(record.id()), m_timestamp(record.timestamp().date()), m_duration(record.duration()),
      m_name(record.dstName()), m_number(record.dstNumber()),
      m_location(ownHop ? record.srcLocationName() : record.dstLocationName()),
      m_device(ownHop ? record.srcDeviceName() : record.dstDeviceName()),
      m_prefix(ownHop ? record.dstPrefix() : record.srcPrefix()), m_result(record.result()),
      m_dstUsrId(record.dstUserId()), m_holdDuration(record.holdDuration()), m_connectedDuration(record.connected()),
      m_ringingDuration(record.duration() - record.connected()), m_srcPhonebookEntryId(record.srcPhonebookEntryId()),
      m_dstPhonebookEntryId(record.dstPhonebookEntryId())
{}

} // namespace data
