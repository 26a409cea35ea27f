// The chat views under Xvfb on the real conversation, its message model,
// the chat controller and the text converter, over a client database with
// the account, two colleagues and a group. The messages of the open
// conversation are read from the chat store as the chat service reads them;
// what the conversation asks the service to do (send, mark read, typing) is
// recorded for the test cases.
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQuickTest>

#include "../../../support/toastlist.h"
#include "../../../ui/uifixture.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/chat/conversation.h"
#include "data/chat/filetransfer.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/chat/sqlmessagelistmodel.h"
#include "data/contacts/clientstate.h"
#include "data/contacts/guest.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/toast.h"
#include "ui/avatar/avatarimageprovider.h"
#include "ui/chat/chatcontroller.h"
#include "ui/clientcontroller.h"
#include "ui/contacts/rostercontroller.h"
#include "ui/textconverter.h"
#include "ui/toastmodel.h"
#include "ui/vxviewportmanager.h"

namespace {
const QString Me = QStringLiteral("users/user-1");
}

// Stands in for the window notifications: the ids the views ask it to close.
class NotificationRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList closedIds READ closedIds NOTIFY closedIdsChanged)
public:
    QStringList closedIds() const { return m_closed; }
    void clear()
    {
        m_closed.clear();
        emit closedIdsChanged();
    }

public slots:
    void closeNotificationById(const QString &id)
    {
        m_closed.append(id);
        emit closedIdsChanged();
    }

signals:
    void closedIdsChanged();

private:
    QStringList m_closed;
};

Q_LOGGING_CATEGORY(lcChatViewsTest, "test.chatviews")

class Setup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList sentTexts READ sentTexts NOTIFY sentTextsChanged)
    Q_PROPERTY(int readMarks READ readMarks NOTIFY readMarksChanged)
    Q_PROPERTY(int typingEvents READ typingEvents NOTIFY typingEventsChanged)
    Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)
public:
    Setup() { Q_INIT_RESOURCE(vx_resources); }

    QStringList sentTexts() const { return m_sent; }
    int readMarks() const { return m_readMarks; }
    int typingEvents() const { return m_typingEvents; }
    QStringList openedUrls() const { return m_opened; }

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->add(new ui::TextConverter(), 90);
        m_fixture->add(new ui::ChatController(), 100);
        m_fixture->start();
        m_fixture->get<ui::MainFormController>()->setWidth(1000);
        m_fixture->get<ui::MainFormController>()->setHeight(700);
        data::Account *account = m_fixture->account();
        account->setName(Me);
        account->setFullName(QStringLiteral("Own Account"));
        seedRoster();

        data::Conversation *conversation = account->conversation();
        // The chat service reads the rows 50 ms after a request; so does
        // the helper, so that whoever waits for the next read (the chat
        // controller scrolling to a message) is connected by then.
        m_refreshTimer.setSingleShot(true);
        m_refreshTimer.setInterval(50);
        connect(&m_refreshTimer, &QTimer::timeout, this, &Setup::refresh);
        connect(conversation, &data::Conversation::doRefreshMessages, &m_refreshTimer, qOverload<>(&QTimer::start));
        connect(conversation, &data::Conversation::doSendMessage, this, [this](const QString &, const QString &text) {
            m_sent.append(text);
            emit sentTextsChanged();
        });
        connect(conversation, &data::Conversation::doMarkAllRead, this, [this] {
            ++m_readMarks;
            emit readMarksChanged();
        });
        connect(conversation, &data::Conversation::doSendTypingEvent, this, [this] {
            ++m_typingEvents;
            emit typingEventsChanged();
        });
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addImageProvider(QStringLiteral("avatar"), new ui::avatar::AvatarImageProvider());
        QQmlContext *root = engine->rootContext();
        for (const char *name : {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "ClientController",
                                 "PlatformController", "TextConverter", "RosterController", "ChatController"}) {
            QObject *controller = m_fixture->registry->findChild<QObject *>(QString::fromLatin1(name));
            root->setContextProperty(QString::fromLatin1(name), controller);
        }
        root->setContextProperty(QStringLiteral("account"), m_fixture->account());
        root->setContextProperty(QStringLiteral("TestHelper"), this);
        root->setContextProperty(QStringLiteral("NotificationController"), &m_notifications);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        delete m_fixture;
    }

    // The desktop's opener, as the client controller calls it.
    void open(const QUrl &url)
    {
        m_opened.append(url.toString());
        emit openedUrlsChanged();
    }

    // Reads the open conversation's rows as the chat service does.
    void refresh()
    {
        data::Conversation *conversation = m_fixture->account()->conversation();
        data::ui::SQLMessageListModel *model = conversation->messageModel();
        if (conversation->name().isEmpty() || !model->autoUpdate())
            return;
        const auto store = m_fixture->get<service::store::ChatMessageStore>();
        model->clear();
        if (conversation->isGroupChat())
            model->setQuery(store->groupConversationMessages(conversation->name()));
        else
            model->setQuery(store->conversationMessages(Me, conversation->name()));
        emit m_fixture->get<service::ChatService>()->messagesRefreshed();
    }

    Q_INVOKABLE void resetRecords()
    {
        m_sent.clear();
        m_readMarks = 0;
        m_typingEvents = 0;
        m_opened.clear();
        m_notifications.clear();
        emit openedUrlsChanged();
        emit sentTextsChanged();
        emit readMarksChanged();
        emit typingEventsChanged();
    }

    // A message of the conversation with that partner (a user or group):
    // outbound ones from the account, the others from the sender named.
    Q_INVOKABLE qlonglong addMessage(const QString &eventId, const QString &sender, const QString &receiver,
                                     const QString &body, int secondsAgo, int type = 0)
    {
        auto message = data::ChatMessagePtr::create();
        message->setEventId(eventId);
        message->setSender(data::Contact::create(sender));
        message->setReceiver(data::Contact::create(receiver));
        message->setBody(body);
        message->setTime(QDateTime::currentDateTime().addSecs(-secondsAgo));
        message->setType(data::ChatMessage::Type(type));
        const auto store = m_fixture->get<service::store::ChatMessageStore>();
        if (!store->writeMessage({message}))
            return -1;
        const data::ChatMessagePtr stored(store->messageByName(eventId));
        return stored ? stored->id() : -1;
    }

    // Many messages a second apart, the newest now.
    Q_INVOKABLE void addMessages(const QString &partner, int count)
    {
        QList<data::ChatMessagePtr> messages;
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < count; ++i) {
            auto message = data::ChatMessagePtr::create();
            message->setEventId(QStringLiteral("events/bulk-%1-%2").arg(partner.section(u'/', -1)).arg(i));
            const bool mine = i % 3 == 0;
            message->setSender(data::Contact::create(mine ? Me : partner));
            message->setReceiver(data::Contact::create(mine ? partner : Me));
            message->setBody(QStringLiteral("Message number %1").arg(i));
            message->setTime(now.addSecs(i - count));
            message->setType(data::ChatMessage::Message);
            messages.append(message);
        }
        m_fixture->get<service::store::ChatMessageStore>()->writeMessage(messages);
    }

    Q_INVOKABLE bool addReaction(const QString &eventId, const QString &sender, const QString &emoji)
    {
        return m_fixture->get<service::store::ChatMessageStore>()->insertEmojiReaction(
                eventId, QStringLiteral("%1/reaction-%2").arg(eventId).arg(++m_reactions), sender, emoji);
    }

    // A file transfer with that colleague, in the given state; the helper
    // keeps it.
    Q_INVOKABLE QObject *makeTransfer(const QString &participant, bool outbound, const QString &fileName, int state)
    {
        const auto user = m_fixture->account()->roster()->find(participant).objectCast<data::RosterUser>();
        if (!user)
            return nullptr;
        auto *transfer = new data::FileTransfer(user, this);
        transfer->setOutbound(outbound);
        transfer->setFileName(fileName);
        transfer->setId(QStringLiteral("transfers/transfer-%1").arg(++m_transfers));
        transfer->setState(data::FileTransfer::FileTransferState(state));
        return transfer;
    }

    Q_INVOKABLE void setTransferState(QObject *transfer, int state)
    {
        if (auto *fileTransfer = qobject_cast<data::FileTransfer *>(transfer))
            fileTransfer->setState(data::FileTransfer::FileTransferState(state));
    }

    // The transfer's toast, as whoever runs a transfer raises it.
    Q_INVOKABLE void raiseTransferToast(QObject *transfer)
    {
        m_fixture->get<ui::ToastController>()->addCustomToast(
                lcChatViewsTest(), data::ui::Toast::Info, QStringLiteral("File transfer"), -1,
                QStringLiteral("vxComponents/FileTransferToast.qml"), QStringLiteral("fileTransfer"),
                {{QStringLiteral("transfer"), QVariant::fromValue(transfer)}}, false);
    }

    // The toast of a finished download, as the client controller raises it.
    Q_INVOKABLE void raiseSavedFileToast(const QString &path)
    {
        m_fixture->get<ui::ClientController>()->onFileDownloaded(path, QString());
    }

    Q_INVOKABLE int toastCount() const { return m_fixture->get<ui::ToastController>()->toasts()->rowCount(); }
    Q_INVOKABLE QStringList closedNotifications() const { return m_notifications.closedIds(); }

    // As the store reports a confirmed deletion.
    Q_INVOKABLE void confirmDeletion(const QString &eventId)
    {
        emit m_fixture->get<service::store::ChatMessageStore>()->chatMessageDeleted(eventId);
    }

    // Unread messages per conversation, as the chat service reports them.
    Q_INVOKABLE void setUnreadCounters(const QVariantMap &counters)
    {
        m_fixture->account()->conversation()->setUnreadCounters(QVariantHash(counters.cbegin(), counters.cend()));
    }

    Q_INVOKABLE void refreshNow() { emit m_fixture->account()->conversation()->doRefreshMessages(); }

    Q_INVOKABLE void setMarkdown(bool on)
    {
        m_fixture->account()->environment()->setServerFeatureFlags(on ? QStringList{QStringLiteral("CL-1124_markdown")}
                                                                      : QStringList());
    }

    Q_INVOKABLE void setConnectionState(int state)
    {
        m_fixture->account()->setConnectionState(data::Account::ConnectionStateEnum(state));
    }

    Q_INVOKABLE void setDarkTheme(bool dark)
    {
        m_fixture->get<ui::VesmorTheme>()->setTheme(dark ? ui::VesmorTheme::Dark : ui::VesmorTheme::Light);
    }

    Q_INVOKABLE QStringList toastTags() const
    {
        return vxtest::toastTags(m_fixture->get<ui::ToastController>().data());
    }
    Q_INVOKABLE QStringList toastTexts() const
    {
        return vxtest::toastMessages(m_fixture->get<ui::ToastController>().data());
    }
    // Only the toasts: clearing the account's data would empty the roster.
    Q_INVOKABLE void clearToasts() { m_fixture->get<ui::ToastController>()->onClearData(); }

    Q_INVOKABLE QUrl writeText(const QString &fileName, const QString &text)
    {
        const QString path = m_dir.filePath(fileName);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
        return QUrl::fromLocalFile(path);
    }

    Q_INVOKABLE bool fileExists(const QString &path) const { return QFileInfo::exists(path); }
    // A folder below the test's folder, as a file URL.
    Q_INVOKABLE QUrl makeFolder(const QString &name) const
    {
        QDir().mkpath(m_dir.filePath(name));
        return QUrl::fromLocalFile(m_dir.filePath(name));
    }

    // The user's home, where the file dialog starts: the folder writeText
    // writes to, or, with an empty path, the home the test began with.
    Q_INVOKABLE QUrl setHomeToTestFolder(bool testFolder)
    {
        static const QByteArray original = qgetenv("HOME");
        qputenv("HOME", testFolder ? QFile::encodeName(m_dir.path()) : original);
        return QUrl::fromLocalFile(QDir::homePath());
    }

    // A picture as a file message's preview carries it.
    Q_INVOKABLE QString previewPicture(const QString &colour) const
    {
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(QColor(colour));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return QString::fromLatin1(bytes.toBase64());
    }

    Q_INVOKABLE QString outputDir() const
    {
        const QString dir =
                qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir;
    }

    // --- Members of the group and its call ---

    // The group's members: that many colleagues (users/user-1000 on), in
    // order; none empties the list.
    // The group open to guests (public), or of no type as the fixture makes it.
    Q_INVOKABLE void setGroupPublic(bool open) { group()->setType(open ? data::Group::Public : data::Group::Unknown); }

    Q_INVOKABLE void setGroupMembers(int count)
    {
        data::ParticipantListModel *members = group()->participants();
        for (const auto &member : members->participants())
            members->removeParticipant(member->participantName());
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("users/user-%1").arg(1000 + i);
            const auto contact = data::Contact::create(name);
            contact->setFullName(QStringLiteral("Member %1").arg(1000 + i));
            members->addParticipant(data::GroupParticipantPtr::create(
                    contact, data::resource::participantPath(group()->name(), name), group()->name()));
        }
    }

    // A member of the group's call with the media named ("audio", "camera",
    // "screen"). A guest (clientState >= 0) is a guest user in that client
    // state; otherwise the member is a colleague. Its participant name.
    Q_INVOKABLE QString addCallMember(const QString &fullName, int clientState, const QStringList &media)
    {
        const int number = ++m_members;
        data::ContactPtr contact;
        if (clientState >= 0) {
            const auto guest = data::Guest::createShared(QStringLiteral("guests/guest-%1").arg(number));
            guest->setFullName(fullName);
            const auto state = data::ClientState::create();
            state->setType(data::ClientState::ClientStateTypeEnum(clientState));
            guest->setClientState(state);
            m_guests.append(guest);
            contact = guest;
        } else {
            contact = data::Contact::create(QStringLiteral("users/user-%1").arg(2000 + number));
            contact->setFullName(fullName);
        }
        const QString participantName = data::resource::participantPath(group()->name(), contact->name());
        const auto member = data::GroupParticipantPtr::create(contact, participantName, group()->name());
        using Stream = data::ui::MediaStream;
        for (const QString &kind : media) {
            const Stream::StreamTypeEnum type = kind == QLatin1String("audio")    ? Stream::PublishAudio
                                                : kind == QLatin1String("camera") ? Stream::SubscribeCamera
                                                                                  : Stream::SubscribeScreen;
            member->addStream(Stream::create({}, QStringLiteral("phonecalls/phonecall-77/media"),
                                             QStringLiteral("%1-%2").arg(kind).arg(number), participantName, type,
                                             nullptr));
        }
        group()->participants()->addParticipant(member);
        return participantName;
    }

    // The group's call, the only and so the active call.
    Q_INVOKABLE void startGroupCall()
    {
        const auto call = data::call::PhonecallPtr::create();
        call->setId(77);
        call->setParticipant(group());
        m_fixture->account()->calls()->add(call);
    }

    // A new client state for the guest of that full name, as the server
    // reports one.
    Q_INVOKABLE bool setGuestClientState(const QString &fullName, int clientState)
    {
        for (const data::GuestPtr &guest : std::as_const(m_guests)) {
            if (guest->fullName() != fullName)
                continue;
            const auto state = data::ClientState::create();
            state->setType(data::ClientState::ClientStateTypeEnum(clientState));
            guest->setClientState(state);
            return true;
        }
        return false;
    }

    Q_INVOKABLE void endGroupCall() { m_fixture->account()->calls()->remove(77); }

    // The counts of the group members' view-port manager by contact.
    Q_INVOKABLE QVariantMap memberViewPortEntries() const
    {
        QVariantMap result;
        const auto entries = m_fixture->get<ui::RosterController>()->groupParticipantsViewPortManager()->entries();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            result.insert(it.key(), it.value());
        return result;
    }

signals:
    void sentTextsChanged();
    void readMarksChanged();
    void typingEventsChanged();
    void openedUrlsChanged();

private:
    data::GroupPtr group() const
    {
        return m_fixture->account()->roster()->find(QStringLiteral("groups/group-5")).objectCast<data::Group>();
    }

    void seedRoster()
    {
        data::Account *account = m_fixture->account();
        const auto roster = m_fixture->get<service::store::RosterStore>();
        roster->insertUser(m_fixture->registry->account());
        const auto anna = data::RosterUser::create(QStringLiteral("users/user-2"));
        anna->setFullName(QStringLiteral("Anna Berg"));
        const auto bert = data::RosterUser::create(QStringLiteral("users/user-3"));
        bert->setFullName(QStringLiteral("Bert <b>Bold</b>"));
        // A colleague who shares the account's full name.
        const auto twin = data::RosterUser::create(QStringLiteral("users/user-4"));
        twin->setFullName(QStringLiteral("Own Account"));
        const auto group = data::Group::createShared(QStringLiteral("groups/group-5"), account);
        group->setFullName(QStringLiteral("Project Group"));
        roster->writeRosterItemList({anna, bert, twin, group});
        account->roster()->initialize(roster->loadRosterItems());
        m_fixture->get<service::store::ChatMessageStore>()->initChatMarkers(Me, QStringLiteral("groups/group-5"));
    }

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    QStringList m_sent;
    int m_readMarks = 0;
    int m_typingEvents = 0;
    int m_reactions = 0;
    int m_transfers = 0;
    int m_members = 0;
    QList<data::GuestPtr> m_guests;
    QStringList m_opened;
    NotificationRecorder m_notifications;
    QTimer m_refreshTimer;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_chatviews, Setup)
#include "tst_chatviews.moc"
