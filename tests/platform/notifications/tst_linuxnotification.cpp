// The desktop notifications as the notification service sees them: python3-
// dbusmock's notification daemon on a private session bus records each
// "Notify" and "CloseNotification" and sends "ActionInvoked" on request.

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "../notificationmock.h"
#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/call/pickupentry.h"
#include "data/chat/chatmessage.h"
#include "data/chat/group.h"
#include "data/linekeys/doorbell.h"
#include "data/messenger/whatsappentry.h"
#include "data/rosteruser.h"
#include "platform/notifications/linuxcallnotifications.h"
#include "platform/notifications/linuxmessagenotifications.h"
#include "ui/notifications/linuxpdfjobnotification.h"
#include "ui/pdffaxjob.h"

using data::call::Phonecall;
using data::call::PhonecallPtr;

namespace {

// Every object one notification needs, alive for the whole case.
struct Subject
{
    // Members are destroyed in reverse order. `context` goes first and cuts the recording
    // connections before `events` dies; `notification` goes next, while the account it got as a
    // raw pointer and the objects in `keep` still exist.
    data::AccountPtr account;
    QList<QSharedPointer<QObject>> keep;
    std::unique_ptr<ui::LinuxNotification> notification;
    QStringList events;
    QObject context;
};

} // namespace

// Each case builds a notification of some kind with make(), shows it against the mock and reads
// back what went over the bus or which requests its actions raised. The mock is shared by the
// cases, so one that restarts or breaks it affects those that follow.
class TstLinuxNotification : public QObject
{
    Q_OBJECT

    QTemporaryDir m_icons;
    // Started in initTestCase() and restarted by the markup and failure cases; its destructor ends
    // the process.
    NotificationMock m_mock;

    // Sets the state before any notification knows the call, since a later state change makes a
    // call notification show itself again.
    static PhonecallPtr makeCall(qint64 id, Phonecall::PhoneStateType state, const data::ContactPtr &participant)
    {
        auto call = PhonecallPtr::create();
        call->setId(id);
        call->setParticipant(participant);
        call->setState(state);
        return call;
    }

    // Builds the notification named by `kind` with what it needs, and the
    // recorder of the requests its actions make.
    std::unique_ptr<Subject> make(const QString &kind)
    {
        // Kinds are matched partly by prefix and partly by words inside: "call waiting team" is a
        // ringing call with a second, busy call and a queue as its origin. An unknown kind gives a
        // Subject without a notification.
        auto s = std::make_unique<Subject>();
        s->account = data::Account::create();
        // Points into the heap object, so it stays valid when the unique_ptr is moved to the
        // caller.
        QStringList *events = &s->events;
        QObject *ctx = &s->context;
        const QString dir = m_icons.path();
        // Gives a slot that appends a fixed text. Signals with arguments get lambdas of their own,
        // so that the recorded text shows the values too.
        auto note = [events](const QString &text) { return [events, text] { events->append(text); }; };

        // The default participant. Her name "users/user-7" leads to the icon file
        // users-user-7.png; other contacts have no file of their own and get the fallback picture.
        auto ada = data::RosterUser::create(QStringLiteral("users/user-7"));
        ada->setFullName(QStringLiteral("Ada Lovelace"));
        ada->setPhoneNumber(QStringLiteral("+49 30 1"));
        s->keep << ada;

        if (kind.startsWith(QLatin1String("chat"))) {
            auto message = data::ChatMessagePtr::create();
            if (kind == QLatin1String("chat without picture")) {
                // No file users-user-8.png exists, so this sender forces the fallback icon.
                auto other = data::RosterUser::create(QStringLiteral("users/user-8"));
                other->setFullName(QStringLiteral("Ben"));
                s->keep << other;
                message->setSender(other);
            } else {
                message->setSender(ada);
            }
            // Holds the markup characters <, > and &, so that escaped and plain bodies differ.
            message->setBody(QStringLiteral("Hello <b>&"));
            if (kind == QLatin1String("chat photo")) {
                message->setType(data::ChatMessage::FileAsset);
                message->setFileName(QStringLiteral("HOLIDAY.JPG"));
            } else if (kind == QLatin1String("chat file")) {
                message->setType(data::ChatMessage::FileAsset);
                // The ".jpg" in the middle must not make this a photo: the last suffix, ".pdf",
                // decides.
                message->setFileName(QStringLiteral("report.jpg.pdf"));
            }
            s->keep << message;
            auto *n = new ui::LinuxChatNotification(dir, s->account.data(), message);
            // doRequestActive exists with and without a name, and qOverload picks the one with a
            // name. The plain one is connected at the end of make() and recorded without a suffix,
            // so the event list tells which of the two was emitted.
            connect(n, qOverload<const QString &>(&ui::LinuxChatNotification::doRequestActive), ctx,
                    [events](const QString &name) { events->append(QStringLiteral("doRequestActive ") + name); });
            s->notification.reset(n);
        } else if (kind == QLatin1String("whatsapp")) {
            auto entry = data::WhatsappEntry::create();
            entry->setName(QStringLiteral("whatsapp/conv-3"));
            entry->setDisplayName(QStringLiteral("Bob"));
            entry->setMsg(QStringLiteral("Hi there"));
            s->keep << entry;
            auto *n = new ui::LinuxWhatsappNotification(dir, s->account.data(), entry);
            connect(n, qOverload<const QString &>(&ui::LinuxWhatsappNotification::doRequestActive), ctx,
                    [events](const QString &name) { events->append(QStringLiteral("doRequestActive ") + name); });
            s->notification.reset(n);
        } else if (kind == QLatin1String("text")) {
            // The fourth argument names whose icon to use, and the two lines at the end become the
            // body.
            auto *n = new ui::LinuxTextNotification(dir, QStringLiteral("missedCall~j1"), QStringLiteral("Missed call"),
                                                    QStringLiteral("users/user-7"),
                                                    {QStringLiteral("one"), QStringLiteral("two")});
            connect(n, &ui::LinuxTextNotification::doRequestActive, ctx, note(QStringLiteral("doRequestActive")));
            s->notification.reset(n);
        } else if (kind == QLatin1String("callback")) {
            // This branch has to come before the one for calls, whose prefix test for "call" would
            // also match "callback".
            auto *n = new ui::LinuxCallbackNotification(dir, ada);
            connect(n, &ui::LinuxCallbackNotification::doMarkAllRead, ctx,
                    [events](const QString &name) { events->append(QStringLiteral("doMarkAllRead ") + name); });
            connect(n, qOverload<const QString &>(&ui::LinuxCallbackNotification::doRequestActive), ctx,
                    [events](const QString &name) { events->append(QStringLiteral("doRequestActive ") + name); });
            // The "call" action goes to the user object itself, not out through a signal of the
            // notification, so it is recorded there.
            connect(ada.data(), &data::RosterItem::doDial, ctx, note(QStringLiteral("user doDial")));
            s->notification.reset(n);
        } else if (kind.startsWith(QLatin1String("call")) || kind.startsWith(QLatin1String("conference"))
                   || kind.startsWith(QLatin1String("doorbell"))) {
            data::ContactPtr participant = ada;
            if (kind.startsWith(QLatin1String("doorbell"))) {
                // The video address is what adds "Open Video" to the actions. The bell has no icon
                // file, hence the fallback picture.
                auto bell = data::Doorbell::create(QStringLiteral("doorbells/doorbell-1"));
                bell->setFullName(QStringLiteral("Front door"));
                bell->setVideoUrl(QStringLiteral("http://127.0.0.1/video"));
                participant = bell;
            }
            // Ringing unless the kind says otherwise: "busy" and conferences become Busy, "held"
            // becomes Hold.
            Phonecall::PhoneStateType state = Phonecall::Ringing;
            if (kind.contains(QLatin1String("busy")) || kind.startsWith(QLatin1String("conference")))
                state = Phonecall::Busy;
            else if (kind.contains(QLatin1String("held")))
                state = Phonecall::Hold;
            PhonecallPtr call = makeCall(11, state, participant);
            call->setInternal(true);
            if (kind.contains(QLatin1String("team"))) {
                // A call that came through a queue gets an extra first body line with the queue's
                // name, "🎧 Support".
                call->setFromResource(QStringLiteral("queues/queue-2"));
                call->setFrom(QStringLiteral("Support"));
            }
            data::call::PhonecallList *list = s->account->calls();
            PhonecallPtr other;
            // A second, busy call in the account's list is what turns "Incoming call" into
            // "Waiting call" and offers the two combined accept actions. A conference needs it as
            // the other party to hang up. It is added before the notification is built, so the
            // first show() already sees it.
            if (kind.contains(QLatin1String("waiting")) || kind.startsWith(QLatin1String("conference"))) {
                other = makeCall(12, Phonecall::Busy, ada);
                list->add(other);
                // Recorded under a name of its own, so that the order of hanging up this call and
                // handling the main one can be checked. Its doHold is not recorded.
                connect(other.data(), &Phonecall::doHangup, ctx, note(QStringLiteral("other doHangup")));
            }
            list->add(call);
            s->keep << call;
            // These are requests raised on the call. Recording them shows what an action asks for
            // without any telephony behind it.
            connect(call.data(), &Phonecall::doAccept, ctx, note(QStringLiteral("doAccept")));
            connect(call.data(), &Phonecall::doHangup, ctx, note(QStringLiteral("doHangup")));
            connect(call.data(), &Phonecall::doHold, ctx, note(QStringLiteral("doHold")));
            connect(call.data(), &Phonecall::doUnhold, ctx, note(QStringLiteral("doUnhold")));
            auto *n = new ui::LinuxCallNotification(dir, call, s->account.data());
            // The conference flag is set from outside, before the first show(); it changes the
            // title, empties the body and leaves a single hang-up action.
            n->setConference(kind.startsWith(QLatin1String("conference")));
            connect(n, &ui::LinuxCallNotification::doRequestActive, ctx, note(QStringLiteral("doRequestActive")));
            connect(n, &ui::LinuxCallNotification::doOpenDoorbellVideo, ctx,
                    [events](const QString &name, const QString &url) {
                        events->append(QStringLiteral("doOpenDoorbellVideo %1 %2").arg(name, url));
                    });
            s->notification.reset(n);
        } else if (kind == QLatin1String("group call")) {
            auto group = data::Group::createShared(QStringLiteral("groups/group-5"));
            group->setFullName(QStringLiteral("Chess club"));
            s->keep << group;
            connect(group.data(), &data::RosterItem::doDial, ctx, note(QStringLiteral("group doDial")));
            // The name contains a placeholder on purpose. Filling "%1 ... %2" in two steps would
            // put the group into the name as well: "Gil Chess club started a group call in Chess
            // club".
            auto *n = new ui::LinuxGroupCallNotification(dir, group, QStringLiteral("Gil %2"), {}, s->account.data());
            connect(n, &ui::LinuxGroupCallNotification::openGroupConversationRequested, ctx,
                    [events](const QString &name) { events->append(QStringLiteral("openGroupConversation ") + name); });
            s->notification.reset(n);
        } else if (kind == QLatin1String("pickup")) {
            auto entry = data::pickup::PickupEntry::create(QStringLiteral("ev-9"));
            auto caller = QSharedPointer<data::Contact>::create(QStringLiteral("phonebook/entry-4"));
            caller->setId(QStringLiteral("c-4"));
            caller->setFullName(QStringLiteral("Eve"));
            // Stored with the 00 prefix, while the body is expected to show +49 30 12345.
            caller->setPhoneNumber(QStringLiteral("00493012345"));
            entry->setSource(caller);
            entry->setTarget(ada);
            s->keep << entry << caller;
            // The pickup request goes to the target of the call, ada, and not to the caller.
            connect(ada.data(), &data::RosterUser::doPickupCall, ctx, note(QStringLiteral("user doPickupCall")));
            s->notification.reset(new ui::LinuxPickupNotification(dir, entry));
        } else if (kind == QLatin1String("pdf job")) {
            auto job = QSharedPointer<ui::PDFFaxJob>::create(QStringLiteral("j-1"), QStringLiteral("/tmp/none.pdf"));
            job->setJobTitle(QStringLiteral("Invoice"));
            s->keep << job;
            connect(job.data(), &ui::PDFFaxJob::doAbortAutoSend, ctx, note(QStringLiteral("job doAbortAutoSend")));
            auto *n = new ui::LinuxPdfJobNotification(dir, job);
            connect(n, &ui::LinuxPdfJobNotification::doOpenForm, ctx, note(QStringLiteral("doOpenForm")));
            s->notification.reset(n);
        }
        // Nothing to connect for an unknown kind; the caller has to check the pointer.
        if (!s->notification)
            return s;
        // Signals shared by the kinds are connected through the base class. For a chat both forms
        // of doRequestActive are recorded, so a wrong one would show up in the event list.
        ui::LinuxNotification *base = s->notification.get();
        connect(base, &ui::LinuxNotification::doHide, ctx, note(QStringLiteral("doHide")));
        connect(base, qOverload<>(&ui::LinuxNotification::doRequestActive), ctx,
                note(QStringLiteral("doRequestActive")));
        return s;
    }

    // Can be read right after show() without waiting: show() has its id by then, so the service
    // has answered. Empty when nothing was logged.
    static QVariantList lastNotify()
    {
        const QList<QVariantList> calls = NotificationMock::calls(QStringLiteral("Notify"));
        return calls.isEmpty() ? QVariantList() : calls.constLast();
    }

private slots:
    void initTestCase()
    {
        // Without a session bus none of the later cases that show something could work, so stop
        // here.
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(m_icons.isValid());
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        // Icon files are named after the contact with "/" turned into "-". One picture for ada and
        // one fallback are enough to tell both paths apart.
        QVERIFY(picture.save(m_icons.filePath(QStringLiteral("users-user-7.png"))));
        QVERIFY(picture.save(m_icons.filePath(QStringLiteral("dark-person-icon.png"))));
        QVERIFY(m_mock.start());
    }

    // Runs before each test function and each data row, so the counts of "Notify" and
    // "CloseNotification" start at zero.
    void init() { NotificationMock::clearCalls(); }

    void notifyCarriesWhatTheKindSupplies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("critical");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("iconFile");

        // Actions travel as a flat list of key and label pairs. The key "default" stands for a
        // click on the notification itself, and its label comes first in the rows below.
        const QString open = QStringLiteral("default");
        // The template's capabilities list "body-markup": bodies arrive escaped.
        QTest::newRow("chat text") << "chat"
                                   << "Ada Lovelace wrote"
                                   << "Hello &lt;b&gt;&amp;" << QStringList{open, "Open Chat"} << false << false
                                   << "users-user-7.png";
        QTest::newRow("chat photo, suffix in capitals")
                << "chat photo"
                << "Ada Lovelace"
                << "📷 sent a photo" << QStringList{open, "Open Chat"} << false << false << "users-user-7.png";
        QTest::newRow("chat file, last suffix counts")
                << "chat file"
                << "Ada Lovelace"
                << "📃 sent a file" << QStringList{open, "Open Chat"} << false << false << "users-user-7.png";
        QTest::newRow("chat from sender without picture")
                << "chat without picture"
                << "Ben wrote"
                << "Hello &lt;b&gt;&amp;" << QStringList{open, "Open Chat"} << false << false << "dark-person-icon.png";
        QTest::newRow("whatsapp") << "whatsapp"
                                  << "Bob sent a WhatsApp message"
                                  << "Hi there" << QStringList{open, "Open WhatsApp Chat"} << false << false << "";
        QTest::newRow("text, lines joined by CR LF")
                << "text"
                << "Missed call"
                << "one\r\ntwo" << QStringList{open, "Open App"} << false << false << "users-user-7.png";
        // Critical and silent are separate columns because they do not go together: the group call
        // and the pickup are critical but keep their sound.
        QTest::newRow("callback, critical and silent")
                << "callback"
                << "Ada Lovelace (+49 30 1) is now available"
                << "" << QStringList{open, "Open Chat", "call", "Call user"} << true << true << "users-user-7.png";
        // {name} is filled in by the test function with the call's own display name, which is not
        // known in this table.
        QTest::newRow("ringing call") << "call"
                                      << "Incoming call"
                                      << "{name}\r\n\r\n"
                                      << QStringList{open, "Open App", "accept", "Accept", "hangup", "Decline"} << true
                                      << true << "users-user-7.png";
        QTest::newRow("waiting team call") << "call waiting team"
                                           << "Waiting call"
                                           << "🎧 Support\r\n{name}\r\n\r\n"
                                           << QStringList{open,
                                                          "Open App",
                                                          "holdAndAccept",
                                                          "Hold & Accept",
                                                          "hangupAndAccept",
                                                          "Hangup & Accept",
                                                          "hangup",
                                                          "Decline"}
                                           << true << true << "users-user-7.png";
        QTest::newRow("held call") << "call held"
                                   << "Call on hold"
                                   << "{name}\r\n\r\n"
                                   << QStringList{open, "Open App", "unhold", "Resume", "hangup", "Hangup"} << true
                                   << true << "users-user-7.png";
        QTest::newRow("ringing doorbell")
                << "doorbell"
                << "Incoming call"
                << "{name}\r\n\r\n"
                << QStringList{open,      "Open App",          "accept",    "Accept", "hangup",
                               "Decline", "openDoorbellVideo", "Open Video"}
                << true << true << "dark-person-icon.png";
        // An empty icon column means that an empty icon is expected, not the fallback picture.
        QTest::newRow("conference") << "conference"
                                    << "Conference call"
                                    << "" << QStringList{open, "Open App", "hangupConference", "Hangup Conf"} << true
                                    << true << "";
        QTest::newRow("group call, %2 in the starter's name kept")
                << "group call"
                << "Group call"
                << "Gil %2 started a group call in Chess club"
                << QStringList{open, "Open App", "join", "Join Conference"} << true << false << "dark-person-icon.png";
        // The arrow "->" is part of the body and is escaped with it, hence "-&gt;".
        QTest::newRow("pickup, 00 number in display form")
                << "pickup"
                << "Pickup Call"
                << "Eve +49 30 12345 -&gt; Ada Lovelace" << QStringList{open, "Open App", "pickup", "Pickup the call"}
                << true << false << "dark-person-icon.png";
        QTest::newRow("pdf job") << "pdf job"
                                 << "New PDF fax job."
                                 << "Invoice"
                                 << QStringList{open, "Open Chat", "openForm", "Open form", "abort", "Abort"} << false
                                 << false << "";
    }

    void notifyCarriesWhatTheKindSupplies()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QStringList, actions);
        QFETCH(bool, critical);
        QFETCH(bool, silent);
        QFETCH(QString, iconFile);

        auto s = make(kind);
        QVERIFY(s->notification);
        // Covers the round trip: true, isShown() and a nonzero id together mean that the service
        // accepted the notification.
        QVERIFY(s->notification->show());
        QVERIFY(s->notification->isShown());
        QVERIFY(s->notification->notificationId() != 0);

        const QVariantList args = lastNotify();
        // Argument order of "Notify": application name, id to replace, icon, title, body, actions,
        // hints, timeout.
        QCOMPARE(args.size(), 8);
        const QString icon = iconFile.isEmpty() ? QString() : QStringLiteral("file://") + m_icons.filePath(iconFile);
        // The cast succeeds for call notifications alone; the bodies of the other kinds contain no
        // {name}.
        if (auto *call = qobject_cast<ui::LinuxCallNotification *>(s->notification.get()))
            body.replace(QLatin1String("{name}"), call->call()->callDisplayNameWithoutNumber());
        QCOMPARE(args.at(0).toString(), QStringLiteral("Vesmor"));
        // Zero replaces nothing, as befits a first show.
        QCOMPARE(args.at(1).toUInt(), 0u);
        QCOMPARE(args.at(2).toString(), icon);
        QCOMPARE(args.at(3).toString(), title);
        QCOMPARE(args.at(4).toString(), body);
        QCOMPARE(args.at(5).toStringList(), actions);
        // A timeout of 0 asks the service not to expire the notification by itself.
        QCOMPARE(args.at(7).toInt(), 0);

        const QVariantMap hints = args.at(6).toMap();
        // The hint must be absent, not merely lower, when the kind is not critical.
        QCOMPARE(hints.contains(QStringLiteral("urgency")), critical);
        if (critical) {
            // The notification specification wants a byte here. Comparing the value alone would
            // also accept an int 2, so the type is checked too.
            QCOMPARE(hints.value(QStringLiteral("urgency")).metaType(), QMetaType::fromType<uchar>());
            QCOMPARE(hints.value(QStringLiteral("urgency")).toInt(), 2);
        }
        QCOMPARE(hints.contains(QStringLiteral("suppress-sound")), silent);
        if (silent)
            QCOMPARE(hints.value(QStringLiteral("suppress-sound")).toBool(), true);
        // The fallback value true makes a missing hint fail: "resident" has to be sent, and sent
        // as false.
        QCOMPARE(hints.value(QStringLiteral("resident"), true).toBool(), false);
        QCOMPARE(hints.value(QStringLiteral("action-icons")).toBool(), true);
        // Checked separately because for an empty icon a missing hint would also compare equal to
        // an empty string.
        QVERIFY(hints.contains(QStringLiteral("image-path")));
        QCOMPARE(hints.value(QStringLiteral("image-path")).toString(), icon);
        s->notification->close();
    }

    // Follows the id through its life: given by the first show, reused by an update, dropped by
    // close(), and new after the next show.
    void showUpdatesInPlaceUntilClosed()
    {
        auto s = make(QStringLiteral("call"));
        QVERIFY(s->notification->show());
        const uint first = s->notification->notificationId();
        QVERIFY(first != 0);

        // A state change of the call shows the notification again in place.
        auto *call = qobject_cast<ui::LinuxCallNotification *>(s->notification.get())->call().data();
        // Read back without a wait, so the update has to be sent before setState() returns.
        call->setState(Phonecall::Busy);
        QList<QVariantList> notifies = NotificationMock::calls(QStringLiteral("Notify"));
        QCOMPARE(notifies.size(), 2);
        // Argument 1 is the id to replace. With 0 here the service would put up a second
        // notification beside the first.
        QCOMPARE(notifies.at(1).at(1).toUInt(), first);
        QCOMPARE(notifies.at(1).at(3).toString(), QStringLiteral("Active call"));
        QCOMPARE(s->notification->notificationId(), first);

        s->notification->close();
        QVERIFY(!s->notification->isShown());
        QCOMPARE(s->notification->notificationId(), 0u);
        // close() does not wait for the service, so the log is polled. The local id is already 0
        // at this point, which is why `first` was kept for the comparison.
        QTRY_COMPARE_WITH_TIMEOUT(NotificationMock::calls(QStringLiteral("CloseNotification")).size(), 1, 30000);
        QCOMPARE(NotificationMock::calls(QStringLiteral("CloseNotification")).at(0).at(0).toUInt(), first);

        // Closed: the next show asks for a new notification, and a second
        // close without an id sends nothing.
        QVERIFY(s->notification->show());
        notifies = NotificationMock::calls(QStringLiteral("Notify"));
        QCOMPARE(notifies.constLast().at(1).toUInt(), 0u);
        QVERIFY(s->notification->notificationId() != first);
        s->notification->close();
        s->notification->close();
        // Expects 2 in total: one from the earlier close and one from this pair, as the second
        // call has no id left to withdraw.
        QTRY_COMPARE_WITH_TIMEOUT(NotificationMock::calls(QStringLiteral("CloseNotification")).size(), 2, 30000);
    }

    // The event lists are compared exactly, order included. Most kinds ask to be hidden after an
    // action; the group call, chat and WhatsApp rows expect no doHide.
    void actionsReachTheirRequests_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("accept") << "call"
                                << "accept" << QStringList{"doAccept", "doHide"};
        QTest::newRow("decline") << "call"
                                 << "hangup" << QStringList{"doHangup", "doHide"};
        QTest::newRow("hold") << "call busy"
                              << "hold" << QStringList{"doHold", "doHide"};
        QTest::newRow("resume") << "call held"
                                << "unhold" << QStringList{"doUnhold", "doHide"};
        // The busy call's doHold is not recorded by make(), so doAccept is the one request visible
        // here.
        QTest::newRow("hold and accept") << "call waiting"
                                         << "holdAndAccept" << QStringList{"doAccept", "doHide"};
        // The busy call has to be hung up before the waiting one is accepted.
        QTest::newRow("hang up and accept") << "call waiting"
                                            << "hangupAndAccept" << QStringList{"other doHangup", "doAccept", "doHide"};
        QTest::newRow("conference hang-up")
                << "conference"
                << "hangupConference" << QStringList{"other doHangup", "doHangup", "doHide"};
        QTest::newRow("doorbell video") << "doorbell"
                                        << "openDoorbellVideo"
                                        << QStringList{"doOpenDoorbellVideo Front door http://127.0.0.1/video",
                                                       "doHide"};
        QTest::newRow("call body click") << "call"
                                         << "default" << QStringList{"doRequestActive", "doHide"};
        // An unknown key raises no request but still hides the notification.
        QTest::newRow("call, unknown key") << "call"
                                           << "bogus" << QStringList{"doHide"};
        QTest::newRow("pickup") << "pickup"
                                << "pickup" << QStringList{"user doPickupCall", "doHide"};
        QTest::newRow("pickup body click") << "pickup"
                                           << "default" << QStringList{"doRequestActive", "doHide"};
        QTest::newRow("join") << "group call"
                              << "join" << QStringList{"group doDial"};
        QTest::newRow("group body click") << "group call"
                                          << "default" << QStringList{"openGroupConversation groups/group-5"};
        // The messages are marked as read before the chat is opened, both with the user's name.
        QTest::newRow("callback chat") << "callback"
                                       << "default"
                                       << QStringList{"doMarkAllRead users/user-7", "doRequestActive users/user-7",
                                                      "doHide"};
        QTest::newRow("callback call") << "callback"
                                       << "call" << QStringList{"user doDial", "doHide"};
        QTest::newRow("fax form") << "pdf job"
                                  << "openForm" << QStringList{"doOpenForm", "doHide"};
        // Aborting also opens the form, and that brings its own doHide, so the signal is expected
        // twice.
        QTest::newRow("fax abort") << "pdf job"
                                   << "abort" << QStringList{"job doAbortAutoSend", "doHide", "doOpenForm", "doHide"};
        QTest::newRow("fax body click") << "pdf job"
                                        << "default" << QStringList{"doRequestActive", "doHide"};
        QTest::newRow("chat body click") << "chat"
                                         << "default" << QStringList{"doRequestActive users/user-7"};
        QTest::newRow("whatsapp body click") << "whatsapp"
                                             << "default" << QStringList{"doRequestActive whatsapp/conv-3"};
        QTest::newRow("text body click") << "text"
                                         << "default" << QStringList{"doRequestActive", "doHide"};
        QTest::newRow("text, other key") << "text"
                                         << "other" << QStringList{"doHide"};
    }

    // Plays the service's part: emits "ActionInvoked" for a shown notification and compares the
    // recorded requests with the expected list.
    void actionsReachTheirRequests()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QStringList, events);

        auto s = make(kind);
        QVERIFY(s->notification->show());
        // The service gives this id, so it can be read only after show().
        const uint id = s->notification->notificationId();

        // A second notification whose report comes last: once it arrived,
        // every report before it was delivered too.
        auto marker = make(QStringLiteral("text"));
        QVERIFY(marker->notification->show());
        const uint markerId = marker->notification->notificationId();

        // Another notification's report, with this one's key, is ignored.
        QVERIFY(NotificationMock::emitActionInvoked(id + 1000, key));
        QVERIFY(NotificationMock::emitActionInvoked(id, key));
        // Must be emitted last. D-Bus keeps the order of messages from one sender, so when the
        // marker's doHide is seen, both earlier reports have passed through the event loop.
        // Without the marker, a report that is wrongly accepted late could be missed.
        QVERIFY(NotificationMock::emitActionInvoked(markerId, QStringLiteral("default")));
        QTRY_VERIFY_WITH_TIMEOUT(marker->events.contains(QStringLiteral("doHide")), 30000);
        QCOMPARE(s->events, events);
        s->notification->close();
        marker->notification->close();
    }

    void bodyIsEscapedOnlyWhereTheServiceReadsMarkup_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::newRow("body-markup") << QStringList{"body", "body-markup", "actions"} << "Hello &lt;b&gt;&amp;";
        QTest::newRow("plain body") << QStringList{"body", "actions"} << "Hello <b>&";
    }

    // Uses the same chat text in both rows; just the capabilities of the service decide between
    // "Hello &lt;b&gt;&amp;" and "Hello <b>&".
    void bodyIsEscapedOnlyWhereTheServiceReadsMarkup()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, body);
        QVERIFY(m_mock.start(capabilities));
        // What is known about the service is kept across notifications. Without the reset, the
        // second row could still be built for the service of the first.
        ui::LinuxNotification::resetServiceCache();
        auto s = make(QStringLiteral("chat"));
        QVERIFY(s->notification->show());
        QCOMPARE(lastNotify().at(4).toString(), body);
        // The title is no markup and goes out as written.
        s->notification->close();
    }

    // Covers two failures: a service that refuses an update, and no service at all. It ends with a
    // fresh default mock, because the broken "Notify" and the stopped process would otherwise
    // carry over.
    void failuresAreReported()
    {
        auto s = make(QStringLiteral("call"));
        QVERIFY(s->notification->show());
        const uint id = s->notification->notificationId();

        // A refused update: reported, and the one on screen keeps its id so
        // that close() still withdraws it.
        QVERIFY(NotificationMock::breakNotify());
        // The pattern leaves room for whatever stands between the fixed start and the word from
        // the mock's error.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to send notification: .*refused"));
        QVERIFY(!s->notification->show());
        // A failed update must not reset the id to 0, or the notification still on screen could no
        // longer be withdrawn.
        QCOMPARE(s->notification->notificationId(), id);
        QVERIFY(s->notification->isShown());
        s->notification->close();
        QTRY_COMPARE_WITH_TIMEOUT(NotificationMock::calls(QStringLiteral("CloseNotification")).size(), 1, 30000);
        QCOMPARE(NotificationMock::calls(QStringLiteral("CloseNotification")).at(0).at(0).toUInt(), id);

        // No service on the bus: nothing shown, nothing held.
        QVERIFY(m_mock.stop());
        // Needed after the service went away, so that the next show() looks for it again.
        ui::LinuxNotification::resetServiceCache();
        auto other = make(QStringLiteral("text"));
        // The expected warning is registered before show() and has to match in full.
        QTest::ignoreMessage(QtWarningMsg, "Could not connect to org.freedesktop.Notifications on the session bus.");
        QVERIFY(!other->notification->show());
        QVERIFY(!other->notification->isShown());
        QCOMPARE(other->notification->notificationId(), 0u);
        QVERIFY(m_mock.start());
        // Lets later notifications ask the new service instead of relying on the failed lookup.
        ui::LinuxNotification::resetServiceCache();
    }

    void iconUrlTakesTheHyphenatedFileOrNothing()
    {
        // Not shown, so this case works without the service; just the icon directory matters.
        ui::LinuxTextNotification note(m_icons.path(), QStringLiteral("t"), QStringLiteral("t"), QString(), {});
        QCOMPARE(note.iconUrl(QStringLiteral("users/user-7")),
                 QStringLiteral("file://") + m_icons.filePath(QStringLiteral("users-user-7.png")));
        // A missing file gives an empty address. The fallback picture is not chosen here, although
        // a chat from a sender without a file does end up with it.
        QCOMPARE(note.iconUrl(QStringLiteral("users/user-99")), QString());
    }
};

// Needs no display: runs with a QCoreApplication, and QImage works without a GUI application.
QTEST_GUILESS_MAIN(TstLinuxNotification)
#include "tst_linuxnotification.moc"
