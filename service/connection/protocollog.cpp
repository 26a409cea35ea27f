/*
 * Writes one line per sent or received envelope, in one of two forms. With the full log on, the
 * name and the masked content go out at debug level. Otherwise only the name, and for a request
 * its id, goes out at info level, provided the filter passes.
 */
#include "service/connection/protocollog.h"

#include "message.pb.h"
#include "proto/envelope.h"
#include "proto/redaction.h"

Q_LOGGING_CATEGORY(lcProtoWs, "proto.ws")

namespace service::protocollog {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Full-log lines get their content only through this function; printing a message's own
// DebugString() instead would bypass the masking.
QString contentOf(const google::protobuf::Message &msg)
{
    return vx::proto::redactedDebugString(msg);
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

QString serverMessageName(const ServerMessage &msg)
{
    return vx::proto::serverMessageName(msg);
}

void logSentRequest(const ClientMessage &msg, bool fullLog, bool passesFilter)
{
    if (fullLog) {
        if (lcProtoWs().isDebugEnabled()) {
            qCDebug(lcProtoWs).noquote() << QStringLiteral("S -> ") + quoted(vx::proto::clientMessageName(msg))
                                                    + QStringLiteral(" id: ") + QString::number(msg.id())
                                                    + QStringLiteral(" content: ") + contentOf(msg);
        }
        // The full log replaces the short line: with debug level disabled nothing is written, even
        // if the filter passes.
        return;
    }
    if (passesFilter && lcProtoWs().isInfoEnabled()) {
        qCInfo(lcProtoWs).noquote() << QStringLiteral("S -> ") + quoted(vx::proto::clientMessageName(msg))
                                               + QStringLiteral(" id: ") + QString::number(msg.id());
    }
}

// An event's line carries no id, unlike a request's; the choice between the two forms is the same.
void logSentEvent(const ClientMessage &msg, bool fullLog, bool passesFilter)
{
    if (fullLog) {
        if (lcProtoWs().isDebugEnabled()) {
            qCDebug(lcProtoWs).noquote() << QStringLiteral("S -> ") + quoted(vx::proto::clientMessageName(msg))
                                                    + QStringLiteral(" content: ") + contentOf(msg);
        }
        return;
    }
    if (passesFilter && lcProtoWs().isInfoEnabled())
        qCInfo(lcProtoWs).noquote() << QStringLiteral("S -> ") + quoted(vx::proto::clientMessageName(msg));
}

void logReceived(const ServerMessage &msg, bool fullLog, bool passesFilter)
{
    if (fullLog) {
        if (lcProtoWs().isDebugEnabled()) {
            qCDebug(lcProtoWs).noquote() << QStringLiteral("R <- ") + quoted(serverMessageName(msg))
                                                    + QStringLiteral(" content: ") + contentOf(msg);
        }
        return;
    }
    if (passesFilter && lcProtoWs().isInfoEnabled())
        qCInfo(lcProtoWs).noquote() << QStringLiteral("R <- ") + quoted(serverMessageName(msg));
}

} // namespace service::protocollog
