#pragma once

#include <QSharedPointer>

#include "platform/notifications/linuxnotification.h"

namespace data {
class Account;
class Action;
class Group;
namespace call {
class Phonecall;
}
namespace pickup {
class PickupEntry;
}
} // namespace data

namespace ui {

// The notification of one call, or with the conference flag of the running
// conference. Shows itself again at each change of the call's state or
// participant and asks to be hidden when the call finishes.
class LinuxCallNotification : public LinuxNotification
{
    Q_OBJECT
public:
    LinuxCallNotification(const QString &iconDir, const QSharedPointer<data::call::Phonecall> &call,
                          data::Account *account);

    void setConference(bool conference) { m_conference = conference; }
    bool isConference() const { return m_conference; }
    QSharedPointer<data::call::Phonecall> call() const { return m_call; }

    QString tag() const override;
    QString title() const override;
    QStringList body() const override;
    QString icon() const override;
    QStringList actions() const override;
    QStringList detailLines() const override;

signals:
    void doRequestActive();
    void doOpenDoorbellVideo(const QString &name, const QString &url);

protected slots:
    void onDbusActionInvoked(uint id, const QString &actionKey) override;

private:
    void setupActionHandlers();
    bool isWaiting() const;

    QSharedPointer<data::call::Phonecall> m_call;
    data::Account *m_account = nullptr;
    bool m_conference = false;
};

// A group call somebody started in one of the user's groups. Stays until its
// owner closes it: neither a click nor "join" hides it.
class LinuxGroupCallNotification : public LinuxNotification
{
    Q_OBJECT
public:
    LinuxGroupCallNotification(const QString &iconDir, const QSharedPointer<data::Group> &group,
                               const QString &starterName, const QSharedPointer<data::Action> &action,
                               data::Account *account);

    QString tag() const override { return m_tag; }
    QString title() const override;
    QStringList body() const override;
    QString icon() const override;
    QStringList actions() const override;

signals:
    void openGroupConversationRequested(const QString &groupName);

protected slots:
    void onDbusActionInvoked(uint id, const QString &actionKey) override;

private:
    QSharedPointer<data::Group> m_group;
    QString m_starterName;
    QSharedPointer<data::Action> m_action;
    data::Account *m_account = nullptr;
    // Without a group the tag is random; it is drawn once so that the owner
    // files and closes the notification under one text.
    QString m_tag;
};

// A call ringing at a colleague or a team that the user can pick up. Hides
// itself when its entry is gone and after any click.
class LinuxPickupNotification : public LinuxNotification
{
    Q_OBJECT
public:
    LinuxPickupNotification(const QString &iconDir, const QSharedPointer<data::pickup::PickupEntry> &entry,
                            QObject *parent = nullptr);

    QString tag() const override;
    QString title() const override;
    QStringList body() const override;
    QString icon() const override;
    QStringList actions() const override;
    QStringList detailLines() const override;

protected slots:
    void onDbusActionInvoked(uint id, const QString &actionKey) override;

private:
    QSharedPointer<data::pickup::PickupEntry> m_entry;
};

} // namespace ui
