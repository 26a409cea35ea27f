#pragma once

#include <QByteArray>
#include <QObject>

#include <deque>
#include <functional>
#include <memory>

namespace vx::proto::message {
class ServerMessage;
}

namespace service {

// Turns the binary frames of the server's link into server messages and
// hands them on strictly in the order the frames arrived. A frame larger
// than largeFrameSize() is parsed on the thread pool (a contact list of
// tens of thousands of entries takes longer to parse than an event-loop
// turn should last); every frame that arrives after it waits until it has
// been handed on. A small frame with nothing waiting is parsed and handed
// on at once, within read(). GUI thread.
class ServerMessageReader : public QObject
{
public:
    using MessageHandler = std::function<void(const vx::proto::message::ServerMessage &)>;
    // Gets the bytes of a frame that is not a server message.
    using FailureHandler = std::function<void(const QByteArray &)>;

    ServerMessageReader(MessageHandler onMessage, FailureHandler onUnparsable, QObject *parent = nullptr);
    ~ServerMessageReader() override;

    void read(const QByteArray &frame);
    // Forgets the frames still waiting and the parse in progress: they came
    // over a link that has ended. What the parse yields is dropped.
    void reset();

    qsizetype largeFrameSize() const { return m_largeFrameSize; }
    void setLargeFrameSize(qsizetype bytes) { m_largeFrameSize = bytes; }
    static constexpr qsizetype DefaultLargeFrameSize = 64 * 1024;

private:
    struct Channel;
    struct Parsed;

    void handle(const QByteArray &frame);
    void startParse(const QByteArray &frame);
    void onParsed(quint64 generation, std::shared_ptr<Parsed> parsed);
    void drain();

    MessageHandler m_onMessage;
    FailureHandler m_onUnparsable;
    // Shared with the parses in flight, which must not reach a reader that
    // is gone.
    std::shared_ptr<Channel> m_channel;
    std::deque<QByteArray> m_waiting;
    qsizetype m_largeFrameSize = DefaultLargeFrameSize;
    // Counts the resets; a parse started before the last one is stale.
    quint64 m_generation = 0;
    bool m_parsing = false;
    bool m_drainScheduled = false;
};

} // namespace service
