/*
 * Feeds texts and levels to PjSipLogWriter and checks the Qt log records that come out: their
 * type, category and text, and the markers put in place of keys and digest responses. Each test
 * calls write() on a temporary writer, the Qt message handler capture() appends what is logged to
 * s_lines, and the test reads that list. init() empties the list and installs the handler before
 * each test and data row, so list indexes count from the row's own first write.
 */
#include <QtTest>

#include "softphone/pjsiplogwriter.h"

using vx::PjSipLogWriter;

namespace {

struct Line
{
    QtMsgType type;
    QString category;
    QString text;
};
QList<Line> s_lines;

// Copies the category into a QString, because the context's pointer is only good for the duration
// of the handler call.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    s_lines.append({type, QString::fromUtf8(context.category), text});
}

// The user name and the digest response share one header line, so masking has to pick out the one
// value and cannot drop the line.
const char RegisterDump[] =
        "channel [0x55d1]: message sent to [TLS://127.0.0.1:5061], size: [420] bytes\n"
        "REGISTER sip:127.0.0.1 SIP/2.0\r\n"
        "Authorization: Digest realm=\"127.0.0.1\", nonce=\"abc\", username=\"alice\", uri=\"sip:127.0.0.1\", response=\"0123456789abcdef0123456789abcdef\", algorithm=MD5\r\n";
// The two keys end differently, the first at "|2^31" and the second at the line break, so masking
// has to find both ends.
const char InviteDump[] = "channel [0x55d1]: received [812] new bytes from [TLS://127.0.0.1:5061]:\n"
                          "INVITE sip:alice@127.0.0.1 SIP/2.0\r\n\r\n"
                          "m=audio 7078 RTP/SAVP 96 0 8\r\n"
                          "a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:WVNfX19zZW1jdGwgKCkgewkyMjA7fQp9CnVubGVz|2^31\r\n"
                          "a=crypto:2 AES_CM_128_HMAC_SHA1_32 inline:c2VjcmV0c2VjcmV0c2VjcmV0c2VjcmV0c2Vj\r\n";

} // namespace

class TstPjSipLogWriter : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        s_lines.clear();
        qInstallMessageHandler(capture);
    }
    // A null handler brings back Qt's default one, so output between tests does not land in
    // s_lines.
    void cleanup() { qInstallMessageHandler(nullptr); }

    void levelsAndCategories_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("category");
        // Fatal is expected as a warning: a QtFatalMsg record would end the process.
        QTest::newRow("fatal") << int(PjSipLogWriter::Fatal) << QByteArray("x") << int(QtWarningMsg) << "pjsip";
        QTest::newRow("error") << int(PjSipLogWriter::Error) << QByteArray("x") << int(QtWarningMsg) << "pjsip";
        QTest::newRow("warning") << int(PjSipLogWriter::Warning) << QByteArray("x") << int(QtInfoMsg) << "pjsip";
        QTest::newRow("message") << int(PjSipLogWriter::Message) << QByteArray("x") << int(QtInfoMsg) << "pjsip";
        QTest::newRow("debug") << int(PjSipLogWriter::Debug) << QByteArray("x") << int(QtDebugMsg) << "pjsip";
        QTest::newRow("trace") << int(PjSipLogWriter::Trace) << QByteArray("x") << int(QtDebugMsg) << "pjsip";
        // The text outweighs the level here: a plain text at Message level gives QtInfoMsg under
        // "pjsip", while this dump gives QtDebugMsg under "proto.sip".
        QTest::newRow("sent dump at message level")
                << int(PjSipLogWriter::Message) << QByteArray(RegisterDump) << int(QtDebugMsg) << "proto.sip";
        QTest::newRow("received dump at debug level")
                << int(PjSipLogWriter::Debug) << QByteArray(InviteDump) << int(QtDebugMsg) << "proto.sip";
        QTest::newRow("dump words without the channel's form")
                << int(PjSipLogWriter::Message) << QByteArray("the message sent to the peer was lost") << int(QtInfoMsg)
                << "pjsip";
    }

    void levelsAndCategories()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, text);
        PjSipLogWriter().write(PjSipLogWriter::Level(level), text);
        // Has to come before first(): a failed QCOMPARE leaves the function, so an empty list is
        // not read.
        QCOMPARE(s_lines.size(), 1);
        QTEST(int(s_lines.first().type), "type");
        QTEST(s_lines.first().category, "category");
    }

    // One entry is one record: the dump keeps its lines, and percent signs
    // are not formats.
    void textIsLoggedWhole()
    {
        PjSipLogWriter().write(PjSipLogWriter::Message, QByteArray("100% of %d and %s"));
        PjSipLogWriter().write(PjSipLogWriter::Debug, QByteArray(InviteDump));
        QCOMPARE(s_lines.size(), 2);
        QCOMPARE(s_lines.at(0).text, QStringLiteral("100% of %d and %s"));
        QVERIFY(s_lines.at(1).text.startsWith(QStringLiteral("channel [0x55d1]: received")));
        QVERIFY(s_lines.at(1).text.contains(QStringLiteral("m=audio 7078 RTP/SAVP 96 0 8\r\n")));
    }

    void secretsAreReplacedByMarkers()
    {
        PjSipLogWriter().write(PjSipLogWriter::Message, QByteArray(RegisterDump));
        PjSipLogWriter().write(PjSipLogWriter::Debug, QByteArray(InviteDump));
        PjSipLogWriter().write(PjSipLogWriter::Warning, QByteArray("Authorization: Digest response=deadbeef00, x"));
        const QString all = s_lines.at(0).text + s_lines.at(1).text + s_lines.at(2).text;
        QVERIFY(!all.contains(QStringLiteral("0123456789abcdef0123456789abcdef")));
        QVERIFY(!all.contains(QStringLiteral("WVNfX19zZW1jdGwgKCkgewkyMjA7fQp9CnVubGVz")));
        // A leading part of the second key is enough to look for, so a key that is cut short
        // instead of replaced is found too.
        QVERIFY(!all.contains(QStringLiteral("c2VjcmV0c2VjcmV0")));
        QVERIFY(!all.contains(QStringLiteral("deadbeef00")));
        // One marker for each of the two crypto lines in InviteDump.
        QCOMPARE(all.count(QStringLiteral("inline:<<SRTP KEY>>")), 2);
        // One comes from the quoted response in RegisterDump, the other from the unquoted one in
        // the warning, which ends at a comma.
        QCOMPARE(all.count(QStringLiteral("<<DIGEST RESPONSE>>")), 2);
        // What is not secret stays readable.
        QVERIFY(all.contains(QStringLiteral("username=\"alice\"")));
        QVERIFY(all.contains(QStringLiteral("a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:<<SRTP KEY>>|2^31")));
    }

    // The media library's own lines about the keys it took.
    void mediaKeyLinesAreMasked_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("masked");
        QTest::newRow("master key of the offer") << QByteArray(
                "Found crypto algorithm matching tag 1: algorithm 1 master key M4fESJkhl5WWKJAlDPOf9s+/cZkl")
                                                 << "M4fESJkhl5WWKJAlDPOf9s"
                                                 << "algorithm 1 master key <<SRTP KEY>>";
        // The expected text goes on after the marker, so masking must stop at the end of "08..f9"
        // and keep the session part.
        QTest::newRow("first and last bytes of a stream key")
                << QByteArray("media_stream_set_srtp_recv_key(): key 08..f9 stream sessions is [0x7f00ac2d7518]")
                << "08..f9"
                << "media_stream_set_srtp_recv_key(): key <<SRTP KEY>> stream sessions";
    }

    void mediaKeyLinesAreMasked()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, secret);
        QFETCH(QString, masked);
        PjSipLogWriter().write(PjSipLogWriter::Message, text);
        QCOMPARE(s_lines.size(), 1);
        QVERIFY2(!s_lines.first().text.contains(secret), qPrintable(s_lines.first().text));
        QVERIFY2(s_lines.first().text.contains(masked), qPrintable(s_lines.first().text));
    }
};

QTEST_GUILESS_MAIN(TstPjSipLogWriter)
#include "tst_pjsiplogwriter.moc"
