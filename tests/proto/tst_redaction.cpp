// Masking of message copies before they are logged.

#include <QTest>

#include <memory>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include "message.pb.h"
#include "proto/redaction.h"

using namespace vx::proto;

namespace {
std::string s(const char *text)
{
    return text;
}

// A message of the named type with one string field (or the value of a
// string wrapper field) set, redacted; the field's value afterwards.
QString redactedField(const QByteArray &typeName, const QByteArray &fieldName, const QString &value)
{
    using namespace google::protobuf;
    const Descriptor *type = DescriptorPool::generated_pool()->FindMessageTypeByName(typeName.toStdString());
    if (!type)
        return QStringLiteral("<no such type>");
    std::unique_ptr<Message> msg(MessageFactory::generated_factory()->GetPrototype(type)->New());
    Message *holder = msg.get();
    const FieldDescriptor *field = type->FindFieldByName(fieldName.toStdString());
    if (!field)
        return QStringLiteral("<no such field>");
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        holder = holder->GetReflection()->MutableMessage(holder, field);
        field = holder->GetDescriptor()->FindFieldByName("value");
    }
    holder->GetReflection()->SetString(holder, field, value.toStdString());
    redactMessage(*msg);
    return QString::fromStdString(holder->GetReflection()->GetString(*holder, field));
}
} // namespace

class TstRedaction : public QObject
{
    Q_OBJECT

private slots:
    void bytesLongerThanTenAreReplaced_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("expected");
        QTest::newRow("10 bytes") << 10 << QString();
        QTest::newRow("11 bytes") << 11 << QStringLiteral("<<BYTES Length: 11>>");
        QTest::newRow("empty") << 0 << QString();
    }

    void bytesLongerThanTenAreReplaced()
    {
        QFETCH(int, size);
        QFETCH(QString, expected);
        message::ServerMessage msg;
        // an avatar wrapper deep inside a repeated field
        auto *contact = msg.mutable_contact_contactschangedevent()->add_contacts();
        const std::string avatar(size_t(size), '\x7f');
        contact->mutable_avatar()->set_value(avatar);
        redactMessage(msg);
        const std::string after = msg.contact_contactschangedevent().contacts(0).avatar().value();
        QCOMPARE(QString::fromStdString(after), expected.isNull() ? QString::fromStdString(avatar) : expected);
    }

    void textsAndSecretsAreMasked()
    {
        message::ServerMessage msg;
        auto *events = msg.mutable_eventsevent();
        events->add_events()->mutable_payload()->mutable_chat_textmessage()->set_message("héllo"); // 6 bytes
        events->add_events()->mutable_payload()->mutable_asset_fileasset()->set_description("invoice");
        redactMessage(msg);
        QCOMPARE(msg.eventsevent().events(0).payload().chat_textmessage().message(), s("<<TEXT Length: 6>>"));
        QCOMPARE(msg.eventsevent().events(1).payload().asset_fileasset().description(), s("<<TEXT Length: 7>>"));

        message::ClientMessage pw;
        pw.mutable_change_password_request()->set_password("secret123");
        redactMessage(pw);
        QCOMPARE(pw.change_password_request().password(), s("<<PASSWORD>>"));

        message::ClientMessage emptyPw;
        emptyPw.mutable_change_password_request();
        redactMessage(emptyPw);
        QVERIFY(emptyPw.change_password_request().password().empty());

        message::ServerMessage pin;
        pin.mutable_getpinresponse()->set_pin("1234");
        redactMessage(pin);
        QCOMPARE(pin.getpinresponse().pin(), s("<<PIN>>"));

        message::ClientMessage newPin;
        newPin.mutable_change_pin_request()->set_pin("9876");
        redactMessage(newPin);
        QCOMPARE(newPin.change_pin_request().pin(), s("<<PIN>>"));

        message::ServerMessage pairing;
        pairing.mutable_startpairingresponse()->set_password("pairpw");
        redactMessage(pairing);
        QCOMPARE(pairing.startpairingresponse().password(), s("<<PASSWORD>>"));
    }

    void secretFieldsAreMasked_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("group pin") << QByteArray("vx.proto.chat.Group") << QByteArray("pin") << "4711"
                                   << "<<PIN>>";
        QTest::newRow("participant pin") << QByteArray("vx.proto.chat.Participant") << QByteArray("pin") << "4711"
                                         << "<<PIN>>";
        QTest::newRow("group contact pin")
                << QByteArray("vx.proto.contact.Contact.GroupContact") << QByteArray("pin") << "4711"
                << "<<PIN>>";
        QTest::newRow("messenger template text") << QByteArray("vx.proto.whatsapp.TemplatedMessage")
                                                 << QByteArray("template_body") << "Your code is 123456"
                                                 << "<<TEXT Length: 19>>";
        QTest::newRow("one-time code placeholder")
                << QByteArray("vx.proto.whatsapp.TemplatePlaceholderValue") << QByteArray("value") << "123456"
                << "<<TEXT Length: 6>>";
        QTest::newRow("template body") << QByteArray("vx.proto.whatsapp.Template") << QByteArray("body")
                                       << "Hello {{1}}"
                                       << "<<TEXT Length: 11>>";
        QTest::newRow("relay url query") << QByteArray("vx.proto.http.Request") << QByteArray("url")
                                         << "http://u:p@192.168.1.20/cgi?user=admin&pwd=secret"
                                         << "http://REDACTED_USER:REDACTED_PW@192.168.1.20/cgi?<<QUERY>>";
        QTest::newRow("doorbell image url query") << QByteArray("vx.proto.telephony.Doorbell")
                                                  << QByteArray("image_url") << "http://10.0.0.5/snap.jpg?pwd=secret"
                                                  << "http://10.0.0.5/snap.jpg?<<QUERY>>";
        QTest::newRow("doorbell contact video url query") << QByteArray("vx.proto.contact.Contact.DoorbellContact")
                                                          << QByteArray("video_url") << "rtsp://10.0.0.5/live?token=abc"
                                                          << "rtsp://10.0.0.5/live?<<QUERY>>";
        QTest::newRow("ai conversation text") << QByteArray("vx.proto.call.AiConversationRecord.Content")
                                              << QByteArray("text") << "The caller's account is 4711"
                                              << "<<TEXT Length: 28>>";
        QTest::newRow("group contact public url") << QByteArray("vx.proto.contact.Contact.GroupContact")
                                                  << QByteArray("publicUrl") << "https://meet.example/j/abc?pwd=1"
                                                  << "<<URL>>";
        QTest::newRow("pairing qr code") << QByteArray("vx.proto.legacy.StartPairingResponse") << QByteArray("qrcode")
                                         << "vxpair://host/secret"
                                         << "<<QRCODE>>";
        QTest::newRow("assumed role url") << QByteArray("vx.proto.user.AssumeRoleResponse") << QByteArray("url")
                                          << "https://pbx.example/sso?ticket=abc"
                                          << "<<URL>>";
        QTest::newRow("group name stays") << QByteArray("vx.proto.chat.Group") << QByteArray("name") << "team"
                                          << "team";
    }

    void secretFieldsAreMasked()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, field);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(redactedField(type, field, value), expected);
    }

    // Only a JSON Web Token keeps its header and payload; of a token of any
    // other form nothing reaches the log, wherever its secret part lies.
    void apiTokenLosesItsSignature_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("expected");
        const QString header = QStringLiteral("eyJhbGciOiJIUzI1NiJ9"); // {"alg":"HS256"}
        const QString payload = QStringLiteral("eyJzdWIiOiJ1In0"); // {"sub":"u"}
        QTest::newRow("jwt") << header + "." + payload + ".c2VjcmV0U2ln"
                             << "REDACTED:" + header + "." + payload + ".NOSIG";
        QTest::newRow("jwt without signature") << header + "." + payload + "."
                                               << "REDACTED:" + header + "." + payload + ".NOSIG";
        QTest::newRow("no dot") << "opaque"
                                << "REDACTED:.NOSIG";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("secret before the last dot") << "secretValue4711.v2"
                                                    << "REDACTED:.NOSIG";
        QTest::newRow("three parts of no JSON") << "secretA.secretB.secretC"
                                                << "REDACTED:.NOSIG";
        QTest::newRow("payload no JSON object") << header + ".c2VjcmV0UGF5bG9hZA.sig"
                                                << "REDACTED:.NOSIG";
        QTest::newRow("payload a JSON array") << header + ".WyJzZWNyZXQiXQ.sig"
                                              << "REDACTED:.NOSIG";
        QTest::newRow("header no JSON") << "c2VjcmV0SGVhZGVy." + payload + ".sig"
                                        << "REDACTED:.NOSIG";
        QTest::newRow("five parts (encrypted token)") << header + "." + payload + ".secretKey.secretIv.secretTag"
                                                      << "REDACTED:.NOSIG";
        QTest::newRow("standard base64 alphabet") << header + "." + payload + "+secret/x.sig"
                                                  << "REDACTED:.NOSIG";
        QTest::newRow("blank inside") << header + ". " + payload + ".sig"
                                      << "REDACTED:.NOSIG";
    }

    void apiTokenLosesItsSignature()
    {
        QFETCH(QString, token);
        QFETCH(QString, expected);
        message::ServerMessage msg;
        msg.mutable_apitokenrefreshevent()->set_api_token(token.toStdString());
        redactMessage(msg);
        const QString logged = QString::fromStdString(msg.apitokenrefreshevent().api_token());
        QCOMPARE(logged, expected);
        QCOMPARE(redactApiToken(token), expected.isEmpty() ? QStringLiteral("REDACTED:.NOSIG") : expected);
        for (const QString &secret : {QStringLiteral("secret"), QStringLiteral("c2VjcmV0"), QStringLiteral("4711")})
            QVERIFY2(!logged.contains(secret), qPrintable(logged));
    }

    void urlCredentials_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("user and password") << "http://admin:pw@10.0.0.5/cam.jpg"
                                           << "http://REDACTED_USER:REDACTED_PW@10.0.0.5/cam.jpg";
        QTest::newRow("user only") << "http://admin@10.0.0.5/cam.jpg"
                                   << "http://REDACTED_USER@10.0.0.5/cam.jpg";
        QTest::newRow("no user info") << "http://10.0.0.5/cam.jpg"
                                      << "http://10.0.0.5/cam.jpg";
        QTest::newRow("not a url") << "::not a url::"
                                   << "::not a url::";
        QTest::newRow("unparsable: bad port") << "http://admin:pw@10.0.0.5:99999/cam.jpg"
                                              << "http://REDACTED_USER:REDACTED_PW@10.0.0.5:99999/cam.jpg";
        QTest::newRow("unparsable: space in host") << "http://admin:pw@door bell/cam.jpg"
                                                   << "http://REDACTED_USER:REDACTED_PW@door bell/cam.jpg";
        QTest::newRow("unparsable: at sign in password") << "http://admin:p@ss@10.0.0.5:99999/x"
                                                         << "http://REDACTED_USER:REDACTED_PW@10.0.0.5:99999/x";
        QTest::newRow("unparsable: user only") << "http://admin@door bell/x"
                                               << "http://REDACTED_USER@door bell/x";
        QTest::newRow("unparsable: at sign only in path") << "http://door bell/a@b"
                                                          << "http://door bell/a@b";
    }

    void urlCredentials()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        message::ClientMessage doorbell;
        doorbell.mutable_updatedoorbellrequest()->mutable_doorbell()->set_image_url(url.toStdString());
        redactMessage(doorbell);
        QCOMPARE(QString::fromStdString(doorbell.updatedoorbellrequest().doorbell().image_url()), expected);

        message::ServerMessage contact;
        auto *bell = contact.mutable_contact_contactschangedevent()->add_contacts()->mutable_doorbellcontact();
        bell->mutable_video_url()->set_value(url.toStdString());
        redactMessage(contact);
        QCOMPARE(QString::fromStdString(
                         contact.contact_contactschangedevent().contacts(0).doorbellcontact().video_url().value()),
                 expected);
        QVERIFY(!contact.contact_contactschangedevent().contacts(0).doorbellcontact().has_image_url());
    }

    void httpRelayAndAssetUrls()
    {
        message::ServerMessage relay;
        auto *request = relay.mutable_httprequest();
        request->set_url("http://user:pass@192.168.1.20/api");
        auto *auth = request->add_headers();
        auth->set_key("authorization");
        auth->set_value("Basic dXNlcjpwYXNz");
        auto *accept = request->add_headers();
        accept->set_key("Accept");
        accept->set_value("text/xml");
        for (const char *name : {"X-Auth-Token", "x-api-key", "X-Device-Secret", "X-Session-Id"}) {
            auto *header = request->add_headers();
            header->set_key(name);
            header->set_value("c2VjcmV0");
        }
        redactMessage(relay);
        QCOMPARE(relay.httprequest().url(), s("http://REDACTED_USER:REDACTED_PW@192.168.1.20/api"));
        QCOMPARE(relay.httprequest().headers(0).value(), s("<<CREDENTIALS>>"));
        QCOMPARE(relay.httprequest().headers(1).value(), s("text/xml"));
        for (int i = 2; i < relay.httprequest().headers_size(); ++i)
            QCOMPARE(relay.httprequest().headers(i).value(), s("<<CREDENTIALS>>"));

        message::ClientMessage answer;
        auto *device = answer.mutable_httpresponse()->add_headers();
        device->set_key("X-Session");
        device->set_value("session=abc");
        auto *serial = answer.mutable_httpresponse()->add_headers();
        serial->set_key("X-Serial");
        serial->set_value("0815");
        redactMessage(answer);
        QCOMPARE(answer.httpresponse().headers(0).key(), s("X-Session"));
        QCOMPARE(answer.httpresponse().headers(0).value(), s("<<HEADER>>"));
        QCOMPARE(answer.httpresponse().headers(1).value(), s("<<HEADER>>"));

        message::ServerMessage asset;
        asset.mutable_createassetresponse()->set_url("https://files.example/up/1?X-Signature=abc&exp=9");
        redactMessage(asset);
        QCOMPARE(asset.createassetresponse().url(), s("https://files.example/up/1?<<QUERY>>"));
    }

    void sipPeerCredentials()
    {
        message::ServerMessage msg;
        auto *phone = msg.mutable_locationlist()->add_locations()->add_deviceentries()->mutable_phonedevice();
        phone->set_peeruser("sip-user");
        phone->set_peerpass("sip-pass");
        redactMessage(msg);
        const auto &masked = msg.locationlist().locations(0).deviceentries(0).phonedevice();
        QCOMPARE(masked.peeruser(), s("<<PEERUSER>>"));
        QCOMPARE(masked.peerpass(), s("<<PEERPASS>>"));
    }

    void originalStaysUnchanged()
    {
        message::ClientMessage original;
        original.set_id(5);
        original.mutable_sendmessagerequest()->mutable_textmessage()->set_message("confidential");
        const message::ClientMessage before(original);
        const message::ClientMessage copy = redactedCopy(original);
        QVERIFY(google::protobuf::util::MessageDifferencer::Equals(original, before));
        QCOMPARE(copy.sendmessagerequest().textmessage().message(), s("<<TEXT Length: 12>>"));
        const QString text = redactedDebugString(original);
        QVERIFY(text.contains(QLatin1String("<<TEXT Length: 12>>")));
        QVERIFY(!text.contains(QLatin1String("confidential")));
        QCOMPARE(original.sendmessagerequest().textmessage().message(), s("confidential"));
    }
};

QTEST_GUILESS_MAIN(TstRedaction)
#include "tst_redaction.moc"
