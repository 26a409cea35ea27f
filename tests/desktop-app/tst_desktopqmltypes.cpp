#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include "desktop-app/desktopqmltypes.h"

class TestDesktopQmlTypes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerDesktopQmlTypes(); }

    void typesLoadUnderTheirModules_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("value");
        QTest::newRow("audio device states") << QByteArray("import QtQml\nimport net.vesmor.audioDevice 1.0\n"
                                                           "QtObject { property int value: AudioDevice.Configured }")
                                             << 1;
        QTest::newRow("call audio state") << QByteArray("import QtQml\nimport net.vesmor.callAudioState 1.0\n"
                                                        "QtObject { property int value: 7 }")
                                          << 7;
    }

    void typesLoadUnderTheirModules()
    {
        QFETCH(QByteArray, source);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(source, QUrl(QStringLiteral("qrc:/types.qml")));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QTEST(object->property("value").toInt(), "value");
    }

    void creationIsRefused_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("reason");
        QTest::newRow("audio device") << QByteArray("import net.vesmor.audioDevice 1.0\nAudioDevice {}")
                                      << "It's not possible to create instance of AudioDevice";
        QTest::newRow("call audio state") << QByteArray("import net.vesmor.callAudioState 1.0\nCallAudioState {}")
                                          << "Can't create CallAudioState from QML";
    }

    void creationIsRefused()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, reason);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(source, QUrl(QStringLiteral("qrc:/refused.qml")));
        QScopedPointer<QObject> object(component.create());
        QVERIFY(!object);
        QVERIFY2(component.errorString().contains(reason), qPrintable(component.errorString()));
    }

    void callAudioStateIsAMetaType()
    {
        QVERIFY(QMetaType::fromName("ui::DesktopAudioController::CallAudioState").isValid());
    }
};

QTEST_MAIN(TestDesktopQmlTypes)
#include "tst_desktopqmltypes.moc"
