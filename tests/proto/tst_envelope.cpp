// Member names and reflection access of the envelopes.

#include <QTest>

#include "message.pb.h"
#include "proto/envelope.h"

using namespace vx::proto;

class TstEnvelope : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<bool>("client");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("shortName");

        auto hexOf = [](const google::protobuf::Message &m) {
            return QByteArray::fromStdString(m.SerializeAsString()).toHex();
        };
        message::ClientMessage c;
        c.mutable_createmediarequest();
        QTest::newRow("client camel case") << hexOf(c) << true << "vx.proto.message.ClientMessage.createMediaRequest"
                                           << "createMediaRequest";
        c.mutable_change_password_request();
        QTest::newRow("client snake case")
                << hexOf(c) << true << "vx.proto.message.ClientMessage.change_password_request"
                << "change_password_request";
        QTest::newRow("client nothing set") << QByteArray() << true << "UNKOWN MESSAGE (0)"
                                            << "UNKOWN MESSAGE (0)";
        message::ServerMessage s;
        s.mutable_failure();
        QTest::newRow("server failure") << hexOf(s) << false << "vx.proto.message.ServerMessage.failure"
                                        << "failure";
        s.mutable_contact_contactschangedevent();
        QTest::newRow("server mixed name")
                << hexOf(s) << false << "vx.proto.message.ServerMessage.contact_contactsChangedEvent"
                << "contact_contactsChangedEvent";
        // member 250 is known to no schema: the case stays 0
        QTest::newRow("server unknown member") << QByteArray("d20f00") << false << "UNKOWN MESSAGE (0)"
                                               << "UNKOWN MESSAGE (0)";
    }

    void names()
    {
        QFETCH(QByteArray, hex);
        QFETCH(bool, client);
        QFETCH(QString, fullName);
        QFETCH(QString, shortName);
        const std::string bytes = QByteArray::fromHex(hex).toStdString();
        if (client) {
            message::ClientMessage msg;
            QVERIFY(msg.ParseFromString(bytes));
            QCOMPARE(memberFullName(msg), fullName);
            QCOMPARE(memberName(msg), shortName);
            QCOMPARE(clientMessageName(msg), shortName);
        } else {
            message::ServerMessage msg;
            QVERIFY(msg.ParseFromString(bytes));
            QCOMPARE(memberFullName(msg), fullName);
            QCOMPARE(memberName(msg), shortName);
            QCOMPARE(serverMessageName(msg), shortName);
        }
    }

    void caseNumbersThatNameNoMember_data()
    {
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<QString>("expected");
        QTest::newRow("reserved 22") << 22 << "UNKOWN MESSAGE (22)";
        QTest::newRow("id is no member") << 1 << "UNKOWN MESSAGE (1)";
        QTest::newRow("future") << 999 << "UNKOWN MESSAGE (999)";
        QTest::newRow("known") << 170 << "vx.proto.message.ClientMessage.createSessionRequest";
    }

    void caseNumbersThatNameNoMember()
    {
        QFETCH(int, caseNumber);
        QFETCH(QString, expected);
        QCOMPARE(memberFullName(message::ClientMessage::descriptor(), caseNumber), expected);
    }

    void memberIsReachedThroughReflection()
    {
        message::ServerMessage msg;
        QCOMPARE(member(msg), nullptr);
        msg.set_id(Q_UINT64_C(18446744073709551613));
        msg.mutable_failure()->set_message("limit reached");
        QCOMPARE(memberCase(msg), 11);
        const google::protobuf::Message *m = member(msg);
        QVERIFY(m);
        QCOMPARE(m, static_cast<const google::protobuf::Message *>(&msg.failure()));
        QCOMPARE(QString::fromStdString(m->GetDescriptor()->full_name()), QStringLiteral("vx.proto.base.Failure"));
    }
};

QTEST_GUILESS_MAIN(TstEnvelope)
#include "tst_envelope.moc"
