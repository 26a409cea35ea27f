// The journal's audio against real parts: a private PulseAudio server whose
// null sink is the Qt output (parec on its monitor listens), lighttpd over
// TLS with the test's own CA serving the files, tinyproxy as the
// application proxy, and the protocol test server answering the legacy
// record and voicemail requests and the asset requests. Runs in a network
// namespace of its own (in-netns.sh), where lighttpd takes port 443 and the
// proxied server an address Qt does not treat as loopback.
#include <QDir>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include <cmath>

#include "../../service/auth/testca.h"
#include "../../service/auth/tinyproxy.h"
#include "../../service/connection/clientfixture.h"
#include "../../support/headless.h"
#include "../logcapture.h"
#include "cmd/monitor/record.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/audio/recordings.h"
#include "data/audio/voicemailentry.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/call/recordevent.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "mountns.h"
#include "pulsedaemon.h"
#include "residentmemory.h"
#include "service/audio/voicemailservice.h"
#include "service/calls/recordingservice.h"
#include "service/filetransferservice.h"
#include "service/journal/journalservice.h"
#include "softphone/deviceservice.h"
#include "testcertificates.h"
#include "ui/audio/qtaudioplayer.h"
#include "ui/audio/vxaudioplayer.h"
#include "util/downloadbudget.h"

using data::AudioEntry;
using data::VoicemailEntry;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// The journal service without the journal store and views it works with;
// the test raises its announcements itself.
using HeadlessJournalService = vxtest::Headless<service::JournalService>;

// The player without the QML engine it publishes itself to.
using HeadlessVxAudioPlayer = vxtest::HeadlessController<ui::VxAudioPlayer>;

// A 16-bit mono WAV of a loud 440 Hz tone.
QByteArray wavTone(int milliseconds, int rate = 48000)
{
    // The product is computed in int, so at 48 kHz a tone longer than about 44.7 seconds would
    // overflow. The longest one made here, 20000 ms, gives 960000 samples and 1920000 bytes; 400
    // ms gives 19200 samples and 38400 bytes.
    const int samples = rate * milliseconds / 1000;
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    // WAV samples are little-endian whatever the host's byte order is, hence the conversion. The
    // peak of 20000 out of 32767 is loud without clipping.
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(20000 * std::sin(2 * M_PI * 440 * i / rate)), pcm.data() + 2 * i);
    QByteArray wav;
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data chunk's header make 36. The 400 ms tone is announced as 38436 and its file is
    // 38444 bytes long.
    u32(36 + pcm.size());
    wav.append("WAVEfmt ");
    // The format chunk is 16 bytes: format 1 (PCM), one channel, the rate, bytes per second, bytes
    // per sample frame and bits per sample. The last three have to agree with the 16-bit mono
    // samples above, or a decoder would misread the length and the pitch.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(pcm.size());
    wav.append(pcm);
    return wav;
}

// False when the file can't be opened or takes fewer bytes than given. An existing file is
// replaced. The QFile closes on return, so the content is flushed by the time the web server reads
// it.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// One warning raised by the toast service. init() empties the list of them, so a test sees those
// raised during its own run.
struct Toast
{
    QString message;
    QString tag;
};

} // namespace

// The fixture is built once and shared by the test functions: servers, client, log capture and
// application player live from initTestCase() to cleanupTestCase(). The first group of tests makes
// a QtAudioPlayer of its own; the later ones drive the services and m_audioPlayer through signals
// of entries and calls. What a test may leave behind is reset in init() and cleanup().
class TstJournalAudio : public QObject
{
    Q_OBJECT

    PulseDaemon m_pulse;
    TestCa m_ca;
    QTemporaryDir m_www;
    QTemporaryDir m_untrusted;
    QProcess m_lighttpd;
    TinyProxy m_proxy;
    // Set from the environment. It decides the web server's port and bind address, whether there
    // is an address to test the proxy with, and the form of the asset answers.
    bool m_netns = false;
    quint16 m_port = 0; // trusted certificate
    quint16 m_untrustedPort = 0; // a certificate of another CA
    // Stays empty outside a network namespace, and the proxied test row skips itself on that.
    QString m_proxiedHost;
    vxtest::ClientFixture m_client;
    ui::VxAudioPlayer *m_audioPlayer = nullptr;
    // Collects log lines from before the client starts until after it has stopped. The tests
    // remember its size as a starting index where they want the lines of one step alone.
    LogCapture *m_log = nullptr;
    // The Qt output that belongs to the null sink, found at the end of initTestCase(). init()
    // dereferences it through sipSpeaker(), so no test can run without it.
    data::AudioDevicePtr m_output;
    // Scripted answers of the test server, by request case.
    std::function<std::optional<ServerMessage>(const ClientMessage &)> m_script;
    QList<Toast> m_toasts;

    QUrl fileUrl(const QString &path, const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return QUrl(QStringLiteral("https://%1:%2/%3").arg(host).arg(m_port).arg(path));
    }
    QUrl localFile(const QString &name) const { return QUrl::fromLocalFile(m_www.filePath(name)); }

    service::ConnectionService *connection() const { return m_client.get<service::ConnectionService>().data(); }
    data::call::PhonecallList *calls() const { return m_client.account()->calls(); }

    // The call speaker as the SIP stack names it: resolved to the Qt output
    // of the same sink.
    data::AudioDevicePtr sipSpeaker() const
    {
        return data::AudioDevicePtr::create(m_output->caption(), true, data::AudioDevice::Configured);
    }

    // Counts since init() cleared the server's list, so the numbers in a test start from zero.
    int received(int msgCase) const { return int(m_client.server.receivedOfCase(msgCase).size()); }

    // Samples of the sink's monitor until one is louder than silence.
    bool sinkHearsSound() { return m_pulse.hearsSound(QStringLiteral("builtin_out"), 20000); }

    // What the log and the toasts say since `from`, and the entry's state:
    // the reason why a fetch did not get as far as expected.
    QString logSince(int from) const
    {
        QStringList lines;
        for (int i = from; i < m_log->lines().size(); ++i)
            lines << m_log->lines().at(i).message;
        return lines.join(QLatin1Char('\n'));
    }

    // Meant as the message of a failed wait: the entry's state first, then the log from the given
    // index, then the toasts of the running test.
    QString recentLog(int from, const AudioEntry *entry) const
    {
        QStringList lines{QStringLiteral("entry state %1").arg(entry->state()), logSince(from)};
        for (const Toast &toast : m_toasts)
            lines << QStringLiteral("toast: ") + toast.message;
        return lines.join(QLatin1Char('\n'));
    }

    // A journal entry's voicemail message, connected as the journal
    // announces it.
    VoicemailEntry *announceVoicemail(const QString &id, const QString &folder)
    {
        // The test object is the parent, so an entry outlives the test function that announced it
        // and late answers still find it. The folder is set before the signal, so whoever receives
        // the announcement already sees a read or unread message.
        auto *entry = new VoicemailEntry(id, this);
        entry->setFolder(folder);
        emit m_client.get<service::JournalService>()->newVoicemailEntry(entry);
        return entry;
    }

    // The server's answer to every move of a voicemail: done.
    static std::optional<ServerMessage> movesSucceed(const ClientMessage &msg)
    {
        // Messages other than moves yield no scripted answer. Asset requests need none here, since
        // the server's handler answers them before it asks the script.
        if (msg.msg_case() != ClientMessage::kMove)
            return std::nullopt;
        ServerMessage answer;
        answer.mutable_success();
        return answer;
    }

    // Marks a voicemail of its own as read and waits until the server has
    // that move: whatever the client sent before has arrived by then (one
    // connection, in order). The voicemails of the moves before it.
    QStringList movesBeforeAMarker()
    {
        // The marker has to start in INBOX: a message already in Old is refused by the client
        // without a request. The result holds every move since init(), so a second call within one
        // test would list the first marker too.
        VoicemailEntry *marker = announceVoicemail(QStringLiteral("marker"), QStringLiteral("INBOX"));
        emit marker->doMarkAsRead();
        const auto moves = [this] { return m_client.server.receivedOfCase(ClientMessage::kMove); };
        // The move's arrival is enough, whether or not it is answered. On a timeout the returned
        // text is not an empty list, so a caller that compares with an empty list fails and shows
        // "(no marker)".
        if (!QTest::qWaitFor([&] { return !moves().isEmpty() && moves().last().move().id() == "marker"; }, 10000))
            return {QStringLiteral("(no marker)")};
        QStringList ids;
        for (const ClientMessage &move : moves())
            ids.append(QString::fromStdString(move.move().id()));
        ids.removeLast();
        return ids;
    }

    // The asset request of a voicemail is answered with the file's path on
    // the server (port 443 in the test's namespace).
    std::optional<ServerMessage> answerAsset(const ClientMessage &msg)
    {
        // The last part of the asset name is the voicemail's id, so a test picks its file by the
        // id it announces: "slow" gets the throttled file, "long" the 20 second one, "refused" a
        // failure, and another id such as "51" the 400 ms tone.
        const QString name = QString::fromStdString(msg.getassetrequest().name());
        ServerMessage answer;
        if (name.endsWith(QLatin1String("/refused"))) {
            answer.mutable_failure()->set_message("no such asset");
            return answer;
        }
        const QString file = name.endsWith(QLatin1String("/slow"))   ? QStringLiteral("slow/long.wav")
                             : name.endsWith(QLatin1String("/long")) ? QStringLiteral("long.wav")
                                                                     : QStringLiteral("short.wav");
        // In the namespace a bare path will do, because the server listens on the default https
        // port. Elsewhere the port has to travel in a full URL. Its host is a dummy: the entry's
        // URL is expected to carry the login details server instead, which
        // entryPlaysOnTheCallSpeakerAndIsMarkedRead() checks.
        const QString path = m_netns ? QStringLiteral("/%1").arg(file)
                                     : QStringLiteral("https://ignored:%1/%2").arg(m_port).arg(file);
        answer.mutable_getassetresponse()->set_url(path.toStdString());
        return answer;
    }

private slots:
    void initTestCase()
    {
        // The order matters: the sound server, the certificates and the files come first, then the
        // web server and the proxy, then the log capture, and the client last, because its device
        // list and its TLS connections depend on what was set up before it.
        QString error;
        QVERIFY2(m_pulse.start(&error), qPrintable(error));
        m_netns = qEnvironmentVariable("VX_TEST_NETNS") == QLatin1String("1");
        QVERIFY(m_www.isValid() && m_untrusted.isValid());
        QVERIFY(m_ca.create());
        // This second certificate's CA is not added to the system store, unlike m_ca on the next
        // line. The web server presents it on the extra port, where a download has to fail.
        QVERIFY2(makeTestCertificates(m_untrusted.path(), &error), qPrintable(error));
        QVERIFY2(m_ca.trustInSystemStore(&error), qPrintable(error));

        // The folder's name matches the URL pattern that the web server throttles to 16 kB per
        // second. At that rate the 1.9 MB file takes about two minutes, so a test reliably finds
        // its download still running.
        QDir().mkpath(m_www.filePath(QStringLiteral("slow")));
        QVERIFY(writeFile(m_www.filePath(QStringLiteral("short.wav")), wavTone(400)));
        QVERIFY(writeFile(m_www.filePath(QStringLiteral("long.wav")), wavTone(20000)));
        QVERIFY(writeFile(m_www.filePath(QStringLiteral("slow/long.wav")), wavTone(20000)));
        // The header announces 192000 bytes of samples, but the file ends after 48000 bytes in
        // all, so 47956 bytes or half a second of sound are there. The transfer itself succeeds,
        // and the failure has to come from playing it.
        QVERIFY(writeFile(m_www.filePath(QStringLiteral("cut.wav")), wavTone(2000).left(48000)));
        // Two hours of 8 kHz 8-bit mono: 57.6 MB, a tone in the first
        // second and silence after it.
        {
            const qint64 samples = 8000LL * 7200;
            QByteArray wav;
            auto u32 = [&](quint32 v) {
                char b[4];
                qToLittleEndian(v, b);
                wav.append(b, 4);
            };
            auto u16 = [&](quint16 v) {
                char b[2];
                qToLittleEndian(v, b);
                wav.append(b, 2);
            };
            wav.append("RIFF");
            // One byte per sample, so the number of samples is also the size of the data: 57600000
            // bytes, announced as 57600036 here.
            u32(quint32(36 + samples));
            wav.append("WAVEfmt ");
            u32(16);
            u16(1);
            u16(1);
            u32(8000);
            // With 8-bit mono, bytes per second equal the sample rate and a sample frame is one
            // byte, which the next field says.
            u32(8000);
            u16(1);
            u16(8);
            wav.append("data");
            u32(quint32(samples));
            QFile hours(m_www.filePath(QStringLiteral("hours.wav")));
            QVERIFY(hours.open(QIODevice::WriteOnly));
            QVERIFY(hours.write(wav) == wav.size());
            // 8-bit WAV samples are unsigned around 128, so the tone swings between 28 and 228 and
            // the byte 0x80 below is silence. The cast to char keeps the bit pattern even where
            // char is signed.
            QByteArray second(8000, Qt::Uninitialized);
            for (int i = 0; i < second.size(); ++i)
                second[i] = char(128 + int(100 * std::sin(2 * M_PI * 440 * i / 8000)));
            QVERIFY(hours.write(second) == second.size());
            // The silence is written in pieces of 1 MiB, so the file is never held in memory as a
            // whole; the streaming test measures this very process. 57592000 bytes remain after
            // the tone: 54 full pieces and one of 968896 bytes, after which the counter drops
            // below zero and ends the loop.
            const QByteArray silence(1 << 20, char(0x80));
            for (qint64 left = samples - second.size(); left > 0; left -= silence.size())
                QVERIFY(hours.write(silence.constData(), std::min<qint64>(left, silence.size())) > 0);
            hours.close();
            QCOMPARE(hours.size(), 44 + samples);
        }

        // Given a list of folders, findExecutable looks in those alone and not in PATH. The sbin
        // folders are often missing from an ordinary user's PATH.
        const QString lighttpd = QStandardPaths::findExecutable(QStringLiteral("lighttpd"),
                                                                {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        QVERIFY2(!lighttpd.isEmpty(), "lighttpd is missing: run scripts/install-deps.sh");
        // Outside a namespace of its own the server stays on loopback.
        const QString bind = m_netns ? QStringLiteral("0.0.0.0") : QStringLiteral("127.0.0.1");
        // A port found free can be taken by another process before lighttpd binds it. lighttpd
        // then exits, and the loop writes a new configuration with new ports, up to five times.
        for (int attempt = 0; attempt < 5 && m_lighttpd.state() != QProcess::Running; ++attempt) {
            // Port 0 lets the system choose. The probing socket closes on return, which frees the
            // port for lighttpd.
            auto freePort = [] {
                QTcpServer probe;
                probe.listen(QHostAddress::Any, 0);
                return probe.serverPort();
            };
            m_port = m_netns ? 443 : freePort();
            m_untrustedPort = freePort();
            QFile config(m_www.filePath(QStringLiteral("lighttpd.conf")));
            QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Each arg() fills the lowest placeholder still left, wherever it stands in the text,
            // so the calls below have to follow the numbers 1 to 7 and not the order of the lines.
            // The call with two arguments fills %3 and %4 together.
            config.write(QStringLiteral(R"(
server.modules = ("mod_openssl")
server.document-root = "%1"
server.bind = "%7"
server.port = %2
# An idle connection is not closed between test cases: a request sent as the
# server announces its shutdown of an idle HTTP/2 connection would be refused.
server.max-keep-alive-idle = 600
server.errorlog = "%1/error.log"
mimetype.assign = (".wav" => "audio/wav")
ssl.engine = "enable"
ssl.pemfile = "%3"
ssl.privkey = "%4"
$SERVER["socket"] == "%7:%5" {
  ssl.engine = "enable"
  ssl.pemfile = "%6/server.pem"
  ssl.privkey = "%6/server.key"
}
$HTTP["url"] =~ "^/slow/" {
  connection.kbytes-per-second = 16
}
# The throttle above holds for HTTP/1.1 requests only: on an HTTP/2
# connection the slow file would arrive at full speed, finished before a
# test could see it downloading or cut it short.
server.feature-flags = ("server.h2proto" => "disable")
)")
                                 .arg(m_www.path())
                                 .arg(m_port)
                                 .arg(m_ca.certificateFile(), m_ca.keyFile())
                                 .arg(m_untrustedPort)
                                 .arg(m_untrusted.path())
                                 .arg(bind)
                                 .toUtf8());
            // Closing flushes the text to the disk; lighttpd reads it as soon as it starts.
            config.close();
            m_lighttpd.setProcessChannelMode(QProcess::ForwardedChannels);
            // With -D the server stays in the foreground. The process state then tells whether the
            // server itself lives, and the kill in cleanupTestCase() reaches it.
            m_lighttpd.start(lighttpd, {QStringLiteral("-D"), QStringLiteral("-f"), config.fileName()});
            QVERIFY(m_lighttpd.waitForStarted());
            // The wait ends in either of two ways: the process has exited, and the loop condition
            // starts another attempt, or the trusted port accepts a connection. The process state
            // is looked at first, so a dead server is not probed.
            QTRY_VERIFY_WITH_TIMEOUT(
                    m_lighttpd.state() != QProcess::Running ||
                            [this] {
                                QTcpSocket socket;
                                socket.connectToHost(QHostAddress::LocalHost, m_port);
                                return socket.waitForConnected(200);
                            }(),
                    10000);
        }
        QVERIFY2(m_lighttpd.state() == QProcess::Running, "lighttpd did not start; see its error.log");
        QVERIFY(m_proxy.start());
        if (m_netns)
            m_proxiedHost = TinyProxy::serverAddress().toString();

        // The capture is there before the client starts, so it has the start-up lines as well. The
        // filter rule lets the player's debug lines through; several tests match lines that the
        // player logs.
        m_log = new LogCapture();
        QLoggingCategory::setFilterRules(QStringLiteral("util.QtAudioPlayer.debug=true"));
        // Asset requests are answered the same way in every test and never reach the script. The
        // script is looked up at each message, so a test can set it while the client stays
        // connected.
        m_client.server.setHandler([this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() == ClientMessage::kGetAssetRequest)
                return answerAsset(msg);
            return m_script ? m_script(msg) : std::nullopt;
        });
        QVERIFY(m_client.start([this] {
            // The cast registers the headless object as the plain JournalService, the type the
            // tests ask the client for when they raise an announcement.
            m_client.add(static_cast<service::JournalService *>(new HeadlessJournalService()), 99);
            m_client.add(new service::FileTransferService(), 100);
            m_client.add(new service::RecordingService(), 100);
            m_client.add(new service::VoicemailService(), 100);
            m_audioPlayer = new HeadlessVxAudioPlayer();
            m_client.add(static_cast<ui::VxAudioPlayer *>(m_audioPlayer), 100);
            m_client.add(new service::DeviceService(), 100);
        }));
        // The tests need a finished login: the state alone or the connection alone is not enough.
        // The long limit leaves room for a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(
                m_client.state() == data::Account::ConnectionFastForward && connection()->isConnected(), 60000);
        // The URL of a played entry takes its host from this setting, so it has to name the
        // machine where lighttpd listens.
        m_client.account()->environment()->setLoginDetailsServer(QStringLiteral("127.0.0.1"));
        connect(m_client.get<service::ToastService>().data(), &service::ToastService::warning, this,
                [this](const QLoggingCategory &, const QString &message, const QString &tag) {
                    m_toasts.append({message, tag});
                });
        // "BuiltinOut" is the caption Qt shows for the sink whose monitor is read as
        // "builtin_out". The speaker check keeps an input device of the same caption from being
        // chosen.
        for (const data::AudioDevicePtr &device : m_client.get<service::DeviceService>()->qtDevices()) {
            if (device->isSpeaker() && device->caption() == QLatin1String("BuiltinOut"))
                m_output = device;
        }
        QVERIFY2(m_output, "the null sink is no Qt output");
    }

    void cleanupTestCase()
    {
        // The client goes first, while its servers still answer, and the capture after it, so
        // lines logged during the stop still have somewhere to go.
        m_client.stop();
        delete m_log;
        m_lighttpd.kill();
        m_lighttpd.waitForFinished();
    }

    void init()
    {
        // A script can hold references to locals of the test that set it, as in
        // voicemailMovesAndDetails(), so it must not answer messages of the next test.
        m_script = nullptr;
        m_toasts.clear();
        m_client.server.clearReceived();
        // The proxied download sets the proxy for the whole application; left in place, it would
        // carry the downloads of later tests as well.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // Set anew each time because one row of the refusal test takes the speaker away.
        m_audioPlayer->setSpeaker(sipSpeaker());
    }

    void cleanup()
    {
        // A call left in the list would make the application refuse playback in the next test, and
        // a sound still playing would mix into its states.
        m_audioPlayer->stopPlaying();
        calls()->clear();
    }

    // --- the player on its own

    void localFilePlaysOnceOrRepeats()
    {
        util::QtAudioPlayer player;
        QSignalSpy started(&player, &util::BaseAudioPlayer::started);
        QSignalSpy stopped(&player, &util::BaseAudioPlayer::stopped);
        QSignalSpy failed(&player, &util::BaseAudioPlayer::playbackFailed);
        player.play(localFile(QStringLiteral("short.wav")), m_output, false);
        // The process's first playback sets up the media framework and the
        // sound server's stream, which a loaded machine can take long over.
        QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 60000);
        // The file ends by itself: one start, one stop, and the player idle again, with no call to
        // stop().
        QCOMPARE(started.size(), 1);
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.outputDevice(), m_output->qtAudioDevice());

        started.clear();
        stopped.clear();
        player.play(localFile(QStringLiteral("short.wav")), m_output, true);
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
        // Rounds: each ends at the end of the file.
        QTRY_VERIFY_WITH_TIMEOUT(player.roundsPlayed() >= 3, 30000);
        QVERIFY(player.isPlaying());
        // A repeating play reports one start for all its rounds and no stop between them. The stop
        // arrives when stop() is called, at once and without the event loop, as the count right
        // after it shows.
        QCOMPARE(started.size(), 1);
        QCOMPARE(stopped.size(), 0);
        QVERIFY(sinkHearsSound());
        player.stop();
        QCOMPARE(stopped.size(), 1);
        QVERIFY(!player.isPlaying());
        QCOMPARE(failed.size(), 0);
    }

    void invalidDevicesPlayNothing()
    {
        util::QtAudioPlayer player;
        QSignalSpy started(&player, &util::BaseAudioPlayer::started);
        QSignalSpy stopped(&player, &util::BaseAudioPlayer::stopped);
        QSignalSpy failed(&player, &util::BaseAudioPlayer::playbackFailed);
        player.play(localFile(QStringLiteral("long.wav")), m_output, false);
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);

        const int from = int(m_log->lines().size());
        // A null device still ends the running play before the new one is refused, so the caller
        // is left with silence and not with the old sound.
        player.play(localFile(QStringLiteral("short.wav")), data::AudioDevicePtr(), false);
        QCOMPARE(stopped.size(), 1); // what played stopped
        QVERIFY(m_log->countContaining(QStringLiteral("on an invalid device")) >= 1);
        // A device that merely carries the configured name is refused here as well. The player
        // wants a real Qt output; the match from name to output is made one level up, in the
        // application's player.
        player.play(localFile(QStringLiteral("short.wav")), sipSpeaker(), false);
        QVERIFY(!player.isPlaying());
        // The next play on the right device is the first to start since; a
        // play left over would be stopped by it.
        player.play(localFile(QStringLiteral("short.wav")), m_output, false);
        // Two starts in all: the long file and this one. The two refused plays in between added
        // neither a start nor a second stop.
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 2, 20000);
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(failed.size(), 0);
        Q_UNUSED(from)
    }

    void httpsFileIsDownloadedAndPlayed_data()
    {
        QTest::addColumn<bool>("proxied");
        QTest::newRow("no proxy") << false;
        QTest::newRow("through tinyproxy") << true;
    }

    void httpsFileIsDownloadedAndPlayed()
    {
        QFETCH(bool, proxied);
        if (proxied && m_proxiedHost.isEmpty())
            QSKIP("no address besides loopback that the proxy would be used for");
        const QUrl url = fileUrl(QStringLiteral("short.wav"), proxied ? m_proxiedHost : QStringLiteral("127.0.0.1"));
        // Set before play(), so that the request goes out through the proxy. init() takes it back
        // before the next row.
        if (proxied)
            QNetworkProxy::setApplicationProxy(
                    QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_proxy.port()));
        util::QtAudioPlayer player;
        QSignalSpy started(&player, &util::BaseAudioPlayer::started);
        QSignalSpy stopped(&player, &util::BaseAudioPlayer::stopped);
        QSignalSpy failed(&player, &util::BaseAudioPlayer::playbackFailed);
        const int from = int(m_log->lines().size());
        player.play(url, m_output, false);
        // The download is under way when play() returns, before the event loop has run, and
        // downloading does not count as playing.
        QVERIFY(player.isDownloading());
        QVERIFY(!player.isPlaying());
        // The message is put together once the wait is over, so it holds the counts and log lines
        // up to the time-out.
        QTRY_VERIFY2_WITH_TIMEOUT(stopped.size() == 1,
                                  qPrintable(QStringLiteral("started %1, failed %2, downloading %3, playing %4\n")
                                                     .arg(started.size())
                                                     .arg(failed.size())
                                                     .arg(player.isDownloading())
                                                     .arg(player.isPlaying())
                                             + logSince(from)),
                                  20000);
        QCOMPARE(started.size(), 1);
        QCOMPARE(failed.size(), 0);
        QStringList lines;
        for (int i = from; i < m_log->lines().size(); ++i)
            lines.append(m_log->lines().at(i).message);
        QVERIFY(lines.filter(QStringLiteral("Using proxy-aware download for")).size() == 1);
        QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^Downloaded \\d+ bytes, starting playback"))).size()
                == 1);
        // The proxy is a separate process, and its log can be written after the playback has
        // ended, hence the wait. The host in it proves that the download did not go around the
        // proxy.
        if (proxied)
            QTRY_VERIFY_WITH_TIMEOUT(m_proxy.log().contains(m_proxiedHost.toUtf8()), 10000);
    }

    // The rows can use the ports because QtTest calls data functions after initTestCase(). They
    // fail at three different stages: the TLS handshake, the HTTP answer, and the playing of a
    // file that arrived whole but is too short for its header.
    void downloadFailuresEndIdle_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("certificate of another CA")
                << QStringLiteral("https://127.0.0.1:%1/short.wav").arg(m_untrustedPort);
        QTest::newRow("missing file") << QStringLiteral("https://127.0.0.1:%1/missing.wav").arg(m_port);
        QTest::newRow("samples cut short") << QStringLiteral("https://127.0.0.1:%1/cut.wav").arg(m_port);
    }

    void downloadFailuresEndIdle()
    {
        QFETCH(QString, url);
        util::QtAudioPlayer player;
        QSignalSpy started(&player, &util::BaseAudioPlayer::started);
        QSignalSpy failed(&player, &util::BaseAudioPlayer::playbackFailed);
        player.play(QUrl(url), m_output, false);
        // Exactly one report per failed play, although a broken transfer can raise several errors;
        // the check at the end still finds one after a further play.
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
        QVERIFY(!player.isDownloading());
        QVERIFY(!player.isPlaying());
        // The reply's later reports reach nobody: a local play after it
        // starts without another failure.
        player.play(localFile(QStringLiteral("short.wav")), m_output, false);
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
        QCOMPARE(failed.size(), 1);
    }

    void secondPlayAbortsTheDownload()
    {
        util::QtAudioPlayer player;
        QSignalSpy started(&player, &util::BaseAudioPlayer::started);
        QSignalSpy failed(&player, &util::BaseAudioPlayer::playbackFailed);
        player.play(fileUrl(QStringLiteral("slow/long.wav")), m_output, false);
        QVERIFY(player.isDownloading());
        // The new play drops the running download at once. Cutting it off is no failure: the count
        // is still zero when the local file has started.
        player.play(localFile(QStringLiteral("short.wav")), m_output, false);
        QVERIFY(!player.isDownloading());
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
        QCOMPARE(failed.size(), 0);
    }

    void longFilesAreStreamed_data()
    {
        QTest::addColumn<bool>("downloaded");
        QTest::newRow("from the disk") << false;
        QTest::newRow("downloaded over https") << true;
    }

    // A file of hours plays as it is read: its samples are held a few
    // seconds ahead of the sink (at 8 kHz, 8-bit mono 16 kB, with a block of
    // the decoder's and the 64 kB let go in one piece), and the process does
    // not grow by the file or its samples (57.6 MB each). A download goes to
    // a private file (one without a name where the system allows) that goes
    // with the play.
    void longFilesAreStreamed()
    {
        QFETCH(bool, downloaded);
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        auto downloads = [&runtime] {
            return QDir(runtime).entryList({QStringLiteral("vesmor-audio-*")}, QDir::Files);
        };
        // An earlier play that left its file behind would show here, and it would also blur the
        // checks below.
        QVERIFY(downloads().isEmpty());
        util::QtAudioPlayer player;
        QSignalSpy started(&player, &util::BaseAudioPlayer::started);
        QSignalSpy failed(&player, &util::BaseAudioPlayer::playbackFailed);
        // The measure before the play. The samples and the file are 57.6 MB each, so the limit of
        // 24 MiB growth below would be broken by holding even one of them.
        const qint64 before = vxtest::residentKiB() * 1024;
        QVERIFY(before > 0);
        player.play(downloaded ? fileUrl(QStringLiteral("hours.wav")) : localFile(QStringLiteral("hours.wav")),
                    m_output, false);
        qint64 mostHeld = 0;
        qint64 mostResident = 0;
        QStringList shared;
        // The wait calls this at every poll, so it also takes the samples: the peak of held bytes,
        // the peak of resident memory and the permissions of the private file. It returns true on
        // a failure too, so that the check after it reports the failure without a full minute's
        // wait.
        auto playedTwoSeconds = [&] {
            mostHeld = std::max(mostHeld, player.heldBytes());
            mostResident = std::max(mostResident, vxtest::residentKiB() * 1024);
            for (const QString &file : downloads()) {
                // Qt reports a file of one's own with both the owner and the user flags, so mode
                // 0600 reads as these four. A single bit for the group or for others makes the
                // comparison fail.
                if (QFileInfo(QDir(runtime).filePath(file)).permissions()
                    != (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser))
                    shared << file;
            }
            return player.playedUs() >= 2'000'000 || !failed.isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(playedTwoSeconds(), 60000);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(started.size(), 1);
        QVERIFY(player.isPlaying());
        // The expected amount is roughly 16 kB ahead of the sink, a decoder block and up to 64 kB
        // not yet let go; 128 KiB leaves some room above that and is still a tiny part of the
        // file.
        QVERIFY2(mostHeld <= 128 * 1024, qPrintable(QString::number(mostHeld)));
#if !defined(__SANITIZE_ADDRESS__)
        // The address sanitizer's quarantine keeps freed memory resident
        // (up to 256 MB), so only a plain build's growth says anything.
        QVERIFY2(mostResident - before < 24 * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 MB more").arg((mostResident - before) / (1024 * 1024))));
#endif
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u',')));
        player.stop();
        // The file may go a little after stop() returns, so its absence is waited for while the
        // player object still exists.
        QTRY_VERIFY_WITH_TIMEOUT(downloads().isEmpty(), 10000);
        QVERIFY(!player.isPlaying());
    }

    // The server chooses the file: a download announced larger than the
    // private folder's free space, or than it takes beside the reserve that
    // every download leaves free, is not begun, so the folder that holds the
    // user's other private files (and the session's sockets) never fills up.
    void downloadLargerThanTheFreeSpaceIsNotBegun_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("folderMiB");
        QTest::newRow("larger than the free space") << QStringLiteral("hours.wav") << 4;
        // 1.9 MB beside a free mebibyte above the reserve.
        QTest::newRow("into the reserve")
                << QStringLiteral("long.wav") << int(util::DownloadBudget::kFreeReserve >> 20) + 1;
    }

    void downloadLargerThanTheFreeSpaceIsNotBegun()
    {
        QFETCH(QString, file);
        QFETCH(int, folderMiB);
        // Mounting the small file system needs the private mount namespace; without it the test is
        // skipped.
        if (!vxtest::inMountNamespace())
            QSKIP("no mount namespace here for a small file system");
        QTemporaryDir dir;
        const QString small = dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(small));
        QString error;
        // Mode 0700 because Qt checks that a runtime folder belongs to its user alone. The size
        // row decides whether the file exceeds the whole folder or just the part above the
        // reserve.
        QVERIFY2(vxtest::runMount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                   QStringLiteral("size=%1m,mode=0700").arg(folderMiB), QStringLiteral("tmpfs"), small},
                                  &error),
                 qPrintable(error));
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(small));
        // The guard is declared after the temporary folder and so runs before that folder is
        // removed: the environment is restored and the file system unmounted first, also when a
        // check fails and returns early.
        const auto restore = qScopeGuard([&runtime, &small] {
            qputenv("XDG_RUNTIME_DIR", runtime);
            vxtest::unmount(small);
        });
        {
            // The inner block ends the player before the guard unmounts; a file it still held open
            // would keep the mount busy.
            util::QtAudioPlayer player;
            QSignalSpy failed(&player, &util::BaseAudioPlayer::playbackFailed);
            const int from = int(m_log->lines().size());
            player.play(fileUrl(file), m_output, false);
            QVERIFY(player.isDownloading());
            QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 30000);
            QVERIFY(!player.isDownloading());
            QVERIFY(!player.isPlaying());
            QVERIFY2(logSince(from).contains(QStringLiteral("does not fit")), qPrintable(logSince(from)));
            // Hidden files are counted as well, so an empty file left by the refused download
            // would be noticed.
            QCOMPARE(QDir(small).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
    }

    // --- record events, recording start and stop, recordings lists

    void recordEventsSetTheCallsRecordingState()
    {
        auto call = data::call::PhonecallPtr::create();
        call->setId(5);
        call->setParticipant(data::Contact::create(QStringLiteral("users/bob")));
        call->addChannel(QStringLiteral("soft"), QStringLiteral("SIP/alice-0001"));
        calls()->add(call);
        QSignalSpy recordState(call.data(), &data::call::Phonecall::recordStateChanged);
        // Pushes an event as the server does, unasked. The event id is the same each time, so the
        // states below follow from the rule, type, permission and identity.
        auto push = [this](int phonecall, int rule, const char *type, const char *permission, const QString &identity) {
            ServerMessage msg;
            auto *event = msg.mutable_recordevent();
            event->set_phonecallid(phonecall);
            event->set_ruleid(rule);
            event->set_eventtype(type);
            event->set_eventid("ev-1");
            event->set_permission(permission);
            event->set_identity(identity.toStdString());
            m_client.server.push(msg);
        };
        const QString me = m_client.account()->username();
        push(5, 1, "start", "allow", me);
        QTRY_COMPARE_WITH_TIMEOUT(recordState.size(), 1, 10000);
        data::recording::RecordEvent *rule = call->recordEvent(1);
        QVERIFY(rule);
        QCOMPARE(rule->eventPermission(), data::recording::RecordEvent::Allow);
        QCOMPARE(rule->eventState(), data::recording::RecordEvent::Started);
        QVERIFY(call->recording());
        // The permission stays as the first event set it; a stranger's
        // event changes no state.
        push(5, 1, "stop", "deny", QStringLiteral("somebody"));
        // The signal comes for each event, even for one that leaves the rule's permission and the
        // user's own state as they were, so its count tells when the second event has been
        // handled.
        QTRY_COMPARE_WITH_TIMEOUT(recordState.size(), 2, 10000);
        QCOMPARE(rule->eventPermission(), data::recording::RecordEvent::Allow);
        QCOMPARE(rule->eventState(), data::recording::RecordEvent::Started);
        QCOMPARE(rule->participantState(), data::recording::RecordEvent::Stopped);
        // An unknown call.
        push(77, 1, "start", "allow", me);
        QTRY_VERIFY_WITH_TIMEOUT(m_log->countContaining(QStringLiteral("Can't find phonecall for recordEvent")) >= 1,
                                 10000);

        // The record button: Stop goes out under the UI lock with the
        // current channel; a start while recording is refused.
        QList<int> locked;
        // Collects the requests announced to the user interface, which locks it while they run.
        // recordQueryFillsTheList() uses the same watch to show that a query does not do this.
        auto lock = connect(connection(), &service::ConnectionService::sendingRequest, this,
                            [&](const QString &, int msgCase) { locked.append(msgCase); });
        call->doStartRecord();
        QCOMPARE(m_log->countContaining(QStringLiteral("Can't start recording because it's already started")), 1);
        call->doStopRecord();
        QTRY_COMPARE_WITH_TIMEOUT(received(ClientMessage::kStop), 1, 10000);
        QCOMPARE(QString::fromStdString(m_client.server.receivedOfCase(ClientMessage::kStop).first().stop().channel()),
                 QStringLiteral("SIP/alice-0001"));
        // The refused start came before the Stop on the same connection, so if it had been sent it
        // would have arrived by now.
        QCOMPARE(received(ClientMessage::kStart), 0);
        QVERIFY(locked.contains(ClientMessage::kStop));

        // The state follows the server's event. With the call no longer recording, the second stop
        // is refused on the spot, and the Stop count further down stays at one.
        push(5, 1, "stop", "allow", me);
        QTRY_VERIFY_WITH_TIMEOUT(!call->recording(), 10000);
        call->doStopRecord();
        QCOMPARE(m_log->countContaining(QStringLiteral("Can't stop recording because it's already stopped")), 1);
        call->doStartRecord();
        QTRY_COMPARE_WITH_TIMEOUT(received(ClientMessage::kStart), 1, 10000);
        QCOMPARE(received(ClientMessage::kStop), 1);
        QVERIFY(locked.contains(ClientMessage::kStart));
        // The lambda refers to the local list, so the connection must not outlast this function.
        disconnect(lock);

        // The participant's own event sets the participant's state.
        const data::RosterUserPtr bob = data::RosterUser::create(QStringLiteral("users/bob"));
        // The event names its identity by user name, while the call holds just the contact
        // users/bob. The roster item carries both and ties the two together.
        bob->setUsername(QStringLiteral("bob"));
        m_client.account()->roster()->addItem(bob);
        push(5, 1, "start", "allow", QStringLiteral("bob"));
        QTRY_COMPARE_WITH_TIMEOUT(rule->participantState(), data::recording::RecordEvent::Started, 10000);
        // The two sides are kept apart: the participant's start leaves the user's own state at the
        // stop that was pushed above.
        QCOMPARE(rule->eventState(), data::recording::RecordEvent::Stopped);

        // A rule that does not let the user decide ignores the button.
        push(5, 2, "start", "deny", me);
        QTRY_VERIFY_WITH_TIMEOUT(call->recordEvent(2), 10000);
        QCOMPARE(call->recordEvent(2)->eventPermission(), data::recording::RecordEvent::Deny);
    }

    void recordQueryFillsTheList()
    {
        m_script = [](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kFindRecord)
                return std::nullopt;
            ServerMessage answer;
            auto *entry = answer.mutable_recordentry();
            // Two records of the same rule that differ in the file alone, so the name checked
            // below shows which row it came from.
            for (const char *file : {"f1", "f2"}) {
                auto *record = entry->add_records();
                record->set_ruleid("7");
                record->set_file(file);
                record->set_duration(12);
                auto *audio = record->add_audiofiles();
                audio->set_format("wav16");
                audio->set_size(100);
            }
            return answer;
        };
        auto *recordings = m_client.get<service::RecordingService>().data();
        data::recording::Recordings list(QStringLiteral("R"));
        QList<int> locked;
        auto lock = connect(connection(), &service::ConnectionService::sendingRequest, this,
                            [&](const QString &, int msgCase) { locked.append(msgCase); });
        recordings->updateRecordings(&list);
        QTRY_COMPARE_WITH_TIMEOUT(list.rowCount(), 2, 10000);
        disconnect(lock);
        QCOMPARE(QString::fromStdString(
                         m_client.server.receivedOfCase(ClientMessage::kFindRecord).first().findrecord().recordid()),
                 QStringLiteral("R"));
        QVERIFY(!locked.contains(ClientMessage::kFindRecord));
        // 256 is the value of Qt::UserRole, under which the list hands out the Record itself.
        auto *second = list.data(list.index(1), 256).value<data::recording::Record *>();
        // The parts are the list's id, the rule, the file and the format: R, 7, f2 and wav. The
        // format "wav16" of the answer shows up as plain "wav" in the name.
        QCOMPARE(second->downloadFileName(), QStringLiteral("monitor_R_7_f2_wav"));

        // A list that goes while its query runs is not filled.
        auto *gone = new data::recording::Recordings(QStringLiteral("R2"));
        QSignalSpy added(gone, &data::recording::Recordings::recordAdded);
        recordings->updateRecordings(gone);
        QCOMPARE(added.size(), 0);
        // Deleted before the event loop runs again, so the answer cannot have been handled yet and
        // is certain to find its list gone.
        delete gone;
        QTRY_COMPARE_WITH_TIMEOUT(received(ClientMessage::kFindRecord), 2, 10000);
        // Its answer arrives to nobody, before the answer to a later query.
        data::recording::Recordings later(QStringLiteral("R"));
        recordings->updateRecordings(&later);
        // Answers arrive in the order of the requests, so once this list is filled the answer for
        // the deleted one has been dealt with, and without a crash.
        QTRY_COMPARE_WITH_TIMEOUT(later.rowCount(), 2, 10000);
    }

    // --- voicemail read marks and details

    void voicemailMovesAndDetails()
    {
        // The script holds this by reference, so each assignment below changes the next answers.
        // For moves, "success" grants and another text refuses. For details, "failure" refuses and
        // another text is sent back as the duration.
        QString answerCase = QStringLiteral("success");
        m_script = [&answerCase](const ClientMessage &msg) -> std::optional<ServerMessage> {
            ServerMessage answer;
            if (msg.msg_case() == ClientMessage::kMove) {
                if (answerCase == QLatin1String("success"))
                    answer.mutable_success();
                else
                    answer.mutable_failure()->set_message("refused");
                return answer;
            }
            if (msg.msg_case() == ClientMessage::kFindVoicemailbox) {
                if (answerCase == QLatin1String("failure")) {
                    answer.mutable_failure()->set_message("unknown message");
                    return answer;
                }
                auto *entry = answer.mutable_voicemailentry();
                entry->set_id(msg.findvoicemailbox().id());
                entry->set_duration(answerCase.toStdString());
                entry->set_folder("Old");
                return answer;
            }
            return std::nullopt;
        };
        VoicemailEntry *own = announceVoicemail(QStringLiteral("42"), QStringLiteral("INBOX"));
        // Marking as read is a move to the folder Old. The folder changes when the server has
        // agreed, which is why it is waited for.
        emit own->doMarkAsRead();
        QTRY_COMPARE_WITH_TIMEOUT(own->folder(), QStringLiteral("Old"), 10000);
        const auto move = m_client.server.receivedOfCase(ClientMessage::kMove).first().move();
        QCOMPARE(QString::fromStdString(move.targetfolder()), QStringLiteral("Old"));
        // A message of the user's own box goes without a mailbox; the queue message below has one,
        // and the move must name it so that the server looks in the right box.
        QVERIFY(move.mailbox().empty());
        emit own->doMarkAsRead();
        // The second mark is refused locally and at once, so no further move is sent.
        QCOMPARE(m_log->countContaining(QStringLiteral("Can't move folder because it's already in Old")), 1);
        QCOMPARE(received(ClientMessage::kMove), 1);

        VoicemailEntry *queue = announceVoicemail(QStringLiteral("43"), QStringLiteral("Old"));
        queue->setMailbox(QStringLiteral("300"));
        answerCase = QStringLiteral("refused");
        emit queue->doMarkAsUnread();
        QTRY_COMPARE_WITH_TIMEOUT(received(ClientMessage::kMove), 2, 10000);
        QCOMPARE(QString::fromStdString(m_client.server.receivedOfCase(ClientMessage::kMove).last().move().mailbox()),
                 QStringLiteral("300"));
        // The refusal changes nothing; it has arrived when the answer to a
        // later move has.
        answerCase = QStringLiteral("success");
        VoicemailEntry *later = announceVoicemail(QStringLiteral("44"), QStringLiteral("INBOX"));
        emit later->doMarkAsRead();
        QTRY_COMPARE_WITH_TIMEOUT(later->folder(), QStringLiteral("Old"), 10000);
        QCOMPARE(queue->folder(), QStringLiteral("Old"));

        auto *voicemail = m_client.get<service::VoicemailService>().data();
        for (const auto &[duration, expected] :
             {std::pair{QStringLiteral("17"), 17}, std::pair{QStringLiteral("abc"), 0}}) {
            answerCase = duration;
            // Put back to INBOX so that the folder Old in the answer is seen to be taken over.
            // This comes before the spy, so that a signal from the change itself is not mistaken
            // for the answer.
            queue->setFolder(QStringLiteral("INBOX"));
            QSignalSpy updated(queue, &VoicemailEntry::updated);
            voicemail->fetchVoicemailEntry(queue);
            QVERIFY(updated.wait(10000));
            // The duration arrives as text: "17" becomes 17, and "abc", which is no number,
            // becomes 0 and still counts as an update.
            QCOMPARE(queue->duration(), expected);
            QCOMPARE(queue->folder(), QStringLiteral("Old"));
        }
        answerCase = QStringLiteral("failure");
        QSignalSpy failed(queue, &VoicemailEntry::updateFailed);
        voicemail->fetchVoicemailEntry(queue);
        QVERIFY(failed.wait(10000));
    }

    // --- the whole road: asset request, https download, the call speaker

    void entryPlaysOnTheCallSpeakerAndIsMarkedRead()
    {
        m_script = movesSucceed;
        VoicemailEntry *entry = announceVoicemail(QStringLiteral("51"), QStringLiteral("INBOX"));
        QList<int> states;
        connect(entry, &AudioEntry::stateChanged, this, [&] { states.append(entry->state()); });
        emit entry->doPlay();
        // The change of folder is the last step on this road, so the list of states is complete
        // once it has happened.
        QTRY_COMPARE_WITH_TIMEOUT(entry->folder(), QStringLiteral("Old"), 30000);
        QCOMPARE(states, (QList<int>{AudioEntry::RequestPlaying, AudioEntry::Playing, AudioEntry::Stopped}));
        const QString asset = QString::fromStdString(
                m_client.server.receivedOfCase(ClientMessage::kGetAssetRequest).first().getassetrequest().name());
        // The path is made of the kind, the user's mailbox and the message id, and answerAsset()
        // picks the file by its last part.
        QCOMPARE(asset, QStringLiteral("voicemail/%1/51").arg(m_client.account()->userInfo().voicemailbox().mailbox()));
        QCOMPARE(entry->url().scheme(), QStringLiteral("https"));
        QCOMPARE(entry->url().host(), m_client.account()->environment()->loginDetailsServer());
        // The cast holds as long as the application's player is built on QtAudioPlayer; the tests
        // below rely on it too.
        auto *player = static_cast<util::QtAudioPlayer *>(m_audioPlayer->player());
        QCOMPARE(player->outputDevice(), m_output->qtAudioDevice());

        // A recording's file is named by its list, rule and file.
        vx::cmd::monitor::Record legacy;
        // Just the path is worked out here and nothing is requested: list R, rule 7 and file F
        // give recording/R/7/F.
        legacy.setRuleId(QStringLiteral("7"));
        legacy.setFile(QStringLiteral("F"));
        data::recording::Record record(QStringLiteral("R"), legacy);
        QCOMPARE(m_client.get<service::FileTransferService>()->assetPathForAudioEntry(&record),
                 QStringLiteral("recording/R/7/F"));
    }

    // An empty toast in a row means that the refusal is found in the log alone, as with an active
    // call. The tag is compared for the rows that raise a toast.
    void refusalsLeaveTheEntryPlayableAndUnread_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("withCall");
        QTest::addColumn<bool>("withSpeaker");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("tag");
        QTest::newRow("asset refused") << QStringLiteral("refused") << false << true
                                       << QStringLiteral("Unable to start audio playback.")
                                       << QStringLiteral("getAssetRequestFailed");
        QTest::newRow("a call") << QStringLiteral("61") << true << true << QString() << QString();
        QTest::newRow("no speaker") << QStringLiteral("62") << false << false
                                    << QStringLiteral("Can't play because speaker is not configured.") << QString();
    }

    void refusalsLeaveTheEntryPlayableAndUnread()
    {
        QFETCH(QString, id);
        QFETCH(bool, withCall);
        QFETCH(bool, withSpeaker);
        QFETCH(QString, toast);
        QFETCH(QString, tag);
        m_script = movesSucceed;
        if (withCall) {
            auto call = data::call::PhonecallPtr::create();
            call->setId(9);
            calls()->add(call);
        }
        if (!withSpeaker)
            m_audioPlayer->setSpeaker({});
        VoicemailEntry *entry = announceVoicemail(id, QStringLiteral("INBOX"));
        emit entry->doPlay();
        // The request state is set at once in every row, even where playback is refused
        // afterwards; the way back to Stopped is what makes the entry playable again.
        QCOMPARE(entry->state(), AudioEntry::RequestPlaying);
        QTRY_COMPARE_WITH_TIMEOUT(entry->state(), AudioEntry::Stopped, 10000);
        if (toast.isEmpty()) {
            QVERIFY(m_log->countContaining(QStringLiteral("Can't play because user has active call")) >= 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!m_toasts.isEmpty(), 10000);
            QCOMPARE(m_toasts.last().message, toast);
            QCOMPARE(m_toasts.last().tag, tag);
        }
        // Playing marks a message as read, so a refused one must not cause a move. The marker
        // makes sure that a wrong one would have arrived by now.
        QCOMPARE(movesBeforeAMarker(), QStringList());
        QVERIFY(!entry->isRead());
        QVERIFY(!m_audioPlayer->player()->isPlaying());
    }

    void emptyUrlIsRefused()
    {
        // This entry is never announced, so nothing moves it on from outside. The state is set by
        // hand to stand where a play request would have put it, and the service's signal is raised
        // directly with the URL still empty.
        VoicemailEntry entry(QStringLiteral("70"));
        entry.setFolder(QStringLiteral("INBOX"));
        entry.setState(AudioEntry::RequestPlaying);
        emit m_client.get<service::FileTransferService>()->doPlayAudio(&entry);
        QCOMPARE(entry.state(), AudioEntry::Stopped);
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().message, QStringLiteral("Can't play recording because URL to file is not set"));
    }

    // The 20 second file is still playing when the call comes in, and the throttled one is still
    // downloading.
    void newCallStopsPlayback_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("played");
        QTest::newRow("while playing") << QStringLiteral("long") << true;
        QTest::newRow("while downloading") << QStringLiteral("slow") << false;
    }

    void newCallStopsPlayback()
    {
        QFETCH(QString, id);
        QFETCH(bool, played);
        m_script = movesSucceed;
        VoicemailEntry *entry = announceVoicemail(id, QStringLiteral("INBOX"));
        emit entry->doPlay();
        auto *player = static_cast<util::QtAudioPlayer *>(m_audioPlayer->player());
        if (played)
            QTRY_COMPARE_WITH_TIMEOUT(entry->state(), AudioEntry::Playing, 20000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(player->isDownloading(), 20000);
        auto call = data::call::PhonecallPtr::create();
        call->setId(11);
        calls()->add(call);
        // Adding the call stops the player before control returns, so none of these checks waits.
        QCOMPARE(entry->state(), AudioEntry::Stopped);
        QVERIFY(!player->isPlaying());
        QVERIFY(!player->isDownloading());
        // A message that was heard in part counts as read, while one whose download was cut short
        // stays unread and causes no move.
        if (played) {
            QTRY_COMPARE_WITH_TIMEOUT(entry->folder(), QStringLiteral("Old"), 10000);
        } else {
            QCOMPARE(movesBeforeAMarker(), QStringList());
        }
    }

    void secondEntryCutsTheFirstDownload()
    {
        VoicemailEntry *first = announceVoicemail(QStringLiteral("slow"), QStringLiteral("INBOX"));
        VoicemailEntry *second = announceVoicemail(QStringLiteral("long"), QStringLiteral("INBOX"));
        auto *player = static_cast<util::QtAudioPlayer *>(m_audioPlayer->player());
        const int from = int(m_log->lines().size());
        emit first->doPlay();
        // The first entry has to be in its download before the second one starts, or there would
        // be nothing to cut.
        QTRY_VERIFY2_WITH_TIMEOUT(player->isDownloading(), qPrintable(recentLog(from, first)), 20000);
        QList<int> firstStates;
        // The watch ends with this function: the entries live on.
        QObject watch;
        connect(first, &AudioEntry::stateChanged, &watch, [&] { firstStates.append(first->state()); });
        emit second->doPlay();
        QTRY_COMPARE_WITH_TIMEOUT(second->state(), AudioEntry::Playing, 20000);
        // The watch began after the first entry had asked to play, so the stop caused by the
        // second entry is the one change it may see.
        QCOMPARE(firstStates, QList<int>{AudioEntry::Stopped});
        QVERIFY(!first->isRead());
        // Its stop control stops whatever plays.
        emit first->doStop();
        // The stop took effect at once, although it was asked for by an entry that was not
        // playing: the player is shared, and so is its stop.
        QCOMPARE(second->state(), AudioEntry::Stopped);
    }
};

QTEST_MAIN(TstJournalAudio)
#include "tst_journalaudio.moc"
