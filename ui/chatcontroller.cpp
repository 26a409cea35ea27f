/*
 * Opens the chat with a roster entry and remembers the name of the last conversation in the
 * settings. The name is read when the account starts connecting, changed through
 * setLastConversation and used by reopenLastConversation, which turns to the main form when the
 * name is empty. initController has to run first, since it fetches the settings store that the
 * other steps use.
 */
#include "ui/chatcontroller.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/chat/conversation.h"
#include "data/roster/rosterlist.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/mainformcontroller.h"

Q_LOGGING_CATEGORY(lcChatController, "ChatController")

namespace ui {

namespace {
const QString kLastConversationKey = QStringLiteral("chat~lastActiveConversation");
}

ChatController::ChatController() = default;
ChatController::~ChatController() = default;

void ChatController::initController()
{
    m_settings = registry()->get<service::SettingsStore>();
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        if (account()->connectionState() == data::Account::ConnectionConnecting)
            onConnecting();
    });
}

void ChatController::onConnecting()
{
    m_lastConversation = m_settings->value(kLastConversationKey, QString()).toString();
}

void ChatController::setLastConversation(const QString &name)
{
    // An unchanged name is neither written nor signalled, so a view that writes back the value it
    // was just told about starts no loop.
    if (name == m_lastConversation)
        return;
    m_lastConversation = name;
    m_settings->setString(kLastConversationKey, name);
    emit lastConversationChanged();
}

void ChatController::reopenLastConversation()
{
    if (!m_lastConversation.isEmpty()) {
        openConversation(m_lastConversation, -1);
        return;
    }
    auto mainForm = registry()->get<MainFormController>();
    if (mainForm && mainForm->appState() != QLatin1String("miniMode"))
        emit mainForm->openStart(false);
}

void ChatController::openConversation(const QString &name, qlonglong id)
{
    Q_UNUSED(id)
    const data::RosterItemPtr item = account()->roster()->find(name);
    // An unknown or hidden name leaves the active participant as it is.
    if (!item || item->isHidden()) {
        qCDebug(lcChatController) << "No roster item found to open chat with";
        return;
    }
    data::Conversation *conversation = account()->conversation();
    conversation->setActiveParticipant(item);
}

} // namespace ui
