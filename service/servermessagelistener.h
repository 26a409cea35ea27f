#pragma once

#include <QList>
#include <QMap>
#include <QObject>

#include <functional>

#include "message.pb.h"
#include "proto/metatypes.h"

namespace vx::proto {

class IServerMessageListener
{
public:
    virtual ~IServerMessageListener() = default;
    virtual bool canHandle(message::ServerMessage::MsgCase msgCase) = 0;
    virtual void handle(const message::ServerMessage &msg) = 0;
};

// Handlers for server messages by the case of the envelope's oneof. The
// connection service owns one for pushed messages; each request dispatcher
// owns one for the reply to its request. Handlers of one case run in the
// order they were added; nothing is ever removed.
class ServerMessageListener : public QObject, public IServerMessageListener
{
    Q_OBJECT
public:
    using Handler = std::function<void(unsigned long, const google::protobuf::MessageLite &)>;

    explicit ServerMessageListener(QObject *parent = nullptr);
    ~ServerMessageListener() override;

    bool canHandle(message::ServerMessage::MsgCase msgCase) override;
    void handle(const message::ServerMessage &msg) override;

    static const google::protobuf::Message &payloadOf(const message::ServerMessage &msg);

    void addListener(message::ServerMessage::MsgCase msgCase,
                     const std::function<void(const google::protobuf::MessageLite &)> &handler);
    void addServerRequestListener(message::ServerMessage::MsgCase msgCase, const Handler &handler);

    // The cast is unchecked: T must be the schema's type of the case.
    template<typename T>
    void addListener(message::ServerMessage::MsgCase msgCase, const std::function<void(const T &)> &handler)
    {
        addListener(msgCase, [handler](const google::protobuf::MessageLite &member) {
            handler(static_cast<const T &>(member));
        });
    }

    // The owner must outlive the listener.
    template<typename T, typename Owner> void addListener(message::ServerMessage::MsgCase msgCase, Owner *owner)
    {
        addListener(msgCase, [owner](const google::protobuf::MessageLite &member) {
            owner->onMessage(static_cast<const T &>(member));
        });
    }

    template<typename T, typename Owner>
    void addServerRequestListener(message::ServerMessage::MsgCase msgCase, Owner *owner)
    {
        addServerRequestListener(msgCase, [owner](unsigned long id, const google::protobuf::MessageLite &member) {
            owner->onMessage(id, static_cast<const T &>(member));
        });
    }

private:
    QMap<int, QList<Handler>> m_handlers;
};

} // namespace vx::proto
