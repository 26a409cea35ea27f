#pragma once

#include <QString>
#include <QtGlobal>

namespace service::store {

// A chat text whose request went out without an answer (a row of the chat
// store's table unconfirmedtext), with the times of its requests and, once
// the server's copy came, the event it is stored as.
struct UnconfirmedText
{
    QString tmpId;
    QString target;
    QString body;
    // Milliseconds since the epoch on the client's clock.
    qint64 firstSentMs = 0;
    qint64 lastSentMs = 0;
    int sends = 0;
    // Settled as this event; empty while held.
    QString storedAs;
    // Further copies the server may still hand out.
    int copiesLeft = 0;

    bool held() const { return storedAs.isEmpty(); }
};

} // namespace service::store
