#pragma once

#include <QSharedPointer>

#include "platform/notifications/linuxnotification.h"

namespace data {
class Account;
class ChatMessage;
class WhatsappEntry;
class RosterUser;
} // namespace data

namespace ui {

// One new chat message. Hides itself when the conversation with its
// participant is opened or the participant's unread count drops to 0.
class LinuxChatNotification : public LinuxNotification
{
    Q_OBJECT
public:
    LinuxChatNotification(const QString &iconDir, data::Account *account,
                          const QSharedPointer<data::ChatMessage> &message);

    QString tag() const override;
    QString title() const override;
    QStringList body() const override;
    QString icon() const override;
    QStringList actions() const override;

signals:
    void doMarkAllRead(const QString &participantName);
    void doRequestActive(const QString &participantName);

public slots:
    void onClicked() override;

protected slots:
    void onDbusActionInvoked(uint id, const QString &actionKey) override;

private:
    QSharedPointer<data::ChatMessage> m_message;
    data::Account *m_account = nullptr;
};

// One new messenger message. Never hides itself.
class LinuxWhatsappNotification : public LinuxNotification
{
    Q_OBJECT
public:
    LinuxWhatsappNotification(const QString &iconDir, data::Account *account,
                              const QSharedPointer<data::WhatsappEntry> &entry);

    QString tag() const override;
    QString title() const override;
    QStringList body() const override;
    QString icon() const override;
    QStringList actions() const override;

signals:
    void doRequestActive(const QString &name);

public slots:
    void onClicked() override;

protected slots:
    void onDbusActionInvoked(uint id, const QString &actionKey) override;

private:
    QSharedPointer<data::WhatsappEntry> m_entry;
    data::Account *m_account = nullptr;
};

// A notification whose texts its creator supplies (chat summary, missed
// call). Hides itself after any click.
class LinuxTextNotification : public LinuxNotification
{
    Q_OBJECT
public:
    LinuxTextNotification(const QString &iconDir, const QString &tag, const QString &title, const QString &iconName,
                          const QStringList &body, QObject *parent = nullptr);

    QString tag() const override { return m_tag; }
    QString title() const override { return m_title; }
    QStringList body() const override { return m_body; }
    QString icon() const override;
    QStringList actions() const override;

signals:
    void doRequestActive();

public slots:
    void onClicked() override;

protected slots:
    void onDbusActionInvoked(uint id, const QString &actionKey) override;

private:
    QString m_tag;
    QString m_title;
    QString m_iconName;
    QStringList m_body;
};

// A colleague who is available again after the user asked for a callback.
// Critical and silent; hides itself after any click.
class LinuxCallbackNotification : public LinuxNotification
{
    Q_OBJECT
public:
    LinuxCallbackNotification(const QString &iconDir, const QSharedPointer<data::RosterUser> &user,
                              QObject *parent = nullptr);

    QString tag() const override;
    QString title() const override;
    QStringList body() const override { return {}; }
    QString icon() const override;
    QStringList actions() const override;

signals:
    void doMarkAllRead(const QString &participantName);
    void doRequestActive(const QString &participantName);

public slots:
    void onClicked() override;

protected slots:
    void onDbusActionInvoked(uint id, const QString &actionKey) override;

private:
    QSharedPointer<data::RosterUser> m_user;
};

} // namespace ui
