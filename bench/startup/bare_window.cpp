// The yardstick of the start-up benchmark: a bare Qt Quick window with one Text.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral("import QtQuick\nWindow { width: 640; height: 480; visible: true\n"
                                      "  Text { anchors.centerIn: parent; text: \"bare window\" } }\n"));
    if (engine.rootObjects().isEmpty())
        return 2;
    return app.exec();
}
