// The call column under Xvfb on a client signed in to the test server: calls
// arrive as the server's channel events, and what the buttons ask reaches the
// server, which answers the way a PBX does (the accepted call turns busy, a
// held one held, a hung-up one ends). The journal controller and services
// are the client's own, so that a call's note reaches the server's journal,
// and so are the outbound routing's service and controller, so that a
// journal entry is called back under the route the server offers.
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtQuickTest>

#include "../../../service/connection/clientfixture.h"
#include "../../../service/connection/journalclientservices.h"
#include "../../../support/callcolumnstandins.h"
#include "../../../support/headless.h"
#include "call.pb.h"
#include "cmd/xmppuser/userinfo.h"
#include "contact.pb.h"
#include "data/call/phonecalllist.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/telephony/devicelist.h"
#include "message.pb.h"
#include "service/calls/phonecallservice.h"
#include "service/store/rolestore.h"
#include "service/telephony/outboundservice.h"
#include "ui/actions/actionscontroller.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/clientcontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/telephony/outboundrulecontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

vx::proto::call::OutboundRoute route(const char *name, const char *display, const char *prefix)
{
    vx::proto::call::OutboundRoute route;
    route.set_name(name);
    route.set_display_name(display);
    route.set_prefix(prefix);
    return route;
}

} // namespace

class Setup : public QObject
{
    Q_OBJECT
public:
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        // No colleagues; the list names the user, as the server's does.
        vx::proto::contact::ContactList contacts;
        contacts.mutable_me()->set_contact("contacts/user-42");
        m_client.server.setContacts(contacts, {});
        // The user's integrated softphone and call waiting come with the
        // session, so that a reconnect on a loaded machine keeps them.
        m_session = vxtest::TestServer::makeSessionResponse(42, {QStringLiteral("chat.allowed")}, false, QString());
        serveSession(true);
        m_client.server.setHandler([this](const ClientMessage &msg) { return answerCallControl(msg); });
        // Notes on the calls' journal entries are kept and logged.
        m_client.server.setJournalState(true);
        // The user may call out as the team Sales or over the main trunk.
        m_client.server.setOutboundRoutes(
                {route("queues/queue-3/outboundroute", "Sales", "81"), route("trunks/trunk-1", "Main trunk", "0")});
        const bool started = m_client.start([this] {
            m_client.add(new ui::UILoader(), 20);
            m_client.add(new ui::ToastController(), 21);
            vxtest::addJournalServices(m_client);
            m_client.add(new ui::JournalController(), 100);
            m_client.add(new ui::PhonecallListController(), 100);
            m_client.add(new ui::ActionsController(), 100);
            m_client.add(new service::OutboundService(), 100);
            m_client.add(static_cast<ui::OutboundRuleController *>(
                                 new vxtest::HeadlessController<ui::OutboundRuleController>()),
                         100);
        });
        if (!started)
            qFatal("the test client did not start");
        if (!QTest::qWaitFor([this] { return m_client.isOnline(); }, 60000))
            qFatal("the test client did not come online");
        m_client.get<ui::MainFormController>()->setWidth(1000);
        m_client.get<ui::MainFormController>()->setHeight(700);
        if (!QTest::qWaitFor([this] { return !account()->devices()->findDevice(QStringLiteral("soft")).isNull(); },
                             20000))
            qFatal("the softphone did not arrive with the session");
        account()->devices()->selectDevice(QStringLiteral("soft"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        publishCallColumn(engine, m_client, &m_standIn, this);
        engine->rootContext()->setContextProperty(QStringLiteral("JournalController"),
                                                  m_client.get<ui::JournalController>().data());
        engine->rootContext()->setContextProperty(QStringLiteral("OutboundRuleController"),
                                                  m_client.get<ui::OutboundRuleController>().data());
    }

    void cleanupTestCase() { m_client.stop(); }

public:
    // Pushes the server's channel event of a call to the user's softphone.
    // Keys: id, type ("ringing", "busy", "hold", "hangup"), outbound, name
    // (the other party's), number, internal (default true), team (the
    // event's fromName, from the queue "queues/queue-<id>"), forwarder
    // (fromResource of a colleague added to the roster under the name
    // "users/user-9<id>", whose full name it is),
    // labels ("display:value" each), system (a system call: the number
    // dialled to itself under the name "System call").
    Q_INVOKABLE void pushEvent(const QVariantMap &description)
    {
        const qint64 id = description.value(QStringLiteral("id")).toLongLong();
        const bool outbound = description.value(QStringLiteral("outbound")).toBool();
        m_outbound.insert(id, outbound);
        ServerMessage msg;
        auto *event = msg.mutable_channelevent();
        event->set_phonecallid(quint64(id));
        event->set_eventtype(description.value(QStringLiteral("type")).toString().toStdString());
        event->set_device("soft");
        event->set_outbound(outbound);
        event->set_internal(description.value(QStringLiteral("internal"), true).toBool());
        event->set_eventid(channel(id).toStdString());
        event->set_chain(QStringLiteral("chain-%1").arg(id).toStdString());
        const std::string name = description.value(QStringLiteral("name")).toString().toStdString();
        const std::string number =
                description.value(QStringLiteral("number"), QStringLiteral("201")).toString().toStdString();
        if (description.value(QStringLiteral("system")).toBool()) {
            event->set_sourcename("System call");
            event->set_sourcenumber("100");
            event->set_targetnumber("100");
        } else if (outbound) {
            event->set_sourcenumber("100");
            event->set_targetname(name);
            event->set_targetnumber(number);
        } else {
            event->set_sourcename(name);
            event->set_sourcenumber(number);
            event->set_targetnumber("100");
        }
        if (description.contains(QStringLiteral("team"))) {
            event->set_fromname(description.value(QStringLiteral("team")).toString().toStdString());
            event->set_fromresource(QStringLiteral("queues/queue-%1").arg(id).toStdString());
        }
        if (description.contains(QStringLiteral("forwarder"))) {
            const QString path = QStringLiteral("users/user-9%1").arg(id);
            auto forwarder = data::RosterUser::create(path);
            forwarder->setFullName(description.value(QStringLiteral("forwarder")).toString());
            account()->roster()->addItem(forwarder);
            event->set_fromresource(path.toStdString());
        }
        for (const QString &label : description.value(QStringLiteral("labels")).toStringList()) {
            auto *added = event->add_labels();
            added->set_display_name(label.section(u':', 0, 0).toStdString());
            added->set_value(label.section(u':', 1).toStdString());
            added->set_type(vx::proto::call::Label::GENERIC);
            added->set_visible(true);
        }
        m_client.server.push(msg);
    }

    // The state of the listed call (0 busy, 1 ringing, 2 held), -1 while
    // there is none of that id.
    Q_INVOKABLE int callState(qint64 id) const
    {
        const data::call::PhonecallPtr call = account()->calls()->phonecallById(id);
        return call ? int(call->state()) : -1;
    }
    Q_INVOKABLE int callsCount() const { return account()->calls()->callsCount(); }

    // Call waiting as the user's identity sets it, now and after a
    // reconnect.
    Q_INVOKABLE void setCallWaiting(bool enabled)
    {
        serveSession(enabled);
        vx::cmd::xmppuser::UserInfo info = account()->userInfo();
        info.identity().setAttribute(QStringLiteral("db_011acc_callwaiting"),
                                     enabled ? QStringLiteral("true") : QStringLiteral("false"));
        account()->setUserInfo(info);
        account()->devices()->selectDevice(QStringLiteral("soft"));
    }

    // The call control the server received since the last clear, in order:
    // "offhook <channel>", "hold <channel>", "hangup <call id>".
    Q_INVOKABLE QStringList requests() const
    {
        QStringList seen;
        for (const ClientMessage &msg : m_client.server.received()) {
            switch (msg.msg_case()) {
            case ClientMessage::kOffhook:
                seen.append(QStringLiteral("offhook ") + QString::fromStdString(msg.offhook().channel()));
                break;
            case ClientMessage::kHold:
                seen.append(QStringLiteral("hold ") + QString::fromStdString(msg.hold().channel()));
                break;
            case ClientMessage::kHangup:
                seen.append(QStringLiteral("hangup ") + QString::fromStdString(msg.hangup().phonecall()));
                break;
            case ClientMessage::kDial:
                seen.append(QStringLiteral("dial %1 prefix %2")
                                    .arg(QString::fromStdString(msg.dial().target()),
                                         QString::fromStdString(msg.dial().prefix())));
                break;
            default:
                break;
            }
        }
        return seen;
    }

    // Ends every listed call as the server would and forgets what it
    // received.
    Q_INVOKABLE bool endAllCalls()
    {
        for (const data::call::PhonecallPtr &call : account()->calls()->phonecalls())
            pushEvent({{QStringLiteral("id"), call->id()},
                       {QStringLiteral("type"), QStringLiteral("hangup")},
                       {QStringLiteral("outbound"), call->outbound()}});
        const bool ended = QTest::qWaitFor([this] { return account()->calls()->callsCount() == 0; }, 20000);
        m_client.server.clearReceived();
        return ended;
    }

    // A server on 127.0.0.1 that notes every request line; no view may
    // reach it.
    Q_INVOKABLE int startRequestCatcher()
    {
        if (!m_catcher.isListening()) {
            m_catcher.listen(QHostAddress::LocalHost, 0);
            connect(&m_catcher, &QTcpServer::newConnection, this, [this] {
                while (QTcpSocket *socket = m_catcher.nextPendingConnection()) {
                    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                        m_caught.append(QString::fromLatin1(socket->readLine().trimmed()));
                        socket->readAll();
                        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                        socket->disconnectFromHost();
                    });
                    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                }
            });
        }
        m_caught.clear();
        return m_catcher.serverPort();
    }
    Q_INVOKABLE QStringList caughtRequests() const { return m_caught; }

    // The journal entry of the call of that id, as the server logs it when
    // the call's chain ends (inbound from the number); its event name.
    Q_INVOKABLE QString postJournalEntry(qint64 id, const QString &number)
    {
        vx::proto::call::JournalEntry entry;
        entry.set_inbound(true);
        entry.set_result(vx::proto::call::RESULT_HANGUP);
        entry.set_number(number.toStdString());
        entry.set_duration(30);
        entry.set_annotatable(true);
        entry.set_record(QStringLiteral("vxrs/chain-%1/1").arg(id).toStdString());
        return m_client.server.postJournalEntry(entry, QStringLiteral("trunks/trunk-1"));
    }
    Q_INVOKABLE void setDarkTheme(bool dark)
    {
        m_client.get<ui::VesmorTheme>()->setTheme(dark ? ui::VesmorTheme::Dark : ui::VesmorTheme::Light);
    }

    // Where the test's screenshots go.
    Q_INVOKABLE QString outputDir() const
    {
        const QString dir =
                qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir;
    }

    // The stored journal entry of that event, as a view is given it.
    Q_INVOKABLE QVariant journalEntry(const QString &eventName) const
    {
        return QVariant::fromValue(
                data::JournalEntryQmlProxy(m_client.get<service::store::JournalStore>()->entryByName(eventName)));
    }

    // Calls out as that route from now on, as the route picker asks it;
    // the team's queue is in the roster as the user's team. True once the
    // server's change event selected it.
    Q_INVOKABLE bool callAs(const QString &route)
    {
        if (route.startsWith(QLatin1String("queues/")) && !account()->roster()->find(route)) {
            auto team = data::RosterUser::create(route);
            team->setFullName(QStringLiteral("Sales"));
            account()->roster()->addItem(team);
        }
        const auto controller = m_client.get<ui::OutboundRuleController>();
        controller->tryToSetRoute(route);
        return QTest::qWaitFor([&] { return controller->activeRoute() == route; }, 20000);
    }

    // Whether the client stored the journal entry of that event.
    Q_INVOKABLE bool hasJournalEntry(const QString &eventName) const
    {
        return !m_client.get<service::store::JournalStore>()->entryByName(eventName).isNull();
    }
    // The notes the server's journal accepted, in order: "<event> <symbol>
    // <text>", the symbol by its wire name.
    Q_INVOKABLE QStringList journalNotes() const
    {
        QStringList notes;
        for (const vx::proto::call::JournalNote &note : m_client.server.journalNotes())
            notes.append(QStringLiteral("%1 %2 %3")
                                 .arg(QString::fromStdString(note.event_name()),
                                      QString::fromStdString(vx::proto::call::JournalNote::Symbol_Name(note.symbol())),
                                      QString::fromStdString(note.message().message())));
        return notes;
    }

private:
    data::Account *account() const { return m_client.account(); }

    static QString channel(qint64 id) { return QStringLiteral("SIP/soft-%1").arg(id); }

    void serveSession(bool callWaiting)
    {
        m_session.mutable_user_info()->mutable_identity()->set_callwaiting(callWaiting);
        m_client.server.setSessionResponse(m_session);
        vx::proto::legacy::Phonedevice soft;
        soft.set_id(1);
        soft.set_name("soft");
        soft.set_caption("Softphone");
        soft.set_type("Integrated Softphone");
        for (const char *capability : {"offhook", "hold", "dtmf", "mute", "conference"})
            soft.add_capabilities(capability);
        m_client.server.setUserDevices({soft});
    }

    // A PBX's answers: an accepted call turns busy, a held one held, a hung
    // up one ends; each after the command's success.
    std::optional<ServerMessage> answerCallControl(const ClientMessage &msg)
    {
        qint64 id = -1;
        const char *type = nullptr;
        switch (msg.msg_case()) {
        case ClientMessage::kDial: {
            const qint64 call = 400 + m_dials++;
            const QString number = QString::fromStdString(msg.dial().target());
            QTimer::singleShot(0, this, [this, call, number] {
                pushEvent({{QStringLiteral("id"), call},
                           {QStringLiteral("type"), QStringLiteral("ringing")},
                           {QStringLiteral("outbound"), true},
                           {QStringLiteral("number"), number}});
            });
            ServerMessage answer;
            answer.mutable_success();
            return answer;
        }
        case ClientMessage::kOffhook:
            id = QString::fromStdString(msg.offhook().channel()).section(u'-', -1).toLongLong();
            type = "busy";
            break;
        case ClientMessage::kHold:
            id = QString::fromStdString(msg.hold().channel()).section(u'-', -1).toLongLong();
            type = "hold";
            break;
        case ClientMessage::kHangup:
            id = QString::fromStdString(msg.hangup().phonecall()).toLongLong();
            type = "hangup";
            break;
        default:
            return std::nullopt;
        }
        const QString eventType = QString::fromLatin1(type);
        QTimer::singleShot(0, this, [this, id, eventType] {
            pushEvent({{QStringLiteral("id"), id},
                       {QStringLiteral("type"), eventType},
                       {QStringLiteral("outbound"), m_outbound.value(id)}});
        });
        ServerMessage answer;
        answer.mutable_success();
        return answer;
    }

    vxtest::ClientFixture m_client;
    vx::proto::api::CreateSessionResponse m_session;
    ControllerStandIn m_standIn;
    QHash<qint64, bool> m_outbound;
    int m_dials = 0;
    QTcpServer m_catcher;
    QStringList m_caught;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_callviewsserver, Setup)
#include "tst_callviewsserver.moc"
