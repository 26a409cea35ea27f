#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "../../support/headless.h"
#include "../audioclient.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "desktop-app/clientnotificationareas.h"
#include "pulsedaemon.h"
#include "service/calls/phonecallservice.h"
#include "service/journal/journalservice.h"
#include "service/messenger/whatsappservice.h"
#include "softphone/testsipstack.h"
#include "soundcheck.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/chat/chatcontroller.h"
#include "ui/desktop/systemtraycontroller.h"
#include "ui/fax/faxcontroller.h"
#include "ui/fax/pdfwatchercontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/notifications/notificationcontroller.h"

using vxtest::Headless;

// The notification tone of a chat window, played by the real audio
// controller on a private PulseAudio server's null sink and heard on its
// monitor, as the message-tone setting decides.
class TstNotificationTone : public QObject
{
    Q_OBJECT

    PulseDaemon m_pulse;
    // Declared before m_client, so the directory outlives the client that works in it, even if
    // cleanup is never reached.
    QTemporaryDir m_root;
    std::unique_ptr<Client> m_client;
    // Set when the controller is added to the client's fixture; not to be used once m_client is
    // reset.
    ui::NotificationController *m_controller = nullptr;
    int m_next = 0;

    // Makes a message from user-2 to user-1. The counter gives it a new event id, tone-1 and then
    // tone-2, so the second row does not repeat the id of the first.
    data::ChatMessagePtr chatMessage()
    {
        auto message = data::ChatMessagePtr::create();
        message->setEventId(QStringLiteral("tone-%1").arg(++m_next));
        message->setBody(QStringLiteral("Hello"));
        message->setSender(data::Contact::create(QStringLiteral("users/user-2")));
        message->setReceiver(data::Contact::create(QStringLiteral("users/user-1")));
        return message;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_pulse.start(&error), qPrintable(error));
        QVERIFY(m_root.isValid());
        // Registers the compiled-in resources explicitly, which Qt needs when they are linked from
        // a static library. It comes before the client, whose resource address points to qrc.
        Q_INIT_RESOURCE(vx_resources);
        QCoreApplication::instance()->setProperty("RESOURCE_URL", QStringLiteral("qrc:/"));
        auto script = QSharedPointer<vx::TestSipStackScript>::create();
        // The scripted SIP stack reports one sound device. Its name, Builtin, is what the speaker
        // check at the end of this function looks for.
        script->setSoundDevices(
                {vx::SipSoundDevice{"PulseAudio Unknown: Builtin", "Builtin", "PulseAudio", true, true}});
        m_client = std::make_unique<Client>(m_root.path(), script);
        UiFixture &ui = m_client->fixture;
        // The cast hands addLate a pointer of the service's own type instead of the Headless
        // wrapper's. The same holds for the casts below.
        ui.addLate(static_cast<service::JournalService *>(new Headless<service::JournalService>()), 100);
        ui.addLate(static_cast<service::WhatsappService *>(new Headless<service::WhatsappService>()), 100);
        ui.addLate(static_cast<service::PhonecallService *>(new Headless<service::PhonecallService>()), 100);
        ui.addLate(static_cast<ui::FaxController *>(new Headless<ui::FaxController>()), 100);
        ui.addLate(static_cast<ui::PDFWatcherController *>(new Headless<ui::PDFWatcherController>()), 100);
        ui.addLate(static_cast<ui::WhatsappController *>(new Headless<ui::WhatsappController>()), 100);
        ui.addLate(static_cast<ui::PhonecallListController *>(new Headless<ui::PhonecallListController>()), 100);
        ui.addLate(static_cast<ui::ChatController *>(new Headless<ui::ChatController>()), 100);
        ui.addLate(new ui::SystemTrayController(), 100);
        ui.addLate(new ClientNotificationAreas(), 85);
        // addLate returns the object it was given, which is how the test gets hold of the
        // controller it drives.
        m_controller = ui.addLate(new ui::NotificationController(), 100);
        QVERIFY(m_controller->isActive());

        ui::DesktopAudioController *audio = m_client->controller;
        m_client->devices->refreshDevices();
        // The speaker may turn up only some time after the refresh, so this polls for up to ten
        // seconds. Without the wait the caption check below could dereference null.
        QTRY_VERIFY_WITH_TIMEOUT(audio->ringtoneSpeaker(), 10000);
        QVERIFY2(audio->ringtoneSpeaker()->caption().contains(QLatin1String("Builtin")),
                 qPrintable(audio->ringtoneSpeaker()->caption()));
        // Comes last, when the ringtone speaker is known to exist.
        audio->reloadTones();
    }

    void cleanupTestCase()
    {
        // The client goes first, while its sound server is still running.
        m_client.reset();
        m_pulse.stop();
    }

    // A chat window with the tone on is heard on the sink; with it off the
    // window opens in silence.
    void chatWindowToneFollowsTheSetting_data()
    {
        QTest::addColumn<bool>("toneOn");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void chatWindowToneFollowsTheSetting()
    {
        QFETCH(bool, toneOn);
        // Must be set before the message is emitted, since the tone is decided when the
        // notification appears.
        m_controller->setMessagetoneEnabled(toneOn);
        ui::DesktopAudioController *audio = m_client->controller;
        // Both spies exist before the message, so a very early start or stop is counted too.
        QSignalSpy started(audio, &ui::DesktopAudioController::ringtonePlaybackStarted);
        QSignalSpy stopped(audio, &ui::DesktopAudioController::ringtonePlaybackStopped);
        soundcheck::MonitorRecording recording;
        QVERIFY(recording.start(m_pulse.server(), QStringLiteral("builtin_out")));
        // The recording runs before anything plays.
        QVERIFY(QTest::qWaitFor([&] { return recording.recordedMs() > 100; }, 30000));

        // What the sink still held of an earlier case drains at the start
        // of the recording; only what comes after the message counts.
        const qint64 messageAt = recording.recordedMs();
        // Emits the conversation's signal directly, so no server has to deliver the message.
        emit m_client->fixture.account()->conversation()->newChatMessage(chatMessage(), false);
        // Expects exactly one window, which holds only if the previous row closed its own.
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->windows().size(), 1, 10000);
        QCOMPARE(m_controller->windows().first()->objectName(), QStringLiteral("SingleChatNotification"));

        if (toneOn) {
            QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 30000);
            // The short tone ends by itself and was heard on the sink.
            QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 30000);
            QList<soundcheck::Run> heard;
            QVERIFY2(QTest::qWaitFor(
                             [&] {
                                 // Analysed afresh at each poll, because the recording goes on
                                 // growing and the sound can reach the monitor later than the stop
                                 // signal.
                                 heard = soundcheck::runs(soundcheck::toSamples(recording.samples()));
                                 return std::any_of(heard.cbegin(), heard.cend(),
                                                    [](const soundcheck::Run &run) { return run.sound; });
                             },
                             30000),
                     qPrintable(soundcheck::describe(heard)));
        } else {
            // Two seconds of the sink's own clock after the window: longer
            // than the tone, and nothing was played into it.
            const qint64 openedAt = recording.recordedMs();
            QVERIFY(QTest::qWaitFor([&] { return recording.recordedMs() > openedAt + 2000; }, 60000));
            // Checks the controller's side: it never reported a start. The recording below checks
            // the sink's side.
            QCOMPARE(started.size(), 0);
            // Turns milliseconds into a byte offset with two bytes per sample. The division comes
            // before the doubling, so the offset stays even and never splits a sample. If Rate
            // were 44100 and messageAt 105, this gives 4630 samples and byte 9260; doubling first
            // would give 9261.
            const QList<soundcheck::Run> all = soundcheck::runs(
                    soundcheck::toSamples(recording.samples().mid(messageAt * soundcheck::Rate / 1000 * 2)));
            QVERIFY2(std::none_of(all.cbegin(), all.cend(), [](const soundcheck::Run &run) { return run.sound; }),
                     qPrintable(soundcheck::describe(all)));
        }
        // Leaves no window behind, as the next row counts from zero. Closing may take a while,
        // hence the wait.
        m_controller->closeAllNotifications();
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->windows().isEmpty(), 10000);
    }
};

QTEST_MAIN(TstNotificationTone)
#include "tst_notificationtone.moc"
