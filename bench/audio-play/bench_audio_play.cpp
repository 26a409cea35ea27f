// The journal audio player on a private PulseAudio server: the time from
// play to started for a local 1 MB WAV, and for a 10 MB WAV fetched over
// https (lighttpd, the bench's own CA) through tinyproxy, with the peak
// memory of the process meanwhile. Run it through
// tests/service/auth/in-netns.sh, so that the web server has an address the
// proxy is used for; QT_MEDIA_BACKEND chooses the media backend.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QNetworkProxy>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstdio>

#include "../../tests/support/systemtruststore.h"
#include "data/audio/audiodevice.h"
#include "pulsedaemon.h"
#include "testca.h"
#include "tinyproxy.h"
#include "ui/audio/qtaudioplayer.h"

namespace {

// Builds a mono 16-bit PCM WAV at 48 kHz in memory, with a 44-byte header, so bytes must be at
// least 44; an odd size comes out one byte shorter. For 1 << 20 bytes that is (1048576 - 44) / 2 =
// 524266 samples, about 10.9 seconds of sound.
QByteArray wav(qint64 bytes)
{
    const int rate = 48000;
    const qint64 samples = (bytes - 44) / 2;
    QByteArray out;
    out.reserve(bytes);
    // WAV numbers are little-endian, so they are converted explicitly rather than copied in the
    // host's byte order.
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 36 + 1048532 = 1048568 for the 1 MB
    // file.
    u32(quint32(36 + samples * 2));
    out.append("WAVEfmt ");
    // The format chunk: 16 bytes long, PCM, one channel, the sample rate, 96000 bytes per second,
    // 2 bytes per frame and 16 bits per sample. The rate, frame size and sample width must agree
    // with the samples written below.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(quint32(samples * 2));
    // A 440 Hz sine; its amplitude of 12000 stays well inside the qint16 range, so the cast cannot
    // overflow.
    for (qint64 i = 0; i < samples; ++i) {
        char b[2];
        qToLittleEndian<qint16>(qint16(12000 * std::sin(2 * M_PI * 440 * double(i) / rate)), b);
        out.append(b, 2);
    }
    return out;
}

// Reads one figure of this process from /proc. The field is passed with its colon: for "VmRSS:" a
// line "VmRSS:   5120 kB" gives 5120. Returns -1 when the file cannot be opened or no line starts
// with the field.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Takes the list by value, so sorting leaves the caller's order alone. For an even count the
// median is the upper of the two middle values: index 10 of 20.
void printFigures(const char *what, QList<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty()) {
        std::printf("%s: no figures\n", what);
        return;
    }
    std::printf("%s: median %.1f ms, min %.1f ms, max %.1f ms (%lld rounds)\n", what, values.at(values.size() / 2),
                values.first(), values.last(), qlonglong(values.size()));
}

// play to started, in milliseconds; -1 when it did not start.
double timeToStart(util::QtAudioPlayer &player, const QUrl &url, const data::AudioDevicePtr &device)
{
    bool started = false;
    // An event loop of its own rather than QTest::qWaitFor, which sleeps
    // between its turns and would add those sleeps to every step.
    QEventLoop loop;
    auto a = QObject::connect(&player, &util::BaseAudioPlayer::started, [&] {
        started = true;
        loop.quit();
    });
    // A failure ends the wait without setting the flag, so the function returns -1 without waiting
    // for the timeout.
    auto b = QObject::connect(&player, &util::BaseAudioPlayer::playbackFailed, &loop, &QEventLoop::quit);
    // The loop is the timer's receiver, so a timer still pending when the function returns is
    // dropped with the loop and cannot reach a later call.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    player.play(url, device, false);
    loop.exec();
    // Read before the clean-up below, so that stopping the player is not part of the figure.
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // The player outlives this call, and this connection has no receiver object to end it. Left in
    // place, the next start would write to locals that no longer exist.
    QObject::disconnect(a);
    QObject::disconnect(b);
    player.stop();
    // Turns the event loop for a moment, so that events left over from stop() are handled before
    // the next measurement.
    QTest::qWait(100);
    return started ? ms : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    // The backend the program chooses for itself.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    PulseDaemon pulse;
    QString error;
    QCoreApplication app(argc, argv);
    if (!pulse.start(&error)) {
        std::fprintf(stderr, "PulseAudio: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("media backend: %s\n", qPrintable(qEnvironmentVariable("QT_MEDIA_BACKEND")));
    QTemporaryDir dir;
    TestCa ca;
    if (!dir.isValid() || !ca.create()) {
        std::fprintf(stderr, "no certificates\n");
        return 1;
    }
    if (!ca.trustInSystemStore(&error)) {
        std::fprintf(stderr, "the test CA is not in the system trust store: %s\n", qPrintable(error));
        return 1;
    }
    {
        // The enclosing block closes both files, which writes out their buffered data before the
        // player or the web server reads them.
        QFile small(dir.filePath(QStringLiteral("1mb.wav")));
        QFile big(dir.filePath(QStringLiteral("10mb.wav")));
        if (!small.open(QIODevice::WriteOnly) || !big.open(QIODevice::WriteOnly))
            return 1;
        small.write(wav(1 << 20));
        big.write(wav(10 << 20));
    }
    const QHostAddress address = TinyProxy::serverAddress();
    if (address.isNull()) {
        std::fprintf(stderr, "no address besides loopback: run through in-netns.sh\n");
        return 1;
    }
    quint16 port = 0;
    {
        // Port 0 lets the system pick a free port. The probe closes at the end of its block, which
        // frees the port for lighttpd.
        QTcpServer probe;
        probe.listen(QHostAddress::Any, 0);
        port = probe.serverPort();
    }
    QFile config(dir.filePath(QStringLiteral("lighttpd.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    // Each single arg() fills the lowest marker left: %1, in both places, then %2; the last call
    // fills %3 and %4 together. The document root is the temporary directory, so the big file is
    // served as /10mb.wav.
    config.write(QStringLiteral("server.modules = (\"mod_openssl\")\nserver.document-root = \"%1\"\n"
                                "server.port = %2\nserver.errorlog = \"%1/error.log\"\n"
                                "ssl.engine = \"enable\"\nssl.pemfile = \"%3\"\nssl.privkey = \"%4\"\n")
                         .arg(dir.path())
                         .arg(port)
                         .arg(ca.certificateFile(), ca.keyFile())
                         .toUtf8());
    // Flushes the configuration before lighttpd is started to read it.
    config.close();
    QProcess lighttpd;
    lighttpd.setProcessChannelMode(QProcess::ForwardedChannels);
    // -D keeps lighttpd in the foreground, so this QProcess is the server itself and kill() below
    // reaches it.
    lighttpd.start(QStringLiteral("/usr/sbin/lighttpd"),
                   {QStringLiteral("-D"), QStringLiteral("-f"), config.fileName()});
    // Tries a new connection each time, for up to 200 ms, until the server accepts one or 10
    // seconds have passed.
    if (!QTest::qWaitFor(
                [&] {
                    QTcpSocket socket;
                    socket.connectToHost(address, port);
                    return socket.waitForConnected(200);
                },
                10000)) {
        std::fprintf(stderr, "lighttpd did not start\n");
        return 1;
    }
    TinyProxy proxy;
    if (!proxy.start()) {
        std::fprintf(stderr, "tinyproxy did not start\n");
        return 1;
    }

    data::AudioDevicePtr output;
    // The sink is recognized by its description; without a match the pointer stays null and the
    // run ends below.
    for (const QAudioDevice &device : QMediaDevices::audioOutputs()) {
        if (device.description() == QLatin1String("BuiltinOut"))
            output = data::AudioDevicePtr::create(device, QString(), data::AudioDevice::Configured);
    }
    if (!output) {
        std::fprintf(stderr, "the null sink is no Qt output\n");
        return 1;
    }

    util::QtAudioPlayer player;
    const QUrl local = QUrl::fromLocalFile(dir.filePath(QStringLiteral("1mb.wav")));
    timeToStart(player, local, output); // warm-up: backend and PulseAudio stream set-up
    QList<double> localTimes;
    for (int i = 0; i < 20; ++i)
        localTimes.append(timeToStart(player, local, output));
    printFigures("local 1 MB WAV, play to started", localTimes);

    // Applies to the whole process from here on, after the local rounds are done.
    QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));
    const QUrl remote(QStringLiteral("https://%1:%2/10mb.wav").arg(address.toString()).arg(port));
    // VmRSS is the memory resident now, VmHWM the highest it has been. The peak never falls and
    // already includes building the 10 MB file above, so the downloads show in it only where they
    // exceed the earlier peak.
    const qint64 before = statusKb("VmRSS:");
    const qint64 peakBefore = statusKb("VmHWM:");
    QList<double> remoteTimes;
    for (int i = 0; i < 10; ++i)
        remoteTimes.append(timeToStart(player, remote, output));
    printFigures("10 MB WAV over https through tinyproxy, play to started", remoteTimes);
    std::printf("memory: resident before the downloads %lld kB (peak so far %lld kB), peak after them %lld kB\n",
                before, peakBefore, statusKb("VmHWM:"));
    lighttpd.kill();
    // Waits for the server to be gone before the temporary directory it serves is removed on
    // return.
    lighttpd.waitForFinished();
    return 0;
}
