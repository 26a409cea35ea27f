/*
 * Runs the Node script as a child process and turns its line-based output into two lists that a
 * test can poll. Commands leave as one compact JSON object per line on standard input. Lines
 * coming back are parsed in readLines() and appended to events, and a "frame" event is also
 * decoded into frames. start() has to come before any command. The lists grow only while the event
 * loop runs, so callers wait with the QTRY macros instead of blocking; nothing clears the lists,
 * so counts are cumulative.
 */
#pragma once

// The scripted stand-in for the browser video app (app/app.mjs under Node,
// with the npm package "ws"): it connects to the client's websocket with a
// given URL and Origin and reports frames and channel results line by line.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "bowser.pb.h"

namespace vxtest {

class NodeApp : public QObject
{
    Q_OBJECT
public:
    QList<QJsonObject> events;
    QList<vx::proto::webrtcview::ClientToBowser> frames;

    ~NodeApp() override { stop(); }

    static QString appDir()
    {
        return qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/tests/service/video/app");
    }

    // Qt's own web channel client, copied out of the library's resources.
    static QString channelScript()
    {
        // Static, so the folder and the script in it are shared by all NodeApp objects of the
        // program and stay until it ends; the copy is made on the first call only.
        static QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qwebchannel.js"));
        if (!QFile::exists(path)) {
            QFile::copy(QStringLiteral(":/qtwebchannel/qwebchannel.js"), path);
            // A file copied out of Qt's resources comes out read-only, so the owner's write
            // permission is set by hand.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        }
        return path;
    }

    // False means that node is not on the PATH or did not start within 30 seconds. True says only
    // that the process runs, not that the websocket is open, so callers still have to wait for an
    // event or for the service's own state.
    bool start(const QString &url, const QString &origin, bool withChannel = false)
    {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty())
            return false;
        QStringList args{appDir() + QStringLiteral("/app.mjs"), url, origin};
        if (withChannel)
            args << channelScript();
        connect(&m_process, &QProcess::readyReadStandardOutput, this, &NodeApp::readLines);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(node, args);
        return m_process.waitForStarted(30000);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // The client's server runs on this thread: keep its events going
        // while the app says goodbye.
        m_process.closeWriteChannel();
        QDeadlineTimer deadline(30000);
        while (m_process.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(20);
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    void command(const QJsonObject &cmd) { m_process.write(QJsonDocument(cmd).toJson(QJsonDocument::Compact) + '\n'); }

    // JSON text cannot carry arbitrary bytes, so they travel as Base64: the single byte 0xff
    // becomes "/w==".
    void sendBytes(const QByteArray &bytes)
    {
        command({{QStringLiteral("cmd"), QStringLiteral("send")},
                 {QStringLiteral("data"), QString::fromLatin1(bytes.toBase64())}});
    }

    void send(const vx::proto::webrtcview::BowserToClient &msg)
    {
        const std::string bytes = msg.SerializeAsString();
        sendBytes(QByteArray(bytes.data(), qsizetype(bytes.size())));
    }

    int count(const QString &event) const
    {
        int n = 0;
        for (const QJsonObject &e : events)
            n += e.value(QStringLiteral("event")).toString() == event;
        return n;
    }

    QJsonObject last(const QString &event) const
    {
        for (auto it = events.crbegin(); it != events.crend(); ++it) {
            if (it->value(QStringLiteral("event")).toString() == event)
                return *it;
        }
        return {};
    }

    // Returns the first match, so a caller needs a new name for each call it makes. An empty
    // object means that no such result has come in yet.
    QJsonObject result(const QString &name) const
    {
        for (const QJsonObject &e : events) {
            if (e.value(QStringLiteral("event")).toString() == QLatin1String("result")
                && e.value(QStringLiteral("name")).toString() == name)
                return e;
        }
        return {};
    }

    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }

private:
    void readLines()
    {
        // One signal may cover several lines or only part of one. Complete lines are drained here,
        // and a partial line stays in the process buffer until more output arrives.
        while (m_process.canReadLine()) {
            const QJsonObject event = QJsonDocument::fromJson(m_process.readLine()).object();
            events.append(event);
            if (event.value(QStringLiteral("event")).toString() == QLatin1String("frame")) {
                const QByteArray bytes =
                        QByteArray::fromBase64(event.value(QStringLiteral("data")).toString().toLatin1());
                vx::proto::webrtcview::ClientToBowser frame;
                frame.ParseFromArray(bytes.constData(), int(bytes.size()));
                frames.append(frame);
            }
        }
    }

    QProcess m_process;
};

} // namespace vxtest
