// Recent search results: the list's roles, the newest-first and by-kind
// orders over full 64-bit times, and hidden contacts filtered out.
#include <QSignalSpy>
#include <QtTest>

#include "data/phonebookentry.h"
#include "data/phonebooks/searchresult.h"
#include "data/rosteruser.h"

using data::ui::search::SearchResult;
using data::ui::search::SearchResultList;
using data::ui::search::SearchResultProxyModel;
using data::ui::search::SearchResultPtr;

namespace {

// The payload is a phonebook entry whatever type is passed, so a result can be labelled ChatResult
// and still carry one. listRoles() relies on this to read a journal result through all the payload
// roles.
SearchResultPtr result(int type, qint64 ms, const QString &name = QString())
{
    auto entry = data::PhonebookEntry::createShared(name);
    return SearchResult::create(QVariant::fromValue(data::PhonebookEntryQmlProxy(entry)), type,
                                QDateTime::fromMSecsSinceEpoch(ms));
}

// Returns the names in the order the proxy shows them, so one comparison covers both filter and
// sort. It handles the two payloads built here; a row with another one would need its own branch.
QStringList shownNames(const QAbstractItemModel &proxy)
{
    QStringList names;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const QVariant value = proxy.data(proxy.index(row, 0), SearchResultList::ResultPhonebookRole);
        if (value.canConvert<data::PhonebookEntryQmlProxy>())
            names << value.value<data::PhonebookEntryQmlProxy>().item()->name();
        else
            names << value.value<data::RosterItemQmlProxy>().item()->name();
    }
    return names;
}

} // namespace

class TestSearchResult : public QObject
{
    Q_OBJECT

private slots:
    void listRoles()
    {
        SearchResultList list;
        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        // Adding nothing and clearing an empty list must not notify attached views.
        list.appendResults({});
        list.clear();
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(reset.count(), 0);

        // The last three digits are milliseconds, so the exact comparison below also fails if the
        // role rounds to whole seconds.
        const qint64 late = 4102444800123; // after 2038
        list.appendResults({result(SearchResult::JournalResult, late, QStringLiteral("a"))});
        list.appendResults({result(SearchResult::ChatResult, 1, QStringLiteral("b")),
                            result(SearchResult::PhonebookResult, 2, QStringLiteral("c"))});
        // One rowsInserted per batch, not per row: the second batch of two is announced once, with
        // first row 1 and last row 2.
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(inserted.at(1).at(2).toInt(), 2);
        const QModelIndex first = list.index(0);
        QCOMPARE(list.data(first, SearchResultList::ResultTypeRole).toInt(), int(SearchResult::JournalResult));
        QCOMPARE(list.data(first, SearchResultList::ResultTimeStampRole).toLongLong(), late);
        // Every payload role gives the same object, whatever the type.
        for (int role : {SearchResultList::ResultPhonebookRole, SearchResultList::ResultJournalEntryRole,
                         SearchResultList::ResultContactRole, SearchResultList::ResultChatMessageRole})
            QCOMPARE(list.data(first, role).value<data::PhonebookEntryQmlProxy>().item()->name(), QStringLiteral("a"));
        QVERIFY(!list.data(first, Qt::DisplayRole).isValid());
        QVERIFY(!list.data(list.index(3), SearchResultList::ResultTypeRole).isValid());
        QCOMPARE(list.roleNames().value(SearchResultList::ResultContactRole), QByteArray("resultContact"));
        list.clear();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(list.rowCount(), 0);
    }

    void orders()
    {
        SearchResultList list;
        const qint64 day = 24LL * 3600 * 1000;
        // 200 days are 17,280,000,000 ms, well above the 2,147,483,647 a 32-bit int can hold. A
        // comparison that narrowed the time difference to int would put these rows in the wrong
        // order.
        const qint64 base = 1700000000000;
        list.appendResults({result(SearchResult::JournalResult, base, QStringLiteral("old")),
                            result(SearchResult::ChatResult, base + 200 * day, QStringLiteral("months later")),
                            result(SearchResult::PhonebookResult, base + 100 * day, QStringLiteral("tie 1")),
                            result(SearchResult::ContactsResult, base + 100 * day, QStringLiteral("tie 2")),
                            result(SearchResult::PhonebookResult, base + 300 * day + 1, QStringLiteral("newest"))});
        SearchResultProxyModel proxy;
        QCOMPARE(proxy.sortType(), 1);
        proxy.setModel(&list);
        // The default order applies as soon as the model is set. The two results with equal times
        // keep their order from the source list.
        QCOMPARE(shownNames(proxy), (QStringList{"newest", "months later", "tie 1", "tie 2", "old"}));

        QSignalSpy sortChanged(&proxy, &SearchResultProxyModel::sortTypeChanged);
        proxy.setSortType(0);
        proxy.setSortType(0);
        QCOMPARE(sortChanged.count(), 1);
        proxy.resort();
        // Sort type 0 groups by kind: contacts, phonebook, chat, journal. Inside the phonebook
        // group "tie 1" stays before "newest", so the newest-first rule does not apply there.
        QCOMPARE(shownNames(proxy), (QStringList{"tie 2", "tie 1", "newest", "months later", "old"}));
    }

    void hiddenContactsAreFilteredOut()
    {
        SearchResultList list;
        const data::RosterUserPtr visible = data::RosterUser::create(QStringLiteral("users/user-1"));
        const data::RosterUserPtr hidden = data::RosterUser::create(QStringLiteral("users/user-2"));
        hidden->setIsHidden(true);
        auto contact = [](const data::RosterUserPtr &user, qint64 ms) {
            return SearchResult::create(QVariant::fromValue(data::RosterItemQmlProxy(user)),
                                        SearchResult::ContactsResult, QDateTime::fromMSecsSinceEpoch(ms));
        };
        // The hidden contact's time lies between the other two, so it would appear in the middle
        // if the filter let it through.
        list.appendResults({contact(visible, 3), contact(hidden, 2),
                            result(SearchResult::PhonebookResult, 1, QStringLiteral("phonebooks/phonebook-1"))});
        SearchResultProxyModel proxy;
        proxy.setModel(&list);
        QCOMPARE(shownNames(proxy), (QStringList{"users/user-1", "phonebooks/phonebook-1"}));
        // The same object is still in the source list, so showing it again needs only a new pass
        // of the proxy, which resort() gives.
        hidden->setIsHidden(false);
        proxy.resort();
        QCOMPARE(proxy.rowCount(), 3);
    }
};

// The class with Q_OBJECT lives in this .cpp file, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestSearchResult)
#include "tst_searchresult.moc"
