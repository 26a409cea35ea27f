/*
 * Builds a small stored chat world for tests: fixed names for users and a group, helpers for
 * message content, and a fixture over a real database file. The constructor fills the database
 * through the roster and chat stores and then gives the account its roster. After that, tests add
 * messages with write() and read them back with row(), which runs the query picked by
 * conversationQuery().
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/chat/group.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "storefixture.h"

namespace chattest {

const QString Me = QStringLiteral("users/user-1");
const QString Alice = QStringLiteral("users/user-2");
const QString Bob = QStringLiteral("users/user-3");
// In the database, not in the account's roster.
const QString Carol = QStringLiteral("users/user-4");
const QString Team = QStringLiteral("groups/group-5");

inline QString eventName(qint64 number)
{
    return QStringLiteral("events/event-%1").arg(number);
}

// QJsonObject keeps its keys sorted, so equal objects give the same text whatever the order of
// insertion.
inline QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The file object of a file row.
inline QString fileContent(const QString &displayName, const QString &preview = QString(),
                           const QString &previewType = QString())
{
    QJsonObject file{{QStringLiteral("displayName"), displayName}};
    // An empty argument leaves its key out altogether instead of storing an empty string.
    if (!preview.isEmpty())
        file.insert(QStringLiteral("preview"), preview);
    if (!previewType.isEmpty())
        file.insert(QStringLiteral("previewFileType"), previewType);
    return json(file);
}

// A client database on a real file with the account (Me), two colleagues,
// Carol (stored, but unknown to the account's roster) and a group, written
// and read back by the real roster store; chat rows come from the real chat
// store.
class ChatFixture
{
public:
    explicit ChatFixture(const QString &fileName)
    {
        // Must come before the store opens the file, or rows from an earlier run would still be
        // there.
        QFile::remove(QDir(storetest::userDirectory()).filePath(fileName));
        store = std::make_unique<storetest::StoreFixture>(fileName, false);
        account()->setName(Me);
        account()->setFullName(QStringLiteral("Me Myself"));
        store->registry()->initialize();
        chat = store->get<service::store::ChatMessageStore>();
        roster = store->get<service::store::RosterStore>();

        QVERIFY(roster->insertUser(store->registry()->account()));
        auto alice = data::RosterUser::create(Alice);
        alice->setFullName(QStringLiteral("Alice"));
        auto bob = data::RosterUser::create(Bob);
        bob->setFullName(QStringLiteral("Bob Builder"));
        auto carol = data::RosterUser::create(Carol);
        auto group = data::Group::createShared(Team, account());
        group->setFullName(QStringLiteral("Team"));
        QVERIFY(roster->writeRosterItemList({alice, bob, carol, group}));
        QList<data::RosterItemPtr> items = roster->loadRosterItems();
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [](const data::RosterItemPtr &item) { return item->name() == Carol; }),
                    items.end());
        account()->roster()->initialize(items);
        // Me gets markers for all four conversations, and the line after the loop adds Alice's for
        // the group. Bob has none there.
        for (const QString &other : {Alice, Bob, Carol, Team})
            QVERIFY(chat->initChatMarkers(Me, other));
        QVERIFY(chat->initChatMarkers(Alice, Team));
    }
    // The two stores are released before the StoreFixture they were obtained from.
    ~ChatFixture()
    {
        chat.reset();
        roster.reset();
        store.reset();
    }

    data::Account *account() const { return store->account(); }

    // For a FileAsset the content must be JSON as made by fileContent(): the file name is read
    // from its displayName, so fileContent("a.pdf") gives "a.pdf". Content without that key gives
    // an empty file name.
    bool write(const QString &eventId, const QString &sender, const QString &receiver, const QString &content,
               const QDateTime &time, data::ChatMessage::Type type = data::ChatMessage::Message)
    {
        auto message = storetest::chatMessage(eventId, sender, receiver, content, time.toMSecsSinceEpoch(), type);
        if (type == data::ChatMessage::FileAsset)
            message->setFileName(QJsonDocument::fromJson(content.toUtf8())[QStringLiteral("displayName")].toString());
        return chat->writeMessage({message});
    }

    // The query the chat service runs for the conversation with name.
    data::PagedQuery conversationQuery(const QString &name) const
    {
        // The prefix decides: "groups/group-5" gets the group query, while "users/user-2" gets the
        // messages between Me and that user.
        return name.startsWith(QLatin1String("groups/")) ? chat->groupConversationMessages(name)
                                                         : chat->conversationMessages(Me, name);
    }

    // The row of eventId as the conversation's query reads it.
    QSqlRecord row(const QString &conversation, const QString &eventId) const
    {
        data::PagedQueryModel rows;
        rows.setQuery(conversationQuery(conversation));
        for (int row = 0;; ++row) {
            // The model loads its rows in pages. With 2 rows loaded and more available, reaching
            // row 2 fetches the next page before the end check below.
            if (row == rows.rowCount() && rows.canFetchMore())
                rows.fetchMore();
            // An unknown event ends here with an empty record, which a caller can detect with
            // isEmpty().
            if (row >= rows.rowCount())
                return {};
            if (rows.value(row, rows.record().indexOf(QStringLiteral("event_id"))).toString() == eventId)
                return rows.record(row);
        }
    }

    // Declared before the two stores, so that it would also be destroyed after them by member
    // order alone.
    std::unique_ptr<storetest::StoreFixture> store;
    QSharedPointer<service::store::ChatMessageStore> chat;
    QSharedPointer<service::store::RosterStore> roster;
};

} // namespace chattest
