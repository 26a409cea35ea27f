#pragma once
// What the client does with one binary frame from the server, without the
// socket: parse the envelope (or read the id of a broken one), build the
// legacy command, write the protocol log with secrets masked, and for a
// pushed batch of events what the event stream reads from each event.

#include <QByteArray>
#include <QString>

#include <google/protobuf/io/coded_stream.h>

#include "cmd/commandfactory.h"
#include "data/resource.h"
#include "event.pb.h"
#include "message.pb.h"
#include "proto/timestamps.h"
#include "service/connection/protocollog.h"
#include "service/eventservice.h"

namespace vxfuzz {

inline void runFramePath(const QByteArray &frame)
{
    vx::proto::message::ServerMessage msg;
    if (!msg.ParseFromArray(frame.constData(), int(frame.size()))) {
        // The transport reads the id of a broken frame to fail its request.
        google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t *>(frame.constData()),
                                                     int(frame.size()));
        uint64_t id = 0;
        if (input.ReadTag() == 8)
            input.ReadVarint64(&id);
        return;
    }
    const CommandPtr command = vx::cmd::CommandFactory::instance().fromProto(msg);
    service::protocollog::logReceived(msg, true, true);
    if (command) {
        vx::proto::message::ClientMessage back;
        command->toProto(&back);
        (void)command->logForm();
    }
    if (msg.has_eventsevent()) {
        quint64 last = 0;
        for (const auto &event : msg.eventsevent().events()) {
            (void)service::EventService::categoryOf(int(event.payload().payload_case()));
            (void)vx::proto::timestampToMSecs(event.update_time());
            (void)vx::proto::timestampToRfc3339(event.update_time());
            last = qMax(last, quint64(data::resource::numericIdOf(QString::fromStdString(event.name()))));
        }
        Q_UNUSED(last);
    }
}

} // namespace vxfuzz
