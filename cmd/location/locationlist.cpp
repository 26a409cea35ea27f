#include "locationlist.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::location {

void LocationList::toLegacyProto(vx::proto::legacy::LocationList *message) const
{
    for (const auto &location : list())
        location.toLegacyProto(message->add_locations());
}

void LocationList::fromProto(LocationList &command, const vx::proto::legacy::LocationList &message)
{
    for (const auto &location : message.locations()) {
        Location item;
        item.setName(QString::fromStdString(location.name()));
        item.setIsstatic(location.isstatic());
        item.setUsername(QString::fromStdString(location.username()));
        item.setId(QStringLiteral("locations/location-%1").arg(location.id()));
        for (const auto &entry : location.deviceentries()) {
            DeviceEntry device;
            device.setDelayinternal(entry.delayinternal());
            device.setTimeoutinternal(entry.timeoutinternal());
            device.setDelayexternal(entry.delayexternal());
            device.setTimeoutexternal(entry.timeoutexternal());
            device.setDelayqueue(entry.delayqueue());
            device.setTimeoutqueue(entry.timeoutqueue());
            device.setConfigurable(entry.configurable());
            if (entry.has_phonedevice()) {
                const auto &source = entry.phonedevice();
                auto &phone = device.phonedevice();
                phone.setId(source.id());
                phone.setName(QString::fromStdString(source.name()));
                phone.setCaption(QString::fromStdString(source.caption()));
                phone.setType(QString::fromStdString(source.type()));
                phone.setPeeruser(QString::fromStdString(source.peeruser()));
                phone.setPeerpass(QString::fromStdString(source.peerpass()));
                for (const auto &capability : source.capabilities())
                    phone.capabilities().append(QString::fromStdString(capability));
                phone.setSrtp(source.srtp());
                phone.setPaired(source.paired());
                phone.setGsmOnly(source.gsmonly());
                phone.setGsmNumber(QString::fromStdString(source.gsmnumber()));
            }
            item.list().append(device);
        }
        command.list().append(item);
    }
}

} // namespace vx::cmd::location
