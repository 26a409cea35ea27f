#include "service/servermessagelistener.h"

namespace vx::proto {

ServerMessageListener::ServerMessageListener(QObject *parent) : QObject(parent) {}

ServerMessageListener::~ServerMessageListener() = default;

bool ServerMessageListener::canHandle(message::ServerMessage::MsgCase msgCase)
{
    return m_handlers.contains(int(msgCase));
}

void ServerMessageListener::handle(const message::ServerMessage &msg)
{
    const auto msgCase = msg.msg_case();
    if (!canHandle(msgCase))
        return;
    const google::protobuf::Message &member = payloadOf(msg);
    // A handler may add handlers to this listener; iterate over a copy.
    const QList<Handler> handlers = m_handlers.value(int(msgCase));
    for (const Handler &handler : handlers)
        handler(static_cast<unsigned long>(msg.id()), member);
}

const google::protobuf::Message &ServerMessageListener::payloadOf(const message::ServerMessage &msg)
{
    const auto *field = message::ServerMessage::descriptor()->FindFieldByNumber(int(msg.msg_case()));
    if (!field || field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE)
        return msg;
    return msg.GetReflection()->GetMessage(msg, field);
}

void ServerMessageListener::addListener(message::ServerMessage::MsgCase msgCase,
                                        const std::function<void(const google::protobuf::MessageLite &)> &handler)
{
    m_handlers[int(msgCase)].append(
            [handler](unsigned long, const google::protobuf::MessageLite &member) { handler(member); });
}

void ServerMessageListener::addServerRequestListener(message::ServerMessage::MsgCase msgCase, const Handler &handler)
{
    m_handlers[int(msgCase)].append(handler);
}

} // namespace vx::proto
