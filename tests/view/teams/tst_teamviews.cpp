/*
 * Builds the program that runs the QML test cases of the team views against controllers in a
 * UiFixture, with the team service and the journal controller replaced by recording ones. Helpers
 * reached from QML as TestHelper turn plain numbers, strings and lists into the records and events
 * a server would send, and feed them to the team service's own handlers, so the path from message
 * to view is exercised. In the other direction, subscriptions, pickups, accepted calls and journal
 * selections are noted and read back. A team has to be added with addTeam() before the helpers
 * that take its name can fill it. State lasts across test files, which is why several helpers
 * clear it.
 */
#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "../../support/toastlist.h"
#include "../../ui/uifixture.h"
#include "cmd/base/role.h"
#include "cmd/queue/queuememberstate.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "data/teams/teamcallwaiting.h"
#include "data/teams/teamentry.h"
#include "data/teams/teammembers.h"
#include "data/teams/teampresence.h"
#include "data/teams/teamwaitingcalls.h"
#include "data/toast.h"
#include "offlineteamservices.h"
#include "team.pb.h"
#include "ui/avatar/avatarimageprovider.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastmodel.h"
#include "ui/vxviewportmanager.h"

// The team service whose subscriptions the tests read instead of a server.
class RecordingTeamService : public service::TeamService
{
public:
    void subscribeQueue(const QString &name, bool subscribeAgents, bool subscribeCalls) override
    {
        // Subscribing to "teams/t-1" with agents but without calls is noted as "teams/t-1 true
        // false". The three values go in with one arg() call, so a "%" in the name is not taken
        // for a placeholder.
        subscriptions.append(QStringLiteral("%1 %2 %3")
                                     .arg(name, subscribeAgents ? QStringLiteral("true") : QStringLiteral("false"),
                                          subscribeCalls ? QStringLiteral("true") : QStringLiteral("false")));
    }
    QStringList subscriptions;
};

// Runs the QML test cases of the team views on the shell's controllers and
// a real client database, with helpers that fill a team's own state, agents
// and waiting calls and report the subscriptions and requests.
// Stands in for the journal controller as far as the team's history tab
// reaches it: no journal rows; it records which entry the view selected and
// how often the details were reported closed.
class HistoryJournalController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *currentTeamJournal READ none CONSTANT)
    Q_PROPERTY(QObject *selectedEntry READ none CONSTANT)
    Q_PROPERTY(int journalMode MEMBER journalMode NOTIFY journalModeChanged)
    Q_PROPERTY(int unreadCalls READ zero CONSTANT)
    Q_PROPERTY(int unreadMessages READ zero CONSTANT)
    Q_PROPERTY(int unreadEntries READ zero CONSTANT)
    Q_PROPERTY(int allUnreadEntries READ zero CONSTANT)
    Q_PROPERTY(int journalDetailsTabIdx MEMBER journalDetailsTabIdx)
    Q_PROPERTY(int maxNoteTextLength READ maxNoteTextLength CONSTANT)
    Q_PROPERTY(QString selectedPredicate MEMBER selectedPredicate NOTIFY selectedPredicateChanged)

public:
    using QObject::QObject;
    // Getter of both object properties. Null tells the view that there is neither a journal nor a
    // selected entry.
    QObject *none() const { return nullptr; }
    int zero() const { return 0; }
    int maxNoteTextLength() const { return 1500; }
    Q_INVOKABLE void selectEntry(const QString &name) { selected.append(name); }
    Q_INVOKABLE void onJournalDetailsClosed() { ++closedCount; }
    Q_INVOKABLE int teamMarkAllCount() const { return 0; }
    // No note symbols: an empty model.
    Q_INVOKABLE QObject *noteSymbols() { return m_symbols; }

    // Written from QML, this emits journalModeChanged when the value differs; an assignment in C++
    // emits nothing. The same holds for selectedPredicate and its signal.
    int journalMode = 0;
    // The property has no notify signal, so QML bindings that read it are not re-evaluated when it
    // changes.
    int journalDetailsTabIdx = 0;
    QString selectedPredicate;
    // Not a property: tests read this and closedCount through Setup, which copies them out.
    QStringList selected;
    int closedCount = 0;

signals:
    void journalModeChanged();
    void selectedPredicateChanged();

private:
    // Parented, so that the engine leaves it alone.
    QStandardItemModel *m_symbols = new QStandardItemModel(this);
};

class Setup : public QObject
{
    Q_OBJECT
public:
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->add(new ui::TextConverter(), 90);
        m_fixture->add(new ui::WhatsappController(), 100);
        m_fixture->add(static_cast<service::ConnectionService *>(new vxtest::OfflineConnectionService()), 90);
        // Kept with its own type for subscriptions, while the fixture gets it as
        // service::TeamService on the next line.
        m_teams = new RecordingTeamService();
        m_fixture->add(static_cast<service::TeamService *>(m_teams), 100);
        m_fixture->add(new ui::TeamController(), 120);
        m_fixture->start();
        m_fixture->get<ui::MainFormController>()->setWidth(1000);
        m_fixture->get<ui::MainFormController>()->setHeight(700);
        // setAgents() compares names with this one to recognise the account's own user, so a test
        // lists itself as "users/user-1".
        account()->setName(QStringLiteral("users/user-1"));
        // The part before the "@" is the agent name that setOwnState() writes into its records.
        account()->setBareJid(QStringLiteral("alice@instance"));
        account()->setFullName(QStringLiteral("Alice Own"));
        account()->setPhoneNumber(QStringLiteral("100"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // The engine takes ownership of an image provider, so each engine needs a new one.
        engine->addImageProvider(QStringLiteral("avatar"), new ui::avatar::AvatarImageProvider());
        QQmlContext *root = engine->rootContext();
        for (const char *name :
             {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "ClientController",
              "PlatformController", "TextConverter", "RosterController", "TeamController", "WhatsappController"}) {
            // Finds a controller by its objectName among the registry's descendants; an unknown
            // name ends up as a null property.
            QObject *controller = m_fixture->registry->findChild<QObject *>(QString::fromLatin1(name));
            root->setContextProperty(QString::fromLatin1(name), controller);
        }
        root->setContextProperty(QStringLiteral("account"), account());
        root->setContextProperty(QStringLiteral("TestHelper"), this);
        // The journal is a member of Setup and not part of the registry, so it is set separately.
        // The context does not take ownership of it.
        root->setContextProperty(QStringLiteral("JournalController"), &m_journal);
    }

    void cleanupTestCase() { delete m_fixture; }

    data::Account *account() const { return m_fixture->account(); }
    data::roster::RosterList *roster() const { return account()->roster(); }
    // Null if the roster has no such entry or the entry is not a team. Apart from addTeam(), the
    // callers use the result unchecked, so the team must exist by then.
    data::TeamPtr team(const QString &name) const { return roster()->find(name).objectCast<data::TeamEntry>(); }

    Q_INVOKABLE void addTeam(const QString &name, const QString &fullName, const QString &number)
    {
        // A team that is already there keeps its old full name and number, so test files can add
        // the same team again.
        if (team(name))
            return;
        const data::TeamPtr entry = data::TeamEntry::createShared(name);
        entry->setFullName(fullName);
        entry->setPhoneNumber(number);
        roster()->addItem(entry);
    }

    // State 4 (or an empty queue) makes the user no member.
    Q_INVOKABLE void setOwnState(const QString &name, bool dynamic, int state, const QString &reason = QString())
    {
        vx::cmd::queue::QueueMemberState record;
        if (state != data::TeamPresence::AgentNotMember) {
            // The record identifies the queue by the team's full name, not by the name the helpers
            // use as key.
            record.setQueue(team(name)->fullName());
            record.setAgent(QStringLiteral("alice"));
        }
        record.setDynamic(dynamic);
        // Everything but AgentOffline counts as logged in, and AgentPaused is paused as well. For
        // AgentNotMember the flag is set too; there the missing queue and agent decide.
        record.setLoggedin(state != data::TeamPresence::AgentOffline);
        record.setPaused(state == data::TeamPresence::AgentPaused);
        record.setPauseReason(reason);
        m_teams->onQueueMemberState(record);
        // A record without a queue does not say which team it means, so it is also given to this
        // team's presence directly.
        if (state == data::TeamPresence::AgentNotMember)
            team(name)->teamPresence()->updateFromQueueMemberState(record);
    }

    // Agents as [name, full name, state, reason]; the own name stands for
    // the account. The list replaces the team's agents.
    Q_INVOKABLE void setAgents(const QString &name, const QVariantList &agents)
    {
        vx::proto::team::QueueMemberStatesEvent event;
        event.set_name(name.toStdString());
        for (const QVariant &value : agents) {
            const QVariantList agent = value.toList();
            const QString user = agent.value(0).toString();
            // Unknown users are put into the roster before the event that names them is delivered.
            // A known user keeps the full name from the first call, and the own account is not
            // added.
            if (user != account()->name() && !roster()->find(user)) {
                const data::RosterUserPtr entry = data::RosterUser::create(user);
                entry->setFullName(agent.value(1).toString());
                // Takes what follows the last "-": "users/user-7" becomes "7@instance". A name
                // without "-" is used whole.
                entry->setBareJid(user.section(u'-', -1) + QStringLiteral("@instance"));
                roster()->addItem(entry);
            }
            auto *state = event.add_member_states();
            state->set_name(user.toStdString());
            state->set_dynamic(true);
            const int agentState = agent.value(2).toInt();
            // States 0 and 1 are logged in, 1 is also paused, and any other number is logged off.
            // An agent given without a state reads as 0, without a reason as an empty one.
            state->set_loggedin(agentState == 0 || agentState == 1);
            state->set_paused(agentState == 1);
            state->set_pause_reason(agent.value(3).toString().toStdString());
        }
        m_teams->onMessage(event);
        // State 4: an agent the legacy records list without a queue.
        for (const QVariant &value : agents) {
            // A second pass after the event, because an agent in state 4 first arrives there as a
            // logged-off member. The empty record then overrides that; done earlier, the event
            // would replace it.
            const QVariantList agent = value.toList();
            if (agent.value(2).toInt() != data::TeamPresence::AgentNotMember)
                continue;
            const auto user = roster()->find(agent.value(0).toString()).objectCast<data::RosterUser>();
            team(name)->members()->updateMember(user, vx::cmd::queue::QueueMemberState());
        }
    }

    // Calls as [id, name, number, seconds waited].
    Q_INVOKABLE void setWaitingCalls(const QString &name, const QVariantList &calls)
    {
        vx::proto::team::QueueCallEntryListEvent event;
        event.set_name(name.toStdString());
        // Read once, so that the waiting times of all calls count from the same moment.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (const QVariant &value : calls) {
            const QVariantList call = value.toList();
            auto *entry = event.add_call_entries();
            entry->set_phonecall(call.value(0).toLongLong());
            entry->set_display_name(call.value(1).toString().toStdString());
            entry->set_number(call.value(2).toString().toStdString());
            // The event carries a start time, not a duration: with now at 1000 and 30 seconds
            // waited, the call began at 970.
            entry->mutable_since()->set_seconds(now - call.value(3).toLongLong());
        }
        m_teams->onMessage(event);
    }

    // Gives 0 for a team that was not watched as well, so a test has to call watchPickups() first
    // for the number to mean anything.
    Q_INVOKABLE int pickups(const QString &name) const { return m_pickups.value(name); }
    Q_INVOKABLE void watchPickups(const QString &name)
    {
        m_pickups[name] = 0;
        // Connects to the calls waiting at this moment, so it belongs after setWaitingCalls();
        // calls that arrive later are not counted. Each run adds another connection, so call it
        // once for the same calls.
        for (const auto &call : team(name)->waitingCalls()->calls()) {
            const QString key = name;
            connect(call.data(), &data::queue::TeamCallWaiting::doPickup, this, [this, key] { ++m_pickups[key]; });
        }
    }

    Q_INVOKABLE void setPhone(int type, const QString &redirection = QString())
    {
        // A new state object is set each time instead of changing the current one, so nothing of
        // the earlier state, such as its redirection, remains.
        const data::PhoneStatePtr state = data::PhoneState::create();
        state->setType(type);
        state->setRedirection(redirection);
        account()->setPhoneState(state);
    }

    Q_INVOKABLE void setSupervisor(bool supervisor)
    {
        // Works on the current user info and replaces just the roles, so the rest of it is kept.
        // Clearing first lets false take the role away and keeps a repeated true from adding it
        // twice.
        vx::cmd::xmppuser::UserInfo info = account()->userInfo();
        info.roleList().list().clear();
        if (supervisor) {
            vx::cmd::base::Role role;
            vx::cmd::base::Roletype type;
            // The role is recognised by the name of its type; the Role object around it gets no
            // name.
            type.setName(QStringLiteral("xmpp.supervisor"));
            role.roletypeList().list().append(type);
            info.roleList().list().append(role);
        }
        account()->setUserInfo(info);
    }

    Q_INVOKABLE void setQueueStateEnabled(bool enabled) { account()->environment()->setIsQueueStateEnabled(enabled); }
    Q_INVOKABLE void setConnectionState(int state)
    {
        account()->setConnectionState(data::Account::ConnectionStateEnum(state));
    }
    Q_INVOKABLE void setPauseReasons(const QStringList &reasons)
    {
        m_fixture->get<ui::TeamController>()->setPauseReasons(reasons);
    }

    Q_INVOKABLE QStringList subscriptions() const { return m_teams->subscriptions; }
    Q_INVOKABLE void clearSubscriptions() { m_teams->subscriptions.clear(); }

    Q_INVOKABLE QStringList toastTags() const
    {
        return vxtest::toastTags(m_fixture->get<ui::ToastController>().data());
    }
    // Goes through the account's signal rather than the toast controller, so everything else
    // connected to clearData reacts as well.
    Q_INVOKABLE void clearToasts() { emit account()->clearData(); }

    Q_INVOKABLE QVariantMap viewPortEntries() const
    {
        QVariantMap result;
        // Held in a local so that both iterators belong to the same container. The QVariantMap
        // built from it reaches QML as a plain object with the keys as property names.
        const auto entries = m_fixture->get<ui::TeamController>()->viewPortManager()->entries();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            result.insert(it.key(), it.value());
        return result;
    }

    Q_INVOKABLE QStringList selectedJournalEntries() const { return m_journal.selected; }
    Q_INVOKABLE int journalDetailsClosed() const { return m_journal.closedCount; }
    // A call with that id ringing on the user's device, as when a waiting
    // call is already offered here; counts its accept requests.
    Q_INVOKABLE void ringHere(qint64 id)
    {
        // Give it the id used in setWaitingCalls() to have the same call both waiting and ringing.
        // The counter is connected before the call is added, so an accept sent in reaction to the
        // adding is counted too.
        const auto call = data::call::PhonecallPtr::create();
        call->setId(id);
        call->setState(data::call::Phonecall::Ringing);
        connect(call.data(), &data::call::Phonecall::doAccept, this, [this, id] { ++m_accepts[id]; });
        account()->calls()->add(call);
    }
    Q_INVOKABLE int accepts(qint64 id) const { return m_accepts.value(id); }
    Q_INVOKABLE void endCalls()
    {
        for (const auto &call : account()->calls()->phonecalls())
            account()->calls()->remove(call->id());
        // The counts go with the calls, so an id used again starts at 0.
        m_accepts.clear();
    }

    Q_INVOKABLE void clearJournalRecords()
    {
        // What the view itself wrote, such as journalMode, the tab index and the predicate, is
        // kept.
        m_journal.selected.clear();
        m_journal.closedCount = 0;
    }

    Q_INVOKABLE QString outputDir() const
    {
        const QString dir =
                qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
        // mkpath() also succeeds when the directory exists, so this can be called for each
        // screenshot.
        QDir().mkpath(dir);
        return dir;
    }

private:
    // Lives as long as Setup and so outlasts the fixture, which cleanupTestCase() deletes earlier.
    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    RecordingTeamService *m_teams = nullptr;
    QHash<QString, int> m_pickups;
    HistoryJournalController m_journal;
    QHash<qint64, int> m_accepts;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_teamviews, Setup)
#include "tst_teamviews.moc"
