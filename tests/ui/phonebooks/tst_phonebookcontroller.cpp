// The phonebook controller in a real client against the test server, which
// keeps a company phonebook and the user's private phonebook and records
// every request.
#include <QSignalSpy>
#include <QtTest>

#include "../../service/connection/clientfixture.h"
#include "contact.pb.h"
#include "data/phonebooks/phonebook.h"
#include "data/phonebooks/vesmorphonebookentry.h"
#include "legacy.pb.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/settingsstore.h"
#include "ui/phonebooks/phonebookcontroller.h"
#include "ui/uiloader.h"
#include "util/ui/callback.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using Record = vxtest::TestServer::PhonebookRecord;

namespace {

// Leaves the phonebook type and name unset, as company entries have them; private entries get both
// in initTestCase.
Record record(int id, const QString &name, const QString &mobile = QString())
{
    Record r;
    r.set_id(id);
    r.set_displayname(name.toStdString());
    r.set_mobile(mobile.toStdString());
    r.set_type("028phonebook");
    return r;
}

// Records the outcome of an asynchronous request as text, so one comparison covers both the kind
// of result and its reason. A failure without a reason reads "failure: ". The callback is a member
// and lives only as long as the log.
struct CallbackLog : QObject
{
    util::ui::Callback callback;
    QStringList events;
    CallbackLog()
    {
        connect(&callback, &util::ui::Callback::success, this, [this] { events << "success"; });
        connect(&callback, &util::ui::Callback::failure, this,
                [this](const QString &reason) { events << QStringLiteral("failure: %1").arg(reason); });
    }
    bool finished() const { return !events.isEmpty(); }
};

} // namespace

class TstPhonebookController : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    PhonebookController *m_controller = nullptr;

    data::Account *account() const { return m_client.account(); }
    service::SettingsStore *settings() const { return m_client.get<service::SettingsStore>().data(); }
    QList<ClientMessage> sent(int msgCase) const { return m_client.server.receivedOfCase(msgCase); }
    // Searches by text only. Lookups of a single entry by id are a different message,
    // kFindPhonebookEntry, and are not counted here.
    QList<ClientMessage> finds() const { return sent(ClientMessage::kGetPhonebookRequest); }

    // A request the server answers; frames keep their order, so once its
    // answer is in every frame sent or pushed before it has been handled.
    void roundTrip()
    {
        CallbackLog marker;
        // No phonebook in this test has an entry 999999, so the request removes nothing. Success
        // or failure both end the wait, as only the arrival of an answer matters.
        m_client.get<service::PrivatePhonebookService>()->deletePhonebook(999999, &marker.callback);
        QTRY_VERIFY_WITH_TIMEOUT(marker.finished(), 20000);
    }

    // Reads names through the model's role rather than from the entries, so it works for the plain
    // result list and for the sorted proxy.
    QStringList names(const QAbstractItemModel *model) const
    {
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->data(model->index(row, 0), PhonebookFilterResultList::FullNameRole).toString();
        return out;
    }

    static QList<Record> company()
    {
        // Entry 42 is the only one not starting with "zed". The others differ in case and are out
        // of order on purpose of the tests: a search must ignore case, and sorting must be visible
        // against the server's order.
        return {record(42, QStringLiteral("Answer Entry")),
                record(43, QStringLiteral("zed Delta"), QStringLiteral("0171")), record(44, QStringLiteral("ZED echo")),
                record(45, QStringLiteral("zed alpha")), record(46, QStringLiteral("Zed Bravo"))};
    }

    // Selects an entry of the company phonebook by fetching it.
    data::PhonebookEntryPtr select(int id)
    {
        CallbackLog log;
        m_controller->fetchPhonebookEntryById(QString::number(id), &log.callback);
        // The QTRY macros return without a value and cannot be used in a function that returns
        // one, hence qWaitFor. A timeout gives a null entry, which callers check. After a refused
        // fetch the result is whatever was selected before.
        if (!QTest::qWaitFor([&log] { return log.finished(); }, 20000))
            return {};
        return m_controller->selectedEntry();
    }

private slots:
    void initTestCase()
    {
        m_client.server.setCompanyPhonebook(company());
        // The services and the controller are added inside the callback that start() receives, so
        // they are part of the client as it starts.
        QVERIFY(m_client.start([this] {
            m_client.add(new ui::UILoader(), 20);
            m_client.add(new service::PrivatePhonebookService(), 80);
            m_client.add(new service::GlobalPhonebookService(), 80);
            m_controller = new PhonebookController();
            m_client.add(m_controller, 100);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);
        // A private entry is a record of type "identity" whose phonebook name is the user's name.
        auto own = [this](int id, const QString &name, const QString &mobile = QString()) {
            Record r = record(id, name, mobile);
            r.set_phonebooktype("identity");
            r.set_phonebookname(account()->username().toStdString());
            return r;
        };
        // Filled in only now because it is keyed by the account's user name, which is read from
        // the running client.
        m_client.server.setPrivatePhonebook(account()->username(),
                                            {own(501, QStringLiteral("zed Charlie"), QStringLiteral("0172")),
                                             own(502, QStringLiteral("Own Friend"))});
    }

    void cleanupTestCase() { m_client.stop(); }

    void init()
    {
        // Brings the shared controller back to the company phonebook. Choosing a phonebook also
        // clears its filter, so only the combined filter has to be emptied separately.
        m_controller->setCurrentPhonebookIdx(0);
        m_controller->setCombinedFilter(QString());
        // Lets requests left over from the previous test arrive before the records are cleared;
        // otherwise they would be counted in the next one.
        roundTrip();
        // A test may have deleted entries on the server.
        m_client.server.setCompanyPhonebook(company());
        // Has to be last, so that the round trip's own request is dropped as well.
        m_client.server.clearReceived();
    }

    void phonebooksAreCompanyThenPrivate()
    {
        data::PhonebookList *books = account()->phonebooks();
        QCOMPARE(books->rowCount(), 2);
        // This order gives the indexes their meaning in the other tests: 0 is the company
        // phonebook, 1 the private one.
        QCOMPARE(books->get(0)->name(), QStringLiteral("VesmorGlobalPhonebook"));
        QCOMPARE(books->get(1)->name(), QStringLiteral("VesmorPrivatePhonebook"));
    }

    void storedIndexIsReadWhenStoreIsReady_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("private") << "1" << 1;
        QTest::newRow("not a number") << "second" << 0;
        // A null string, not merely an empty one: the test tells them apart and removes the key
        // for this row.
        QTest::newRow("missing") << QString() << 0;
    }

    void storedIndexIsReadWhenStoreIsReady()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        // A marker that would vanish if reading the index went through the same path as a user's
        // choice, which clears the filter.
        m_controller->setFilter(QStringLiteral("kept"));
        if (stored.isNull())
            settings()->remove(QStringLiteral("phonebook~lastPhonebookIdx"));
        else
            settings()->setString(QStringLiteral("phonebook~lastPhonebookIdx"), stored);
        QSignalSpy changed(m_controller, &PhonebookController::currentPhonebookIdxChanged);
        // Plays the part of the account reporting its store. The handler runs within the emit, so
        // the results are checked without waiting.
        emit account()->storeStateChanged();
        // init() has already set index 0, so in the two fallback rows the signal comes although
        // the index stays the same.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_controller->currentPhonebookIdx(), expected);
        // Reading the setting neither stores it again nor touches the filter.
        QCOMPARE(m_controller->filter(), QStringLiteral("kept"));
        // In the missing row the key must still be absent, which shows that the fallback 0 was not
        // written.
        QCOMPARE(settings()->contains(QStringLiteral("phonebook~lastPhonebookIdx")), !stored.isNull());
        m_controller->setFilter(QString());
    }

    void choosingPhonebookClearsFilterAndIsStored()
    {
        // Matches Answer Entry alone, so there is a result that the change of phonebook can clear.
        m_controller->setFilter(QStringLiteral("Ans"));
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->filteredResults()->rowCount(), 1, 20000);
        QSignalSpy changed(m_controller, &PhonebookController::currentPhonebookIdxChanged);
        m_controller->setCurrentPhonebookIdx(1);
        QCOMPARE(m_controller->filter(), QString());
        // Empty straight after the call, without waiting for the server.
        QCOMPARE(m_controller->filteredResults()->rowCount(), 0);
        QCOMPARE(settings()->value(QStringLiteral("phonebook~lastPhonebookIdx")).toString(), QStringLiteral("1"));
        m_controller->setCurrentPhonebookIdx(1);
        // Choosing the index already in use signals a second time.
        QCOMPARE(changed.size(), 2);
    }

    void filterSearchesShownPhonebookOnce_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("found");
        // The names are in the server's order, 43 to 46; this list does not sort. Matching ignores
        // case, as "ZED echo" shows.
        QTest::newRow("company") << 0 << QString() << QStringList{"zed Delta", "ZED echo", "zed alpha", "Zed Bravo"};
        QTest::newRow("private") << 1 << "identity" << QStringList{"zed Charlie"};
    }

    void filterSearchesShownPhonebookOnce()
    {
        QFETCH(int, index);
        QFETCH(QString, type);
        QFETCH(QStringList, found);
        m_controller->setCurrentPhonebookIdx(index);
        PhonebookFilterResultList *list = m_controller->filteredResults();
        QSignalSpy filterChanged(m_controller, &PhonebookController::filterChanged);
        // The state turns to filtering within this call, before any answer can arrive.
        m_controller->setFilter(QStringLiteral("z"));
        QCOMPARE(list->state(), PhonebookFilterResultList::PhonebookFiltering);
        m_controller->setFilter(QStringLiteral("ze"));
        m_controller->setFilter(QStringLiteral("zed"));
        // The same text again is not a change: four calls, three signals.
        m_controller->setFilter(QStringLiteral("zed"));
        QCOMPARE(filterChanged.size(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(list->state(), PhonebookFilterResultList::PhonebookReady, 20000);
        QCOMPARE(names(list), found);
        // Everything sent so far has reached the server once this returns, so a second search
        // could not slip in after the count.
        roundTrip();
        const QList<ClientMessage> sentFinds = finds();
        // The texts were set one after another without returning to the event loop, and only the
        // last became a request.
        QCOMPARE(sentFinds.size(), 1);
        const auto &request = sentFinds.first().getphonebookrequest();
        QCOMPARE(QString::fromStdString(request.query()), QStringLiteral("zed"));
        // An empty type asks for the company phonebook, "identity" for the private one.
        QCOMPARE(QString::fromStdString(request.type()), type);
        // The user's name is sent for both phonebooks, so the type alone tells them apart.
        QCOMPARE(QString::fromStdString(request.name()), account()->username());
        QCOMPARE(request.limit(), 250);
        QCOMPARE(request.offset(), 0);

        // An empty filter empties the list at once and sends nothing.
        m_controller->setFilter(QString());
        QCOMPARE(list->rowCount(), 0);
        // With an empty filter the list rests in the filtering state, not in ready, so this state
        // does not mean that a request is under way.
        QCOMPARE(list->state(), PhonebookFilterResultList::PhonebookFiltering);
        roundTrip();
        QCOMPARE(finds().size(), 1);
    }

    void deletedEntryLeavesFilterListAtOnce()
    {
        PhonebookFilterResultList *list = m_controller->filteredResults();
        m_controller->setFilter(QStringLiteral("zed"));
        QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 4, 20000);
        // Index 1 is "ZED echo", the second match in the server's order. The shared pointer keeps
        // the entry alive while the list drops it.
        const data::PhonebookEntryPtr doomed = list->entries().at(1);
        emit doomed->doDelete();
        // Compared directly after the emit: the row goes without waiting for the server's answer.
        QCOMPARE(names(list), (QStringList{"zed Delta", "zed alpha", "Zed Bravo"}));
    }

    void combinedSearchListsBothPhonebooksSorted()
    {
        PhonebookFilterResultList *list = m_controller->combinedFilteredResults();
        m_controller->setCombinedFilter(QStringLiteral("Ow"));
        m_controller->setCombinedFilter(QStringLiteral("ze"));
        // The third character starts the search; the two-character texts before it lead to no
        // request, as the count of finds below confirms.
        m_controller->setCombinedFilter(QStringLiteral("zed"));
        // Four matches from the company and one from the private phonebook share this list.
        QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 5, 20000);
        QCOMPARE(list->state(), PhonebookFilterResultList::PhonebookReady);
        // The proxy orders the merged rows with case taken into account: "zed" before "Zed" before
        // "ZED", and among the "zed" names the capitals C and D before the small a. The private
        // Charlie comes first, so the order is not by phonebook.
        QCOMPARE(names(m_controller->combinedFilteredResultsProxy()),
                 (QStringList{"zed Charlie", "zed Delta", "zed alpha", "Zed Bravo", "ZED echo"}));
        roundTrip();
        const QList<ClientMessage> sentFinds = finds();
        QCOMPARE(sentFinds.size(), 2);
        // One search per phonebook, the private one sent first.
        QCOMPARE(sentFinds.at(0).getphonebookrequest().type(), std::string("identity"));
        QCOMPARE(sentFinds.at(1).getphonebookrequest().type(), std::string());
        for (const ClientMessage &msg : sentFinds)
            QCOMPARE(msg.getphonebookrequest().query(), std::string("zed"));

        // Two characters neither search nor clear; the empty text clears.
        m_controller->setCombinedFilter(QStringLiteral("ze"));
        roundTrip();
        QCOMPARE(finds().size(), 2);
        // The five rows for "zed" stay although the filter text is now shorter.
        QCOMPARE(list->rowCount(), 5);
        m_controller->setCombinedFilter(QString());
        QCOMPARE(list->rowCount(), 0);
    }

    void fetchByIdChecksTheId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("not a number") << "forty-two";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-7";
        // This is 2 to the power of 32 plus 42. Cut down to 32 bits it would become 42, an id that
        // exists, and the fetch would wrongly succeed.
        QTest::newRow("beyond 32 bits") << "4294967338";
    }

    void fetchByIdChecksTheId()
    {
        QFETCH(QString, id);
        CallbackLog log;
        QSignalSpy selected(m_controller, &PhonebookController::selectedEntryChanged);
        m_controller->fetchPhonebookEntryById(id, &log.callback);
        // The failure comes within the call and with an empty reason, so there is nothing to wait
        // for.
        QCOMPARE(log.events, QStringList{"failure: "});
        QCOMPARE(selected.size(), 0);

        // The same controller then fetches a good id, which shows that the refusal left it usable.
        const data::PhonebookEntryPtr entry = select(42);
        QVERIFY(entry);
        QCOMPARE(entry->fullName(), QStringLiteral("Answer Entry"));
        QCOMPARE(entry->source(), QStringLiteral("VesmorGlobalPhonebook"));
        // An entry fetched from the company phonebook cannot be edited here.
        QVERIFY(entry->readOnly());
        const QList<ClientMessage> lookups = sent(ClientMessage::kFindPhonebookEntry);
        // Only the lookup for 42 reached the server, so the bad id was rejected before anything
        // was sent.
        QCOMPARE(lookups.size(), 1);
        QCOMPARE(lookups.first().findphonebookentry().phonebookentryid(), 42);
    }

    void refusedFetchLeavesSelection()
    {
        const data::PhonebookEntryPtr before = select(42);
        QVERIFY(before);
        CallbackLog log;
        // Well formed but in neither phonebook, so unlike the ids above it is the server that
        // refuses it, and the test has to wait.
        m_controller->fetchPhonebookEntryById(QStringLiteral("9999"), &log.callback);
        QTRY_VERIFY_WITH_TIMEOUT(log.finished(), 20000);
        QVERIFY(log.events.first().startsWith(QLatin1String("failure")));
        // Compares the pointers: the selection is the same object, not a reloaded one.
        QCOMPARE(m_controller->selectedEntry(), before);
    }

    void pushedFavouritesFollowSelectedEntry_data()
    {
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<bool>("expected");
        QTest::newRow("added") << true << "users/me/favorites"
                               << "phonebooks/phonebook-42" << true;
        // A matching removal clears a flag that was set, while the three rows below are additions
        // that must not match and leave it cleared.
        QTest::newRow("removed") << false << "users/me/favorites"
                                 << "phonebooks/phonebook-42" << false;
        QTest::newRow("other folder") << true << "users/me/colleagues"
                                      << "phonebooks/phonebook-42" << false;
        QTest::newRow("other entry") << true << "users/me/favorites"
                                     << "phonebooks/phonebook-43" << false;
        QTest::newRow("empty contact") << true << "users/me/favorites" << QString() << false;
    }

    void pushedFavouritesFollowSelectedEntry()
    {
        QFETCH(bool, added);
        QFETCH(QString, folder);
        QFETCH(QString, contact);
        QFETCH(bool, expected);
        // The favourite flag is checked on this very object, so the event has to find its way to
        // the selected entry.
        const data::PhonebookEntryPtr entry = select(42);
        QVERIFY(entry);
        // Starts opposite to what a matching event sets.
        entry->setIsFavorite(!added);
        ServerMessage push;
        if (added) {
            // An addition carries the contact inside an item, a removal names it directly.
            auto *event = push.mutable_contactlistevent()->mutable_contactadded();
            event->set_folder(folder.toStdString());
            event->mutable_item()->set_contact(contact.toStdString());
        } else {
            auto *event = push.mutable_contactlistevent()->mutable_contactremoved();
            event->set_folder(folder.toStdString());
            event->set_contact(contact.toStdString());
        }
        m_client.server.push(push);
        // The pushed event precedes the marker's answer, so it has been handled by now. This also
        // makes the rows that expect no change meaningful.
        roundTrip();
        QCOMPARE(entry->isFavorite(), expected);
    }

    void copyIsUnsavedSelectedEntryOfTarget_data()
    {
        QTest::addColumn<bool>("global");
        QTest::addColumn<QString>("source");
        QTest::newRow("into private") << false << "VesmorPrivatePhonebook";
        QTest::newRow("into company") << true << "VesmorGlobalPhonebook";
    }

    void copyIsUnsavedSelectedEntryOfTarget()
    {
        QFETCH(bool, global);
        QFETCH(QString, source);
        const data::PhonebookEntryPtr original = select(42);
        QVERIFY(original);
        QSignalSpy selected(m_controller, &PhonebookController::selectedEntryChanged);
        // An empty proxy is ignored and leaves the selection as it was.
        m_controller->copyToVesmorPhonebook(global, data::PhonebookEntryQmlProxy());
        QCOMPARE(selected.size(), 0);
        m_controller->copyToVesmorPhonebook(global, data::PhonebookEntryQmlProxy(original));
        QCOMPARE(selected.size(), 1);
        const data::PhonebookEntryPtr copy = m_controller->selectedEntry();
        // The copy has to be an object of its own, otherwise editing it would change the original.
        QVERIFY(copy && copy != original);
        QCOMPARE(copy->source(), source);
        QCOMPARE(copy->fullName(), original->fullName());
        // No id yet: the copy exists only in the client until it is saved.
        QCOMPARE(copy->id(), QString());
        // The controller's selection and that of the target phonebook must be the same object, not
        // two copies.
        QCOMPARE(account()->phonebooks()->byName(source)->selectedEntry(), copy);
    }
};

QTEST_MAIN(TstPhonebookController)
#include "tst_phonebookcontroller.moc"
