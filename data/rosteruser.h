#pragma once

#include <QList>
#include <QUrl>

#include <memory>

#include "data/contacts/clientstate.h"
#include "data/phonestate.h"
#include "data/profiles/profile.h"
#include "data/rosteritem.h"
#include "util/qmlshared.h"

namespace data {

class RosterUser;
using RosterUserPtr = QSharedPointer<RosterUser>;

// A user of the telephony system in the roster: phone and client state,
// location, call activity and the published status.
class RosterUser : public RosterItem
{
    Q_OBJECT
    Q_PROPERTY(QString username READ username CONSTANT)
    Q_PROPERTY(QString bareJid READ bareJid CONSTANT)
    Q_PROPERTY(data::PhoneStateQmlProxy phoneState READ phoneState NOTIFY phoneStateChanged)
    Q_PROPERTY(data::ClientStateQmlProxy clientState READ clientState NOTIFY clientStateChanged)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString activityDescription READ activityDescription NOTIFY activityDescriptionChanged)
    Q_PROPERTY(data::profile::Profile::StatusIcon statusIcon READ statusIcon NOTIFY statusIconChanged)
    Q_PROPERTY(data::profile::Profile::StatusColor statusColor READ statusColor NOTIFY statusColorChanged)
    Q_PROPERTY(QString translatedProfileDisplayName READ translatedProfileDisplayName NOTIFY profileDisplayNameChanged)
    Q_PROPERTY(QString profileDisplayName READ profileDisplayName NOTIFY profileDisplayNameChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(bool publishIcon READ publishIcon NOTIFY publishIconChanged)

public:
    explicit RosterUser(const QString &name);
    ~RosterUser() override;

    static RosterUserPtr create(const QString &name);
    // A user as a stored row describes it (updateFromRecord), announcing
    // none of the values it takes.
    static RosterUserPtr fromRecord(const QString &name, const QSqlRecord &record);

    // The phone and client state objects are made when first asked for:
    // most users of a large roster are never shown, and a state made from
    // a row holds only the row's values. Each read of a row gives the user
    // new state objects, as a replaced state does.
    PhoneStateQmlProxy phoneState() const { return PhoneStateQmlProxy(phoneStatePtr()); }
    PhoneStatePtr phoneStatePtr() const;
    // The redirection of the held state, or of the pending one without
    // making its object.
    QString phoneRedirection() const;
    // Replaces the held state; emits phoneStateChanged and presenceChanged
    // on every call.
    void setPhoneState(const PhoneStatePtr &phoneState);

    ClientStateQmlProxy clientState() const { return ClientStateQmlProxy(clientStatePtr()); }
    ClientStatePtr clientStatePtr() const;
    // Replaces the held state; emits clientStateChanged and presenceChanged
    // on every call.
    void setClientState(const ClientStatePtr &clientState);

    QString location() const { return m_texts ? m_texts->location : QString(); }
    void setLocation(const QString &location);
    QString activityDescription() const { return m_texts ? m_texts->activityDescription : QString(); }
    void setActivityDescription(const QString &description);
    profile::Profile::StatusIcon statusIcon() const { return m_statusIcon; }
    void setStatusIcon(profile::Profile::StatusIcon icon);
    profile::Profile::StatusColor statusColor() const { return m_statusColor; }
    void setStatusColor(profile::Profile::StatusColor color);
    QString translatedProfileDisplayName() const;
    QString profileDisplayName() const { return m_texts ? m_texts->profileDisplayName : QString(); }
    void setProfileDisplayName(const QString &name);
    QString statusText() const { return m_texts ? m_texts->statusText : QString(); }
    void setStatusText(const QString &text);
    bool publishIcon() const { return m_publishIcon; }
    void setPublishIcon(bool publish);

public slots:
    void updateFromRecord(const QSqlRecord &record) override;
    int presence() const override;

signals:
    void phoneStateChanged();
    void clientStateChanged();
    void locationChanged();
    void activityDescriptionChanged();
    void doSendFiles(QList<QUrl> urls);
    void doPickupCall();
    void doCallback();
    void statusIconChanged();
    void statusColorChanged();
    void profileDisplayNameChanged();
    void statusTextChanged();
    void publishIconChanged();

private:
    // The published texts and the pending redirection, which most users of
    // a large roster leave empty: kept apart and made when the first of them
    // is set, so that a user without them does not carry them.
    struct Texts
    {
        QString pendingRedirection;
        QString location;
        QString activityDescription;
        QString profileDisplayName;
        QString statusText;
    };
    // Stores a text, making the texts only for one that is not empty;
    // reports whether it changed (null and empty count as equal).
    bool assignText(QString Texts::*field, const QString &value);

    // Held states; while a state is pending, its object is made from the
    // values beside it on the first request.
    mutable PhoneStatePtr m_phoneState;
    mutable ClientStatePtr m_clientState;
    int m_pendingPhoneType = PhoneState::Offline;
    ClientState::ClientStateTypeEnum m_pendingClientType = ClientState::Offline;
    mutable bool m_phoneStatePending = true;
    mutable bool m_clientStatePending = true;
    profile::Profile::StatusIcon m_statusIcon = profile::Profile::Available;
    profile::Profile::StatusColor m_statusColor = profile::Profile::Green;
    bool m_publishIcon = false;
    std::unique_ptr<Texts> m_texts;
};

class RosterUserQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::RosterUser *item READ item CONSTANT)
public:
    RosterUserQmlProxy() = default;
    explicit RosterUserQmlProxy(const RosterUserPtr &user) : m_item(user) {}
    RosterUser *item() const { return m_item.data(); }
    RosterUserPtr itemPtr() const { return m_item; }
    bool operator==(const RosterUserQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<RosterUser> m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::RosterUserPtr)
