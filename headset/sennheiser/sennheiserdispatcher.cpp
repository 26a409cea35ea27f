/*
 * Sends one request through the connection and compares the acknowledgements that come back with
 * its Event name. A match, the fifth foreign acknowledgement or a lost link decides the outcome,
 * whichever comes first, and later ones are ignored.
 */
#include "headset/sennheiser/sennheiserdispatcher.h"

#include "headset/sennheiser/sennheiserconnection.h"

namespace sennheiser {

SennheiserDispatcher::SennheiserDispatcher(SennheiserConnection *connection, const QJsonObject &request)
    : QObject(connection), m_request(request)
{
    connect(this, &SennheiserDispatcher::doSendRequest, connection, &SennheiserConnection::sendMessage);
    connect(connection, &SennheiserConnection::responseReceived, this, &SennheiserDispatcher::onResponseReceived);
    // Nothing answers a request on a closed link: it fails rather than wait forever.
    connect(connection, &SennheiserConnection::socketDisconnected, this, [this] { finish(false, 1); });
}

void SennheiserDispatcher::onResponseReceived(const QJsonObject &response)
{
    if (m_finished)
        return;
    const QString event = valueFromJson(response, QStringLiteral("Event"), QString());
    if (event == valueFromJson(m_request, QStringLiteral("Event"), QString())) {
        const int code = valueFromJson(response, QStringLiteral("ReturnCode"), -1024);
        finish(code == 0, code);
        return;
    }
    // Starting from 5, four acknowledgements of other events are let pass and the fifth fails the
    // request.
    if (--m_remainingResponses <= 0)
        finish(false, 1);
}

void SennheiserDispatcher::finish(bool success, int returnCode)
{
    if (m_finished)
        return;
    m_finished = true;
    emit requestDone();
    if (success)
        emit requestSuccessful();
    else
        emit requestFailed(returnCode);
    // Deferred because this runs inside a signal the object is still receiving; until then
    // m_finished turns further calls away.
    deleteLater();
}

} // namespace sennheiser
