#pragma once

#include <QString>

#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class SettingsStore;
}

namespace ui {

// The views' way into the account's one conversation: opening the chat with
// a roster entry and returning to the last one.
class ChatController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString lastConversation READ lastConversation WRITE setLastConversation NOTIFY lastConversationChanged)
public:
    ChatController();
    ~ChatController() override;

    QString lastConversation() const { return m_lastConversation; }
    void setLastConversation(const QString &name);

    Q_INVOKABLE void openConversation(const QString &name, qlonglong id);
    Q_INVOKABLE void openConversation(const QString &name) { openConversation(name, -1); }

public slots:
    void initController() override;
    void reopenLastConversation();

signals:
    void lastConversationChanged();

private slots:
    void onConnecting();

private:
    util::ServiceRef<service::SettingsStore> m_settings;
    QString m_lastConversation;
};

} // namespace ui
