#pragma once

#include <QByteArray>
#include <QString>

namespace vx {

// Routes the SIP stack's own log output into Qt logging: its chatter to
// "pjsip", each SIP message it sends or receives to "proto.sip". Stateless
// and called from any of the stack's threads at once.
class PjSipLogWriter
{
public:
    // The stack's levels, least severe first.
    enum Level {
        Debug,
        Trace,
        Message,
        Warning,
        Error,
        Fatal
    };

    void write(Level level, const QByteArray &message) const;

    // The text as it is logged: SRTP keys and digest responses replaced by
    // markers.
    static QString redacted(const QString &text);
    static bool isSipDump(const QString &text);
};

} // namespace vx
