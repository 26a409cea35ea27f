/*
 * Drives a service registry through its whole life and checks the order in which services are
 * configured, initialized, stopped and destroyed, how they are found by class, and how feature
 * flags switch them. The recording services append one line per phase to a shared journal, so a
 * test acts on the registry and then compares the journal with the sequence it expects. The
 * journal is emptied before each test function, while the deletion counter is reset by the one
 * test that reads it. A lookup of a class that was not added ends the process, so that case runs
 * in a second copy of this executable.
 */
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include "data/account.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/environment.h"
#include "data/rosterlist.h"
#include "service/abstractservice.h"
#include "service/registry.h"

namespace {

// Lives outside the services because their destructors still write to it while a registry is being
// deleted. An entry is a phase word, one space and the object name, and the tests take it apart at
// that space.
QStringList s_journal;

// Relies on the object name that a service has once it was added to a registry. Nothing in this
// class sets one.
class Recorder : public service::AbstractService
{
    Q_OBJECT
public:
    void configure() override { s_journal << QStringLiteral("configure ") + objectName(); }
    void initialize() override
    {
        // The base class runs first, so the journal line appears after its part of the
        // initialization.
        AbstractService::initialize();
        s_journal << QStringLiteral("initialize ") + objectName();
    }
    void stop() override { s_journal << QStringLiteral("stop ") + objectName(); }
    // The name is still readable here because the QObject base is destroyed after this body has
    // run.
    ~Recorder() override { s_journal << QStringLiteral("end ") + objectName(); }
};

// Distinct classes: the registry keys by class name.
class Alpha : public Recorder
{
    Q_OBJECT
};
class Beta : public Recorder
{
    Q_OBJECT
};
class Gamma : public Recorder
{
    Q_OBJECT
};
class Delta : public Recorder
{
    Q_OBJECT
};
// Stands in as the class of the failing lookup. It is not instantiated, but its name has to appear
// in the fatal message.
class NeverAdded : public Recorder
{
    Q_OBJECT
};

// Looks the other services up as it ends, as a service does that hands its
// last work to a store it was started after.
class Closer : public Recorder
{
    Q_OBJECT
public:
    // Runs before the base destructor, so the "Closer finds" line precedes "end Closer" in the
    // journal.
    ~Closer() override
    {
        // Each class is checked with contains() before get(), because get() for an absent class
        // would end the process instead of returning null.
        QStringList found;
        if (registry()->contains<Alpha>() && registry()->get<Alpha>())
            found << QStringLiteral("Alpha");
        if (registry()->contains<Beta>() && registry()->get<Beta>())
            found << QStringLiteral("Beta");
        if (registry()->contains<Gamma>() && registry()->get<Gamma>())
            found << QStringLiteral("Gamma");
        if (registry()->contains<Delta>() && registry()->get<Delta>())
            found << QStringLiteral("Delta");
        // The names stand in the order of the checks above and not in start order: Beta starts
        // before Alpha, yet the line reads "Alpha Beta Gamma".
        s_journal << QStringLiteral("Closer finds ") + found.join(QLatin1Char(' '));
    }
};

// The flag names are plain fields, so that a data row can set them before the service is added.
// Counters are used instead of a boolean to reveal an activation that happens twice.
class Dynamic : public service::AbstractDynamicService
{
    Q_OBJECT
public:
    QString enabling, disabling;
    int activations = 0, deactivations = 0;
    QString enablingFeatureFlag() override { return enabling; }
    QString disablingFeatureFlag() override { return disabling; }
    void activate() override { ++activations; }
    void deactivate() override { ++deactivations; }
};

// Services that keep each other, as real services keep the ones they use.
int s_deletions = 0;
class Used : public service::AbstractService
{
    Q_OBJECT
public:
    ~Used() override { ++s_deletions; }
};
class User : public service::AbstractService
{
    Q_OBJECT
public:
    ~User() override { ++s_deletions; }
    // Takes a strong reference, so from here on the registry is not the only owner of Used.
    void initialize() override { used = registry()->get<Used>(); }
    QSharedPointer<Used> used;
};
// The references run one way, from Mutual to User to Used, without a cycle. Whoever holds Mutual
// therefore keeps all three alive. It does not count its own deletion, which is why the totals
// below are 2 and not 3.
class Mutual : public service::AbstractService
{
    Q_OBJECT
public:
    // Mutual sorts before User at equal priority, so this asks for a service that has been added
    // but has not had its turn to initialize.
    void initialize() override { other = registry()->get<User>(); }
    QSharedPointer<User> other;
};

} // namespace

namespace ns::inner {
// Sits in a named namespace to show that the object name is the bare class name, while the lookup
// still works with the qualified class.
class Nested : public service::AbstractService
{
    Q_OBJECT
};
} // namespace ns::inner

class TstRegistry : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row.
    void init() { s_journal.clear(); }

    // Priorities are added as 20, 10, 20, 100, so neither adding order nor reverse adding order
    // can pass by chance.
    void phasesFollowPriority()
    {
        service::Registry registry;
        auto *a = new Alpha;
        a->setPriority(20);
        auto *b = new Beta;
        b->setPriority(10);
        auto *c = new Gamma;
        c->setPriority(20);
        auto *d = new Delta; // keeps the default 100
        QCOMPARE(d->priority(), 100);
        registry.add(a);
        registry.add(b);
        registry.add(c);
        registry.add(d);

        // The spies must exist before initialize(), which is expected to emit both signals before
        // it returns.
        QSignalSpy configured(&registry, &service::Registry::configured);
        QSignalSpy initialized(&registry, &service::Registry::initialized);
        // configure() is not called beforehand. The journal shows that initialize() runs that
        // phase itself.
        registry.initialize();
        QCOMPARE(configured.count(), 1);
        QCOMPARE(initialized.count(), 1);
        QCOMPARE(a->registry(), &registry);

        // Configure all, then initialize all, each in ascending priority.
        QCOMPARE(s_journal.size(), 8);
        // Four services give entries 0 to 3 for configure and 4 to 7 for initialize. Beta with 10
        // leads each half and Delta with 100 closes it.
        QCOMPARE(s_journal.at(0), QStringLiteral("configure Beta"));
        QCOMPARE(s_journal.at(3), QStringLiteral("configure Delta"));
        QCOMPARE(s_journal.at(4), QStringLiteral("initialize Beta"));
        QCOMPARE(s_journal.at(7), QStringLiteral("initialize Delta"));
        // Alpha and Gamma share priority 20. Which of them goes first is left open here, but it
        // has to be the same one in both phases, at index 1 and index 5.
        const QString firstOf20 = s_journal.at(1).section(QLatin1Char(' '), 1);
        QCOMPARE(s_journal.at(5).section(QLatin1Char(' '), 1), firstOf20);

        // A second initialize does nothing.
        registry.initialize();
        registry.configure();
        QCOMPARE(s_journal.size(), 8);
        QCOMPARE(initialized.count(), 1);

        // Stop runs in exactly the reverse order, every time it is called.
        s_journal.clear();
        registry.stop();
        // Of the two services at 20, the one that started first stops last, so it stands third,
        // just before Beta.
        QCOMPARE(s_journal, (QStringList{QStringLiteral("stop Delta"),
                                         QStringLiteral("stop ") + s_journal.at(1).section(QLatin1Char(' '), 1),
                                         QStringLiteral("stop ") + firstOf20, QStringLiteral("stop Beta")}));
        registry.stop();
        // The journal was not cleared between the two calls, so two stops of four services give
        // eight entries.
        QCOMPARE(s_journal.size(), 8);
    }

    // The services end one at a time in the reverse order of their start,
    // which orders those of one priority by their names: one that ends
    // still finds every service started before it, and not those that
    // ended before it.
    void servicesEndInTheReverseOrderOfTheirStart()
    {
        // Created on the heap so that the test decides when it is destroyed and can read the
        // journal afterwards.
        auto *registry = new service::Registry();
        auto *a = new Alpha;
        a->setPriority(20);
        auto *b = new Beta;
        b->setPriority(10);
        auto *c = new Gamma;
        c->setPriority(20);
        // Delta and the closer keep the default 100.
        registry->add(new Delta);
        registry->add(c);
        registry->add(new Closer);
        registry->add(a);
        registry->add(b);
        registry->initialize();
        QStringList started;
        // as_const keeps the loop from detaching the implicitly shared list.
        for (const QString &entry : std::as_const(s_journal)) {
            if (entry.startsWith(QLatin1String("initialize ")))
                started << entry.section(QLatin1Char(' '), 1);
        }
        // Beta has 10, Alpha and Gamma share 20, Closer and Delta share 100, and each pair is
        // sorted by name although Gamma and Delta were added before their partners.
        QCOMPARE(started, (QStringList{QStringLiteral("Beta"), QStringLiteral("Alpha"), QStringLiteral("Gamma"),
                                       QStringLiteral("Closer"), QStringLiteral("Delta")}));

        s_journal.clear();
        delete registry;
        // No "stop" lines are expected, since deleting the registry does not go through stop()
        // here. Delta ended before Closer and is therefore absent from what Closer finds.
        QCOMPARE(s_journal, (QStringList{QStringLiteral("end Delta"), QStringLiteral("Closer finds Alpha Beta Gamma"),
                                         QStringLiteral("end Closer"), QStringLiteral("end Gamma"),
                                         QStringLiteral("end Alpha"), QStringLiteral("end Beta")}));
    }

    void lookupByExactClassAndObjectNames()
    {
        service::Registry registry;
        auto *nested = new ns::inner::Nested;
        registry.add(nested);
        QCOMPARE(nested->objectName(), QStringLiteral("Nested"));
        QCOMPARE(nested->parent(), &registry);
        QCOMPARE(registry.get<ns::inner::Nested>().data(), nested);
        QVERIFY(!registry.contains<Alpha>());

        // Adding a second object of the same class replaces the first under that key. The old
        // pointer is not used again after this.
        auto *replacement = new ns::inner::Nested;
        registry.add(replacement);
        QCOMPARE(registry.get<ns::inner::Nested>().data(), replacement);
    }

    // A service kept by another must be deleted once, by its last owner,
    // whatever the order of the registry's children.
    void servicesThatKeepEachOtherAreDeletedOnce()
    {
        // The counter outlives a single registry, so it has to start from zero for each of the two
        // cases.
        s_deletions = 0;
        auto *registry = new service::Registry();
        registry->add(new Used);
        registry->add(new User);
        registry->configure();
        registry->initialize();
        // User holds Used, so both the registry and User are owners of it. A count of 2 shows that
        // each object was deleted once.
        delete registry;
        QCOMPARE(s_deletions, 2);

        // Services that keep each other outlive the registry instead of
        // being deleted twice.
        s_deletions = 0;
        registry = new service::Registry();
        registry->add(new Used);
        registry->add(new User);
        registry->add(new Mutual);
        registry->configure();
        registry->initialize();
        // This outside reference keeps the chain from Mutual to Used alive past the registry, so
        // the count stays 0 until it is reset.
        QSharedPointer<Mutual> mutual = registry->get<Mutual>();
        delete registry;
        QCOMPARE(s_deletions, 0);
        mutual.reset();
        QCOMPARE(s_deletions, 2);
    }

    void accountGoesWithTheRegistryWhenItIsAMemberOfItsGroups()
    {
        // The user in one of his own groups: the group's participant holds
        // the account, the account holds the roster that holds the group.
        auto *registry = new service::Registry();
        // A weak pointer lets the test observe the account without extending its life.
        const QWeakPointer<data::Account> account = registry->account();
        {
            // Declared in an inner block so that the test's own reference to the group is gone
            // before the registry is deleted. Otherwise the group's participant would still hold
            // the account.
            const data::GroupPtr group = data::Group::createShared(QStringLiteral("groups/group-1"));
            group->participants()->addParticipant(data::GroupParticipantPtr::create(
                    registry->account(), QStringLiteral("groups/group-1/participants/users/user-1"),
                    QStringLiteral("groups/group-1")));
            registry->account()->roster()->addItem(group);
        }
        delete registry;
        QVERIFY(account.isNull());
    }

    void missingServiceEndsTheProcess()
    {
        // This branch runs in the child process. The variable also stops the child from starting
        // another child.
        if (qEnvironmentVariableIsSet("VX_REGISTRY_CHILD")) {
            service::Registry registry;
            registry.add(new Alpha);
            registry.get<NeverAdded>();
            // Reached if get() returns. The child then ends normally and the parent's check of the
            // exit status fails.
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VX_REGISTRY_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        // Qt Test prints the child's messages on standard output.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Runs this one function, without Qt Test's crash handler stepping in when the process
        // aborts.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-nocrashhandler"), QStringLiteral("missingServiceEndsTheProcess")});
        QVERIFY(child.waitForFinished(20000));
        // A fatal message may show up as a crash or as a non-zero exit code, depending on the
        // platform, so either is accepted.
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        QVERIFY2(child.readAll().contains("No such service: NeverAdded"), "fatal message missing");
    }

    void dynamicServiceSwitchesOnFlags_data()
    {
        QTest::addColumn<QString>("enabling");
        QTest::addColumn<QString>("disabling");
        // Each inner list is the full set of flags of one update, and the updates are applied in
        // order.
        QTest::addColumn<QList<QStringList>>("updates");
        QTest::addColumn<int>("activations");
        QTest::addColumn<int>("deactivations");
        QTest::newRow("no names: first update activates, once")
                << QString() << QString() << QList<QStringList>{{}, {QStringLiteral("x")}} << 1 << 0;
        QTest::newRow("enabling flag present")
                << QStringLiteral("on") << QString()
                << QList<QStringList>{{QStringLiteral("a")}, {QStringLiteral("on")}} << 1 << 0;
        // The enabling flag acts as a trigger and not as a state: taking it away again causes no
        // deactivation.
        QTest::newRow("removal of the enabling flag keeps it active")
                << QStringLiteral("on") << QString() << QList<QStringList>{{QStringLiteral("on")}, {}} << 1 << 0;
        // A deactivation needs an earlier activation, so both counters stay at 0.
        QTest::newRow("disabling flag while inactive does nothing")
                << QStringLiteral("on") << QStringLiteral("off") << QList<QStringList>{{QStringLiteral("off")}} << 0
                << 0;
        QTest::newRow("disabling flag while active deactivates")
                << QStringLiteral("on") << QStringLiteral("off")
                << QList<QStringList>{{QStringLiteral("on")}, {QStringLiteral("off")}} << 1 << 1;
        QTest::newRow("names compare case-sensitively")
                << QStringLiteral("on") << QString() << QList<QStringList>{{QStringLiteral("ON")}} << 0 << 0;
    }

    void dynamicServiceSwitchesOnFlags()
    {
        QFETCH(QString, enabling);
        QFETCH(QString, disabling);
        QFETCH(QList<QStringList>, updates);
        QFETCH(int, activations);
        QFETCH(int, deactivations);

        service::Registry registry;
        auto *dynamic = new Dynamic;
        dynamic->enabling = enabling;
        dynamic->disabling = disabling;
        registry.add(dynamic);
        // An update before initialize reaches no slot.
        registry.account()->environment()->setServerFeatureFlags(QStringList{QStringLiteral("on")});
        registry.initialize();
        QCOMPARE(dynamic->activations, 0);
        for (const QStringList &flags : updates)
            registry.account()->environment()->setServerFeatureFlags(flags);
        QCOMPARE(dynamic->activations, activations);
        QCOMPARE(dynamic->deactivations, deactivations);
    }
};

// Creates a core application without a GUI. The child process test needs it for the path of this
// executable.
QTEST_GUILESS_MAIN(TstRegistry)
#include "tst_registry.moc"
