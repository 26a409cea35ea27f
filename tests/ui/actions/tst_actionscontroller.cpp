// The actions controller in a real client against the test server: stored
// actions, the favourite rules, automatic runs on the server's channel
// events, action files and the two start-up options (given to this whole
// test process, so they run once, at the first restore).
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include "../../service/connection/clientfixture.h"
#include "../../support/headless.h"
#include "../../support/officedevices.h"
#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/actions/actioniconlist.h"
#include "data/actions/appaction.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "message.pb.h"
#include "service/calls/phonecallservice.h"
#include "service/calls/pickupservice.h"
#include "ui/actions/actionscontroller.h"
#include "ui/mainformcontroller.h"

using data::Action;
using data::call::Phonecall;
using data::call::PhonecallPtr;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// JSON written with single quotes, which read better in C++ strings.
QByteArray jsonText(const char *text)
{
    // Every single quote is replaced, so the texts cannot contain an apostrophe of their own.
    return QByteArray(text).replace('\'', '"');
}

using HeadlessMainForm = vxtest::Headless<ui::MainFormController>;

// Without the QML engine. Takes the start-up options after the settings
// store has processed the program's own command line.
class HeadlessActions : public ui::ActionsController
{
public:
    // Has to be filled before the controller is initialized, since initialize() reads it once.
    QStringList startArguments;
    void initialize() override
    {
        // Calls the base service directly and so passes over ActionsController::initialize(). The
        // options must be parsed before initController(), which sets up the part that acts on
        // them. The parser takes the first entry as the program's name, hence "tst".
        service::AbstractService::initialize();
        service::SettingsStore::commandLineParser().parse(QStringList{QStringLiteral("tst")} + startArguments);
        initController();
    }
};

QString idOf(int n)
{
    // The number is padded to twelve decimal digits: idOf(9) ends in 000000000009. The padding
    // makes the ids sort as text in the order of their numbers.
    return QStringLiteral("{00000000-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0'));
}

// "A:fe" as in the list test: f favourite, e enabled.
QJsonObject actionsJson(const QStringList &specs)
{
    // QJsonObject keeps its keys sorted, and the ids count up from idOf(1), so the actions are
    // read back in the order of the specs. Tests rely on this when they compare the list without
    // sorting it.
    QJsonObject json;
    for (int i = 0; i < specs.size(); ++i) {
        const QString flags = specs.at(i).section(u':', 1);
        json.insert(idOf(i + 1), QJsonObject{{"type", 1},
                                             {"name", specs.at(i).section(u':', 0, 0)},
                                             {"enabled", flags.contains(u'e') ? 1 : 0},
                                             {"favorite", flags.contains(u'f') ? 1 : 0},
                                             {"timestamp", 1000 + i},
                                             {"action", QJsonObject{{"url", "http://a.example"}}}});
    }
    return json;
}

} // namespace

// One client and one controller serve all tests, which run in the order they are declared. The
// first test looks at what the start left behind and has to stay first; the later ones begin with
// resetActions(), so that neither the list nor the settings carry over.
class TstActionsController : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    // Holds the action files, the script and its log. It is removed with the test object.
    QTemporaryDir m_dir;
    HeadlessActions *m_controller = nullptr;
    QList<QStringList> m_toasts; // kind, message, tag

    data::Account *account() const { return m_client.account(); }
    ui::ActionList *list() const { return m_controller->actions(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The list as one string in list order, f before e: "A:fe,B:" is an enabled favourite followed
    // by a disabled action. The f shows the stored flag, which a disabled action can keep while
    // favoriteAction() returns another one. An empty list gives an empty string.
    QString state() const
    {
        QStringList rows;
        for (const data::ActionPtr &action : list()->actions())
            rows << action->name() + u':' + QLatin1String(action->favorite() ? "f" : "")
                            + QLatin1String(action->enabled() ? "e" : "");
        return rows.join(u',');
    }

    // What is saved, read past the controller's list. Comparing it with state() tells a change
    // that was stored from one that is only in memory.
    QJsonObject stored() const
    {
        return m_client.get<service::SettingsStore>()->jsonObject(ui::ActionsController::SettingsKey);
    }

    // Replaces an existing file. The file is closed on return, so its text is complete before the
    // controller or a process opens it.
    static bool write(const QString &file, const QByteArray &text)
    {
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
    }

    // A file that cannot be opened reads as empty, so a missing log simply has no lines yet.
    static QByteArray read(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    void setDevices()
    {
        vxtest::setOfficeDevices(
                account(),
                {vxtest::phoneDevice(1, QStringLiteral("desk"), {QStringLiteral("offhook"), QStringLiteral("hold")})},
                QStringLiteral("desk"));
    }

    // Sends one channel event for a call to the own number 100. The id also goes into the event id
    // and the chain, so events with the same id belong to one channel, and a call is led through
    // its states by repeated pushes. An internal call comes from 200, an external one from
    // 0301111; these numbers turn up in the script's log. A fromName makes it a team call.
    void push(qint64 id, const QString &type, bool internal, const QString &fromName = QString())
    {
        ServerMessage msg;
        auto *event = msg.mutable_channelevent();
        event->set_phonecallid(quint64(id));
        event->set_eventtype(type.toStdString());
        event->set_device("desk");
        event->set_internal(internal);
        event->set_eventid(QStringLiteral("SIP/desk-%1").arg(id).toStdString());
        event->set_sourcenumber(internal ? "200" : "0301111");
        event->set_sourcename("Caller");
        event->set_targetnumber("100");
        event->set_fromname(fromName.toStdString());
        event->set_chain(QStringLiteral("chain-%1").arg(id).toStdString());
        m_client.server.push(msg);
    }

    // Waits until no action in the list has a process object left, and gives false after 30
    // seconds. A log line is written before its process has ended, so the line count alone does
    // not show that all runs are over.
    bool processesDone() const
    {
        return QTest::qWaitFor(
                [this] {
                    for (const data::ActionPtr &action : list()->actions()) {
                        if (!action->findChildren<QProcess *>().isEmpty())
                            return false;
                    }
                    return true;
                },
                30000);
    }

    QStringList logLines() const
    {
        // The runs are separate processes and may append in any order, so the lines are sorted
        // before they are compared.
        QStringList lines = QString::fromUtf8(read(path(QStringLiteral("runs.log")))).split(u'\n', Qt::SkipEmptyParts);
        lines.sort();
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Provisioned at start: the import file, and one action already stored.
        QVERIFY(write(path(QStringLiteral("provision.json")),
                      QJsonDocument(QJsonObject{{idOf(9), actionsJson({"Provisioned:e"}).value(idOf(1))}}).toJson()));
        // Hangup and hold requests are answered with success; for all other messages this handler
        // has no answer.
        m_client.server.setHandler([](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() == ClientMessage::kHangup || msg.msg_case() == ClientMessage::kHold) {
                ServerMessage answer;
                answer.mutable_success();
                return answer;
            }
            return std::nullopt;
        });
        // The services are set up inside the start callback. The controller gets its arguments
        // before it is added, as it takes them when it is initialized.
        QVERIFY(m_client.start([this] {
            m_client.add(new service::PickupService(), 100);
            m_client.add(new service::PhonecallService(), 100);
            m_client.add(static_cast<ui::MainFormController *>(new HeadlessMainForm()), 100);
            m_controller = new HeadlessActions();
            // The import is given as a file URL and the export as a plain path, so the start
            // covers both spellings.
            m_controller->startArguments = {QStringLiteral("--importActions"),
                                            QUrl::fromLocalFile(path(QStringLiteral("provision.json"))).toString(),
                                            QStringLiteral("--exportActions"), path(QStringLiteral("start.json"))};
            m_client.add(static_cast<ui::ActionsController *>(m_controller), 100);
            data::Account *account = m_client.registry->account().data();
            // The stored action is written as soon as the account's store is ready, so that the
            // controller's first restore finds it. Its id is idOf(1) and the provisioned one has
            // idOf(9), so the import adds an action and does not replace this one.
            QObject::connect(account, &data::Account::storeStateChanged, account, [this, account] {
                if (account->storeState() == data::Account::StoreReady)
                    m_client.get<service::SettingsStore>()->setJsonObject(ui::ActionsController::SettingsKey,
                                                                          actionsJson({"Stored:fe"}));
            });
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.state() == data::Account::ConnectionFastForward, 60000);
        // Connected after the start, so toasts raised before this point are not recorded.
        const auto toasts = m_client.get<service::ToastService>();
        connect(toasts.data(), &service::ToastService::warning, this,
                [this](const QLoggingCategory &, const QString &message, const QString &tag, int) {
                    m_toasts << QStringList{QStringLiteral("warning"), message, tag};
                });
        connect(toasts.data(), &service::ToastService::success, this,
                [this](const QLoggingCategory &, const QString &message, const QString &tag, int) {
                    m_toasts << QStringList{QStringLiteral("success"), message, tag};
                });
        // The same number that push() uses as the target of its calls.
        account()->setPhoneNumber(QStringLiteral("100"));
        setDevices();
    }

    void cleanupTestCase() { m_client.stop(); }

    // Runs before every test and also before every data row, so toasts are counted per row.
    void init() { m_toasts.clear(); }

    void startOptionsRunAfterTheFirstRestore()
    {
        // The export holds what was stored; the import merged into it.
        QCOMPARE(QJsonDocument::fromJson(read(path(QStringLiteral("start.json")))).object(),
                 actionsJson({"Stored:fe"}));
        // The export file has only the stored action while the list has both, which shows that the
        // export ran before the import. Both ids in the settings show that the import was saved as
        // well.
        QCOMPARE(state(), QStringLiteral("Stored:fe,Provisioned:e"));
        QCOMPARE(stored().keys(), (QStringList{idOf(1), idOf(9)}));
        QVERIFY(m_controller->configured());
    }

    void addingToAnEmptyListOpensTheEditor()
    {
        // Empties the list and the settings, not only the list.
        m_controller->resetActions();
        QVERIFY(!m_controller->configured());
        QVERIFY(stored().isEmpty());
        QSignalSpy popup(m_client.get<ui::MainFormController>().data(), &ui::MainFormController::openPopup);
        // The first action in an empty list becomes favourite, enabled and selected, and its
        // editor is opened through the main form. It is not stored yet, which is why restoring
        // below makes it vanish.
        m_controller->addAppAction(QStringLiteral("New"));
        QCOMPARE(state(), QStringLiteral("New:fe"));
        QCOMPARE(m_controller->selectedAction(), list()->actions().first().data());
        QCOMPARE(popup.count(), 1);
        QCOMPARE(popup.first().first().toString(), QStringLiteral("mainContent/settings/ActionPopup.qml"));

        // Closing the editor unsaved.
        m_controller->restoreActions();
        QCOMPARE(state(), QString());
        QVERIFY(!m_controller->selectedAction());
        QVERIFY(!m_controller->configured());
    }

    void togglingEnabledStoresAll()
    {
        m_controller->resetActions();
        m_controller->addUrlAction(QStringLiteral("First"));
        m_controller->saveActions();
        // Added but not saved, so the settings still count one action.
        m_controller->addUrlAction(QStringLiteral("Unsaved"));
        QCOMPARE(stored().size(), 1);
        // Switching one action saves the whole list, including the one not saved before. First
        // keeps its favourite flag while disabled, but favoriteAction() passes on to the enabled
        // one.
        list()->actions().first()->setEnabled(false);
        QCOMPARE(stored().size(), 2);
        QCOMPARE(m_controller->favoriteAction()->name(), QStringLiteral("Unsaved"));
        // Restored in the order of their ids.
        m_controller->restoreActions();
        // The ids of actions added this way are not chosen by the test, so their order after a
        // restore is unknown and the rows are sorted.
        QStringList rows = state().split(u',');
        rows.sort();
        QCOMPARE(rows, (QStringList{"First:f", "Unsaved:e"}));
    }

    void favoriteMovesOnRemoval_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("after");

        // B comes next but is disabled, so the flag goes to C. Only when nothing is enabled does
        // it go to the first action left, as in the next row.
        QTest::newRow("to the first enabled") << QStringList{"A:fe", "B:", "C:e", "D:e"} << 0 << "B:,C:fe,D:e";
        QTest::newRow("to the first when none enabled") << QStringList{"A:fe", "B:", "C:"} << 0 << "B:f,C:";
        QTest::newRow("the other of two") << QStringList{"A:fe", "B:e"} << 1 << "A:fe";
        QTest::newRow("the other of two, favourite removed") << QStringList{"A:fe", "B:e"} << 0 << "B:fe";
        QTest::newRow("not the favourite removed") << QStringList{"A:fe", "B:e", "C:e"} << 2 << "A:fe,B:e";
    }

    void favoriteMovesOnRemoval()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, removed);
        QFETCH(QString, after);
        m_controller->resetActions();
        m_controller->mergeActions(actionsJson(actions));
        m_controller->saveActions();
        // The shared pointer keeps the action alive while its own signal leads to its removal from
        // the list.
        const data::ActionPtr action = list()->actions().at(removed);
        m_controller->setSelectedAction(action->id());
        emit action->doRemove(action->id());
        QCOMPARE(state(), after);
        QVERIFY(!m_controller->selectedAction());
        // Nothing is saved here by the test, so the same result after a restore shows that the
        // removal stored the list with the moved flag.
        m_controller->restoreActions();
        QCOMPARE(state(), after);
    }

    void automaticRunsFollowTheCall()
    {
        m_controller->resetActions();
        QFile::remove(path(QStringLiteral("runs.log")));
        // Processes inherit the environment at their start, so the log's path has to be set before
        // the first run.
        qputenv("ACTIONS_LOG", path(QStringLiteral("runs.log")).toUtf8());
        const QString script = path(QStringLiteral("log.sh"));
        // Appends all its arguments as one line, so each run leaves exactly one line in the log.
        QVERIFY(write(script, "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$ACTIONS_LOG\"\n"));
        QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const auto add = [&](const QString &tag, bool internal, bool external, bool team, int mode, int direction) {
            m_controller->addAppAction(tag, Action::OpenInNew, internal, external, team, script,
                                       tag + QStringLiteral(" ${number}"));
            // addAppAction() takes no state mode or direction, so they are set on the action it
            // has just appended.
            const data::ActionPtr action = list()->actions().last();
            action->setCallStateModeIdx(mode);
            action->setCallDirectionIdx(direction);
        };
        // Modes are 0 ringing, 1 accepted and 2 ended; directions are 0 inbound, 1 outbound and 2
        // both. For the inbound external call 17 the first three match. "outgoing" fails on its
        // direction, "team" on its kind, and "manual" has no kind at all.
        add(QStringLiteral("ring"), true, true, false, 0, 2);
        add(QStringLiteral("accept"), true, true, false, 1, 0);
        add(QStringLiteral("hangup"), true, true, false, 2, 2);
        add(QStringLiteral("outgoing"), true, true, true, 0, 1);
        add(QStringLiteral("team"), false, false, true, 0, 2);
        add(QStringLiteral("manual"), false, false, false, 0, 2);
        m_controller->saveActions();

        data::call::PhonecallList *calls = account()->calls();
        push(17, QStringLiteral("ringing"), false);
        QTRY_VERIFY_WITH_TIMEOUT(calls->phonecallById(17), 20000);
        // Held here because the list drops a call once it is over, and its end is still checked
        // below.
        const PhonecallPtr call = calls->phonecallById(17);
        // Each state is awaited before the next event is pushed, so that none is skipped. Busy is
        // reached twice, at the start and after the hold, and each time counts as accepted: this
        // gives the two "accept" lines.
        push(17, QStringLiteral("busy"), false);
        QTRY_COMPARE_WITH_TIMEOUT(call->state(), Phonecall::Busy, 20000);
        push(17, QStringLiteral("hold"), false);
        QTRY_COMPARE_WITH_TIMEOUT(call->state(), Phonecall::Hold, 20000);
        push(17, QStringLiteral("busy"), false);
        QTRY_COMPARE_WITH_TIMEOUT(call->state(), Phonecall::Busy, 20000);
        push(17, QStringLiteral("hangup"), false);
        QTRY_VERIFY_WITH_TIMEOUT(call->isFinished(), 20000);
        emit call->finished(false, false); // a second report of the end
        QTRY_COMPARE_WITH_TIMEOUT(logLines().size(), 4, 30000);
        // The wait above ends at the fourth line. Waiting for the processes as well lets a wrong
        // fifth run, such as a second "hangup" from the repeated signal, show up in the
        // comparison.
        QVERIFY(processesDone());
        QCOMPARE(logLines(), (QStringList{"accept 0301111", "accept 0301111", "hangup 0301111", "ring 0301111"}));

        // A team call counts as a team call only, also when it is internal.
        QFile::remove(path(QStringLiteral("runs.log")));
        // The call is internal and ringing, so "ring" would match if the internal flag counted.
        // "outgoing" accepts team calls, but only outbound ones.
        push(18, QStringLiteral("ringing"), true, QStringLiteral("Support"));
        QTRY_COMPARE_WITH_TIMEOUT(logLines().size(), 1, 30000);
        QVERIFY(processesDone());
        QCOMPARE(logLines(), QStringList{"team 200"});
        // Ends the call, so that no call is left over for the tests that follow.
        push(18, QStringLiteral("hangup"), true, QStringLiteral("Support"));
        QTRY_VERIFY_WITH_TIMEOUT(!calls->phonecallById(18), 20000);
    }

    void failedRunRaisesAToast()
    {
        m_controller->resetActions();
        // With no kind set the action would never start by itself, so the test runs it directly
        // for an empty call. The program is missing from the test's folder and cannot be started.
        m_controller->addAppAction(QStringLiteral("Broken"), Action::OpenInNew, false, false, false,
                                   path(QStringLiteral("missing-program")));
        PhonecallPtr call = PhonecallPtr::create();
        list()->actions().first()->executeForCall(call);
        QTRY_COMPARE_WITH_TIMEOUT(m_toasts.size(), 1, 30000);
        QCOMPARE(m_toasts.first(), (QStringList{"warning", "Failed to execute action 'Broken'", ""}));
    }

    void importsFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text"); // null: not created
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QString>("after");

        // The third entry is the toast's tag. Failures carry one, a finished import does not.
        const QStringList failed{"warning", "Could not import actions, no valid json file", "importActionsFailed"};
        const QStringList done{"success", "Importing actions done.", ""};
        QTest::newRow("missing") << "missing.json" << QByteArray()
                                 << QStringList{"warning", "Could not import actions, file does not exist",
                                                "importActionsFailed"}
                                 << "Old:fe";
        // The path is the test folder itself: it exists but is no file, and the import ends
        // without a toast or a change.
        QTest::newRow("folder") << "." << QByteArray() << QStringList{} << "Old:fe";
        // An empty but not null text, so the file is created with no content, unlike the missing
        // one.
        QTest::newRow("empty") << "empty.json" << QByteArray("") << failed << "Old:fe";
        QTest::newRow("no json") << "bad.json" << jsonText("{\"a\":") << failed << "Old:fe";
        QTest::newRow("array") << "array.json" << QByteArray("[{}]") << failed << "Old:fe";
        // A valid file without actions counts as done and leaves the list as it was; an import
        // adds to the list and does not replace it.
        QTest::newRow("empty object") << "none.json" << jsonText("{}") << done << "Old:fe";
        // The first key is no id, and the second has a number where an action's object is
        // expected. Only the third member is added, and the import still reports success. Ids are
        // accepted without braces too.
        QTest::newRow("members that are no actions are skipped")
                << "mixed.json"
                << jsonText("{'no-id':{'name':'X','enabled':1},'00000000-0000-4000-8000-000000000005':7,"
                            "'00000000-0000-4000-8000-000000000006':{'name':'New','enabled':1,'timestamp':5,"
                            "'action':{'url':'http://b.example'}}}")
                << done << "Old:fe,New:e";
        // Old has the id ending in 1 and is taken out of its place, which leaves Two in front.
        // Replaced and Third follow in the order of their ids.
        QTest::newRow("an imported id replaces its action and moves to the end")
                << "replace.json"
                << jsonText("{'00000000-0000-4000-8000-000000000001':{'name':'Replaced','enabled':1,'favorite':1},"
                            "'00000000-0000-4000-8000-000000000003':{'name':'Third','enabled':1}}")
                << done << "Two:e,Replaced:fe,Third:e";
    }

    void importsFiles()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, toast);
        QFETCH(QString, after);
        m_controller->resetActions();
        // Only the replacing row needs a second action, to show the change of order.
        m_controller->mergeActions(actionsJson(file == QLatin1String("replace.json") ? QStringList{"Old:fe", "Two:e"}
                                                                                     : QStringList{"Old:fe"}));
        m_controller->saveActions();
        const QString before = state();
        if (!text.isNull())
            QVERIFY(write(path(file), text));
        m_toasts.clear();
        m_controller->importActions(QUrl::fromLocalFile(path(file)).toString());
        QCOMPARE(m_toasts, toast.isEmpty() ? QList<QStringList>{} : QList<QStringList>{toast});
        QCOMPARE(state(), after);
        // Restored in the order of their ids.
        m_controller->restoreActions();
        QStringList restored = state().split(u',');
        // A finished import has been saved, so a restore gives the new list; otherwise the
        // settings still hold the old one. Both sides are sorted because a restore goes by id: the
        // replacing row comes back as Replaced, Two, Third.
        QStringList expected = (toast.value(0) == QLatin1String("success") ? after : before).split(u',');
        restored.sort();
        expected.sort();
        QCOMPARE(restored, expected);
    }

    void exportsFiles()
    {
        m_controller->resetActions();
        const QString emptyFile = path(QStringLiteral("empty-export.json"));
        m_controller->exportActions(emptyFile);
        // With nothing stored the export still writes a file, holding an empty object.
        QCOMPARE(read(emptyFile), jsonText("{}"));

        m_controller->mergeActions(actionsJson({"A:fe", "B:"}));
        m_controller->saveActions();
        const QJsonObject exported = stored();
        const QString target = path(QStringLiteral("export.json"));
        // Longer than the export, so a file that was overwritten without being cut would keep some
        // of the x characters at its end and fail the comparison below.
        QVERIFY(write(target, QByteArray(4096, 'x'))); // replaced whole
        m_toasts.clear();
        m_controller->exportActions(QUrl::fromLocalFile(target).toString());
        QCOMPARE(m_toasts, (QList<QStringList>{{"success",
                                                "Exporting actions done, you can find the file in your selected "
                                                "directory",
                                                ""}}));
        // The file holds the stored setting byte for byte, not a newly formatted copy.
        QCOMPARE(read(target),
                 m_client.get<service::SettingsStore>()->value(ui::ActionsController::SettingsKey).toByteArray());

        m_toasts.clear();
        // Three calls but two toasts: a folder and a path in a folder that does not exist fail
        // with a warning, while the call without a path does nothing visible.
        m_controller->exportActions(m_dir.path());
        m_controller->exportActions(path(QStringLiteral("no-such-folder/x.json")));
        m_controller->exportActions();
        const QStringList failed{"warning", "Could not export actions", "exportActionsFailed"};
        QCOMPARE(m_toasts, (QList<QStringList>{failed, failed}));

        m_controller->resetActions();
        // The way back, this time with a plain path: importing into an empty list restores both
        // the list and the stored object as they were before the export.
        m_controller->importActions(target);
        QCOMPARE(state(), QStringLiteral("A:fe,B:"));
        QCOMPARE(stored(), exported);
    }

    void importQuestionEscapesWhatTheFileSays()
    {
        const QString file = path(QStringLiteral("question.json"));
        QVERIFY(write(file,
                      jsonText("{'{00000000-0000-4000-8000-000000000001}':{'type':0,'name':'<img src=x>&','internal':1,"
                               "'enabled':1,'action':{'appPath':'/bin/<b>','appParameters':'--x=${name}'}}}")));
        const QString question = m_controller->importQuestion(QUrl::fromLocalFile(file).toString());
        // The name from the file must appear as text, with its markup characters escaped. The path
        // and the parameters are shown too, and ${name} stays as written, since nothing is run
        // yet.
        QVERIFY2(question.contains(QStringLiteral("&lt;img src=x&gt;&amp;")), qPrintable(question));
        QVERIFY(question.contains(QStringLiteral("/bin/&lt;b&gt; --x=${name}")));
        // The check for the escaped form would also pass if the raw name stood elsewhere in the
        // question, so the raw tag is ruled out separately.
        QVERIFY(!question.contains(QStringLiteral("<img")));
        QVERIFY(question.contains(QStringLiteral("automatically")));
        // No question can be built for a missing file, and the result is an empty string.
        QCOMPARE(m_controller->importQuestion(path(QStringLiteral("missing.json"))), QString());
    }

    void iconList()
    {
        data::action::ActionIconList *icons = m_controller->actionIcons();
        // The list is made once and handed out again on later calls.
        QCOMPARE(m_controller->actionIcons(), icons);
        QCOMPARE(icons->rowCount(), 21);
        QCOMPARE(icons->roleNames().size(), 3);
        // Row and enum value are the same number, so the rows must stay in the order of the enum.
        // Role 257 gives the icon, 258 the enum value and 259 the readable name; 256, which is
        // Qt::UserRole itself, is unused.
        for (int row = 0; row < 21; ++row) {
            const QModelIndex index = icons->index(row);
            QCOMPARE(index.data(258).value<Action::ActionIcon>(), Action::ActionIcon(row));
            QCOMPARE(index.data(257).toString(), m_controller->getActionIcon(Action::ActionIcon(row)));
            QCOMPARE(index.data(259).toString(), m_controller->getActionIconName(Action::ActionIcon(row)));
            QVERIFY(!index.data(Qt::DisplayRole).isValid());
            QVERIFY(!index.data(256).isValid());
        }
        QCOMPARE(icons->index(20).data(257).toString(), QStringLiteral("not_interested"));
        // Row 21 is one past the end, so its index is invalid and the model has to return no data
        // for it.
        QVERIFY(!icons->data(icons->index(21), 257).isValid());
        // Values outside the enum, above or below, fall back to the general icon and its name.
        QCOMPARE(m_controller->getActionIcon(Action::ActionIcon(21)), QStringLiteral("open_in_new"));
        QCOMPARE(m_controller->getActionIconName(Action::ActionIcon(-1)), QStringLiteral("General"));
    }
};

QTEST_GUILESS_MAIN(TstActionsController)
#include "tst_actionscontroller.moc"
