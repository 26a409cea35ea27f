// A stand-in for the adapter's bridge program. It connects to the URL given
// as third argument with the token from its environment, reports its
// arguments, prints log lines and answers the test's commands:
//   "freeze"  stops itself (SIGSTOP), so pings go unanswered
//   "second"  opens a second connection and reports what that one receives
//   "bye"     ends the program with code 0, unless VX_TEST_CHILD_MODE is
//             "stubborn"
// Every message received is reported back as "got:<message>".
// VX_TEST_CHILD_MODE "idle" connects nowhere and just waits.
#include <QCoreApplication>
#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>

#include <csignal>
#include <cstdio>

#include "adapter.pb.h"

namespace {

QNetworkRequest requestFor(const QString &url)
{
    QNetworkRequest request{QUrl(url)};
    const QByteArray token = qgetenv("VX_ADAPTER_TOKEN");
    if (!token.isEmpty() && qgetenv("VX_TEST_CHILD_MODE") != "notoken")
        request.setRawHeader("X-Adapter-Token", token);
    return request;
}

void printLogLines()
{
    vx::proto::adapter::LogMessage record;
    record.set_level(vx::proto::adapter::LogMessage::WARNING);
    record.set_threadid("thread-7");
    record.set_message("bridge is up");
    record.set_category("bridge.main");
    record.mutable_time()->set_seconds(1700000000);
    const std::string bytes = record.SerializeAsString();
    std::printf("%s\n", QByteArray::fromStdString(bytes).toBase64().constData());
    std::printf("plain text line!\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QByteArray mode = qgetenv("VX_TEST_CHILD_MODE");
    printLogLines();
    if (mode == "idle" || args.size() < 3)
        return app.exec();

    QWebSocket socket;
    QWebSocket second;
    QObject::connect(&socket, &QWebSocket::connected, &socket,
                     [&] { socket.sendBinaryMessage("args:" + args.join(QLatin1Char('|')).toUtf8()); });
    bool ending = false;
    if (mode != "stubborn") {
        QObject::connect(&socket, &QWebSocket::disconnected, &app, [&ending] {
            if (!ending)
                QCoreApplication::exit(3);
        });
    }
    QObject::connect(&second, &QWebSocket::binaryMessageReceived, &socket,
                     [&](const QByteArray &message) { socket.sendBinaryMessage("second-got:" + message); });
    QObject::connect(&second, &QWebSocket::disconnected, &socket, [&] { socket.sendBinaryMessage("second-closed"); });
    QObject::connect(&socket, &QWebSocket::binaryMessageReceived, &socket, [&](const QByteArray &message) {
        socket.sendBinaryMessage("got:" + message);
        socket.flush();
        if (message == "freeze") {
            std::raise(SIGSTOP);
        } else if (message == "second") {
            second.open(requestFor(args.at(2)));
        } else if (message == "bye" && mode != "stubborn") {
            ending = true;
            QCoreApplication::exit(0);
        }
    });
    socket.open(requestFor(args.at(2)));
    return app.exec();
}
