/*
 * Connects the chat views to the account's conversation and the chat services. Opening a
 * conversation switches the active participant, picks the message to show and leaves a one-time
 * handler that scrolls there after the next refresh. The last conversation's name is kept in the
 * settings: it is read when the account starts connecting, written on change and emptied when the
 * conversation closes. Deletions and reactions are checked here and then sent through ChatService.
 * initController() has to run before the other operations, since it fills the service references
 * they use.
 */
#include "ui/chat/chatcontroller.h"

#include <QColor>
#include <QLoggingCategory>
#include <QSqlRecord>

#include <random>

#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/chat/emojireaction.h"
#include "data/chat/sqlmessagelistmodel.h"
#include "data/rosterlist.h"
#include "service/chat/chatservice.h"
#include "service/chat/groupservice.h"
#include "service/filetransferservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "ui/mainformcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "util/numbers.h"
#include "util/random.h"

Q_LOGGING_CATEGORY(lcChatController, "ChatController")

namespace ui {

namespace {
// Shared by onConnecting(), which reads it, and setLastConversation(), which writes it; both have
// to use the same key.
const QString kLastConversationKey = QStringLiteral("chat~lastActiveConversation");
}

ChatController::ChatController() = default;
ChatController::~ChatController() = default;

void ChatController::initController()
{
    m_mainForm = registry()->get<MainFormController>();
    m_settings = registry()->get<service::SettingsStore>();
    m_toastController = registry()->get<ToastController>();
    m_textConverter = registry()->get<TextConverter>();

    data::Account *account = this->account();
    data::Conversation *conversation = account->conversation();
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        if (this->account()->connectionState() == data::Account::ConnectionConnecting)
            onConnecting();
    });
    // The empty name is also written to the settings, so a closed conversation is not reopened at
    // the next start.
    connect(conversation, &data::Conversation::conversationClosed, this, [this] { setLastConversation(QString()); });
    data::ui::SQLMessageListModel *messages = conversation->messageModel();
    connect(messages, &data::ui::SQLMessageListModel::autoUpdateChanged, this, [this, messages] {
        // Automatic updating switched back on clears the indicator; switching it off leaves it as
        // it is.
        if (messages->autoUpdate())
            setUnreadIndicatorIdx(0);
    });
    // The chat services are followed where the composition has them (the
    // views alone, in tests, have none); the operations that need them look
    // them up when called.
    if (registry()->contains<service::store::ChatMessageStore>()) {
        auto store = registry()->get<service::store::ChatMessageStore>();
        // Queued, so the views hear of a deletion from the event loop, after the store has
        // finished the call that emitted it.
        connect(store.data(), &service::store::ChatMessageStore::fileAssetDeleted, this,
                &ChatController::messageDeleted, Qt::QueuedConnection);
        connect(store.data(), &service::store::ChatMessageStore::chatMessageDeleted, this,
                &ChatController::messageDeleted, Qt::QueuedConnection);
    }
    if (registry()->contains<service::ChatService>())
        connect(chatService(), &service::ChatService::fileAssetTransferProgressChanged, this,
                &ChatController::fileAssetTransferProgressChanged);
    if (registry()->contains<service::FileTransferService>())
        connect(registry()->get<service::FileTransferService>().data(),
                &service::FileTransferService::fileAssetTransferProgressChanged, this,
                &ChatController::fileAssetTransferProgressChanged);
    // Clearing the account's data closes the conversation (the conversation
    // itself follows clearData), which forgets the last one.
    // A group this client created opens once the contact list brings it.
    if (registry()->contains<service::GroupService>())
        connect(registry()->get<service::GroupService>().data(), &service::GroupService::createdGroupAdded, this,
                [this](const QString &group) { openConversation(group, -1); });
}

int ChatController::maxTextLength() const
{
    // Reads a constant of the class, so it works even where no chat service is registered.
    return service::ChatService::MaxTextLength;
}

bool ChatController::fitsTextLength(const QString &text) const
{
    return service::ChatService::fitsTextLength(text);
}

service::ChatService *ChatController::chatService() const
{
    return registry()->get<service::ChatService>().data();
}

void ChatController::onConnecting()
{
    // Assigned directly and not through setLastConversation(), which would write the value just
    // read back to the settings.
    m_lastConversation = m_settings->value(kLastConversationKey, QString()).toString();
}

void ChatController::setLastConversation(const QString &name)
{
    // Skips the settings write and the signal when the name stays the same, for example when a
    // conversation closes while none is remembered.
    if (name == m_lastConversation)
        return;
    m_lastConversation = name;
    m_settings->setString(kLastConversationKey, name);
    emit lastConversationChanged();
}

void ChatController::setUnreadIndicatorIdx(int value)
{
    if (value == m_unreadIndicatorIdx)
        return;
    m_unreadIndicatorIdx = value;
    emit unreadIndicatorIdxChanged();
}

void ChatController::reopenLastConversation()
{
    if (!m_lastConversation.isEmpty()) {
        openConversation(m_lastConversation, -1);
        return;
    }
    // With nothing to reopen, the start page is shown, except in mini mode.
    if (m_mainForm->appState() != QLatin1String("miniMode"))
        emit m_mainForm->openStart(false);
}

// A negative id means that no particular message is wanted; the first unread one is then looked
// up. An unknown or hidden roster entry leaves the current conversation untouched. This method
// does not itself set the last conversation.
void ChatController::openConversation(const QString &name, qlonglong id)
{
    const data::RosterItemPtr item = account()->roster()->find(name);
    if (!item || item->isHidden()) {
        qCDebug(lcChatController) << "No roster item found to open chat with";
        return;
    }
    data::Conversation *conversation = account()->conversation();
    // Has to be read before setActiveParticipant(), after which the comparison would no longer
    // tell whether the conversation was open before.
    const bool alreadyOpen = conversation->activeParticipant() == item;
    conversation->stopTimer();
    conversation->setActiveParticipant(item);
    emit conversation->conversationCreated();
    // Example: called with -1 while three messages are unread, id becomes that of the oldest
    // unseen one. With no unread messages it stays -1 and no scrolling follows. An id given by the
    // caller is kept.
    if (id < 0 && conversation->unreadMessagesFor(name) > 0) {
        const data::ChatMessagePtr unread = registry()->get<service::store::ChatMessageStore>()->firstUnseenMessage(
                conversation->name(), account()->name());
        if (unread)
            id = unread->id();
        else
            qCDebug(lcChatController) << "Unread messages not found";
    }
    // Set up before refreshMessages() below, so that a refresh signalled during that call is not
    // missed.
    scrollToMessageOnRefresh(id);
    // The open conversation reads its rows again only when asked (and not
    // while the user has scrolled back): a message to show there ("Show in
    // chat" from the conversation's own media and file lists) needs that read.
    if (alreadyOpen && id >= 0) {
        // If this switches updating on, the autoUpdateChanged handler first resets the unread
        // indicator to 0; the refresh handler then sets it for the message found.
        conversation->messageModel()->setAutoUpdate(true);
        conversation->refreshMessages();
    }
}

void ChatController::scrollToMessageOnRefresh(qlonglong id)
{
    // Without the chat service no refresh would ever be signalled, so there is nothing to wait
    // for.
    if (!registry()->contains<service::ChatService>())
        return;
    // The next refresh, once: the connection ends with its first call and
    // the small context object after it.
    auto *context = new QObject(this);
    const auto onRefresh = [this, context, id] {
        // Comes before the check of id, so the context object also goes away when there is nothing
        // to scroll to.
        context->deleteLater();
        if (id < 0)
            return;
        data::ui::SQLMessageListModel *model = account()->conversation()->messageModel();
        // The model loads its rows in portions and the loop below sees only loaded ones, so all
        // are fetched first; otherwise an older message would not be found.
        while (model->canFetchMore())
            model->fetchMore();
        for (int row = 0; row < model->rowCount(); ++row) {
            // Turns the message id into a row, since the view scrolls by row. Example: id 412
            // found in row 37 emits scrollToMessage(37). An id that is not in the model scrolls
            // nowhere.
            if (util::integerOf<qint64>(model->record(row).value(QStringLiteral("id"))) == id) {
                setUnreadIndicatorIdx(int(id));
                emit m_mainForm->scrollToMessage(row);
                return;
            }
        }
    };
    connect(chatService(), &service::ChatService::messagesRefreshed, context, onRefresh, Qt::SingleShotConnection);
}

// Deletes one of the user's own text messages. The age check comes first and is the only refusal
// the user is told about; the others return silently.
void ChatController::deleteMessage(data::ChatMessage *message)
{
    if (!message)
        return;
    if (!message->deletable()) {
        // The event id makes this text differ from message to message, so notices for two messages
        // are not mixed up.
        m_toastController->warning(lcChatController(), tr("Can not delete message older than 8 hours"),
                                   QStringLiteral("delete%1").arg(message->eventId()), 5000);
        return;
    }
    // Only the sender may delete, so the sender's name has to equal the account's; a message
    // without a known sender is refused.
    const data::ContactPtr sender = message->senderPtr();
    if (!sender || sender->name() != account()->name())
        return;
    // Files have their own types and go through deleteAsset().
    if (message->type() != data::ChatMessage::Message && message->type() != data::ChatMessage::OfflineMessage)
        return;
    qCDebug(lcChatController) << "Delete message" << message->eventId();
    chatService()->sendDeleteChatMessage(message);
}

void ChatController::deleteAsset(data::ChatMessage *message)
{
    if (message
        && (message->type() == data::ChatMessage::FileAsset || message->type() == data::ChatMessage::OfflineFileAsset))
        chatService()->sendDeleteAsset(message);
}

void ChatController::reactToMessage(data::ChatMessage *message, const QString &emoji, bool remove)
{
    if (!message) {
        qCDebug(lcChatController) << "Could not react to message, message is null";
        return;
    }
    // Built from the account's own contact, so hasReaction() asks about this user's reaction and
    // not about the same emoji from somebody else.
    const data::EmojiReaction reaction(account()->self(), emoji);
    if (message->hasReaction(reaction)) {
        // Choosing it again takes it back.
        qCDebug(lcChatController).noquote()
                << "Message already contains reaction" << emoji << " from this user, so it will be deleted.";
        // Overrides the caller's argument: the two-argument overload passes false, and a second
        // tap on the same emoji still removes it.
        remove = true;
    } else {
        qCDebug(lcChatController) << "reactToMessage" << message->eventId() << emoji;
        // Only a reaction not yet given counts as a recent emoji; taking one back does not.
        m_textConverter->addToRecent(emoji);
    }
    chatService()->sendEmojiReaction(message, emoji, remove);
}

void ChatController::downloadFileAsset(data::ChatMessage *message, bool openDirectly)
{
    if (!message)
        return;
    // A tiny progress above zero is reported at once, so the views can show the transfer as
    // started before the service sends its first figure.
    emit fileAssetTransferProgressChanged(message->eventId(), 0.001f);
    registry()->get<service::FileTransferService>()->downloadChatFileAsset(QPointer<data::ChatMessage>(message),
                                                                           openDirectly);
}

// Gives a participant the same colour for as long as this controller lives. Colours are not stored
// elsewhere, so they differ between runs.
QString ChatController::getColorForParticipant(const QString &participant)
{
    const auto known = m_colors.constFind(participant);
    if (known != m_colors.constEnd())
        return *known;
    std::uniform_int_distribution<int> hue(0, 359);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Only the hue is random; saturation and lightness are fixed on Qt's scale of 0 to 255, so
        // all colours are equally strong.
        const QString color = QColor::fromHsl(hue(util::randomGenerator()), 128, 150).name();
        // A colour already given to somebody else is drawn again, once. If the second draw is
        // taken too, the result is an empty string and nothing is remembered, so the next call for
        // this participant draws afresh.
        if (!m_colors.values().contains(color)) {
            m_colors.insert(participant, color);
            return color;
        }
    }
    return QString();
}

} // namespace ui
