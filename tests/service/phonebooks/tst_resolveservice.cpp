// The resolve service with test providers of both base classes: the winner
// by priority for new calls, pickups and unnamed journal entries, the
// time-out of silent providers, and exactly one report per request.
#include <QSqlField>
#include <QSqlRecord>
#include <QtTest>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/call/pickupentry.h"
#include "data/journal/journalentry.h"
#include "data/phonebooks/phonebook.h"
#include "data/phonebooks/phonebooklistmodel.h"
#include "data/rosteruser.h"
#include "service/phonebooks/resolveservice.h"
#include "service/provider/abstractresolveprovider.h"
#include "service/registry.h"

using service::ResolveResults;
using service::ResolveService;

namespace {

data::ContactPtr contact(const QString &fullName, const QByteArray &avatar = QByteArray())
{
    auto c = data::Contact::create(QString());
    c->setFullName(fullName);
    c->setPhoneNumber(QStringLiteral("030123"));
    c->setAvatar(avatar);
    return c;
}

// Answers every number with its contact, at once or never.
class FixedProvider : public service::provider::AbstractResolveProvider
{
    Q_OBJECT
public:
    FixedProvider(int priority, data::ContactPtr answer, bool silent = false)
        : AbstractResolveProvider(priority), m_answer(std::move(answer)), m_silent(silent)
    {}
    QStringList asked;
    void resolve(const QString &requestId, const QString &number) override
    {
        asked << number;
        if (!m_silent)
            emit resolved(requestId, priority(), m_answer);
    }
    data::ContactPtr resolveFast(const QString &) override { return m_answer; }
    void answerLate(const QString &requestId) { emit resolved(requestId, priority(), m_answer); }

private:
    data::ContactPtr m_answer;
    bool m_silent;
};

// Looks numbers up in the number index of a phonebook made for the test.
class IndexProvider : public service::provider::AbstractPbResolveProvider
{
    Q_OBJECT
public:
    explicit IndexProvider(int priority) : AbstractPbResolveProvider(priority) {}
    bool enabled = true;
    QString phonebookName() const override { return QStringLiteral("TestBook"); }
    bool isEnabled() const override { return enabled; }
};

class TestBookModel : public data::AbstractPhonebookListModel
{
public:
    using AbstractPhonebookListModel::AbstractPhonebookListModel;
    int scrollPosition() const override { return 0; }
    void setScrollPosition(int) override {}
};

class TestBook : public data::AbstractPhonebook
{
public:
    explicit TestBook(data::Account *account) : AbstractPhonebook(account), m_model(new TestBookModel(this)) {}
    QString name() const override { return QStringLiteral("TestBook"); }
    QString title() const override { return QString(); }
    data::AbstractPhonebookListModel *entries() const override { return m_model; }
    bool editable() const override { return false; }
    void createPhonebookEntry() override {}

private:
    TestBookModel *m_model;
};

} // namespace

class TestResolveService : public QObject
{
    Q_OBJECT

    std::unique_ptr<service::Registry> m_registry;
    ResolveService *m_service = nullptr;

    data::Account *account() const { return m_registry->account().data(); }

    // A registry of its own per case. The index provider registers itself
    // while the registry starts; the others are registered directly, in
    // list order, and die with the service.
    void start(const QList<service::provider::AbstractResolveProvider *> &direct, IndexProvider *index = nullptr)
    {
        m_registry = std::make_unique<service::Registry>();
        m_service = new ResolveService();
        m_service->setPriority(95);
        m_registry->add(m_service);
        for (auto *provider : direct) {
            provider->setParent(m_service);
            m_service->registerProvider(provider);
        }
        if (index)
            m_registry->add(index);
        m_registry->initialize();
    }

    data::call::PhonecallPtr newCall(qint64 id, bool internal = false)
    {
        const auto call = data::call::PhonecallPtr::create();
        call->setInternal(internal);
        call->setParticipantNumber(QStringLiteral("+49 30 123"));
        call->setParticipant(data::Contact::create(QString()));
        call->setId(id);
        account()->calls()->add(call);
        return call;
    }

private slots:
    void cleanup()
    {
        if (m_registry)
            m_registry->stop();
        m_registry.reset();
    }

    void highestPriorityWinsForCalls()
    {
        auto *low = new FixedProvider(10, contact(QStringLiteral("Low")));
        auto *high = new FixedProvider(20, contact(QStringLiteral("High"), "avatar"));
        start({high, low});
        QSignalSpy resolved(m_service, &ResolveService::phonecallContactResolved);
        const auto call = newCall(7);
        QCOMPARE(low->asked, QStringList{QStringLiteral("+49 30 123")});
        QTRY_COMPARE_WITH_TIMEOUT(resolved.count(), 1, 5000);
        QCOMPARE(call->participant()->fullName(), QStringLiteral("High"));
        // It had an avatar of its own and kept it.
        QCOMPARE(call->participant()->avatar(), QByteArray("avatar"));

        // Internal calls are skipped.
        const auto internal = newCall(8, true);
        QCOMPARE(low->asked.size(), 1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(resolved.count(), 1);
        QVERIFY(internal->participant()->fullName().isEmpty());
    }

    void silentProviderIsCutOff()
    {
        auto *answering = new FixedProvider(10, contact(QStringLiteral("Answered")));
        auto *silent = new FixedProvider(50, contact(QStringLiteral("Never")), true);
        start({answering, silent});
        QSignalSpy resolved(m_service, &ResolveService::phonecallContactResolved);
        QElapsedTimer clock;
        clock.start();
        const auto call = newCall(9);
        QTRY_COMPARE_WITH_TIMEOUT(resolved.count(), 1, 10000);
        QVERIFY2(clock.elapsed() >= 1800, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(call->participant()->fullName(), QStringLiteral("Answered"));
        // A generated avatar for a winner without one.
        QVERIFY(!call->participant()->avatar().isEmpty());

        // An answer queued behind the time-out makes no second report.
        silent->answerLate(QStringLiteral("9"));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(resolved.count(), 1);
        QCOMPARE(call->participant()->fullName(), QStringLiteral("Answered"));
    }

    void contextReportsOnce()
    {
        start({});
        QObject parent;
        QList<ResolveResults> reports;
        QPointer<service::ResolverContext> guarded;
        bool lateDelivered = false;
        // The last answer is queued while the time-out reports, as a
        // provider's answer can be: it arrives before the deferred deletion.
        const auto onReport = [&reports, &guarded, &lateDelivered](ResolveResults r) {
            reports << r;
            QMetaObject::invokeMethod(
                    guarded.data(),
                    [&guarded, &lateDelivered] {
                        guarded->onResolverResult(QStringLiteral("r1"), 9, contact(QStringLiteral("Late")));
                        lateDelivered = true;
                    },
                    Qt::QueuedConnection);
        };
        auto *context = new service::ResolverContext(30, 2, QStringLiteral("r1"), onReport, &parent);
        guarded = context;
        context->onResolverResult(QStringLiteral("other"), 5, contact(QStringLiteral("Ignored")));
        context->onResolverResult(QStringLiteral("r1"), 5, contact(QStringLiteral("First")));
        // The time-out with one still pending, then the deletion.
        QTRY_VERIFY_WITH_TIMEOUT(guarded.isNull(), 5000);
        QVERIFY(lateDelivered);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().value(5)->fullName(), QStringLiteral("First"));
    }

    void pickupsAndJournalEntries()
    {
        auto *index = new IndexProvider(30);
        auto *fixed = new FixedProvider(10, contact(QStringLiteral("Fixed")));
        start({fixed}, index);
        QCOMPARE(m_service->providers().size(), 2);
        auto *book = new TestBook(account());
        account()->phonebooks()->addPhonebook(book);
        auto known = data::PhonebookEntry::createShared(QStringLiteral("phonebooks/phonebook-1"));
        known->setFullName(QStringLiteral("From Index"));
        known->setPhoneNumber(QStringLiteral("0301234"));
        book->entries()->setEntries({known});

        // A pickup whose source is not a roster user.
        const auto pickup = data::pickup::PickupEntry::create(QStringLiteral("events/event-5"));
        auto caller = data::Contact::create(QString());
        caller->setPhoneNumber(QStringLiteral("0301234"));
        pickup->setSource(caller);
        QSignalSpy sourceChanged(pickup.data(), &data::pickup::PickupEntry::sourceChanged);
        account()->pickups()->add(pickup);
        QTRY_COMPARE_WITH_TIMEOUT(sourceChanged.count(), 1, 5000);
        QCOMPARE(pickup->source(), known.staticCast<data::Contact>());
        QVERIFY(!known->avatar().isEmpty());
        // A roster user as source starts no request.
        const auto colleague = data::pickup::PickupEntry::create(QStringLiteral("events/event-6"));
        colleague->setSource(data::RosterUser::create(QStringLiteral("users/user-3")));
        account()->pickups()->add(colleague);
        QCOMPARE(fixed->asked.size(), 1);

        // A journal entry without a name takes the winner's name; one with a
        // name is left alone.
        QSqlRecord row;
        for (const char *name : {"name", "number", "displayName"})
            row.append(QSqlField(QString::fromLatin1(name), QMetaType(QMetaType::QString)));
        row.setValue(QStringLiteral("name"), QStringLiteral("journal/entry-1"));
        row.setValue(QStringLiteral("number"), QStringLiteral("0301234"));
        const auto unnamed = data::JournalEntry::fromRecord(row, account());
        QCOMPARE(unnamed->displayName, QStringLiteral("From Index"));
        row.setValue(QStringLiteral("displayName"), QStringLiteral("Kept"));
        QCOMPARE(data::JournalEntry::fromRecord(row, account())->displayName, QStringLiteral("Kept"));

        // Disabled or without a hit, the index gives nothing; the fixed
        // provider's lower priority wins then.
        index->enabled = false;
        row.setValue(QStringLiteral("displayName"), QString());
        QCOMPARE(data::JournalEntry::fromRecord(row, account())->displayName, QStringLiteral("Fixed"));
        index->enabled = true;
        const ResolveResults unknown = m_service->resolveFast(QStringLiteral("0309999"));
        QCOMPARE(unknown.size(), 1);
        QCOMPARE(unknown.last()->fullName(), QStringLiteral("Fixed"));
    }
};

QTEST_MAIN(TestResolveService)
#include "tst_resolveservice.moc"
