#include "service/connection/servermessagereader.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QScopeGuard>
#include <QThreadPool>

#include <google/protobuf/arena.h>

#include "message.pb.h"

namespace service {

using vx::proto::message::ServerMessage;

namespace {

// How long one turn may hand on frames that waited behind a parse; the rest
// follow in the next turn.
constexpr qint64 kDrainSliceNs = 8'000'000;

} // namespace

struct ServerMessageReader::Channel
{
    QMutex mutex;
    // Cleared by the reader's destructor, under the mutex.
    ServerMessageReader *reader = nullptr;
};

// A large message lives on an arena of its own: its tens of thousands of
// parts are allocated in a few blocks and freed with them.
struct ServerMessageReader::Parsed
{
    explicit Parsed(const QByteArray &bytes) : arena(options()), frame(bytes) {}

    static google::protobuf::ArenaOptions options()
    {
        google::protobuf::ArenaOptions options;
        options.start_block_size = 64 * 1024;
        options.max_block_size = 1024 * 1024;
        return options;
    }

    google::protobuf::Arena arena;
    QByteArray frame;
    ServerMessage *message = nullptr;
    bool ok = false;
};

ServerMessageReader::ServerMessageReader(MessageHandler onMessage, FailureHandler onUnparsable, QObject *parent)
    : QObject(parent), m_onMessage(std::move(onMessage)), m_onUnparsable(std::move(onUnparsable)),
      m_channel(std::make_shared<Channel>())
{
    m_channel->reader = this;
}

ServerMessageReader::~ServerMessageReader()
{
    // A parse that ends after this posts nothing; what it posted before is
    // removed with the object.
    QMutexLocker lock(&m_channel->mutex);
    m_channel->reader = nullptr;
}

void ServerMessageReader::read(const QByteArray &frame)
{
    if (m_parsing || !m_waiting.empty()) {
        m_waiting.push_back(frame);
        return;
    }
    handle(frame);
}

void ServerMessageReader::reset()
{
    ++m_generation;
    m_parsing = false;
    m_waiting.clear();
}

void ServerMessageReader::handle(const QByteArray &frame)
{
    if (frame.size() > m_largeFrameSize) {
        startParse(frame);
        return;
    }
    ServerMessage msg;
    if (msg.ParseFromArray(frame.constData(), int(frame.size())))
        m_onMessage(msg);
    else
        m_onUnparsable(frame);
}

void ServerMessageReader::startParse(const QByteArray &frame)
{
    m_parsing = true;
    QThreadPool::globalInstance()->start([channel = m_channel, frame, generation = m_generation] {
        auto parsed = std::make_shared<Parsed>(frame);
        parsed->message = google::protobuf::Arena::CreateMessage<ServerMessage>(&parsed->arena);
        parsed->ok = parsed->message->ParseFromArray(frame.constData(), int(frame.size()));
        if (parsed->ok)
            parsed->frame.clear();
        QMutexLocker lock(&channel->mutex);
        if (ServerMessageReader *reader = channel->reader) {
            QMetaObject::invokeMethod(
                    reader,
                    [reader, generation, parsed = std::move(parsed)]() mutable {
                        reader->onParsed(generation, std::move(parsed));
                    },
                    Qt::QueuedConnection);
        }
    });
}

void ServerMessageReader::onParsed(quint64 generation, std::shared_ptr<Parsed> parsed)
{
    // Even on an arena, freeing the message is a part of a turn: it goes
    // back to the pool, handed on or not.
    const auto release = qScopeGuard([&parsed] { QThreadPool::globalInstance()->start([p = std::move(parsed)] {}); });
    if (generation != m_generation)
        return;
    m_parsing = false;
    if (parsed->ok)
        m_onMessage(*parsed->message);
    else
        m_onUnparsable(parsed->frame);
    drain();
}

void ServerMessageReader::drain()
{
    QElapsedTimer slice;
    slice.start();
    while (!m_parsing && !m_waiting.empty()) {
        if (slice.nsecsElapsed() > kDrainSliceNs) {
            if (!m_drainScheduled) {
                m_drainScheduled = true;
                QMetaObject::invokeMethod(
                        this,
                        [this] {
                            m_drainScheduled = false;
                            drain();
                        },
                        Qt::QueuedConnection);
            }
            return;
        }
        const QByteArray frame = m_waiting.front();
        m_waiting.pop_front();
        handle(frame);
    }
}

} // namespace service
