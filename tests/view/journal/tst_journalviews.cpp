// The journal views under Xvfb on a real client against the test server:
// the journal controller, the journal service and store, the global and the
// team journal over a client database that the helpers below fill.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QtQuickTest>

#include "../../service/connection/clientfixture.h"
#include "../../service/connection/journalclientservices.h"
#include "../../service/store/journaltestfixture.h"
#include "../../support/headless.h"
#include "../../support/madepopup.h"
#include "../../support/toastlist.h"
#include "actionrecorder.h"
#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/xmppuser/userinfo.h"
#include "contact.pb.h"
#include "data/call/phonecalllist.h"
#include "data/journal/sqljournal.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "data/telephony/devicelist.h"
#include "message.pb.h"
#include "service/audio/voicemailservice.h"
#include "service/calls/phonecallservice.h"
#include "service/calls/recordingservice.h"
#include "service/contacts/contactservice.h"
#include "service/journal/journalservice.h"
#include "service/journal/labelservice.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/store/rolestore.h"
#include "service/store/whatsappstore.h"
#include "service/teams/teamservice.h"
#include "ui/actions/actionscontroller.h"
#include "ui/clientcontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/toastmodel.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "ui/vxviewportmanager.h"

// Runs the QML cases of the journal views against a live client and test server, and gives those
// cases a helper object to arrange data with. Startup brings the client online, then opens a
// second connection to the client's database file. The QML side calls the helpers, which reach the
// views by three routes: rows written to the database and picked up by refresh(), messages pushed
// from the server, and state set directly on the account or controllers. Requests that the client
// sends meanwhile come to answer(), which builds fixed replies or keeps voicemail requests until
// they are released.
class Setup : public QObject
{
    Q_OBJECT
public:
    // The test main constructs this object before the application object exists, so only the
    // resources are registered here. Whatever needs the application or an event loop waits for
    // applicationAvailable().
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    // Qt Quick Test finds this slot and the two after it by name through the meta-object, so
    // renaming one silently stops it from being called.
    void applicationAvailable()
    {
        // The style has to be chosen before the first QML that imports Qt Quick Controls is
        // loaded; later calls have no effect.
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        // The program's fonts and size: how wide a text is depends on them.
        ui::VesmorTheme::loadFonts(qGuiApp);
        // Contacts and handler are in place before the client starts, so that requests sent while
        // it comes online already find them.
        m_client.server.setContacts(vx::proto::contact::ContactList(), {});
        m_client.server.setHandler([this](const vx::proto::message::ClientMessage &msg) { return answer(msg); });
        const bool started = m_client.start([this] {
            m_client.add(new ui::UILoader(), 20);
            m_client.add(new ui::ToastController(), 21);
            vxtest::addJournalServices(m_client);
            m_client.add(new ui::JournalController(), 100);
            m_client.add(new ui::ActionsController(), 100);
        });
        // qFatal() ends the program: without a running client, each case would fail for a reason
        // unrelated to the views.
        if (!started)
            qFatal("the test client did not start");
        // Waits up to 60 s while still processing events, which the connection needs in order to
        // make progress. Later helpers push server messages and rely on this connection.
        const bool online = QTest::qWaitFor([this] { return m_client.isOnline(); }, 60000);
        if (!online)
            qFatal("the test client did not come online");
        m_client.get<ui::MainFormController>()->setWidth(1000);
        m_client.get<ui::MainFormController>()->setHeight(800);
        // A connection of the test's own to the client's database file. The random name keeps it
        // from replacing a connection registered under the same name. The helpers delete, insert
        // and update but create no tables, so the client must have set up its schema before they
        // run.
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QUuid::createUuid().toString());
        m_db.setDatabaseName(m_client.userDir.filePath(QStringLiteral("client.db")));
        m_db.open();
    }

    // Called once for each QML test file, since each gets its own engine. The client and its
    // database are shared by all of them, so data left by one file is still there for the next
    // unless clearJournal() removes it.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlContext *root = engine->rootContext();
        // Context properties do not take ownership: the objects still belong to the client and
        // must outlive the engine. The names are the ones the views' QML looks up, so they have to
        // match exactly.
        root->setContextProperty(QStringLiteral("VesmorTheme"), m_client.get<ui::VesmorTheme>().data());
        root->setContextProperty(QStringLiteral("MainFormController"), m_client.get<ui::MainFormController>().data());
        root->setContextProperty(QStringLiteral("ToastController"), m_client.get<ui::ToastController>().data());
        root->setContextProperty(QStringLiteral("ClientController"), m_client.get<ui::ClientController>().data());
        root->setContextProperty(QStringLiteral("JournalController"), controller());
        root->setContextProperty(QStringLiteral("TeamController"), m_client.get<ui::TeamController>().data());
        root->setContextProperty(QStringLiteral("ActionsController"), m_client.get<ui::ActionsController>().data());
        root->setContextProperty(QStringLiteral("TextConverter"), m_client.get<ui::TextConverter>().data());
        root->setContextProperty(QStringLiteral("account"), account());
        // Publishes this object, which makes its Q_INVOKABLE methods callable from the cases as
        // TestHelper.
        root->setContextProperty(QStringLiteral("TestHelper"), this);
    }

    void cleanupTestCase()
    {
        // The test's own connection is closed first, so that it no longer holds the database file
        // when the client shuts down.
        m_db.close();
        m_client.stop();
    }

public:
    // Empties the journal and the client's selection state.
    Q_INVOKABLE void clearJournal()
    {
        exec(QStringLiteral("DELETE FROM journal"));
        exec(QStringLiteral("DELETE FROM whatsapp"));
        // Removes only team rows. Rows that addRosterRow() wrote under another prefix stay for the
        // cases that follow.
        exec(QStringLiteral("DELETE FROM roster WHERE name LIKE 'queues/%'"));
        controller()->setSelectedPredicate(QString());
        controller()->setJournalMode(ui::JournalController::Calls);
        account()->journal()->setFilter(QString());
        // Generated names start at "events/event-1" again. This fits only because the rows with
        // the earlier names were deleted above.
        m_next = 0;
        // Comes last, so that the journals read the emptied tables with the filter and mode
        // already reset.
        refresh();
    }

    // One stored call; fields named as the entry's (name, time in seconds,
    // displayName, number, inbound, result, resultDetails, via, viaDetails,
    // handled, source, target) and, written afterwards, the columns
    // voicemailId, recordId, transcriptionMode, annotations (as JSON),
    // labels (as JSON) and last_symbol.
    Q_INVOKABLE QString addCall(const QVariantMap &fields)
    {
        journaltest::EntryFields f;
        // The default argument is evaluated even when a name is given, so m_next advances with
        // every call. After clearJournal(), a first call named "x" takes number 1 and a second
        // without a name becomes "events/event-2". The record path below uses the same number, so
        // it must be built after this line.
        f.name = fields.value(QStringLiteral("name"), QStringLiteral("events/event-%1").arg(++m_next)).toString();
        f.time = fields.value(QStringLiteral("time"), QDateTime::currentSecsSinceEpoch() - 60).toLongLong();
        // Passing the field's own value as the default keeps what EntryFields starts with when the
        // case leaves the key out. The same goes for number, result, target and source.
        f.displayName = fields.value(QStringLiteral("displayName"), f.displayName).toString();
        f.number = fields.value(QStringLiteral("number"), f.number).toString();
        f.inbound = fields.value(QStringLiteral("inbound"), true).toBool();
        f.result = fields.value(QStringLiteral("result"), f.result).toInt();
        f.resultDetails = fields.value(QStringLiteral("resultDetails"), 0).toInt();
        f.via = fields.value(QStringLiteral("via"), 0).toInt();
        f.handled = fields.value(QStringLiteral("handled"), 1).toInt();
        f.target = fields.value(QStringLiteral("target"), f.target).toString();
        f.source = fields.value(QStringLiteral("source"), f.source).toString();
        f.record = QStringLiteral("vxrs/chain-%1/1").arg(m_next);
        const data::JournalEntryPtr entry = journaltest::entry(f);
        entry->viaDetails = fields.value(QStringLiteral("viaDetails"), 0).toInt();
        // A failed write is only logged, and the name is returned all the same; the case then
        // notices the missing row in the view.
        if (!m_client.get<service::store::JournalStore>()->writeJournalEntry(entry))
            qWarning() << "writing" << f.name << "failed";
        static const char *const columns[] = {"voicemailId", "recordId", "transcriptionMode", "last_symbol",
                                              "viaDetails"};
        // Only columns the case named are updated; the others keep what the store wrote. The
        // column name is put into the SQL text because a placeholder can stand for a value but not
        // for an identifier, and it comes from the fixed list above. These updates go past the
        // store, so refresh() is needed before the journals read them.
        for (const char *column : columns) {
            const QString key = QString::fromLatin1(column);
            if (fields.contains(key))
                exec(QStringLiteral("UPDATE journal SET %1 = :value WHERE name = :name").arg(key),
                     {fields.value(key), f.name});
        }
        // These two columns hold JSON text, so the QML list or map is serialized first: a list
        // with the one string Callback is stored as ["Callback"].
        for (const char *column : {"annotations", "labels"}) {
            const QString key = QString::fromLatin1(column);
            if (fields.contains(key))
                exec(QStringLiteral("UPDATE journal SET %1 = :value WHERE name = :name").arg(key),
                     {QString::fromUtf8(QJsonDocument::fromVariant(fields.value(key)).toJson(QJsonDocument::Compact)),
                      f.name});
        }
        return f.name;
    }

    // Calls from count numbers, unread when asked.
    Q_INVOKABLE void addCalls(int count, bool unread)
    {
        // The time is taken once so that the spacing is exact. With a count of 3 the calls are 60,
        // 120 and 180 s old and come from +493011000, +493011001 and +493011002, the newest having
        // the lowest number.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (int i = 0; i < count; ++i)
            addCall({{QStringLiteral("time"), now - 60 * (i + 1)},
                     {QStringLiteral("number"), QStringLiteral("+49301%1").arg(1000 + i)},
                     {QStringLiteral("handled"), unread ? 0 : 1}});
    }

    // A row of the roster table, which the journal listings read team and
    // user names from.
    Q_INVOKABLE void addRosterRow(const QString &name, const QString &displayName, int type)
    {
        // The username is the part after the last slash: "queues/support" gives "support", and a
        // name without a slash is used whole.
        exec(QStringLiteral("INSERT INTO roster(name, username, display_name, type) VALUES (?, ?, ?, ?)"),
             {name, name.section(QLatin1Char('/'), -1), displayName, type});
    }

    // Unread calls to a team's queue.
    Q_INVOKABLE void addTeamCalls(const QString &team, int count)
    {
        // Spaced 30 s apart, so the newest is 30 s old, ahead of the newest one from addCalls() at
        // 60 s. The numbers start at +493021000 and so do not collide with those of addCalls() for
        // small counts.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (int i = 0; i < count; ++i)
            addCall({{QStringLiteral("time"), now - 30 * (i + 1)},
                     {QStringLiteral("target"), team},
                     {QStringLiteral("number"), QStringLiteral("+49302%1").arg(1000 + i)},
                     {QStringLiteral("handled"), 0}});
    }

    // An unhandled messenger entry of a team.
    Q_INVOKABLE void addTeamMessage(const QString &team, const QString &name)
    {
        // Written straight into the table, without the store. The four bound values follow the
        // order of the question marks: name, target, time and wamid. Deriving the wamid from the
        // name keeps it distinct as long as the names are. At 10 s old, the entry is newer than
        // the calls of both bulk helpers.
        exec(QStringLiteral(
                     "INSERT INTO whatsapp(name, source, target, time, timeNanos, displayName, number, handled, "
                     "wamid, content) VALUES (?, 'tel-49301/whatsapp', ?, ?, 0, 'Messenger Contact', '+49301', 0, "
                     "?, '{\"msg\": \"Hello team\"}')"),
             {name, team, QDateTime::currentSecsSinceEpoch() - 10, QStringLiteral("wamid.") + name});
    }

    // The journals read the database again; the counters follow.
    Q_INVOKABLE void refresh()
    {
        // Rows written by SQL raise no signal in the client, so both journals are told to read
        // again. The signal comes after them, so that bindings on the unread counters are
        // evaluated once the refreshes have been requested.
        m_client.get<service::JournalService>()->refreshJournal(true);
        controller()->currentTeamJournal()->refresh(true);
        emit controller()->unreadEntriesChanged();
    }

    Q_INVOKABLE void setOnline(bool online)
    {
        // Sets only the account's state, which the views look at; the test server is not stopped
        // or started.
        if (online) {
            account()->setConnectionState(data::Account::ConnectionFastForward);
        } else {
            account()->setConnectionState(data::Account::ConnectionLoss);
        }
    }

    // A team in the roster, selected in the team view.
    Q_INVOKABLE void selectTeam(const QString &name, const QString &fullName)
    {
        // Adds the team on first use only. Calling again with the same name selects the existing
        // team and ignores a different full name. This fills the account's roster object, whereas
        // addRosterRow() writes the database table, so a case that needs both calls both.
        if (!account()->roster()->find(name)) {
            const data::TeamPtr team = data::TeamEntry::createShared(name);
            team->setFullName(fullName);
            team->setPhoneNumber(QStringLiteral("700"));
            account()->roster()->addItem(team);
        }
        m_client.get<ui::TeamController>()->selectTeam(name);
    }

    Q_INVOKABLE void setDarkTheme(bool dark)
    {
        m_client.get<ui::VesmorTheme>()->setTheme(dark ? ui::VesmorTheme::Dark : ui::VesmorTheme::Light);
    }

    Q_INVOKABLE QStringList toastTags() const { return vxtest::toastTags(m_client.get<ui::ToastController>().data()); }
    Q_INVOKABLE QStringList toastTexts() const
    {
        return vxtest::toastMessages(m_client.get<ui::ToastController>().data());
    }
    // Emits the account's own signal, so anything else connected to clearData reacts as well, not
    // just the toasts.
    Q_INVOKABLE void clearToasts() { emit account()->clearData(); }

    // The targets the journal's view-port manager counts, with their counts.
    Q_INVOKABLE QVariantMap viewPortEntries() const
    {
        // Copied into a QVariantMap, which QML sees as a plain object keyed by target. It is a
        // snapshot: a case has to call again to see later counts.
        QVariantMap result;
        const auto entries = controller()->viewPortManager()->entries();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            result.insert(it.key(), it.value());
        return result;
    }

    Q_INVOKABLE void clearViewPort() { controller()->viewPortManager()->clearViewPort(); }

    Q_INVOKABLE QString outputDir() const
    {
        // With VX_TEST_BINARY_DIR set to /build this gives /build/screenshots; without it, the
        // folder lies in the temp directory. mkpath() also succeeds when the folder already
        // exists.
        const QString dir =
                qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir;
    }
    Q_INVOKABLE bool fileExists(const QString &path) const { return QFileInfo::exists(path); }
    Q_INVOKABLE bool hasMadePopup(QObject *control) const { return vxtest::hasMadePopup(control); }

    // The user's call actions, "name:flags" as ActionRecorder takes them,
    // and the arguments of each finished run of one of them.
    Q_INVOKABLE void setActions(const QStringList &actions)
    {
        // The recorder is made on first use and then kept, so later calls change the actions of
        // the same recorder and its folder.
        if (!m_recorder)
            m_recorder.reset(new ActionRecorder(m_client.userDir.filePath(QStringLiteral("actions"))));
        m_recorder->setActions(m_client.get<ui::ActionsController>().data(),
                               m_client.get<service::SettingsStore>().data(), actions);
    }
    Q_INVOKABLE QStringList actionRuns(const QString &name) const
    {
        // Before the first setActions() there is no recorder, and the answer is an empty list.
        return m_recorder ? m_recorder->runs(name) : QStringList();
    }

    // An inbound call on the user's desk phone as the server announces it,
    // in chain "chain-<id>"; handed to QML as the call list hands it out.
    Q_INVOKABLE QVariant pushRingingCall(qint64 id, const QString &number, const QString &name)
    {
        // Works on a copy of the user info and sets it back whole, so the other fields survive.
        // The location list is cleared first, so that repeated calls do not pile up offices.
        vx::cmd::xmppuser::UserInfo info = account()->userInfo();
        vx::cmd::location::Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        vx::cmd::location::DeviceEntry desk;
        desk.phonedevice().setId(1);
        desk.phonedevice().setName(QStringLiteral("desk"));
        desk.phonedevice().setCapabilities({QStringLiteral("offhook"), QStringLiteral("hold")});
        office.list().append(desk);
        info.locationList().list().clear();
        info.locationList().list().append(office);
        account()->setUserInfo(info);
        // Selects by name, so it has to follow setUserInfo(), which brings the device in. The
        // event below names the same device, "desk".
        account()->devices()->selectDevice(QStringLiteral("desk"));

        // For id 7 the event id is "SIP/desk-7" and the chain "chain-7". The seventh stored call
        // since clearJournal() has "chain-7" in its record path too, so a case can tie a live call
        // to a stored one or must pick ids apart.
        vx::proto::message::ServerMessage msg;
        auto *event = msg.mutable_channelevent();
        event->set_phonecallid(quint64(id));
        event->set_eventtype("ringing");
        event->set_device("desk");
        event->set_internal(false);
        event->set_eventid(QStringLiteral("SIP/desk-%1").arg(id).toStdString());
        event->set_sourcenumber(number.toStdString());
        event->set_sourcename(name.toStdString());
        event->set_targetnumber("100");
        event->set_chain(QStringLiteral("chain-%1").arg(id).toStdString());
        m_client.server.push(msg);
        data::call::PhonecallList *calls = account()->calls();
        // The push travels over the connection, so the call appears only after events have been
        // processed. If it is not in the list within 20 s, an invalid QVariant is returned, which
        // QML sees as undefined.
        if (!QTest::qWaitFor([calls, id] { return !calls->phonecallById(id).isNull(); }, 20000))
            return {};
        return QVariant::fromValue(data::call::PhonecallQmlProxy(calls->phonecallById(id)));
    }

    Q_INVOKABLE void finishCalls()
    {
        for (const data::call::PhonecallPtr &call : account()->calls()->phonecalls())
            call->finish(false);
    }

    Q_INVOKABLE void setChatAllowed(bool allowed) { account()->environment()->setChatAllowed(allowed); }

    // Voicemail details are held back until the view test lets them go.
    Q_INVOKABLE void holdVoicemailDetails() { m_holdVoicemails = true; }
    Q_INVOKABLE void releaseVoicemailDetails()
    {
        // Cleared before the pushes, so that a request arriving from now on is answered at once
        // instead of being added to the held list.
        m_holdVoicemails = false;
        for (const auto &request : std::as_const(m_heldVoicemails)) {
            auto description = voicemailDescription(request);
            // These replies are pushed outside the handler, so the id of the original request is
            // set here to let the client match the late reply to its question.
            description.set_id(request.id());
            m_client.server.push(description);
        }
        // Emptied so that a second release does not send the same replies again.
        m_heldVoicemails.clear();
    }

    static vx::proto::message::ServerMessage voicemailDescription(const vx::proto::message::ClientMessage &msg)
    {
        vx::proto::message::ServerMessage answer;
        // Echoes the mailbox id asked for, so one fixed description serves any voicemail.
        answer.mutable_voicemailentry()->set_id(msg.findvoicemailbox().id());
        answer.mutable_voicemailentry()->set_folder("INBOX");
        answer.mutable_voicemailentry()->set_duration("9");
        return answer;
    }

    // The hops of every chain: the reception, then a colleague; every
    // recording query finds one file, "f1" under rule 7; a voicemail is in
    // the inbox, 9 s long.
    std::optional<vx::proto::message::ServerMessage> answer(const vx::proto::message::ClientMessage &msg)
    {
        if (msg.msg_case() == vx::proto::message::ClientMessage::kFindVoicemailbox) {
            if (!m_holdVoicemails)
                return voicemailDescription(msg);
            // The whole request is kept because the late reply needs both its message id and its
            // mailbox id. An empty message is returned, not nullopt, which this method uses for
            // requests it does not know.
            m_heldVoicemails.append(msg);
            return vx::proto::message::ServerMessage();
        }
        if (msg.msg_case() == vx::proto::message::ClientMessage::kFindRecord) {
            vx::proto::message::ServerMessage answer;
            auto *record = answer.mutable_recordentry()->add_records();
            record->set_ruleid("7");
            record->set_file("f1");
            record->set_duration(12);
            auto *audio = record->add_audiofiles();
            audio->set_format("wav16");
            audio->set_size(100);
            return answer;
        }
        // The account's labels, for the add-label popup.
        if (msg.msg_case() == vx::proto::message::ClientMessage::kFindAllLabels) {
            vx::proto::message::ServerMessage answer;
            // Ids count up in list order: Callback gets 1 and Customer 2.
            int id = 1;
            for (const char *label : {"Callback", "Customer"}) {
                auto *each = answer.mutable_labellist()->add_labels();
                each->set_id(id++);
                each->set_displayname(label);
                each->set_type("generic");
                each->set_visible(true);
            }
            return answer;
        }
        // Other kinds of request are left without an answer from here. Support for a new kind has
        // to be added above this check, since the code below assumes a chain query.
        if (msg.msg_case() != vx::proto::message::ClientMessage::kFindChain)
            return std::nullopt;
        vx::proto::message::ServerMessage answer;
        // Appends one record under the chain that was asked for, so the same two hops fit any
        // chain. The captured name is the local message, which hides the method of the same name.
        const auto hop = [&answer, &msg](int id, const char *name, const char *number, int seconds) {
            auto *record = answer.mutable_phonecallrecordlist()->add_phonecallrecords();
            record->set_id(id);
            record->set_chain(msg.findchain().chain());
            record->set_dstname(name);
            record->set_dstnumber(number);
            record->set_duration(quint64(seconds));
        };
        // The name contains markup with an image source, so the view shows whether it draws names
        // as plain text or interprets them.
        hop(1, "Reception <img src=\"http://127.0.0.1:1/p.png\">", "100", 12);
        hop(2, "Anna Berg", "205", 75);
        return answer;
    }

private:
    bool m_holdVoicemails = false;
    QList<vx::proto::message::ClientMessage> m_heldVoicemails;

    data::Account *account() const { return m_client.account(); }
    ui::JournalController *controller() const { return m_client.get<ui::JournalController>().data(); }

    void exec(const QString &sql, const QVariantList &values = {})
    {
        // Values are bound by position, even where the SQL uses named placeholders, so the list
        // must follow the order in which they appear: value before name in the updates of
        // addCall(). A failure is logged with the statement and the case goes on.
        QSqlQuery query(m_db);
        query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            qWarning() << sql << query.lastError().text();
    }

    // Declared before the recorder and the database handle, which work on files in its user
    // directory: members are destroyed in reverse order, so both go first. The held voicemail list
    // stands above it and thus outlives the client whose handler fills it.
    vxtest::ClientFixture m_client;
    QScopedPointer<ActionRecorder> m_recorder;
    QSqlDatabase m_db;
    // Counts the addCall() calls since the last clearJournal(), including those given a name.
    int m_next = 0;
};

// Expands to main(), which creates Setup and runs the QML cases. The moc output is included after
// it because a class with Q_OBJECT is defined in this source file.
QUICK_TEST_MAIN_WITH_SETUP(tst_journalviews, Setup)
#include "tst_journalviews.moc"
