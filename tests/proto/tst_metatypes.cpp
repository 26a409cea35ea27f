// Messages travel through queued connections as copies of their own.

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "proto/metatypes.h"

using namespace vx::proto;

class Emitter : public QObject
{
    Q_OBJECT
signals:
    void serverMessage(vx::proto::message::ServerMessage msg);
    void events(QList<vx::proto::event::Event> events);
};

class Receiver : public QObject
{
    Q_OBJECT
public:
    message::ServerMessage lastMessage;
    QList<event::Event> lastEvents;
    QThread *thread = nullptr;
public slots:
    void onServerMessage(vx::proto::message::ServerMessage msg)
    {
        lastMessage = msg;
        thread = QThread::currentThread();
        emit received();
    }
    void onEvents(QList<vx::proto::event::Event> list)
    {
        lastEvents = list;
        emit received();
    }
signals:
    void received();
};

class TstMetaTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerMetaTypes(); }

    void registeredUnderClassNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("server") << QByteArray("vx::proto::message::ServerMessage");
        QTest::newRow("client") << QByteArray("vx::proto::message::ClientMessage");
        QTest::newRow("case") << QByteArray("vx::proto::message::ClientMessage::MsgCase");
        QTest::newRow("event") << QByteArray("vx::proto::event::Event");
        QTest::newRow("events") << QByteArray("QList<vx::proto::event::Event>");
        QTest::newRow("bowser") << QByteArray("vx::proto::webrtcview::BowserToClient");
        QTest::newRow("adapter log") << QByteArray("vx::proto::adapter::LogMessage");
        QTest::newRow("route") << QByteArray("vx::proto::call::OutboundRouteChangedEvent");
        QTest::newRow("session") << QByteArray("vx::proto::api::CreateSessionResponse");
        QTest::newRow("group call started") << QByteArray("vx::proto::rtc::GroupCallStartedEvent");
        QTest::newRow("group call ended") << QByteArray("vx::proto::rtc::GroupCallEndedEvent");
    }

    void registeredUnderClassNames()
    {
        QFETCH(QByteArray, name);
        QVERIFY2(QMetaType::fromName(name).isValid(), name);
    }

    void queuedDeliveryCarriesACopy()
    {
        QThread worker;
        Receiver receiver;
        receiver.moveToThread(&worker);
        worker.start();
        Emitter emitter;
        connect(&emitter, &Emitter::serverMessage, &receiver, &Receiver::onServerMessage, Qt::QueuedConnection);
        connect(&emitter, &Emitter::events, &receiver, &Receiver::onEvents, Qt::QueuedConnection);
        QSignalSpy spy(&receiver, &Receiver::received);

        message::ServerMessage msg;
        msg.set_id(11);
        msg.mutable_failure()->set_message("first");
        emit emitter.serverMessage(msg);
        // Changing the sender's message after the emit leaves the delivered copy alone.
        msg.mutable_failure()->set_message("changed");
        // The worker may deliver before this thread gets to wait: count.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);

        event::Event ev;
        ev.set_name("events/event-9");
        emit emitter.events({ev, ev});
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 20000);

        worker.quit();
        QVERIFY(worker.wait(20000));
        QCOMPARE(receiver.lastMessage.failure().message(), std::string("first"));
        QCOMPARE(receiver.lastMessage.id(), 11u);
        QCOMPARE(receiver.thread, &worker);
        QCOMPARE(receiver.lastEvents.size(), 2);
        QCOMPARE(receiver.lastEvents.at(1).name(), std::string("events/event-9"));
        receiver.moveToThread(thread());
    }
};

QTEST_GUILESS_MAIN(TstMetaTypes)
#include "tst_metatypes.moc"
