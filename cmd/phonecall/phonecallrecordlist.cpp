#include "phonecallrecordlist.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phonecall {

void PhonecallRecordList::fromProto(PhonecallRecordList &command, const vx::proto::legacy::PhonecallRecordList &message)
{
    for (const auto &source : message.phonecallrecords()) {
        PhonecallRecord record;
        record.setId(source.id());
        record.setTimestamp(QDateTime::fromSecsSinceEpoch(source.timestamp().seconds()));
        record.setParentId(source.parentid());
        record.setChain(QString::fromStdString(source.chain()));
        record.setResult(QString::fromStdString(source.result()));
        record.setResultDetails(QString::fromStdString(source.resultdetails()));
        record.setVia(QString::fromStdString(source.via()));
        record.setViaDetails(QString::fromStdString(source.viadetails()));
        record.setRecordId(QString::fromStdString(source.recordid()));
        record.setDuration(static_cast<qint64>(source.duration()));
        record.setConnected(static_cast<qint64>(source.connected()));
        record.setHoldDuration(static_cast<qint64>(source.holdduration()));
        record.setHoldCount(source.holdcount());
        record.setSrcInternal(source.srcinternal());
        record.setSrcUserId(static_cast<qint64>(source.srcuserid()));
        record.setSrcUserName(QString::fromStdString(source.srcusername()));
        record.setSrcName(QString::fromStdString(source.srcname()));
        record.setSrcPhonebookEntryId(source.srcphonebookentryid());
        record.setSrcDeviceId(static_cast<qint64>(source.srcdeviceid()));
        record.setSrcDeviceName(QString::fromStdString(source.srcdevicename()));
        record.setSrcLocationId(static_cast<qint64>(source.srclocationid()));
        record.setSrcLocationName(QString::fromStdString(source.srclocationname()));
        record.setSrcPrefix(QString::fromStdString(source.srcprefix()));
        record.setSrcNumber(QString::fromStdString(source.srcnumber()));
        record.setSrcExtension(QString::fromStdString(source.srcextension()));
        record.setDstInternal(source.dstinternal());
        record.setDstUserId(static_cast<qint64>(source.dstuserid()));
        record.setDstUserName(QString::fromStdString(source.dstusername()));
        record.setDstName(QString::fromStdString(source.dstname()));
        record.setDstPhonebookEntryId(source.dstphonebookentryid());
        record.setDstDeviceId(static_cast<qint64>(source.dstdeviceid()));
        record.setDstDeviceName(QString::fromStdString(source.dstdevicename()));
        record.setDstLocationId(static_cast<qint64>(source.dstlocationid()));
        record.setDstLocationName(QString::fromStdString(source.dstlocationname()));
        record.setDstPrefix(QString::fromStdString(source.dstprefix()));
        record.setDstNumber(QString::fromStdString(source.dstnumber()));
        record.setDstExtension(QString::fromStdString(source.dstextension()));
        command.list().append(record);
    }
}

} // namespace vx::cmd::phonecall
