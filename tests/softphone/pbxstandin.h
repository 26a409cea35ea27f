#pragma once

#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

#include "message.pb.h"
#include "testregistrar.h"
#include "testserver.h"

// Plays the PBX for a client signed in to the test server whose softphone
// registers at the test registrar. The calls the registrar routes to or
// from the softphone's SIP user become the server's channel events for the
// softphone device (ringing when routed, busy when answered, hangup when
// ended or refused), each call with a server id above 32 bits and the SIP
// Call-ID as its channel. The call control the client sends is carried out
// as the PBX does: a Dial or an Offhook from the user goes back to the
// softphone as the server's remote-control command, a Hangup ends the far
// leg through endFarLeg (the softphone's leg ends with the BYE that
// follows). Every request it handles is answered with a Success.
class PbxStandIn : public QObject
{
public:
    struct Call
    {
        qint64 id = 0;
        QString sipCallId;
        bool outbound = false;
        QString party;
        // "ringing", "busy" or "hangup": the last event pushed.
        QString state;
    };

    PbxStandIn(vxtest::TestServer &server, TestRegistrar &registrar, const QString &sipUser, const QString &device)
        : m_server(server), m_registrar(registrar), m_sipUser(sipUser), m_device(device)
    {
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, &PbxStandIn::follow);
        m_poll.start();
    }

    // Ends the far leg of a call the user hung up (the peer hangs up).
    std::function<void(const Call &)> endFarLeg;

    // For the test server's handler: the answer to the call control it
    // handles, nothing for other requests.
    std::optional<vx::proto::message::ServerMessage> answer(const vx::proto::message::ClientMessage &msg)
    {
        using vx::proto::message::ClientMessage;
        switch (msg.msg_case()) {
        case ClientMessage::kDial: {
            const QString target = QString::fromStdString(msg.dial().target());
            const QString device = QString::fromStdString(msg.dial().device());
            QTimer::singleShot(0, this, [this, target, device] { pushDial(target, device); });
            break;
        }
        case ClientMessage::kOffhook: {
            const QString channel = QString::fromStdString(msg.offhook().channel());
            const QString device = QString::fromStdString(msg.offhook().device());
            QTimer::singleShot(0, this, [this, channel, device] {
                vx::proto::message::ServerMessage command;
                command.set_id(++m_commandId);
                command.mutable_offhook()->set_channel(channel.toStdString());
                command.mutable_offhook()->set_device(device.toStdString());
                m_server.push(command);
            });
            break;
        }
        case ClientMessage::kHangup: {
            const qint64 id = QString::fromStdString(msg.hangup().phonecall()).toLongLong();
            QTimer::singleShot(0, this, [this, id] {
                for (const Call &call : std::as_const(m_calls))
                    if (call.id == id && call.state != QLatin1String("hangup") && endFarLeg)
                        endFarLeg(call);
            });
            break;
        }
        default:
            return std::nullopt;
        }
        vx::proto::message::ServerMessage success;
        success.mutable_success();
        return success;
    }

    // The server's remote-control Dial for the softphone device (by default
    // the one this PBX serves).
    void pushDial(const QString &target, const QString &device = QString())
    {
        vx::proto::message::ServerMessage command;
        command.set_id(++m_commandId);
        command.mutable_dial()->set_target(target.toStdString());
        command.mutable_dial()->set_device((device.isEmpty() ? m_device : device).toStdString());
        m_server.push(command);
        ++m_dialsPushed;
    }

    int dialsPushed() const { return m_dialsPushed; }
    int eventsPushed() const { return m_eventsPushed; }
    // The user agents of the registrations announced, in order.
    QStringList registrations() const { return m_registrations; }
    QList<Call> calls() const { return m_calls; }
    // The newest call, or an empty one.
    Call lastCall() const { return m_calls.isEmpty() ? Call() : m_calls.last(); }
    // How many calls reached the state, the ended ones included.
    int countIn(const QString &state) const
    {
        return int(
                std::count_if(m_calls.cbegin(), m_calls.cend(), [&state](const Call &c) { return c.state == state; }));
    }

    // The server id the next call gets.
    static constexpr qint64 FirstCallId = 5000000001LL;

private:
    void follow()
    {
        const QString log = m_registrar.log();
        if (log.size() < m_seen)
            m_seen = 0;
        const QString fresh = log.mid(m_seen);
        const qsizetype end = fresh.lastIndexOf(QLatin1Char('\n'));
        if (end < 0)
            return;
        m_seen += end + 1;
        static const QRegularExpression invite(
                QStringLiteral(R"(CALL INVITE callid=\[([^\]]*)\] from=\[([^\]]*)\] to=\[([^\]]*)\])"));
        static const QRegularExpression reply(QStringLiteral(R"(CALL REPLY (\d+) callid=\[([^\]]*)\])"));
        static const QRegularExpression bye(QStringLiteral(R"(CALL BYE callid=\[([^\]]*)\])"));
        static const QRegularExpression registered(
                QStringLiteral(R"(SIP REGISTERED user=\[([^\]]*)\] expires=\[([^\]]*)\] ua=\[([^\]]*)\])"));
        for (const QString &line : fresh.left(end).split(QLatin1Char('\n'))) {
            if (const auto m = invite.match(line); m.hasMatch()) {
                const QString from = m.captured(2);
                const QString to = m.captured(3);
                if ((from == m_sipUser) == (to == m_sipUser))
                    continue;
                Call call;
                call.id = FirstCallId + m_calls.size();
                call.sipCallId = m.captured(1);
                call.outbound = from == m_sipUser;
                call.party = call.outbound ? to : from;
                m_calls.append(call);
                event(m_calls.size() - 1, QStringLiteral("ringing"));
            } else if (const auto r = reply.match(line); r.hasMatch()) {
                const int index = indexOf(r.captured(2));
                if (index < 0 || m_calls.at(index).state != QLatin1String("ringing"))
                    continue;
                event(index,
                      r.captured(1).startsWith(QLatin1Char('2')) ? QStringLiteral("busy") : QStringLiteral("hangup"));
            } else if (const auto g = registered.match(line); g.hasMatch()) {
                // A removal (expires 0) changes nobody's registration.
                if (g.captured(1) != m_sipUser || g.captured(2).trimmed() == QLatin1String("0"))
                    continue;
                // Without the SIP stack's own part: "name/version (stack)".
                const QString agent = g.captured(3).section(QStringLiteral(" ("), 0, 0);
                vx::proto::message::ServerMessage command;
                command.set_id(++m_announcementId);
                command.mutable_register_()->set_peername(m_sipUser.toStdString());
                command.mutable_register_()->set_useragent(agent.toStdString());
                m_server.push(command);
                m_registrations.append(agent);
            } else if (const auto b = bye.match(line); b.hasMatch()) {
                const int index = indexOf(b.captured(1));
                if (index >= 0 && m_calls.at(index).state != QLatin1String("hangup"))
                    event(index, QStringLiteral("hangup"));
            }
        }
    }

    int indexOf(const QString &sipCallId) const
    {
        for (int i = 0; i < m_calls.size(); ++i)
            if (m_calls.at(i).sipCallId == sipCallId)
                return i;
        return -1;
    }

    void event(int index, const QString &type)
    {
        Call &call = m_calls[index];
        call.state = type;
        vx::proto::message::ServerMessage msg;
        auto *event = msg.mutable_channelevent();
        event->set_phonecallid(quint64(call.id));
        event->set_eventtype(type.toStdString());
        event->set_device(m_device.toStdString());
        event->set_outbound(call.outbound);
        event->set_internal(false);
        event->set_eventid(call.sipCallId.toStdString());
        event->set_chain(QStringLiteral("chain-%1").arg(call.id).toStdString());
        if (call.outbound) {
            event->set_sourcenumber(m_sipUser.toStdString());
            event->set_targetnumber(call.party.toStdString());
        } else {
            event->set_sourcenumber(call.party.toStdString());
            event->set_sourcename(call.party.toStdString());
            event->set_targetnumber(m_sipUser.toStdString());
        }
        m_server.push(msg);
        ++m_eventsPushed;
    }

    vxtest::TestServer &m_server;
    TestRegistrar &m_registrar;
    QString m_sipUser;
    QString m_device;
    QTimer m_poll;
    qsizetype m_seen = 0;
    QList<Call> m_calls;
    // Commands from 70001 on, announcements from 90001 on.
    quint64 m_commandId = 70000;
    quint64 m_announcementId = 90000;
    int m_dialsPushed = 0;
    int m_eventsPushed = 0;
    QStringList m_registrations;
};
