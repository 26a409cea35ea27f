/*
 * Turns a chat message, a WhatsApp entry, ready-made texts or a user who is available again into
 * the tag, title, body, icon and actions that LinuxNotification sends. The constructors end by
 * subscribing to the service's action reports, which come back through onDbusActionInvoked. There
 * the id is compared first, then a click on the body becomes a doRequestActive signal that tells
 * the receiver what to open. Nothing here closes a notification directly: doHide asks for it, and
 * the kinds differ in when they emit it.
 */
#include "linuxmessagenotifications.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QTextDocument>

#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/environment.h"
#include "data/messenger/whatsappentry.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"

Q_LOGGING_CATEGORY(lcLinuxChatNotification, "ui.LinuxChatNotification")
Q_LOGGING_CATEGORY(lcLinuxWhatsappNotification, "ui.LinuxWhatsappNotification")
Q_LOGGING_CATEGORY(lcLinuxTextNotification, "ui.LinuxTextNotification")
Q_LOGGING_CATEGORY(lcLinuxCallbackNotification, "ui.LinuxCallbackNotification")

namespace ui {

namespace {

// Strips Markdown by rendering it and reading the result back, so that "**hi**" shows as "hi".
// Without an account, an environment or the feature flag the text passes through unchanged,
// asterisks included. Escaping for the service is not done here but later, in sendNotify().
QString plainText(const QString &text, const data::Account *account)
{
    if (!account || !account->environment() || !account->environment()->featureFlagMarkdown())
        return text;
    QTextDocument document;
    document.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
    return document.toPlainText();
}

bool isPictureName(const QString &fileName)
{
    static const QStringList pictures{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("tiff"),
                                      QStringLiteral("png"), QStringLiteral("gif"),  QStringLiteral("bmp")};
    // The last dot counts and case does not: "trip.2.JPG" gives "jpg" and is a picture, while
    // "png" without a dot and "photo." with nothing after it are not.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    return pictures.contains(fileName.mid(dot + 1).toLower());
}

} // namespace

// --- chat message ---------------------------------------------------------

LinuxChatNotification::LinuxChatNotification(const QString &iconDir, data::Account *account,
                                             const QSharedPointer<data::ChatMessage> &message)
    : LinuxNotification(iconDir, false), m_message(message), m_account(account)
{
    // Copied once, because both connections below need the name this notification was created for.
    // A null message gives an empty name here, but tag(), title() and body() need a real one.
    const QString participant = m_message ? m_message->participantName() : QString();
    if (m_account && m_account->conversation()) {
        data::Conversation *conversation = m_account->conversation();
        connect(conversation, &data::Conversation::conversationCreated, this, [this, conversation, participant] {
            if (participant == conversation->name())
                emit doHide();
        });
    }
    // The roster is searched once, now. A participant who is not in it at this moment gets no
    // hiding by unread count.
    if (m_account && m_account->roster()) {
        const data::RosterItemPtr item = m_account->roster()->find(participant);
        if (item) {
            // The connection lives as long as the roster item. A strong pointer captured in it
            // would make the item keep itself alive, hence the weak one.
            QWeakPointer<data::RosterItem> weak = item;
            connect(item.data(), &data::RosterItem::unreadMessagesChanged, this, [this, weak] {
                const data::RosterItemPtr strong = weak.toStrongRef();
                // A drop from 3 to 1 leaves the notification up; reaching 0 asks to hide it.
                if (strong && strong->unreadMessages() == 0)
                    emit doHide();
            });
        }
    }
    subscribeActionInvoked();
}

QString LinuxChatNotification::tag() const
{
    // The tag depends on the participant and not on the message, so two messages from "anna" both
    // yield "singleChat~anna".
    return QStringLiteral("singleChat~%1").arg(m_message->participantName());
}

QString LinuxChatNotification::title() const
{
    return m_message->title();
}

QStringList LinuxChatNotification::body() const
{
    QString text = plainText(m_message->body(), m_account);
    // For a file the body text is replaced altogether, and the file name merely selects the
    // wording.
    if (m_message->type() == data::ChatMessage::FileAsset)
        text = isPictureName(m_message->fileName()) ? tr("📷 sent a photo") : tr("📃 sent a file");
    return {text};
}

QString LinuxChatNotification::icon() const
{
    const data::ContactPtr sender = m_message->senderPtr();
    // iconUrl() returns an empty text when the sender has no picture file, so a missing sender and
    // a missing picture both end at the placeholder.
    QString url = sender ? iconUrl(sender->name()) : QString();
    if (url.isEmpty())
        url = iconUrl(LinuxNotification::PlaceholderIcon);
    return url;
}

QStringList LinuxChatNotification::actions() const
{
    return {LinuxNotification::DefaultAction, tr("Open Chat")};
}

// Overrides the base slot, which would emit doRequestActive without a name and then doHide. Clicks
// are handled in onDbusActionInvoked instead.
void LinuxChatNotification::onClicked() {}

void LinuxChatNotification::onDbusActionInvoked(uint id, const QString &actionKey)
{
    // close() sets m_id to 0, so a report that arrives late for a withdrawn notification is
    // dropped here too.
    if (id != m_id)
        return;
    if (actionKey == LinuxNotification::DefaultAction) {
        if (!m_message) {
            qCWarning(lcLinuxChatNotification) << "onDbusActionInvoked: m_message is null; nothing to do.";
            return;
        }
        qCDebug(lcLinuxChatNotification) << "User clicked the notification body. Let's open the chat window..."
                                         << m_message->participantName();
        // No doHide follows: the connections made in the constructor ask for hiding once the chat
        // is opened or read.
        emit doRequestActive(m_message->participantName());
    } else {
        qCDebug(lcLinuxChatNotification) << "User clicked the notification body. not DEFAULT" << actionKey;
    }
}

// --- messenger message ----------------------------------------------------

LinuxWhatsappNotification::LinuxWhatsappNotification(const QString &iconDir, data::Account *account,
                                                     const QSharedPointer<data::WhatsappEntry> &entry)
    : LinuxNotification(iconDir, false), m_entry(entry), m_account(account)
{
    // Unlike the chat notification, this one connects to nothing that would hide it, so closing it
    // is left to the owner.
    subscribeActionInvoked();
}

QString LinuxWhatsappNotification::tag() const
{
    return QStringLiteral("whatsapp~%1").arg(m_entry->name());
}

QString LinuxWhatsappNotification::title() const
{
    // Without this case an empty display name would leave a title that starts with a blank.
    if (m_entry->displayName().isEmpty())
        return tr("New WhatsApp message");
    return tr("%1 sent a WhatsApp message").arg(m_entry->displayName());
}

QStringList LinuxWhatsappNotification::body() const
{
    QString text = plainText(m_entry->msg(), m_account);
    // The preview is tested first, so an entry that has both a preview and a file reads as a
    // photo. Either one replaces the message text.
    if (!m_entry->preview().isEmpty())
        text = tr("📷 sent a photo");
    else if (m_entry->hasFile())
        text = tr("📃 sent a file");
    return {text};
}

QString LinuxWhatsappNotification::icon() const
{
    // Replaces the application icon of the base class with none; sendNotify() then passes an empty
    // icon path.
    return {};
}

QStringList LinuxWhatsappNotification::actions() const
{
    return {LinuxNotification::DefaultAction, tr("Open WhatsApp Chat")};
}

void LinuxWhatsappNotification::onClicked() {}

void LinuxWhatsappNotification::onDbusActionInvoked(uint id, const QString &actionKey)
{
    if (id != m_id)
        return;
    if (actionKey == LinuxNotification::DefaultAction) {
        if (!m_entry) {
            qCWarning(lcLinuxWhatsappNotification) << "onDbusActionInvoked: m_entry is null; nothing to do.";
            return;
        }
        qCDebug(lcLinuxWhatsappNotification)
                << "User clicked the notification body. Let's open the WhatsApp chat window..."
                << m_entry->displayName();
        // Passes name(), the same value the tag is built from, and not the display name used for
        // the title and the log.
        emit doRequestActive(m_entry->name());
    } else {
        qCDebug(lcLinuxWhatsappNotification) << "User clicked the notification body. not DEFAULT" << actionKey;
    }
}

// --- text -----------------------------------------------------------------

LinuxTextNotification::LinuxTextNotification(const QString &iconDir, const QString &tag, const QString &title,
                                             const QString &iconName, const QStringList &body, QObject *parent)
    : LinuxNotification(iconDir, false, parent), m_tag(tag), m_title(title), m_iconName(iconName), m_body(body)
{
    subscribeActionInvoked();
}

QString LinuxTextNotification::icon() const
{
    // The creator chooses the icon by name; a name without a picture file falls back to the
    // placeholder.
    QString url = iconUrl(m_iconName);
    if (url.isEmpty())
        url = iconUrl(LinuxNotification::PlaceholderIcon);
    return url;
}

QStringList LinuxTextNotification::actions() const
{
    return {LinuxNotification::DefaultAction, tr("Open App")};
}

void LinuxTextNotification::onClicked() {}

void LinuxTextNotification::onDbusActionInvoked(uint id, const QString &actionKey)
{
    if (id != m_id)
        return;
    if (actionKey == LinuxNotification::DefaultAction) {
        qCDebug(lcLinuxTextNotification) << "User clicked the notification body. Let's open the app window...";
        emit doRequestActive();
    } else {
        qCDebug(lcLinuxTextNotification) << "User clicked the notification body. not DEFAULT" << actionKey;
    }
    // Stands after both branches, so an unknown action key hides the notification as well, and a
    // request to open the app goes out before the hiding.
    emit doHide();
}

// --- callback -------------------------------------------------------------

LinuxCallbackNotification::LinuxCallbackNotification(const QString &iconDir,
                                                     const QSharedPointer<data::RosterUser> &user, QObject *parent)
    : LinuxNotification(iconDir, true, parent), m_user(user)
{
    setSuppressSound(true);
    if (m_user)
        connect(m_user.data(), &QObject::destroyed, this, &LinuxNotification::doHide);
    // The key has to equal the one in actions(), since runHandler() finds the handler by the key
    // the service reports.
    m_actionHandlers[QStringLiteral("call")] = [this](const QMap<QString, QString> &) {
        if (m_user)
            emit m_user->doDial();
    };
    subscribeActionInvoked();
}

QString LinuxCallbackNotification::tag() const
{
    return QStringLiteral("callbackNotification~%1").arg(m_user->name());
}

QString LinuxCallbackNotification::title() const
{
    // Passing all parts in one arg() call fills them in a single pass, so a "%2" inside a name is
    // not taken for a placeholder.
    return QStringLiteral("%1 (%2) %3").arg(m_user->fullName(), m_user->phoneNumber(), tr("is now available"));
}

QString LinuxCallbackNotification::icon() const
{
    QString url = iconUrl(m_user->name());
    if (url.isEmpty())
        url = iconUrl(LinuxNotification::PlaceholderIcon);
    return url;
}

QStringList LinuxCallbackNotification::actions() const
{
    return {LinuxNotification::DefaultAction, tr("Open Chat"), QStringLiteral("call"), tr("Call user")};
}

// Hides without asking to open anything; the chat is opened from onDbusActionInvoked.
void LinuxCallbackNotification::onClicked()
{
    emit doHide();
}

void LinuxCallbackNotification::onDbusActionInvoked(uint id, const QString &actionKey)
{
    if (id != m_id)
        return;
    if (actionKey == LinuxNotification::DefaultAction) {
        qCDebug(lcLinuxCallbackNotification) << "User clicked the notification body. Let's open the chat window...";
        // Both signals carry the user's name, and marking as read is requested before the chat is
        // opened.
        emit doMarkAllRead(m_user->name());
        emit doRequestActive(m_user->name());
    }
    // No handler is registered for the default key, so after a click on the body this does
    // nothing. For "call" the block above is skipped and the user is dialled here. Hiding follows
    // in either case.
    runHandler(actionKey);
    emit LinuxNotification::doHide();
}

} // namespace ui
