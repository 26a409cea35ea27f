/*
 * Prepares the process in which the QML tests of the call views run, and gives them the object
 * TestHelper to drive it. The test runner calls the slots of Setup in turn: first the style, the
 * sound server and the controllers, then the engine's image providers and context properties, and
 * at the end the teardown. From QML a test puts devices, roster entries and calls into the account
 * that the controllers share. What the views then ask for arrives as signals of these objects and
 * is noted as short strings, which the test reads back. clearCalls() empties the notes on calls,
 * dials and conversations between tests.
 */
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "actionrecorder.h"
#include "audioclient.h"
#include "cmd/location/locationlist.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/call/recordevent.h"
#include "data/chat/group.h"
#include "data/label.h"
#include "data/linekeys/doorbell.h"
#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "pulsedaemon.h"
#include "ui/actions/actionscontroller.h"
#include "ui/avatar/avatarimageprovider.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/toastmodel.h"
#include "util/asynchttpimageprovider.h"
#include "windowpicture.h"

// Stands in for the journal controller, which another area completes: the
// last dialled number and the last calls of a number as the test sets them.
class JournalStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lastNumber MEMBER m_lastNumber)
public:
    // A plain method without a change signal: a binding that calls it is not evaluated again when
    // the number changes, so a test sets the number before the view reads it.
    Q_INVOKABLE QString lastOutgoingNumber() const { return m_lastNumber; }
    // An invalid QVariant reaches QML as undefined, so a view finds no earlier calls for any
    // number.
    Q_INVOKABLE QVariant last3Calls(const QString &) const { return QVariant(); }
    // Does nothing, but has to exist: a view that calls a missing method would stop with a
    // TypeError.
    Q_INVOKABLE void fetchPhonebookEntry(const QVariant &) {}

private:
    QString m_lastNumber;
};

// Stands in for the chat controller: the conversations the views open.
class ChatStandIn : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void openConversation(const QString &name) { opened.append(name); }
    // Neither a property nor invokable, so QML cannot read it here; tests get it through
    // openedConversations().
    QStringList opened;
};

// Runs the call views under Xvfb on the shell's controllers, the call list
// controller and the desktop audio controller over the softphone's test
// stack, with helpers that put devices and calls into the account and note
// what the views ask of the calls.
class Setup : public QObject
{
    Q_OBJECT
public:
    // Registers the compiled-in resources before the slots below run. When they are linked from a
    // static library they are not registered by themselves.
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    // Runs once, when the application object exists and no QML is loaded yet. The members it sets
    // are needed by nearly all helpers below.
    void applicationAvailable()
    {
        // The style must be chosen before any QML that imports the controls is loaded; later calls
        // have no effect. Controls missing from it are taken from the fallback style.
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        QString error;
        // Not fatal: without the sound server the tests still run, just without tones.
        if (!m_pulse.start(&error))
            qWarning() << "No PulseAudio server, tones are not played:" << error;
        // Describes the sound devices the test stack reports. It is filled before the client is
        // made from it.
        auto script = QSharedPointer<vx::TestSipStackScript>::create();
        script->setSoundDevices(
                {vx::SipSoundDevice{"PulseAudio Unknown: Headset", "Headset", "PulseAudio", true, true},
                 vx::SipSoundDevice{"PulseAudio Unknown: Builtin", "Builtin", "PulseAudio", true, true}});
        m_client = new Client(m_dir.path(), script);
        m_client->fixture.addLate(new ui::TextConverter(), 90);
        m_calls = m_client->fixture.addLate(new ui::PhonecallListController(), 100);
        m_client->fixture.get<ui::MainFormController>()->setWidth(1000);
        m_client->fixture.get<ui::MainFormController>()->setHeight(700);
        // Added with false, and then configured and initialized by hand in this order.
        m_actions = m_client->fixture.addLate(new ui::ActionsController(), 100, false);
        m_actions->configure();
        m_actions->initialize();
    }

    // Qt Quick Test makes an engine for each QML test file, so this can run several times over the
    // same client. It therefore creates new providers each time and only looks up the controllers.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // The engine takes ownership of its image providers, so they are never deleted here and
        // none may be shared between engines.
        engine->addImageProvider(QStringLiteral("avatar"), new ui::avatar::AvatarImageProvider());
        // The doorbell's still image comes through the asynchronous provider.
        engine->addImageProvider(QStringLiteral("asyncHttp"), new util::AsyncHttpImageProvider());
        QQmlContext *root = engine->rootContext();
        for (const char *name : {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "TextConverter",
                                 "RosterController", "VideoFormController", "ClientController",
                                 "PhonecallListController", "DesktopAudioController", "ActionsController"}) {
            QObject *controller = m_client->fixture.registry->findChild<QObject *>(QString::fromLatin1(name));
            // On a missing controller this records a failure and returns from the method at once,
            // so the properties further down are not set either.
            QVERIFY2(controller, name);
            root->setContextProperty(QString::fromLatin1(name), controller);
        }
        root->setContextProperty(QStringLiteral("account"), account());
        root->setContextProperty(QStringLiteral("JournalController"), &m_journal);
        root->setContextProperty(QStringLiteral("ChatController"), &m_chat);
        root->setContextProperty(QStringLiteral("TestHelper"), this);
    }

    void cleanupTestCase()
    {
        // The calls are finished and let go while the client and its account still exist.
        clearCalls();
        delete m_client;
    }

    data::Account *account() const { return m_client->fixture.account(); }

    // The user's telephony devices: each "name:type:capability,capability";
    // selected names the selected one (empty for none).
    Q_INVOKABLE void setDevices(const QStringList &devices, const QString &selected)
    {
        vx::cmd::xmppuser::UserInfo info;
        info.setName(QStringLiteral("alice"));
        vx::cmd::location::Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        // Devices are numbered from 1 in the order given.
        int id = 1;
        for (const QString &description : devices) {
            // "Desk:sip:video,hold" gives the name Desk, the type sip and two capabilities.
            // Missing fields are read as empty, so "Desk" alone is a device without type and
            // capabilities.
            const QStringList fields = description.split(QLatin1Char(':'));
            vx::cmd::location::DeviceEntry device;
            device.phonedevice().setId(id++);
            device.phonedevice().setName(fields.value(0));
            device.phonedevice().setType(fields.value(1));
            device.phonedevice().setCapabilities(fields.value(2).split(QLatin1Char(','), Qt::SkipEmptyParts));
            office.list().append(device);
        }
        // With no devices the location is left out as a whole, so the user has no location rather
        // than an empty one.
        if (!devices.isEmpty())
            info.locationList().list().append(office);
        account()->setUserInfo(info);
        // Selected by name, and so only after the devices have been handed over.
        account()->devices()->selectDevice(selected);
    }

    // A call in the account's call list. Keys: id, state, outbound, name,
    // number, device (preferred device name), doorbell (image URL or ""),
    // video (the doorbell's camera URL as the server gives it), team, forwarder (the forwarding colleague's name), labels
    // ("display:value" each), internal.
    // Handed to QML as the proxy the views get from the call list, so the
    // engine never owns the call.
    Q_INVOKABLE QVariant addCall(const QVariantMap &description)
    {
        const auto call = data::call::PhonecallPtr::create();
        // The id also goes into the names made below: 5 gives "users/user-5",
        // "doorbells/doorbell-5" and "users/forwarder-5". Give each call its own id, or these
        // names collide.
        const qint64 id = description.value(QStringLiteral("id")).toLongLong();
        call->setOutbound(description.value(QStringLiteral("outbound")).toBool());
        // A call is internal unless the description says otherwise, and its number is 201 if none
        // is given.
        call->setInternal(description.value(QStringLiteral("internal"), true).toBool());
        const QString name = description.value(QStringLiteral("name")).toString();
        const QString number = description.value(QStringLiteral("number"), QStringLiteral("201")).toString();
        // Asks for the key and not for its value: an empty URL still makes a doorbell, one without
        // a picture. A doorbell takes precedence over the roster user that a name alone would
        // create.
        if (description.contains(QStringLiteral("doorbell"))) {
            auto doorbell = data::Doorbell::create(QStringLiteral("doorbells/doorbell-%1").arg(id));
            doorbell->setFullName(name);
            doorbell->setPhoneNumber(number);
            doorbell->setImageUrl(description.value(QStringLiteral("doorbell")).toString());
            doorbell->setVideoUrl(description.value(QStringLiteral("video")).toString());
            account()->roster()->addItem(doorbell);
            call->setParticipant(doorbell);
        } else if (!name.isEmpty()) {
            auto user = data::RosterUser::create(QStringLiteral("users/user-%1").arg(id));
            user->setFullName(name);
            user->setPhoneNumber(number);
            account()->roster()->addItem(user);
            call->setParticipant(user);
        }
        // Set for every call. With neither a doorbell nor a name there is no participant, and the
        // number is all the views have to show.
        call->setParticipantNumber(number);
        if (description.contains(QStringLiteral("team")))
            call->setFrom(description.value(QStringLiteral("team")).toString());
        if (description.contains(QStringLiteral("labels"))) {
            // "display:value" each, set by a user.
            auto *labels = new data::LabelListModel();
            // Split at the first colon only: "Team:a:b" has the display text "Team" and the value
            // "a:b".
            for (const QString &label : description.value(QStringLiteral("labels")).toStringList())
                labels->addLabel(
                        data::Label::create(label.section(u':', 0, 0), label.section(u':', 1), data::Label::User));
            call->setLabels(labels);
        }
        if (description.contains(QStringLiteral("forwarder"))) {
            // Forwarded to the user by a colleague of this name.
            auto forwarder = data::RosterUser::create(QStringLiteral("users/forwarder-%1").arg(id));
            forwarder->setFullName(description.value(QStringLiteral("forwarder")).toString());
            // The forwarder is known to the call by name and as a contact, but unlike the
            // participant is not added to the roster.
            call->setFromResource(forwarder->name());
            call->setFromContact(forwarder);
        }
        const QString device = description.value(QStringLiteral("device")).toString();
        if (!device.isEmpty()) {
            // Device Desk and id 5 give the channel "SIP/Desk-5". The preferred device is looked
            // up by name in the account, so setDevices() has to come first.
            call->addChannel(device, QStringLiteral("SIP/%1-%2").arg(device).arg(id));
            call->setPreferredDevice(account()->devices()->findDevice(device));
        }
        // The key "recorded" gives the call one record event, allowed and in the state "start".
        if (description.value(QStringLiteral("recorded")).toBool()) {
            auto *event = new data::recording::RecordEvent(call.data());
            event->setRuleId(1);
            event->setEventPermission(QStringLiteral("allow"));
            event->setEventState(QStringLiteral("start"));
            call->insertRecordEvent(event);
        }
        call->setState(data::call::Phonecall::PhoneStateType(description.value(QStringLiteral("state")).toInt()));
        // With startedAgoMs 65000 the call began 65 seconds ago. Set after the state, so that the
        // given time is the one that stays.
        if (description.contains(QStringLiteral("startedAgoMs")))
            call->setStartTime(QDateTime::currentDateTime().addMSecs(
                    -description.value(QStringLiteral("startedAgoMs")).toLongLong()));
        call->setId(id);
        // Holds the id and not the call's shared pointer: kept in the call's own connections, that
        // pointer would stop the call from ever being destroyed. Notes read like "5:hold" or
        // "5:transfer 202".
        const auto note = [this, id](const QString &event) {
            m_events.append(QStringLiteral("%1:%2").arg(id).arg(event));
        };
        // These connections only take notes and change no state. A test that needs the call to
        // react follows up with setCallState() or finishCall().
        connect(call.data(), &data::call::Phonecall::doAccept, this, [note] { note(QStringLiteral("accept")); });
        connect(call.data(), &data::call::Phonecall::doHangup, this, [note] { note(QStringLiteral("hangup")); });
        connect(call.data(), &data::call::Phonecall::doTransfer, this,
                [note](const QString &to) { note(QStringLiteral("transfer ") + to); });
        connect(call.data(), &data::call::Phonecall::doTransferBoth, this,
                [note](const QString &to) { note(QStringLiteral("transferBoth ") + to); });
        connect(call.data(), &data::call::Phonecall::doHold, this, [note] { note(QStringLiteral("hold")); });
        connect(call.data(), &data::call::Phonecall::doUnhold, this, [note] { note(QStringLiteral("unhold")); });
        connect(call.data(), &data::call::Phonecall::doAttendedTransfer, this,
                [note] { note(QStringLiteral("attendedTransfer")); });
        connect(call.data(), &data::call::Phonecall::doSendDtmf, this,
                [note](const QString &digit) { note(QStringLiteral("dtmf ") + digit); });
        // Comes last, so that views which react to the new entry find a call that is already
        // complete.
        account()->calls()->add(call);
        // Keeps the call alive and within reach of the helpers by id, even if the account's list
        // lets it go.
        m_held.append(call);
        return QVariant::fromValue(data::call::PhonecallQmlProxy(call));
    }

    // A colleague in the roster; a dial of the entry is noted as
    // "roster <name>".
    Q_INVOKABLE void addRosterUser(const QString &name, const QString &fullName, const QString &number)
    {
        auto user = data::RosterUser::create(name);
        user->setFullName(fullName);
        user->setPhoneNumber(number);
        account()->roster()->addItem(user);
        // The word "roster" sets these apart from dials on a device, which go into the same list
        // as the bare number.
        connect(user.data(), &data::RosterItem::doDial, this,
                [this, name] { m_dialled.append(QStringLiteral("roster ") + name); });
    }

    Q_INVOKABLE void addGroup(const QString &name, const QString &fullName)
    {
        // Groups and users stay in the roster: clearCalls() does not remove them, so a later test
        // still finds them.
        auto group = data::Group::createShared(name, account());
        group->setFullName(fullName);
        account()->roster()->addItem(group);
    }

    Q_INVOKABLE void setCallState(qint64 id, int state)
    {
        // An id that is not held changes nothing and reports nothing.
        for (const auto &call : std::as_const(m_held))
            if (call->id() == id)
                call->setState(data::call::Phonecall::PhoneStateType(state));
    }

    Q_INVOKABLE void finishCall(qint64 id)
    {
        // A call that has already ended is skipped, so finishing the same id twice is harmless.
        for (const auto &call : std::as_const(m_held))
            if (call->id() == id && !call->isFinished())
                call->finish(false);
    }

    Q_INVOKABLE void clearCalls()
    {
        for (const auto &call : std::as_const(m_held))
            if (!call->isFinished())
                call->finish(false);
        // Emptied only after the calls are finished, so that notes caused by finishing do not
        // reach the next test. Devices, roster and toasts are left as they are.
        m_held.clear();
        m_events.clear();
        m_dialled.clear();
        m_chat.opened.clear();
    }

    // The user's call actions, "name:flags" as ActionRecorder takes them.
    Q_INVOKABLE void setActions(const QStringList &actions)
    {
        m_recorder.setActions(m_actions, m_client->fixture.settings().data(), actions);
    }
    // The arguments of each finished run of the named action.
    Q_INVOKABLE QStringList actionRuns(const QString &name) const { return m_recorder.runs(name); }
    Q_INVOKABLE QStringList openedConversations() const { return m_chat.opened; }

    // What the views asked of the calls ("id:event") and of the devices.
    Q_INVOKABLE QStringList events() const { return m_events; }
    Q_INVOKABLE QStringList dialled() const { return m_dialled; }

    // Dials on every device are noted; call after setDevices.
    Q_INVOKABLE void watchDials()
    {
        for (const auto &device : account()->devices()->devices()) {
            // Makes repeated calls harmless: a device connected twice would note one dial of 202
            // as two.
            if (m_watched.contains(device.data()))
                continue;
            m_watched.insert(device.data());
            connect(device.data(), &data::Device::doDial, this,
                    [this](const QString &number) { m_dialled.append(number); });
            // Forgets a device that goes away; a new one might get the same address and would then
            // be taken for one already watched. The pointer serves only as a key and is not
            // followed.
            connect(device.data(), &QObject::destroyed, this, [this](QObject *gone) { m_watched.remove(gone); });
        }
    }

    Q_INVOKABLE void setRedirection(const QString &text)
    {
        // A new state each time, with nothing but the redirection set.
        auto state = data::PhoneState::create();
        state->setRedirection(text);
        account()->setPhoneState(state);
    }

    Q_INVOKABLE void setRdpMode(bool on) { account()->environment()->setIsRdpMode(on); }
    Q_INVOKABLE void setOnline(bool online)
    {
        account()->setConnectionState(online ? data::Account::ConnectionFastForward
                                             : data::Account::ConnectionDisconnected);
    }
    // Written through the property, as the member behind it is private.
    Q_INVOKABLE void setLastOutgoingNumber(const QString &number) { m_journal.setProperty("lastNumber", number); }
    Q_INVOKABLE void setDarkTheme(bool dark)
    {
        m_client->fixture.get<ui::VesmorTheme>()->setTheme(dark ? ui::VesmorTheme::Dark : ui::VesmorTheme::Light);
    }

    // The toasts shown now, as "tag:text".
    Q_INVOKABLE QStringList toasts() const
    {
        QStringList list;
        for (const data::ui::ToastPtr &toast : m_client->toasts->toasts()->toastList())
            list.append(toast->tag() + QLatin1Char(':') + toast->message());
        return list;
    }
    // Emits the account's own signal, so anything else connected to clearData reacts as well, not
    // just the toasts.
    Q_INVOKABLE void clearToasts() { emit account()->clearData(); }

    // Starts the softphone's test stack once; later calls rescan.
    Q_INVOKABLE bool rescan()
    {
        if (m_stackStarted)
            return m_client->rescan();
        // A failed start leaves the flag false, so the next call tries to start again instead of
        // rescanning.
        m_stackStarted = m_client->startStack();
        return m_stackStarted;
    }

    // A server on 127.0.0.1 that notes every request line; no view may
    // reach it.
    Q_INVOKABLE int startRequestCatcher()
    {
        if (!m_catcher.isListening()) {
            // Port 0 lets the system choose a free one. Later calls keep the server and its port
            // and only empty the notes.
            m_catcher.listen(QHostAddress::LocalHost, 0);
            connect(&m_catcher, &QTcpServer::newConnection, this, [this] {
                // One signal may stand for several waiting connections, so all of them are taken.
                while (QTcpSocket *socket = m_catcher.nextPendingConnection()) {
                    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                        // Keeps just the request line without its line break, such as "GET
                        // /door.jpg HTTP/1.1"; the headers that came with it are thrown away next.
                        m_caught.append(QString::fromLatin1(socket->readLine().trimmed()));
                        socket->readAll();
                        // An answer, so that the client does not send the
                        // request again on the closed connection.
                        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                        // Closes only after the pending answer has been written.
                        socket->disconnectFromHost();
                    });
                    // Without this, closed sockets would stay until the server itself is
                    // destroyed, as they are its children.
                    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                }
            });
        }
        m_caught.clear();
        return m_catcher.serverPort();
    }
    Q_INVOKABLE QStringList caughtRequests() const { return m_caught; }

    // Keeps a picture of the item for review in <build>/screenshots.
    Q_INVOKABLE bool saveScreenshot(QQuickItem *item, const QString &name)
    {
        if (!item || !item->window())
            return false;
        // Without the variable the pictures go below the system's folder for temporary files.
        const QString folder =
                qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // The area is rounded outwards to whole pixels so that no edge is cut off: a left edge at
        // 10.4 with a width of 20 becomes 10 to 31.
        const QImage image = vxtest::windowPicture(item->window()).copy(area.toAlignedRect());
        return !image.isNull() && image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

private:
    PulseDaemon m_pulse;
    QTemporaryDir m_dir;
    // Null until applicationAvailable(), and owned here: cleanupTestCase() deletes it.
    Client *m_client = nullptr;
    ui::PhonecallListController *m_calls = nullptr;
    JournalStandIn m_journal;
    ChatStandIn m_chat;
    ui::ActionsController *m_actions = nullptr;
    // Its initializer asks m_dir for a path, so m_dir has to stay declared before it.
    ActionRecorder m_recorder{m_dir.filePath(QStringLiteral("actions"))};
    QList<data::call::PhonecallPtr> m_held;
    QStringList m_events;
    QStringList m_dialled;
    QTcpServer m_catcher;
    QStringList m_caught;
    bool m_stackStarted = false;
    QSet<QObject *> m_watched;
};

// One Setup serves the whole run, so the started stack, the watched devices and the request
// catcher carry over from one test to the next.
QUICK_TEST_MAIN_WITH_SETUP(tst_callviews, Setup)
#include "tst_callviews.moc"
