// The yardstick of the start-up and idle benchmarks: a bare Qt Quick window
// with one Text. With VX_BENCH_IDLE_S set (bench/idle) it counts the frames
// it renders over that many seconds, after VX_BENCH_IDLE_SETTLE_S seconds
// (default 5), and prints "IDLE settled" and "IDLE frames <n>".
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral("import QtQuick\nWindow { width: 640; height: 480; visible: true\n"
                                      "  Text { anchors.centerIn: parent; text: \"bare window\" } }\n"));
    if (engine.rootObjects().isEmpty())
        return 2;
    const int idleS = qEnvironmentVariableIntValue("VX_BENCH_IDLE_S");
    if (idleS > 0) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        bool settleSet = false;
        int settleS = qEnvironmentVariableIntValue("VX_BENCH_IDLE_SETTLE_S", &settleSet);
        if (!settleSet)
            settleS = 5;
        static int frames = -1;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
            if (frames >= 0)
                ++frames;
        });
        QTimer::singleShot(settleS * 1000, window, [idleS] {
            frames = 0;
            std::printf("IDLE settled\n");
            std::fflush(stdout);
            QTimer::singleShot(idleS * 1000, [] {
                std::printf("IDLE frames %d\n", frames);
                std::fflush(stdout);
                frames = -1;
            });
        });
    }
    return app.exec();
}
