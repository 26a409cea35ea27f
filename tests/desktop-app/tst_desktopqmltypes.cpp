/*
 * Registers the desktop program's QML types once and then checks them from the QML side and
 * through the meta-type system. Small QML sources are compiled in a fresh engine to show that the
 * modules import, that enumeration values are reachable and that creating the types is refused
 * with the registered reason. The registration is process-wide, so the engines made later all see
 * it, and the test functions depend on initTestCase() having run first.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include "desktop-app/desktopqmltypes.h"
#include "ui/pdffaxjob.h"

class TestDesktopQmlTypes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A conversion Qt registers itself is refused, with a warning at
        // every start, when registered again.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("already registered")));
        // Has to follow failOnWarning(), which catches only warnings printed after it was called.
        registerDesktopQmlTypes();
    }

    // Views receive a fax job as the shared pointer the watcher announces
    // and read it as its object.
    void aFaxJobReachesTheViewsAsItsObject()
    {
        const PDFFaxJobPtr job(new ui::PDFFaxJob(QStringLiteral("job-1"), QStringLiteral("/tmp/letter.pdf")));
        const QVariant announced = QVariant::fromValue(job);
        // This shows that a conversion is registered; the comparison below shows that it yields
        // the very object and not null.
        QVERIFY(announced.canConvert<QObject *>());
        QCOMPARE(announced.value<QObject *>(), job.data());
    }

    void typesLoadUnderTheirModules_data()
    {
        // The sources with a plain number, 7 and 3, prove that the module can be imported. The
        // others also read an enumeration value, such as Configured as 1.
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("value");
        QTest::newRow("audio device states") << QByteArray("import QtQml\nimport net.vesmor.audioDevice 1.0\n"
                                                           "QtObject { property int value: AudioDevice.Configured }")
                                             << 1;
        QTest::newRow("call audio state") << QByteArray("import QtQml\nimport net.vesmor.callAudioState 1.0\n"
                                                        "QtObject { property int value: 7 }")
                                          << 7;
        QTest::newRow("headset auto") << QByteArray("import QtQml\nimport net.vesmor.abstractHeadset 1.0\n"
                                                    "QtObject { property int value: AbstractHeadset.Auto }")
                                      << 0;
        QTest::newRow("headset ignore") << QByteArray("import QtQml\nimport net.vesmor.abstractHeadset 1.0\n"
                                                      "QtObject { property int value: AbstractHeadset.Ignore }")
                                        << 1;
        QTest::newRow("supported headsets") << QByteArray("import QtQml\nimport net.vesmor.supportedHeadsets 1.0\n"
                                                          "QtObject { property int value: 3 }")
                                            << 3;
    }

    void typesLoadUnderTheirModules()
    {
        QFETCH(QByteArray, source);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The source comes from memory; the address merely names it in error messages and serves
        // as its base address.
        component.setData(source, QUrl(QStringLiteral("qrc:/types.qml")));
        // create() returns null on an error and otherwise leaves the object to the caller.
        // Declared after the engine, the pointer deletes the object before the engine goes.
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QTEST(object->property("value").toInt(), "value");
    }

    // The types are known to QML for their enumerations, but an instance must come from the
    // program, so QML may not create one.
    void creationIsRefused_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("reason");
        QTest::newRow("audio device") << QByteArray("import net.vesmor.audioDevice 1.0\nAudioDevice {}")
                                      << "It's not possible to create instance of AudioDevice";
        QTest::newRow("call audio state") << QByteArray("import net.vesmor.callAudioState 1.0\nCallAudioState {}")
                                          << "Can't create CallAudioState from QML";
        QTest::newRow("headset") << QByteArray("import net.vesmor.abstractHeadset 1.0\nAbstractHeadset {}")
                                 << "It's not possible to create AbstractHeadset instance from QML";
        QTest::newRow("supported headsets")
                << QByteArray("import net.vesmor.supportedHeadsets 1.0\nSupportedHeadsets {}")
                << "It's not possible to create SupportedHeadsets instance from QML";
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
        // A misspelt module would give no object either; comparing the reason proves that the
        // refusal itself was the cause.
        QVERIFY2(component.errorString().contains(reason), qPrintable(component.errorString()));
    }

    void enumerationsAreMetaTypesByName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("call audio state") << QByteArray("ui::DesktopAudioController::CallAudioState");
        QTest::newRow("headset enabled state") << QByteArray("ui::headset::AbstractHeadset::EnabledState");
    }
    void enumerationsAreMetaTypesByName()
    {
        QFETCH(QByteArray, name);
        // Looking up a type by text finds it only under the exact registered name, so the full
        // scope is part of what is tested.
        QVERIFY(QMetaType::fromName(name).isValid());
    }
};

QTEST_MAIN(TestDesktopQmlTypes)
#include "tst_desktopqmltypes.moc"
