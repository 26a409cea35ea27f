/*
 * Puts one LearnableShortcut row into a small window, lets xdotool type keys and checks what the
 * row reports. The keys come from another process and arrive through the event loop some time
 * later, so the typing tests start a recording, type, and then wait for the learned signal or for
 * recordingState to fall. All tests share the window and the row, so each has to leave the row not
 * recording. The window must be active before the first key, or the keys would go elsewhere.
 */
#include <QProcess>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/toastmodel.h"
#include "uifixture.h"

// Records key combinations typed on a real X display (xvfb-session.sh).
class TstLearnableShortcut : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    QScopedPointer<QObject> m_window;
    // Belongs to the object tree under m_window and must not be used after m_window is reset.
    QObject *m_row = nullptr;

    // Waits until xdotool has exited, which does not mean that the window has handled the key. A
    // failure here marks the test as failed but returns only from this helper, so the caller goes
    // on.
    static void type(const QString &keys)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}), 0);
    }

    QString display() const
    {
        return m_row->findChild<QObject *>(QStringLiteral("shortcutDisplay"))->property("text").toString();
    }

    int toastCount() const { return m_fixture->get<ui::ToastController>()->toasts()->rowCount(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Q_INIT_RESOURCE(vx_resources);
        m_fixture = new UiFixture(m_dir.path(), UiFixture::WithToastController);
        m_fixture->start();
        QQmlComponent component(m_fixture->get<ui::UILoader>()->engine());
        // The relative import "vxComponents" is resolved against the URL passed with the data, so
        // it means qrc:/view/vxComponents. The onLearned handler writes the learned sequence back
        // into the row, which otherwise would keep its old one.
        component.setData("import QtQuick\nimport \"vxComponents\"\n"
                          "Window {\n  width: 400; height: 80; visible: true\n"
                          "  LearnableShortcut {\n    objectName: \"row\"\n    anchors.fill: parent\n"
                          "    name: \"Open Journal\"\n    defaultSequence: \"Alt+J\"\n    sequence: \"Ctrl+J\"\n"
                          "    onLearned: (learnedSequence) => sequence = learnedSequence\n  }\n}",
                          QUrl(QStringLiteral("qrc:/view/LearnableShortcutHost.qml")));
        m_window.reset(component.create());
        QVERIFY2(m_window, qPrintable(component.errorString()));
        m_row = m_window->findChild<QObject *>(QStringLiteral("row"));
        QVERIFY(m_row);
        auto *window = qobject_cast<QQuickWindow *>(m_window.data());
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanupTestCase()
    {
        // The window was created by the engine of the fixture's UILoader, so it has to go before
        // the fixture does.
        m_window.reset();
        delete m_fixture;
    }

    // The left column uses X key names as xdotool expects them, the right one the row's own
    // spelling.
    void recordsAModifiedKey_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("sequence");
        QTest::newRow("ctrl shift letter") << "ctrl+shift+d"
                                           << "Ctrl+Shift+D";
        QTest::newRow("alt digit") << "alt+4"
                                   << "Alt+4";
        // A function key is accepted without a modifier.
        QTest::newRow("function key") << "F7"
                                      << "F7";
        QTest::newRow("all modifiers") << "super+ctrl+alt+shift+k"
                                       << "Meta+Ctrl+Alt+Shift+K";
        // X calls the page down key Next, and the row reports it in lower case.
        QTest::newRow("page down") << "ctrl+Next"
                                   << "Ctrl+page down";
    }

    void recordsAModifiedKey()
    {
        QFETCH(QString, keys);
        QFETCH(QString, sequence);
        // The signal is declared in QML and has no C++ member to point to, so the spy needs the
        // string form.
        QSignalSpy learned(m_row, SIGNAL(learned(QString)));
        QMetaObject::invokeMethod(m_row, "startRecording");
        QVERIFY(m_row->property("recordingState").toBool());
        QCOMPARE(display(), QStringLiteral("Recording..."));
        type(keys);
        // Returns as soon as the signal arrives. The 20 seconds only bound the wait on a slow
        // display.
        QTRY_COMPARE_WITH_TIMEOUT(learned.count(), 1, 20000);
        QCOMPARE(learned.at(0).at(0).toString(), sequence);
        QCOMPARE(m_row->property("recordingState").toBool(), false);
    }

    void aModifierAloneKeepsRecording()
    {
        QSignalSpy learned(m_row, SIGNAL(learned(QString)));
        QMetaObject::invokeMethod(m_row, "startRecording");
        type(QStringLiteral("ctrl"));
        // A lone modifier causes no change that could be waited for, so a fixed pause gives the
        // key time to arrive before the state is checked.
        QTest::qWait(200);
        QVERIFY(m_row->property("recordingState").toBool());
        // Escape ends the recording without a learned signal, and the display goes back to the
        // current sequence.
        type(QStringLiteral("Escape"));
        QTRY_COMPARE_WITH_TIMEOUT(m_row->property("recordingState").toBool(), false, 20000);
        QCOMPARE(learned.count(), 0);
        QCOMPARE(display(), m_row->property("nativeText").toString());
    }

    void aKeyOutsideTheTableIsRefused()
    {
        QSignalSpy learned(m_row, SIGNAL(learned(QString)));
        // Earlier toasts may still be on the list, so only the difference is checked.
        const int toasts = toastCount();
        QMetaObject::invokeMethod(m_row, "startRecording");
        type(QStringLiteral("Tab"));
        QTRY_COMPARE_WITH_TIMEOUT(m_row->property("recordingState").toBool(), false, 20000);
        QCOMPARE(learned.count(), 0);
        QCOMPARE(toastCount(), toasts + 1);
        // New toasts are appended, so the last entry is the one for this refusal.
        QCOMPARE(m_fixture->get<ui::ToastController>()->toasts()->toastList().constLast()->message(),
                 QStringLiteral("Invalid Key!"));
    }

    void noRecordingWhileAnotherRowRecords()
    {
        // The flag stands for a recording in some other row. It is cleared at the end so that this
        // row can record again.
        m_row->setProperty("generalRecordingState", true);
        QMetaObject::invokeMethod(m_row, "startRecording");
        QCOMPARE(m_row->property("recordingState").toBool(), false);
        m_row->setProperty("generalRecordingState", false);
    }
};

QTEST_MAIN(TstLearnableShortcut)
#include "tst_learnableshortcut.moc"
