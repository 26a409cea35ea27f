// Masking of message copies before they are logged.

#include "proto/redaction.h"

#include "message.pb.h"

#include <google/protobuf/util/message_differencer.h>

#include <QTest>

using namespace vx::proto;

namespace {
std::string s(const char *text)
{
    return text;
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

    void apiTokenLosesItsSignature_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("expected");
        QTest::newRow("jwt") << "aaa.bbb.sig" << "REDACTED:aaa.bbb.NOSIG";
        QTest::newRow("no dot") << "opaque" << "REDACTED:.NOSIG";
        QTest::newRow("empty") << "" << "";
    }

    void apiTokenLosesItsSignature()
    {
        QFETCH(QString, token);
        QFETCH(QString, expected);
        message::ServerMessage msg;
        msg.mutable_apitokenrefreshevent()->set_api_token(token.toStdString());
        redactMessage(msg);
        QCOMPARE(QString::fromStdString(msg.apitokenrefreshevent().api_token()), expected);
    }

    void urlCredentials_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("user and password") << "http://admin:pw@10.0.0.5/cam.jpg"
                                           << "http://REDACTED_USER:REDACTED_PW@10.0.0.5/cam.jpg";
        QTest::newRow("user only") << "http://admin@10.0.0.5/cam.jpg" << "http://REDACTED_USER@10.0.0.5/cam.jpg";
        QTest::newRow("no user info") << "http://10.0.0.5/cam.jpg" << "http://10.0.0.5/cam.jpg";
        QTest::newRow("not a url") << "::not a url::" << "::not a url::";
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
        redactMessage(relay);
        QCOMPARE(relay.httprequest().url(), s("http://REDACTED_USER:REDACTED_PW@192.168.1.20/api"));
        QCOMPARE(relay.httprequest().headers(0).value(), s("<<CREDENTIALS>>"));
        QCOMPARE(relay.httprequest().headers(1).value(), s("text/xml"));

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
