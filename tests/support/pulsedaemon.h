#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <map>
#include <memory>

#include "childprocess.h"

// A private PulseAudio server in a temporary folder: no hardware, no other
// client. Start it before anything in the process talks to PulseAudio; it
// points PULSE_SERVER at itself. Sinks and sources come and go through
// pactl, as a plugged or unplugged headset would.
//
// Each sink has a recording of its monitor at a short latency for as long as
// it lives. An idle null sink renders two seconds at a time and takes a new
// stream's latency only once that block is over: without it each recording
// a test started on an idle sink got its first sound up to two seconds late.
class PulseDaemon
{
public:
    ~PulseDaemon() { stop(); }

    // False, with the reason in error, when the server did not come up.
    bool start(QString *error)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) {
            *error = QStringLiteral("pulseaudio is not installed");
            return false;
        }
        const QString root = m_dir.path();
        QDir().mkpath(root + QStringLiteral("/runtime"));
        QDir().mkpath(root + QStringLiteral("/home"));
        QFile::setPermissions(root + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile script(root + QStringLiteral("/test.pa"));
        if (!script.open(QIODevice::WriteOnly))
            return false;
        script.write(
                QStringLiteral(
                        "load-module module-native-protocol-unix auth-anonymous=1 socket=%1/native\n"
                        "load-module module-null-sink sink_name=builtin_out sink_properties=\"device.description=BuiltinOut alsa.card_name=Builtin\" "
                        "rate=48000\n"
                        "load-module module-null-source source_name=builtin_in description=BuiltinIn\n"
                        "set-default-sink builtin_out\n")
                        .arg(root)
                        .toUtf8());
        script.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        vxtest::endWithTheTest(m_process);
        m_process.start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("-n"), QStringLiteral("-F"), script.fileName(),
                         QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--system=no"), QStringLiteral("--disable-shm=yes"),
                         QStringLiteral("--log-target=stderr")});
        if (!m_process.waitForStarted(10000)) {
            *error = QStringLiteral("pulseaudio did not start");
            return false;
        }
        m_server = QStringLiteral("unix:%1/native").arg(root);
        qputenv("PULSE_SERVER", m_server.toUtf8());
        const bool up = QTest::qWaitFor([this] { return pactl({QStringLiteral("info")}).first == 0; }, 20000);
        if (!up) {
            *error = QStringLiteral("pulseaudio did not answer: ") + QString::fromUtf8(m_process.readAll());
            return false;
        }
        if (!keepRunning(-1, QStringLiteral("builtin_out"))) {
            *error = QStringLiteral("no recording of builtin_out.monitor (parec)");
            return false;
        }
        return true;
    }

    void stop()
    {
        m_keepers.clear();
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    QString server() const { return m_server; }

    // Listens on the sink's monitor until a sample is louder than silence,
    // for at most timeoutMs.
    bool hearsSound(const QString &sink, int timeoutMs) const
    {
        QProcess parec;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), m_server);
        parec.setProcessEnvironment(env);
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=") + sink + QStringLiteral(".monitor"), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"), QStringLiteral("--rate=8000")});
        if (!parec.waitForStarted(10000))
            return false;
        int loudest = 0;
        QByteArray pending;
        (void)QTest::qWaitFor(
                [&] {
                    pending += parec.readAllStandardOutput();
                    for (qsizetype i = 0; i + 1 < pending.size(); i += 2)
                        loudest = qMax(loudest, qAbs(int(qFromLittleEndian<qint16>(pending.constData() + i))));
                    pending = pending.right(pending.size() % 2);
                    return loudest > 1000;
                },
                timeoutMs);
        parec.kill();
        parec.waitForFinished();
        return loudest > 1000;
    }

    // Exit code and output of pactl on this server.
    QPair<int, QString> pactl(const QStringList &arguments) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), m_server);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("pactl"), arguments);
        if (!process.waitForFinished(20000))
            return {-1, QString()};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
    }

    // A headset's speaker: a sink with a description and a card name.
    // Returns the module index, -1 on failure.
    int addSink(const QString &name, const QString &description, const QString &cardName)
    {
        QString properties = QStringLiteral("device.description=\"%1\"").arg(description);
        if (!cardName.isEmpty())
            properties += QStringLiteral(" alsa.card_name=\"%1\"").arg(cardName);
        const int module = load({QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + name,
                                 QStringLiteral("sink_properties='%1'").arg(properties)});
        if (module >= 0 && !keepRunning(module, name)) {
            unload(module);
            return -1;
        }
        return module;
    }

    // A headset's microphone: a source remapped from the sink's monitor.
    int addSource(const QString &name, const QString &masterSink, const QString &description, const QString &cardName)
    {
        QString properties = QStringLiteral("device.description=\"%1\"").arg(description);
        if (!cardName.isEmpty())
            properties += QStringLiteral(" alsa.card_name=\"%1\"").arg(cardName);
        return load({QStringLiteral("module-remap-source"), QStringLiteral("source_name=") + name,
                     QStringLiteral("master=%1.monitor").arg(masterSink),
                     QStringLiteral("source_properties='%1'").arg(properties)});
    }

    // Stops recording the monitor of the module's sink (-1: the start-up
    // script's), so that the sink can go idle and be suspended where the
    // server suspends idle devices, as a desktop's does.
    void letIdle(int module)
    {
        const auto keeper = m_keepers.find(module);
        if (keeper == m_keepers.end())
            return;
        keeper->second->kill();
        keeper->second->waitForFinished(10000);
        m_keepers.erase(keeper);
    }

    bool unload(int module)
    {
        m_keepers.erase(module);
        return pactl({QStringLiteral("unload-module"), QString::number(module)}).first == 0;
    }

private:
    // Records the sink's monitor at 20 ms and drops what it hears. Nothing
    // waits for it: the sink takes the latency within its current block.
    bool keepRunning(int module, const QString &sink)
    {
        auto recording = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), m_server);
        recording->setProcessEnvironment(env);
        recording->setStandardOutputFile(QProcess::nullDevice());
        recording->setStandardErrorFile(QProcess::nullDevice());
        recording->start(QStringLiteral("parec"),
                         {QStringLiteral("--device=") + sink + QStringLiteral(".monitor"), QStringLiteral("--raw"),
                          QStringLiteral("--format=u8"), QStringLiteral("--rate=8000"), QStringLiteral("--channels=1"),
                          QStringLiteral("--latency-msec=20")});
        const bool started = recording->waitForStarted(10000);
        m_keepers[module] = std::move(recording);
        return started;
    }

    int load(const QStringList &arguments)
    {
        const auto [code, output] = pactl(QStringList{QStringLiteral("load-module")} + arguments);
        bool ok = false;
        const int index = output.toInt(&ok);
        return code == 0 && ok ? index : -1;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_server;
    // By module, -1 for the sink of the start-up script; each ends with its
    // sink or the server.
    std::map<int, std::unique_ptr<QProcess>> m_keepers;
};
