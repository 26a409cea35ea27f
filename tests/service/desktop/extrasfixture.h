#pragma once

// A registry with the connection service over a recording transport: what
// the services under test send is kept in order, and server messages are
// handed in as if they had arrived on the websocket. No server, no database.

#include <QList>
#include <QtTest>

#include "data/account.h"
#include "message.pb.h"
#include "service/abstractconnectiontransport.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "service/toastservice.h"

namespace vxtest {

class RecordingTransport : public service::AbstractConnectionTransport
{
    Q_OBJECT
public:
    using AbstractConnectionTransport::AbstractConnectionTransport;

    QList<vx::proto::message::ClientMessage> requests;
    QList<vx::proto::message::ClientMessage> events;
    bool connected = true;

    QString sendRequest(vx::proto::message::ClientMessage &msg) override
    {
        if (!connected)
            return QString();
        if (msg.id() == 0) {
            m_counter += 2;
            msg.set_id(m_counter);
        }
        requests.append(msg);
        emit requestSent();
        return QString::number(msg.id());
    }
    void sendEvent(const vx::proto::message::ClientMessage &msg) override
    {
        events.append(msg);
        emit eventSent();
    }
    void authenticate() override {}
    void logout() override {}
    bool isConnected() override { return connected; }

    // Delivers a message from the server with the given id.
    void deliver(quint64 id, vx::proto::message::ServerMessage msg)
    {
        msg.set_id(id);
        const QString idText = QString::number(id);
        emit receivedResponse(idText);
        emit serverMessageReceived(idText, msg);
    }

signals:
    void requestSent();
    void eventSent();

private:
    quint64 m_counter = 1;
};

// The registry's services are configured but not initialised; each test
// initialises the service under test itself.
class ExtrasFixture
{
public:
    service::Registry registry;
    RecordingTransport transport{&registry};
    service::ConnectionService *connection = nullptr;
    service::ToastService *toasts = nullptr;

    ExtrasFixture()
    {
        connection = new service::ConnectionService(&transport);
        connection->setPriority(90);
        registry.add(connection);
        toasts = new service::ToastService();
        toasts->setPriority(22);
        registry.add(toasts);
        for (const auto &service : registry.sortedServices())
            service->setRegistry(&registry);
        account()->setConnectionState(data::Account::ConnectionFastForward);
    }

    template<typename T> T *add(T *service, int priority = 100)
    {
        service->setPriority(priority);
        registry.add(service);
        service->setRegistry(&registry);
        return service;
    }

    data::Account *account() const { return registry.account().data(); }
};

} // namespace vxtest
