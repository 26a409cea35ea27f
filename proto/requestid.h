#pragma once

#include <QString>
#include <QtGlobal>

namespace vx::proto {
namespace message {
class ClientMessage;
}

// The request ids of the server websocket: odd numbers 3, 5, 7 ... from one
// counter that lives as long as its owner, back to 3 after
// 18446744073709551613 (2^64 - 3). Ids are 64-bit unsigned all the way; the
// server pairs replies by the unsigned decimal text of the id.
class RequestId
{
public:
    // Threshold at which the counter wraps: 2^64 - 4.
    static constexpr quint64 WrapAt = ~quint64(0) - 3;

    // Hands out the next id.
    quint64 next();

    // Gives `msg` the next id when its id is 0 and returns the id it carries
    // then; a preset id stays and the counter does not move.
    quint64 assign(message::ClientMessage &msg);

    // The last id handed out (1 before the first).
    quint64 last() const { return m_last; }
    void setLast(quint64 last) { m_last = last; }

    // Unsigned decimal text of an id, the form in which replies are matched.
    static QString toText(quint64 id) { return QString::number(id); }

private:
    quint64 m_last = 1;
};

} // namespace vx::proto
