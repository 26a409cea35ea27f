#pragma once

#include <QDateTime>
#include <QSet>

#include "contact.h"
#include "util/qmlshared.h"

namespace data {

class RosterItem;
using RosterItemPtr = QSharedPointer<RosterItem>;

// An entry of the roster: what the roster list shows and the roster table
// stores. Only derived kinds are ever created.
class RosterItem : public Contact
{
    Q_OBJECT
    Q_PROPERTY(QString username READ username NOTIFY usernameChanged)
    Q_PROPERTY(QString bareJid READ bareJid NOTIFY bareJidChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY isFavoriteChanged)
    Q_PROPERTY(bool isHidden READ isHidden NOTIFY isHiddenChanged)
    Q_PROPERTY(int unreadMessages READ unreadMessages NOTIFY unreadMessagesChanged)
    Q_PROPERTY(int unreadCalls READ unreadCalls NOTIFY unreadCallsChanged)
    Q_PROPERTY(QDateTime lastActivity READ lastActivity NOTIFY lastActivityChanged)
    // The kind tests below as properties, for the views' bindings: a call
    // from QML, and the look-up of a method to test for it, each make a
    // method object for the engine's collector, where a property read
    // makes none (the roster's rows test their kind each time they are
    // bound to another entry while the list scrolls).
    Q_PROPERTY(bool entryIsTeam READ isTeamEntry CONSTANT)
    Q_PROPERTY(bool entryIsUser READ isRosterUser CONSTANT)
    Q_PROPERTY(bool entryIsGroup READ isGroup CONSTANT)
    Q_PROPERTY(bool entryIsPhonebook READ isPhonebookEntry CONSTANT)
    Q_PROPERTY(bool entryIsDoorbell READ isDoorbell CONSTANT)
    Q_PROPERTY(bool entryIsAiAgent READ isAiAgent CONSTANT)
    Q_PROPERTY(bool entryIsExtensionSwitch READ isExtensionSwitch CONSTANT)
    Q_PROPERTY(bool entryIsGuest READ isGuest CONSTANT)

public:
    ~RosterItem() override;

    QString username() const { return m_username; }
    void setUsername(const QString &username);
    QString bareJid() const { return m_bareJid; }
    void setBareJid(const QString &bareJid);
    bool isFavorite() const { return m_isFavorite; }
    void setIsFavorite(bool isFavorite);
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool isHidden);
    int unreadMessages() const { return m_unreadMessages; }
    void setUnreadMessages(int count);
    int unreadCalls() const { return m_unreadCalls; }
    void setUnreadCalls(int count);
    QDateTime lastActivity() const { return m_lastActivity; }
    void setLastActivity(const QDateTime &time);

    qint64 eventTime() const { return m_eventTime; }
    void setEventTime(qint64 time);
    // Keeps the later of the given and the stored time.
    void updateEventTime(qint64 time);

    QSet<QString> roleNames() const { return m_roleNames; }
    // Emits roleNamesChanged on every call.
    void setRoleNames(const QSet<QString> &roleNames);

    // Tests of the dynamic type, by class name so that kinds of other areas
    // need not be known here.
    // The views ask the same.
    Q_INVOKABLE bool isTeamEntry() const { return inherits("data::TeamEntry"); }
    Q_INVOKABLE bool isRosterUser() const { return inherits("data::RosterUser"); }
    Q_INVOKABLE bool isGroup() const { return inherits("data::Group"); }
    Q_INVOKABLE bool isPhonebookEntry() const { return inherits("data::PhonebookEntry"); }
    Q_INVOKABLE bool isDoorbell() const { return inherits("data::Doorbell"); }
    Q_INVOKABLE bool isAiAgent() const { return inherits("data::AiAgent"); }
    Q_INVOKABLE bool isExtensionSwitch() const { return inherits("data::ExtensionSwitch"); }
    Q_INVOKABLE bool isGuest() const { return inherits("data::Guest"); }
    // What a press on the entry's phone button does (see dialdecision.h).
    Q_INVOKABLE QString dialAction(bool accountOffline, bool mobile, bool hasDevice) const;

public slots:
    void updateFromRecord(const QSqlRecord &record) override;
    virtual int presence() const { return 0; }

signals:
    void doChangeAvatar(QByteArray avatar);
    void isHiddenChanged();
    void isFavoriteChanged(bool isFavorite);
    void doDial();
    void toggleFavorite();
    void unreadMessagesChanged();
    void unreadCallsChanged();
    void lastActivityChanged();
    void usernameChanged();
    void bareJidChanged();
    void presenceChanged();
    void roleNamesChanged();
    void eventTimeChanged();

protected:
    explicit RosterItem(const QString &name);
    RosterItem(const QString &name, LeftUnmarkedForQml);

private slots:
    void logDial();

private:
    void connectDialLog();

    QString m_username;
    QString m_bareJid;
    bool m_isFavorite = false;
    bool m_isHidden = false;
    int m_unreadMessages = 0;
    int m_unreadCalls = 0;
    qint64 m_eventTime = 0;
    QDateTime m_lastActivity;
    QSet<QString> m_roleNames;
};

class RosterItemQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::RosterItem *item READ item CONSTANT)
public:
    RosterItemQmlProxy() = default;
    explicit RosterItemQmlProxy(const RosterItemPtr &item) : m_item(item) {}
    RosterItem *item() const { return m_item.data(); }
    RosterItemPtr itemPtr() const { return m_item; }
    bool operator==(const RosterItemQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<RosterItem> m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::RosterItemPtr)
