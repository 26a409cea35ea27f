#pragma once

#include <QMap>
#include <QPointer>
#include <QString>

#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace data {
class ChatMessage;
}

namespace service {
class ChatService;
class SettingsStore;
} // namespace service

namespace ui {

class MainFormController;
class TextConverter;
class ToastController;

// The chat views' way into the account's one conversation: opening the chat
// with a roster entry at its first unread message, returning to the last
// one, deleting messages and files, reactions, file downloads and the
// colours of group participants.
class ChatController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString lastConversation READ lastConversation WRITE setLastConversation NOTIFY lastConversationChanged)
    Q_PROPERTY(int maxTextLength READ maxTextLength CONSTANT)
    Q_PROPERTY(int unreadIndicatorIdx READ unreadIndicatorIdx NOTIFY unreadIndicatorIdxChanged)
public:
    ChatController();
    ~ChatController() override;

    // How long after sending a text may still be deleted.
    static constexpr qint64 DeletableSeconds = 28800;

    QString lastConversation() const { return m_lastConversation; }
    void setLastConversation(const QString &name);
    // The chat service's length rule, for the views.
    int maxTextLength() const;
    int unreadIndicatorIdx() const { return m_unreadIndicatorIdx; }

    Q_INVOKABLE bool fitsTextLength(const QString &text) const;
    Q_INVOKABLE QString getColorForParticipant(const QString &participant);
    Q_INVOKABLE void openConversation(const QString &name, qlonglong id);
    Q_INVOKABLE void openConversation(const QString &name) { openConversation(name, -1); }
    Q_INVOKABLE void deleteAsset(data::ChatMessage *message);
    Q_INVOKABLE void deleteMessage(data::ChatMessage *message);
    Q_INVOKABLE void reactToMessage(data::ChatMessage *message, const QString &emoji, bool remove);
    Q_INVOKABLE void reactToMessage(data::ChatMessage *message, const QString &emoji)
    {
        reactToMessage(message, emoji, false);
    }
    // Starts the download of a chat file; the message belongs to the views
    // and is held weakly.
    Q_INVOKABLE void downloadFileAsset(data::ChatMessage *message, bool openDirectly);

public slots:
    void initController() override;
    void onConnecting();
    void reopenLastConversation();

signals:
    void lastConversationChanged();
    void messageDeleted(QString eventId);
    void fileAssetTransferProgressChanged(QString eventId, float progress);
    void unreadIndicatorIdxChanged();

private:
    void setUnreadIndicatorIdx(int value);
    void scrollToMessageOnRefresh(qlonglong id);
    service::ChatService *chatService() const;

    util::ServiceRef<MainFormController> m_mainForm;
    util::ServiceRef<service::SettingsStore> m_settings;
    util::ServiceRef<ToastController> m_toastController;
    util::ServiceRef<TextConverter> m_textConverter;
    QMap<QString, QString> m_colors;
    QString m_lastConversation;
    int m_unreadIndicatorIdx = 0;
};

} // namespace ui
