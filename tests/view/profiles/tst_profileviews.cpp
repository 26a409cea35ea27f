/*
 * Builds the program that runs the QML test cases of the profile views against controllers living
 * in one UiFixture. Qt Quick Test calls applicationAvailable() once, then qmlEngineAvailable() for
 * the engine of each QML test file, and cleanupTestCase() at the end. QML drives the C++ side
 * through the TestHelper context property: some helpers push account data, profiles and answers
 * in, others read back what the recording service and controller noted. The fixture outlives a
 * single test file, so the account's state and the noted requests carry over until a test sets or
 * clears them.
 */
#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "../../ui/uifixture.h"
#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/profiles/profile.h"
#include "data/profiles/profileactionkinds.h"
#include "data/profiles/profileactionlist.h"
#include "data/profiles/profileslist.h"
#include "data/profiles/profiletimetrigger.h"
#include "data/profiles/profiletriggerlist.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "madepopup.h"
#include "offlineteamservices.h"
#include "ui/profiles/profilecontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "ui/vesmortheme.h"
#include "util/ui/callback.h"

// The profile service as the views see it: it notes the requests and
// answers them when the test says so.
class RecordingProfileService : public service::ProfileService
{
public:
    void initialize() override { service::AbstractService::initialize(); }
    void editProfile(const QString &name) override { requests << QStringLiteral("edit ") + name; }
    void createProfile(data::profile::Profile *profile, util::ui::Callback *callback) override
    {
        // Create and update note the display name, while edit and delete note the name they are
        // given, so expected strings differ: "create Lunch" here, but "delete " followed by the
        // profile's name there.
        requests << QStringLiteral("create ") + profile->displayName();
        // One callback is kept at a time: a second save before answer() replaces the first, whose
        // callback then gets no reply from here.
        pending = callback;
    }
    void updateProfile(data::profile::Profile *profile, util::ui::Callback *callback) override
    {
        requests << QStringLiteral("update ") + profile->displayName();
        pending = callback;
    }
    void deleteProfile(const QString &name) override { requests << QStringLiteral("delete ") + name; }

    QStringList requests;
    // A QPointer turns null when the callback is destroyed, for example with the view that made
    // it, so a late answer() finds nothing instead of a dangling pointer.
    QPointer<util::ui::Callback> pending;
};

// The profile controller with the status texts it is asked to send noted
// instead of sent.
class RecordingProfileController : public ui::ProfileController
{
public:
    // The base implementation is not called, so nothing is sent and the account's own status text
    // stays as it was; a test changes that with setStatusText().
    void changeStatusText(const QString &status) override { statusTexts << status; }
    QStringList statusTexts;
};

// Runs the QML test cases of the profile views on the shell's controllers
// and the profile controller, with helpers that fill the account's
// profiles and hand profiles to the editor.
class Setup : public QObject
{
    Q_OBJECT
public:
    // Registers the compiled-in resources by hand, which Qt requires when they come from a static
    // library. It must happen before QML is loaded through the qrc:/ import path.
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    void applicationAvailable()
    {
        // Qt Quick Controls fixes its style when the first controls are loaded, so both styles are
        // set here, before any engine exists.
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->add(new ui::TextConverter(), 90);
        // The cast makes add() deduce service::ProfileService instead of the recording subclass.
        // The pointer kept is therefore of the base type, and recording() casts it back.
        m_service = m_fixture->add(static_cast<service::ProfileService *>(new RecordingProfileService()), 100);
        // Added without a cast, so that m_controller keeps the type that has statusTexts.
        m_controller = m_fixture->add(new RecordingProfileController(), 100);
        // The follow-me and pause actions' editors read the follow-me and
        // team controllers as the window has them.
        vxtest::addOfflineTeamServices(*m_fixture);
        m_fixture->add(new ui::TeamController(), 120);
        m_fixture->start();
        m_fixture->get<ui::MainFormController>()->setWidth(1000);
        m_fixture->get<ui::MainFormController>()->setHeight(800);
        m_fixture->account()->setName(QStringLiteral("users/user-7"));
    }

    // Runs again for each QML test file, as each gets a fresh engine whose root context starts
    // without these properties. The controllers behind them stay the same.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlContext *root = engine->rootContext();
        for (const char *name : {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "ClientController",
                                 "PlatformController", "TextConverter", "RosterController", "ProfileController",
                                 "FollowMeController", "TeamController"}) {
            // The lookup goes by objectName, so each string must match the name its controller
            // carries. A name that is not found gives a null property in QML, not an error here.
            QObject *controller = m_fixture->registry->findChild<QObject *>(QString::fromLatin1(name));
            root->setContextProperty(QString::fromLatin1(name), controller);
        }
        root->setContextProperty(QStringLiteral("account"), m_fixture->account());
        root->setContextProperty(QStringLiteral("TestHelper"), this);
    }

    // Deleting the fixture here, while Setup still exists, means its directory is still there:
    // m_dir removes that when Setup itself is destroyed.
    void cleanupTestCase() { delete m_fixture; }

    Q_INVOKABLE void setConnectionState(int state)
    {
        // The number is cast unchecked, so QML must pass a value of ConnectionStateEnum.
        m_fixture->account()->setConnectionState(data::Account::ConnectionStateEnum(state));
    }
    Q_INVOKABLE void setCanEditProfiles(bool canEdit) { m_fixture->account()->setCanEditProfiles(canEdit); }
    Q_INVOKABLE void setAmPm(bool amPm) { m_fixture->account()->environment()->setAmPm(amPm); }
    Q_INVOKABLE void setDarkTheme(bool dark)
    {
        m_fixture->get<ui::VesmorTheme>()->setTheme(dark ? ui::VesmorTheme::Dark : ui::VesmorTheme::Light);
    }

    // Profiles as "name=display name", or "name=display name=status colour".
    Q_INVOKABLE void setProfiles(const QStringList &entries)
    {
        QList<data::profile::ProfilePtr> profiles;
        for (const QString &entry : entries) {
            auto profile = data::profile::ProfilePtr::create();
            // Splits at each "=": "profiles/p-1=Lunch=2" gives the name "profiles/p-1", the
            // display name "Lunch" and colour 2. A missing part reads as empty, and a name cannot
            // itself contain "=".
            profile->setName(entry.section(QLatin1Char('='), 0, 0));
            profile->setDisplayName(entry.section(QLatin1Char('='), 1, 1));
            // Without a third part the profile keeps its default colour. Text that is not a number
            // becomes 0.
            if (const QString color = entry.section(QLatin1Char('='), 2, 2); !color.isEmpty())
                profile->setColor(data::profile::Profile::StatusColor(color.toInt()));
            profiles << profile;
        }
        // The old profiles go first, so none from an earlier call remains, whatever setProfiles()
        // does with a filled list.
        m_fixture->account()->profilesList()->clear();
        m_fixture->account()->profilesList()->setProfiles(profiles);
    }

    // A fetched profile arrives for the editor: one action in each list, a
    // time trigger at 9:30.
    Q_INVOKABLE void receiveProfile(const QString &name, const QString &displayName)
    {
        auto *profile = new data::profile::Profile(m_service);
        profile->setName(name);
        profile->setDisplayName(displayName);
        data::Account *account = m_fixture->account();
        auto enter = QSharedPointer<data::profile::AbstractProfileAction>(new data::profile::QueueLoginAction(account));
        // The shared pointer has the abstract type, which the action lists take, so the concrete
        // type is needed again to set the queue.
        qobject_cast<data::profile::QueueLoginAction *>(enter.data())->setName(QStringLiteral("queues/queue-7"));
        enter->setActivateAction(true);
        // Called after the name and the activate flag are set, so that whatever it works out sees
        // the final values.
        enter->updateDisplayName();
        profile->activateActions()->addProfileAction(enter);
        auto leave =
                QSharedPointer<data::profile::AbstractProfileAction>(new data::profile::UnsetRedirectAction(account));
        leave->updateDisplayName();
        profile->deactivateActions()->addProfileAction(leave);
        auto *time = new data::profile::ProfileTimeTrigger(account);
        time->setHour(9);
        time->setMinute(30);
        // Monday is the one day switched on here; the other days stay as the trigger's constructor
        // leaves them.
        time->setMonday(true);
        profile->profileTriggerList()->addProfileTrigger(QSharedPointer<data::profile::AbstractProfileTrigger>(time));
        // Emitted last, because directly connected slots run before emit returns and must find the
        // actions and the trigger in place. As editProfile() merely notes its request, the editor
        // gets a profile when a test calls this.
        emit m_service->profileReceived(profile);
    }

    Q_INVOKABLE void addTeam(const QString &name, const QString &fullName)
    {
        const data::TeamPtr team = data::TeamEntry::createShared(name);
        team->setFullName(fullName);
        m_fixture->account()->roster()->addItem(team);
    }

    // One device of the user; a not configurable one makes follow-me
    // actions naming it invalid.
    Q_INVOKABLE void setDevice(int id, bool configurable)
    {
        // Starts from an empty UserInfo, so each call replaces the previous device, and any other
        // user info with it. The parts are filled from the inside out, each complete before it is
        // appended.
        vx::cmd::xmppuser::UserInfo info;
        vx::cmd::location::Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        vx::cmd::location::DeviceEntry entry;
        entry.phonedevice().setId(id);
        entry.phonedevice().setName(QStringLiteral("desk"));
        entry.setConfigurable(configurable);
        office.list().append(entry);
        info.locationList().list().append(office);
        m_fixture->account()->setUserInfo(info);
    }

    Q_INVOKABLE QStringList requests() const { return recording()->requests; }
    Q_INVOKABLE bool hasMadePopup(QObject *control) const { return vxtest::hasMadePopup(control); }
    Q_INVOKABLE void clearRequests()
    {
        // The pending callback is left alone, so a save made before clearing can still be
        // answered.
        recording()->requests.clear();
        m_controller->statusTexts.clear();
    }
    Q_INVOKABLE QStringList statusTexts() const { return m_controller->statusTexts; }
    Q_INVOKABLE void setStatusText(const QString &text, const QString &profileName)
    {
        m_fixture->account()->setStatusText(text);
        m_fixture->account()->setProfileDisplayName(profileName);
    }
    Q_INVOKABLE void setPauseReasons(const QStringList &reasons)
    {
        m_fixture->get<ui::TeamController>()->setPauseReasons(reasons);
    }
    Q_INVOKABLE void answer(bool success)
    {
        // Does nothing if no save was made or its callback is gone. The pointer is not reset, so a
        // further call reaches the same callback again while it lives.
        if (auto *callback = recording()->pending.data()) {
            if (success)
                emit callback->success();
            else
                emit callback->failure(QStringLiteral("refused"));
        }
    }

    Q_INVOKABLE QString outputDir() const
    {
        // With the variable unset, the directory is "screenshots" below the system's temporary
        // directory.
        const QString dir =
                qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir;
    }

private:
    // The static cast holds because applicationAvailable() puts no other type into m_service;
    // before that call the result is null.
    RecordingProfileService *recording() const { return static_cast<RecordingProfileService *>(m_service); }

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    service::ProfileService *m_service = nullptr;
    RecordingProfileController *m_controller = nullptr;
};

// Generates main(), which creates Setup and hands it to Qt Quick Test. The moc file is included
// below because Setup declares Q_OBJECT in a source file.
QUICK_TEST_MAIN_WITH_SETUP(tst_profileviews, Setup)
#include "tst_profileviews.moc"
