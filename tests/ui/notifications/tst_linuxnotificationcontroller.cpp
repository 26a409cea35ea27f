// The native notification controller on the shell's services and a real
// client database, with python3-dbusmock's notification daemon on a private
// session bus as the desktop's notification service.

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "../../platform/notificationmock.h"
#include "../../support/headless.h"
#include "../uifixture.h"
#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/call/pickupentry.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/chat/group.h"
#include "data/journal/journalentry.h"
#include "data/messenger/whatsappentry.h"
#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "desktop-app/clientnotificationareas.h"
#include "platform/notifications/linuxmessagenotifications.h"
#include "service/calls/phonecallservice.h"
#include "service/connectionservice.h"
#include "service/journal/journalservice.h"
#include "service/messenger/whatsappservice.h"
#include "service/toastservice.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/chat/chatcontroller.h"
#include "ui/desktop/systemtraycontroller.h"
#include "ui/fax/pdfwatchercontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/notifications/linuxnotificationcontroller.h"
#include "ui/notifications/notificationcallbacks.h"
#include "ui/notifications/notificationcontroller.h"
#include "ui/pdffaxjob.h"

using data::call::Phonecall;
using data::call::PhonecallPtr;

// Drives the native notification controller by emitting the signals that chat, journal, calls,
// pickups, fax and messenger would raise, then checks two sides: what the controller keeps filed
// under a tag, and which Notify and CloseNotification calls the mock daemon recorded. Filing can
// be checked through the controller at once, while the bus calls arrive later and are polled for.
// One fixture, roster and account serve the whole run, so names come from a running counter, and
// init() and cleanup() reset the call log, some settings and the open notifications between tests.
// Qt Test runs the slots in declaration order, and the last one leaves the controller stopped.
class TstLinuxNotificationController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase() once the bus, the daemon and the directory have been checked, and
    // deleted in cleanupTestCase(). It stays null if one of those checks fails, which makes the
    // delete there a no-op.
    UiFixture *m_fixture = nullptr;
    NotificationMock m_mock;
    // Counts up and is not reset between tests. Users, groups and messenger entries draw their
    // numbers from it, so a name is not reused on the shared roster and a tag built from it cannot
    // match a notification of an earlier test.
    int m_next = 0;

    ui::LinuxNotificationController *native() const { return m_fixture->get<ui::LinuxNotificationController>().data(); }
    ui::NotificationController *windows() const { return m_fixture->get<ui::NotificationController>().data(); }
    data::Account *account() const { return m_fixture->account(); }

    // Encodes a blue PNG that is twice as wide as it is high: picture(400) gives 400 x 200. The
    // uneven sides let a test see whether scaling keeps the proportions.
    static QByteArray picture(int size)
    {
        QImage image(size, size / 2, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Adds a user to the account's roster, where it stays for the rest of the run. The name is
    // "users/user-" plus the next counter value. Without an avatar the user has empty picture
    // data, which is the case for the placeholder icon.
    data::RosterUserPtr addUser(const QString &fullName, const QByteArray &avatar = {})
    {
        auto user = data::RosterUser::create(QStringLiteral("users/user-%1").arg(++m_next));
        user->setFullName(fullName);
        user->setAvatar(avatar);
        account()->roster()->addItem(user);
        return user;
    }

    // Builds a fresh message object per call, so two calls for one sender stand for two messages.
    // It is not added to a conversation; the tests hand it over in the signal.
    data::ChatMessagePtr message(const data::RosterUserPtr &sender)
    {
        auto message = data::ChatMessagePtr::create();
        message->setSender(sender);
        message->setBody(QStringLiteral("hello"));
        return message;
    }

    // Titles in the order the daemon received them since the last clearCalls(). In the desktop
    // notification protocol the arguments of Notify are application name, replaced id, icon,
    // summary, body and so on, so index 3 is the title; tests read index 2 for the icon and 4 for
    // the body.
    static QStringList notifiedTitles()
    {
        QStringList titles;
        for (const QVariantList &call : NotificationMock::calls(QStringLiteral("Notify")))
            titles << call.at(3).toString();
        return titles;
    }
    // Ids the daemon was asked to close, in order of arrival. CloseNotification takes the id as
    // its single argument.
    static QList<uint> closedIds()
    {
        QList<uint> ids;
        for (const QVariantList &call : NotificationMock::calls(QStringLiteral("CloseNotification")))
            ids << call.at(0).toUInt();
        return ids;
    }
    // Daemon ids of the notifications still filed under the tag. Read them before the step that
    // withdraws the notifications, because afterwards the tag is empty and there is nothing left
    // to compare with closedIds().
    QList<uint> idsOf(const QString &tag) const
    {
        QList<uint> ids;
        for (const auto &notification : native()->notifications(tag))
            ids << notification->notificationId();
        return ids;
    }

    // Waits until a timer of `ms` started now has fired: the controller's
    // timers and queued events started before it have run by then.
    static bool passed(int ms)
    {
        // The time limit lies a minute above the timer's own delay, so a slow machine does not
        // fail the wait. With 0 ms the event loop still has to turn before the flag is set, which
        // is how the tests let queued work run before they check that nothing was shown.
        bool fired = false;
        QTimer::singleShot(ms, [&fired] { fired = true; });
        return QTest::qWaitFor([&fired] { return fired; }, ms + 60000);
    }

    // Matches the wildcard in the client directory, so a leftover folder counts as well as the
    // current one. A size of 1 therefore proves both that the old folder is gone and that a new
    // one exists.
    QStringList iconFolders() const
    {
        return QDir(m_dir.path()).entryList({QStringLiteral("linuxnotif-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        // The daemon has to be up before the controllers are created, since native notifications
        // are expected to be available as soon as they are registered.
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(m_mock.start());
        QVERIFY(m_dir.isValid());
        // A folder left behind by an earlier run that ended without clean-up.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("linuxnotif-tmpOld/inner")));
        // The leftover icon folder must exist before this point, so that the native controller
        // meets it when it sets up its own.
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->start();
        m_fixture->addLate(new service::ConnectionService(nullptr), 90, false);
        // The cast passes the service's own type instead of the Headless wrapper's. Tests later
        // ask for the service with get<service::JournalService>(), and the same pattern is used
        // for the headless services and controllers below.
        m_fixture->addLate(static_cast<service::JournalService *>(new vxtest::Headless<service::JournalService>()), 99);
        m_fixture->addLate(static_cast<service::WhatsappService *>(new vxtest::Headless<service::WhatsappService>()),
                           99);
        m_fixture->addLate(static_cast<ui::ChatController *>(new vxtest::Headless<ui::ChatController>()), 100);
        m_fixture->addLate(static_cast<ui::JournalController *>(new vxtest::Headless<ui::JournalController>()), 100);
        m_fixture->addLate(static_cast<ui::WhatsappController *>(new vxtest::Headless<ui::WhatsappController>()), 100);
        m_fixture->addLate(static_cast<ui::SystemTrayController *>(new vxtest::Headless<ui::SystemTrayController>()),
                           100);
        m_fixture->addLate(
                static_cast<ui::DesktopAudioController *>(new vxtest::Headless<ui::DesktopAudioController>()), 100);
        m_fixture->addLate(static_cast<service::PhonecallService *>(new vxtest::Headless<service::PhonecallService>()),
                           100);
        m_fixture->addLate(
                static_cast<ui::PhonecallListController *>(new vxtest::Headless<ui::PhonecallListController>()), 100);
        m_fixture->addLate(static_cast<ui::PDFWatcherController *>(new vxtest::Headless<ui::PDFWatcherController>()),
                           100);
        m_fixture->addLate(new ClientNotificationAreas(), 85);
        m_fixture->addLate(new ui::NotificationController(), 100);
        // Registered last, after the services and controllers whose signals the tests raise, and
        // after the window controller that holds the switch between the two kinds of notification.
        m_fixture->addLate(new ui::LinuxNotificationController(), 90);
        QVERIFY(windows()->nativeAvailable());
        // Hands notifications over from the windows to the desktop. The two checks below pin the
        // rule that one controller is active while the other is not.
        windows()->setNativeEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(native()->isActive(), 10000);
        QVERIFY(!windows()->isActive());
    }

    void cleanupTestCase() { delete m_fixture; }

    // Gives a test an empty call log, so its counts and indexes start at zero, and puts back the
    // settings that the data rows change. The messenger switch, the group suppression and the main
    // window's state are not reset here.
    void init()
    {
        NotificationMock::clearCalls();
        windows()->setMessagesEnabled(true);
        windows()->setCallNotificationIndex(ui::NotificationController::Always);
        windows()->setMissedCallNotificationIndex(0);
    }

    // Withdraws what a test left open, so that checks such as tags().isEmpty() in the next test
    // start from nothing.
    void cleanup() { native()->closeAllNotifications(); }

    void iconFolderHoldsScaledPictures()
    {
        // The folder "linuxnotif-tmpOld" made during set-up would raise this to 2 if the
        // controller had left it in place.
        QCOMPARE(iconFolders().size(), 1);
        const QString folder = native()->iconDirectoryPath();
        QVERIFY(QFileInfo(folder).fileName().startsWith(QLatin1String("linuxnotif-tmp")));
        QCOMPARE(QFileInfo(folder).absolutePath(), QDir(m_dir.path()).absolutePath());

        const auto user = addUser(QStringLiteral("Ada"), picture(400));
        emit account()->conversation()->newChatMessage(message(user), false);
        QTRY_COMPARE_WITH_TIMEOUT(notifiedTitles().size(), 1, 30000);
        // These two icons do not come from a user's picture; they are expected in the folder
        // beside the avatars, at no more than 64 pixels a side.
        for (const QString &name : {QStringLiteral("material_send"), QStringLiteral("dark-person-icon")}) {
            const QImage icon(QStringLiteral("%1/%2.png").arg(folder, name));
            QVERIFY2(!icon.isNull(), qPrintable(name));
            QVERIFY(icon.width() <= 64 && icon.height() <= 64);
        }
        // A slash cannot be part of a file name, so it becomes a dash: "users/user-1" is stored as
        // "users-user-1.png". The 400 x 200 picture is expected as 100 x 50, which keeps its 2:1
        // proportions.
        const QImage avatar(QStringLiteral("%1/%2.png").arg(folder, user->name().replace('/', '-')));
        QCOMPARE(avatar.size(), QSize(100, 50));
        QCOMPARE(NotificationMock::calls(QStringLiteral("Notify")).at(0).at(2).toString(),
                 QStringLiteral("file://%1/%2.png").arg(folder, user->name().replace('/', '-')));
    }

    // Messages from one sender collect under "singleChat~" plus the sender's name, while the
    // summary for several messages has the tag "newChatMessages". Two unread messages and one
    // summary make three notifications; the message flagged true adds none.
    void chatNotificationsAreFiledAndWithdrawnByTag()
    {
        const auto ben = addUser(QStringLiteral("Ben"));
        emit account()->conversation()->newChatMessage(message(ben), false);
        emit account()->conversation()->newChatMessage(message(ben), false);
        // Marked read while open in the window: nothing.
        emit account()->conversation()->newChatMessage(message(ben), true);
        emit account()->conversation()->newChatMessages(3, 2);
        const QString tag = QStringLiteral("singleChat~") + ben->name();
        QTRY_COMPARE_WITH_TIMEOUT(native()->notifications(QStringLiteral("newChatMessages")).size(), 1, 30000);
        QCOMPARE(native()->notifications(tag).size(), 2);
        // A sender without a picture is notified with the placeholder.
        QVERIFY(NotificationMock::calls(QStringLiteral("Notify"))
                        .at(0)
                        .at(2)
                        .toString()
                        .endsWith(QLatin1String("/dark-person-icon.png")));

        // Collected before the conversation is marked read, because that empties both tags. The
        // summary belongs to the expected ids too: reading Ben's conversation withdraws it along
        // with his two messages.
        QList<uint> expected = idsOf(QStringLiteral("newChatMessages")) + idsOf(tag);
        emit account()->conversation()->doMarkAllRead(ben->name());
        // The tags are empty as soon as the signal returns, while the close requests travel over
        // the bus and have to be waited for.
        QVERIFY(native()->tags().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(closedIds().size(), 3, 30000);
        QList<uint> closed = closedIds();
        // The order in which the three are closed is not part of the rule, so both lists are
        // sorted before they are compared.
        std::sort(closed.begin(), closed.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(closed, expected);
    }

    // Each missed call is filed under "missedCall~" plus its journal entry's name, so handling one
    // entry closes one notification and leaves the others.
    void missedCallsCloseByTheirEntry()
    {
        QList<data::JournalEntryPtr> entries;
        for (int i = 0; i < 3; ++i) {
            auto entry = data::JournalEntry::create();
            entry->name = QStringLiteral("journal/entry-%1").arg(i);
            entry->inbound = true;
            entry->result = data::JournalEntry::ResultNoAnswer;
            entry->displayName = QStringLiteral("Caller %1").arg(i);
            entries << entry;
            emit m_fixture->get<service::JournalService>()->entryAdded(entry, true);
        }
        // An update of a known entry is no new missed call.
        emit m_fixture->get<service::JournalService>()->entryAdded(entries.at(0), false);
        QTRY_COMPARE_WITH_TIMEOUT(notifiedTitles().size(), 3, 30000);
        // The log keeps the order of arrival, so index 1 is the second entry, "Caller 1". The
        // blank at the end belongs to the expected text.
        QCOMPARE(NotificationMock::calls(QStringLiteral("Notify")).at(1).at(4).toString(),
                 QStringLiteral("You have 1 missed call from Caller 1 "));
        native()->showNotification({}); // nothing happens for nothing
        // The middle one of three is chosen, so closing the first or the last by mistake would
        // give a different id. After it has gone, two tags remain.
        const uint second = idsOf(QStringLiteral("missedCall~journal/entry-1")).value(0);
        emit m_fixture->get<service::JournalService>()->markHandled(QStringLiteral("journal/entry-1"));
        QTRY_COMPARE_WITH_TIMEOUT(closedIds(), QList<uint>{second}, 30000);
        QCOMPARE(native()->tags().size(), 2);

        // A notification under an unrelated tag shows that marking the whole journal as handled
        // withdraws the missed calls and nothing else.
        native()->showNotification(QSharedPointer<ui::LinuxTextNotification>::create(
                native()->iconDirectoryPath(), QStringLiteral("other"), QStringLiteral("t"), QString(), QStringList()));
        emit m_fixture->get<ui::JournalController>()->markAllHandled(QString());
        QCOMPARE(native()->tags(), QStringList{QStringLiteral("other")});
    }

    // A callback request waits until the user becomes available, fires once and is then used up.
    // Asking twice while it is pending gives one toast and, later, one notification.
    void callbackFiresOnceForRepeatedRequests()
    {
        const auto cy = addUser(QStringLiteral("Cy"));
        auto state = data::PhoneState::create();
        state->setType(0);
        cy->setPhoneState(state);
        QSignalSpy toasts(m_fixture->get<service::ToastService>().data(), &service::ToastService::info);
        emit cy->doCallback();
        emit cy->doCallback();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(1).toString(), QStringLiteral("Callback scheduled"));

        auto available = data::PhoneState::create();
        available->setType(data::PhoneState::Available);
        cy->setPhoneState(available);
        const QString tag = QStringLiteral("callbackNotification~") + cy->name();
        QCOMPARE(native()->notifications(tag).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(notifiedTitles(), QStringList{QStringLiteral("Cy () is now available")}, 30000);
        // The user leaves the available state and returns to it. As the request was consumed the
        // first time, the count stays at 1 instead of rising to 2.
        cy->setPhoneState(data::PhoneState::create());
        cy->setPhoneState(available);
        QCOMPARE(native()->notifications(tag).size(), 1);
        QVERIFY(native()->callbacks()->pending().isEmpty());
    }

    // Takes one call through ringing, answered and hung up. Its notification is filed under
    // "activeCall~" plus the call id and is replaced, not altered, when the state changes, so the
    // daemon sees a close followed by a new Notify.
    void callNotificationFollowsTheCall()
    {
        const auto dan = addUser(QStringLiteral("Dan"));
        auto call = PhonecallPtr::create();
        call->setId(77);
        call->setParticipant(dan);
        call->setState(Phonecall::Ringing);
        account()->calls()->add(call);
        emit account()->calls()->activeCallChanged();
        const QString tag = QStringLiteral("activeCall~77");
        QTRY_COMPARE_WITH_TIMEOUT(native()->notifications(tag).size(), 1, 30000);
        QCOMPARE(notifiedTitles(), QStringList{QStringLiteral("Incoming call")});
        // Noted while the call still rings; the notification built after answering gets a separate
        // filing, and this id is the one that must be closed.
        const uint ringing = idsOf(tag).at(0);

        // Answered: withdrawn at once, rebuilt from the answered call later.
        call->setState(Phonecall::Busy);
        QVERIFY(native()->notifications(tag).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(closedIds(), QList<uint>{ringing}, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(native()->notifications(tag).size(), 1, 30000);
        QCOMPARE(notifiedTitles().constLast(), QStringLiteral("Active call"));

        // Hung up: withdrawn, and the watch ends.
        call->setState(Phonecall::Hangup);
        QVERIFY(native()->notifications(tag).isEmpty());
        // The log still holds the earlier titles of this test, so the count is remembered and must
        // not grow. The wait below is as long as the delay of a rebuild, so one that was still
        // scheduled would show up.
        const int notified = notifiedTitles().size();
        account()->calls()->remove(77);
        emit account()->calls()->activeCallChanged();
        QVERIFY(passed(1000));
        QCOMPARE(notifiedTitles().size(), notified);
    }

    void callNotificationRespectsTheUsersChoice_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QStringList>("titles");
        // The titles list what the daemon should receive over ringing and answering together: two
        // with Always, one while ringing only, none when off.
        QTest::newRow("always") << int(ui::NotificationController::Always)
                                << QStringList{"Incoming call", "Active call"};
        QTest::newRow("during ringing only")
                << int(ui::NotificationController::DuringRingingOnly) << QStringList{"Incoming call"};
        QTest::newRow("off") << int(ui::NotificationController::Off) << QStringList{};
    }

    void callNotificationRespectsTheUsersChoice()
    {
        QFETCH(int, setting);
        QFETCH(QStringList, titles);
        windows()->setCallNotificationIndex(setting);
        auto call = PhonecallPtr::create();
        // Adding the setting's value gives the rows different call ids, and so different tags,
        // although they share one account.
        call->setId(80 + setting);
        call->setState(Phonecall::Ringing);
        account()->calls()->add(call);
        emit account()->calls()->activeCallChanged();
        // Lets the work queued for the ringing state run before the call is answered; the first
        // two rows expect the title for the ringing call to have gone out.
        QVERIFY(passed(0));
        call->setState(Phonecall::Busy);
        // The rebuild follows one second after the change.
        QVERIFY(passed(1000));
        QCOMPARE(notifiedTitles(), titles);
        call->setState(Phonecall::Hangup);
        account()->calls()->remove(call->id());
    }

    void groupCallNotificationLivesWhileTheCallRuns_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("call ended") << "ended";
        QTest::newRow("group dialled") << "dialled";
        QTest::newRow("group hidden") << "hidden";
    }

    // One notification per group call, filed under the group's own name. It goes when the server
    // reports the end, when the user dials the group, or when the group is hidden; the rows run
    // the same start with a different ending.
    void groupCallNotificationLivesWhileTheCallRuns()
    {
        QFETCH(QString, ending);
        const int id = 500 + (++m_next);
        auto group = data::Group::createShared(QStringLiteral("groups/group-%1").arg(id), account());
        group->setFullName(QStringLiteral("Chess"));
        account()->roster()->addItem(group);
        const auto hal = addUser(QStringLiteral("Hal"));
        vx::proto::rtc::GroupCallStartedEvent started;
        // The initiator names both the group and the caller as a participant, and the user's
        // number is cut from the roster name. With the counter at 10, the group becomes
        // "groups/group-511", Hal becomes "users/user-12", and the initiator reads
        // "groups/group-511/participants/user-12".
        started.set_initiator(QStringLiteral("groups/group-%1/participants/user-%2")
                                      .arg(id)
                                      .arg(hal->name().section('-', -1))
                                      .toStdString());
        emit native()->groupCallStarted(started);
        QTRY_COMPARE_WITH_TIMEOUT(native()->notifications(group->name()).size(), 1, 30000);
        QCOMPARE(NotificationMock::calls(QStringLiteral("Notify")).at(0).at(4).toString(),
                 QStringLiteral("Hal started a group call in Chess"));

        if (ending == QLatin1String("ended")) {
            vx::proto::rtc::GroupCallEndedEvent ended;
            ended.set_name(group->name().toStdString());
            emit native()->groupCallEnded(ended);
        } else if (ending == QLatin1String("dialled")) {
            emit group->doDial();
        } else {
            group->setIsHidden(true);
        }
        QTRY_VERIFY_WITH_TIMEOUT(native()->notifications(group->name()).isEmpty(), 30000);
        // Exactly one close request is expected whichever way the call ended, so the daemon's copy
        // goes together with the filed one.
        QTRY_COMPARE_WITH_TIMEOUT(closedIds().size(), 1, 30000);
    }

    void groupCallsOfNoInterestAreNotShown()
    {
        auto group = data::Group::createShared(QStringLiteral("groups/group-900"), account());
        // Muted before it joins the roster and before the event arrives, so the controller finds
        // the group already muted when it looks it up.
        group->setMuted(true);
        account()->roster()->addItem(group);
        vx::proto::rtc::GroupCallStartedEvent muted;
        muted.set_initiator("groups/group-900/participants/user-1");
        emit native()->groupCallStarted(muted);
        QVERIFY(passed(0));
        QVERIFY(native()->tags().isEmpty());
    }

    // The entry is announced through the signal and its withdrawal through gone(), so the
    // notification has to follow the entry object itself. The tag takes the entry's name:
    // "pickupNotification~ev-77".
    void pickupNotificationGoesWithItsEntry()
    {
        const auto ivy = addUser(QStringLiteral("Ivy"));
        auto entry = data::pickup::PickupEntry::create(QStringLiteral("ev-77"));
        auto caller = QSharedPointer<data::Contact>::create(QStringLiteral("phonebook/entry-3"));
        caller->setFullName(QStringLiteral("Jo"));
        entry->setSource(caller);
        entry->setTarget(ivy);
        emit account()->pickups()->entryAdded(entry);
        QTRY_COMPARE_WITH_TIMEOUT(native()->notifications(QStringLiteral("pickupNotification~ev-77")).size(), 1, 30000);
        emit entry->gone();
        QTRY_VERIFY_WITH_TIMEOUT(native()->tags().isEmpty(), 30000);
    }

    void faxJobWaitsForTheMainWindowToBeAway()
    {
        auto mainForm = m_fixture->get<ui::MainFormController>();
        // With the main window active the job must not raise a notification. The same job is
        // announced again once the window is inactive, so the window's state is the only
        // difference between the two attempts.
        mainForm->setMainFormActive(true);
        auto job = QSharedPointer<ui::PDFFaxJob>::create(QStringLiteral("j-1"), QStringLiteral("/tmp/a.pdf"));
        emit m_fixture->get<ui::PDFWatcherController>()->newPdfFaxJob(job);
        QVERIFY(passed(0));
        QVERIFY(native()->tags().isEmpty());

        mainForm->setMainFormActive(false);
        emit m_fixture->get<ui::PDFWatcherController>()->newPdfFaxJob(job);
        QTRY_COMPARE_WITH_TIMEOUT(native()->notifications(QStringLiteral("pdfJob~j-1")).size(), 1, 30000);
        // The user brings the main window up: the notification goes.
        mainForm->setMainFormActive(true);
        QTRY_VERIFY_WITH_TIMEOUT(native()->tags().isEmpty(), 30000);
        // init() does not touch this state, so the window is put back to inactive for the tests
        // that follow.
        mainForm->setMainFormActive(false);
    }

    void messengerMessagesAreHeldBackWhereTheyMustBe_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<bool>("shown");
        // The first row is the case that is shown; the others each change one condition of it, so
        // a failing row points at the check that broke.
        QTest::newRow("shown") << "Kim" << false << true << false << true;
        QTest::newRow("no display name") << "" << false << true << false << false;
        QTest::newRow("own message") << "Kim" << true << true << false << false;
        QTest::newRow("switched off") << "Kim" << false << false << false << false;
        QTest::newRow("during a group call") << "Kim" << false << true << true << false;
    }

    void messengerMessagesAreHeldBackWhereTheyMustBe()
    {
        QFETCH(QString, displayName);
        QFETCH(bool, own);
        QFETCH(bool, enabled);
        QFETCH(bool, suppressed);
        QFETCH(bool, shown);
        windows()->setWhatsappNotificationEnabled(enabled);
        PhonecallPtr groupCall;
        if (suppressed) {
            // The setting alone does not suppress anything here: the row also needs a running call
            // whose participant is a group, which is why a busy call with a group is added before
            // isSuppressed() is checked.
            windows()->setNotificationsSuppressedGroup(true);
            groupCall = PhonecallPtr::create();
            groupCall->setId(990);
            groupCall->setParticipant(data::Group::createShared(QStringLiteral("groups/group-990"), account()));
            groupCall->setState(Phonecall::Busy);
            account()->calls()->add(groupCall);
            QVERIFY(windows()->isSuppressed());
        }
        auto entry = data::WhatsappEntry::create();
        entry->setName(QStringLiteral("events/event-%1").arg(++m_next));
        entry->setDisplayName(displayName);
        entry->setNumber(QStringLiteral("+49301"));
        entry->setMsg(QStringLiteral("<b>hi</b>"));
        // A message counts as the user's own when its source is the account's name; otherwise it
        // comes from a queue.
        entry->setSource(own ? account()->name() : QStringLiteral("queues/queue-5/whatsapp"));
        emit m_fixture->get<service::WhatsappService>()->newWhatsappMessages({entry});
        QVERIFY(passed(0));
        // The tag contains the entry's name, which is new for each row, so an earlier row's
        // notification cannot be counted. The wait before this gives an unwanted notification the
        // chance to appear.
        QCOMPARE(native()->notifications(QStringLiteral("whatsapp~") + entry->name()).size(), shown ? 1 : 0);
        if (shown)
            QTRY_COMPARE_WITH_TIMEOUT(notifiedTitles(), QStringList{QStringLiteral("Kim sent a WhatsApp message")},
                                      30000);
        if (groupCall) {
            groupCall->setState(Phonecall::Hangup);
            account()->calls()->remove(990);
        }
        // Restored here because init() leaves this switch alone, and the "switched off" row would
        // otherwise carry over.
        windows()->setWhatsappNotificationEnabled(true);
    }

    void switchingOffWithdrawsAndRemovesTheFolder()
    {
        const auto eve = addUser(QStringLiteral("Eve"));
        emit account()->conversation()->newChatMessage(message(eve), false);
        QTRY_COMPARE_WITH_TIMEOUT(notifiedTitles().size(), 1, 30000);
        // The folder path and the id are taken before the switch: the folder is deleted by it and
        // the tag emptied.
        const QString first = native()->iconDirectoryPath();
        const uint id = idsOf(QStringLiteral("singleChat~") + eve->name()).at(0);

        windows()->setNativeEnabled(false);
        QVERIFY(!native()->isActive());
        QVERIFY(windows()->isActive());
        QVERIFY(native()->tags().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(closedIds(), QList<uint>{id}, 30000);
        QVERIFY(iconFolders().isEmpty());

        // Events now go to the windows.
        emit account()->conversation()->newChatMessage(message(eve), false);
        QVERIFY(passed(0));
        // Still the one title from before the switch, as the log is not cleared within a test. The
        // second message must not have reached the daemon.
        QCOMPARE(notifiedTitles().size(), 1);

        windows()->setNativeEnabled(true);
        QVERIFY(native()->isActive());
        QCOMPARE(iconFolders().size(), 1);
        // Switching back on creates a folder with a new name instead of using the old path again,
        // so a path kept from before the switch is no longer valid.
        QVERIFY(native()->iconDirectoryPath() != first);
    }

    void withoutServiceNotificationsStayFiled()
    {
        QVERIFY(m_mock.stop());
        // The answer to whether a notification service exists is cached, so it has to be dropped
        // after the daemon stops and again after it restarts. Otherwise this test, or the ones
        // after it, would work with the previous answer.
        ui::LinuxNotification::resetServiceCache();
        const auto fay = addUser(QStringLiteral("Fay"));
        emit account()->conversation()->newChatMessage(message(fay), false);
        const QString tag = QStringLiteral("singleChat~") + fay->name();
        QTRY_COMPARE_WITH_TIMEOUT(native()->notifications(tag).size(), 1, 30000);
        // Filed but not shown: the controller keeps its bookkeeping without a daemon, so closing
        // by tag still finds the notification and removes it.
        QVERIFY(!native()->notifications(tag).at(0)->isShown());
        native()->closeByTag(tag);
        QVERIFY(native()->notifications(tag).isEmpty());
        QVERIFY(m_mock.start());
        ui::LinuxNotification::resetServiceCache();
    }

    // The request is made while the native controller is active and is met while the windows are.
    // The active controller must fire it, and the native one must forget it as well, or it would
    // fire a second time after switching back.
    void callbackPendingAcrossASwitchFiresInTheActiveController()
    {
        const auto lou = addUser(QStringLiteral("Lou"));
        lou->setPhoneState(data::PhoneState::create());
        emit lou->doCallback();
        QCOMPARE(native()->callbacks()->pending(), QStringList{lou->name()});

        windows()->setNativeEnabled(false);
        auto available = data::PhoneState::create();
        available->setType(data::PhoneState::Available);
        lou->setPhoneState(available);
        // The windows took it: nothing here, and nothing pending any more.
        QVERIFY(native()->callbacks()->pending().isEmpty());
        QVERIFY(native()->tags().isEmpty());

        windows()->setNativeEnabled(true);
        // Leaves and enters the available state once more with the native controller active again.
        // A request that had survived the switch would now give a notification.
        lou->setPhoneState(data::PhoneState::create());
        lou->setPhoneState(available);
        QVERIFY(native()->tags().isEmpty());
        QVERIFY(passed(0));
        QVERIFY(notifiedTitles().isEmpty());
    }

    // Has to stay the last test: it stops the controller and nothing here starts it again, so a
    // test placed after it would find no active native controller.
    void stopWithdrawsEverythingAndRemovesTheFolder()
    {
        const auto gil = addUser(QStringLiteral("Gil"));
        emit account()->conversation()->newChatMessage(message(gil), false);
        QTRY_COMPARE_WITH_TIMEOUT(notifiedTitles().size(), 1, 30000);
        // Read before stop(), which empties the tags. The close request must still reach the
        // daemon, so that no notification stays on the desktop after the controller has stopped.
        const uint id = idsOf(QStringLiteral("singleChat~") + gil->name()).at(0);
        native()->stop();
        QVERIFY(native()->tags().isEmpty());
        QVERIFY(iconFolders().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(closedIds(), QList<uint>{id}, 30000);
    }
};

QTEST_MAIN(TstLinuxNotificationController)
#include "tst_linuxnotificationcontroller.moc"
