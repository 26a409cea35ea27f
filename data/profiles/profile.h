/*
 * Declares the profile as an object that QML can bind to. Simple settings are pairs of getter and
 * setter with a change signal, while the action and trigger lists are created once in the
 * constructor and then only handed out, which is why their properties are CONSTANT. Each list
 * comes in two forms, the list itself with the data and a proxy model over it for views. Edits
 * inside a list come out through the profile's profileDataChanged, so an observer need not connect
 * to the lists.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QUuid>

namespace data::profile {

// Forward declarations are enough for the pointers in this header. The code that moc generates
// needs the complete types for the pointer properties and gets them through the Q_MOC_INCLUDE
// lines in the class.
class ProfileActionList;
class ProfileActionListProxyModel;
class ProfileTriggerList;
class ProfileTriggerListProxyModel;

// A status profile of the user: display name, status icon and colour, the
// actions run on entering and leaving it, the triggers on which the server
// switches to it and the zone its trigger times are meant in. Every content
// change inside it ends in profileDataChanged.
class Profile : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/profiles/profileactionlist.h")
    Q_MOC_INCLUDE("data/profiles/profiletriggerlist.h")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString translatedDisplayName READ translatedDisplayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(StatusIcon icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(StatusColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY nameChanged)
    Q_PROPERTY(bool publishIcon READ publishIcon WRITE setPublishIcon NOTIFY publishIconChanged)
    Q_PROPERTY(data::profile::ProfileActionListProxyModel *activateActionsProxyModel READ activateActionsProxyModel
                       CONSTANT)
    Q_PROPERTY(data::profile::ProfileActionList *activateActions READ activateActions CONSTANT)
    Q_PROPERTY(data::profile::ProfileActionListProxyModel *deactivateActionsProxyModel READ deactivateActionsProxyModel
                       CONSTANT)
    Q_PROPERTY(data::profile::ProfileActionList *deactivateActions READ deactivateActions CONSTANT)
    Q_PROPERTY(bool existingProfile READ existingProfile CONSTANT)
    Q_PROPERTY(bool isSystemProfile READ isSystemProfile CONSTANT)
    Q_PROPERTY(bool isAdminProfile READ isAdminProfile CONSTANT)
    Q_PROPERTY(data::profile::ProfileTriggerListProxyModel *profileTriggerListProxyModel READ
                       profileTriggerListProxyModel CONSTANT)
    Q_PROPERTY(data::profile::ProfileTriggerList *profileTriggerList READ profileTriggerList CONSTANT)
    Q_PROPERTY(bool resistTriggers READ resistTriggers WRITE setResistTriggers NOTIFY resistTriggersChanged)
    Q_PROPERTY(QString timeZoneName READ timeZoneName NOTIFY timeZoneChanged)
    Q_PROPERTY(bool showTimeZone READ showTimeZone NOTIFY showTimeZoneChanged)
public:
    // Every value is written out, so adding or moving an entry cannot shift the numbers of the
    // others. None of them is 0, so a zeroed integer is not a valid icon.
    enum StatusIcon : int {
        Available = 1,
        Homeoffice = 2,
        HardWorking = 3,
        Dnd = 4,
        DndAlt = 5,
        DndMeeting = 6,
        Coffee = 7,
        Tea = 8,
        Smoking = 9,
        Dining = 10,
        Pause = 11,
        Lunch = 12,
        Calendar = 13,
        Clock = 14,
        Shopping = 15,
        Beach = 16,
        Nature = 17,
        Moon = 18,
        Stroller = 19,
        Sick = 20,
        Commute = 21,
        Walking = 22,
        Car = 23,
        Bus = 24,
        Train = 25,
        Motorbike = 26,
        Bike = 27,
        Plane = 28,
        Checkmark = 29,
        Questionmark = 30,
        Cross = 31,
        Exclamationmark = 32,
        Pin = 33,
        Anchor = 34,
    };
    // Registers the enum with the meta-object system, which lets values be turned into their names
    // and back at run time.
    Q_ENUM(StatusIcon)

    enum StatusColor : int {
        // Numbered by hand from 1 like the icons, so here too 0 stands for no entry.
        Green = 1,
        Red = 2,
        Yellow = 3,
        Blue = 4,
        Purple = 5,
    };
    Q_ENUM(StatusColor)

    explicit Profile(QObject *parent = nullptr);
    ~Profile() override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString displayName() const { return m_displayName; }
    // "Available" and "DND" translated, any other name as it is.
    QString translatedDisplayName() const;
    void setDisplayName(const QString &displayName);
    StatusIcon icon() const { return m_icon; }
    void setIcon(StatusIcon icon);
    StatusColor color() const { return m_color; }
    void setColor(StatusColor color);
    bool publishIcon() const { return m_publishIcon; }
    void setPublishIcon(bool publish);
    bool resistTriggers() const { return m_resistTriggers; }
    void setResistTriggers(bool resist);
    // Invalid until a received profile names a zone other than the system's.
    QTimeZone timeZone() const { return m_timeZone; }
    // The zone itself is not a property; QML sees it as timeZoneName, which is read again when
    // this setter emits timeZoneChanged.
    void setTimeZone(const QTimeZone &zone);
    QString timeZoneName() const;
    bool showTimeZone() const { return m_showTimeZone; }
    // The showTimeZone property has no WRITE, so QML can read the flag but it is changed only from
    // C++.
    void setShowTimeZone(bool show);

    // Only the user's own profiles ("users/user-...") can be edited.
    bool editable() const;
    // A profile being created locally carries "new" in its name.
    bool existingProfile() const;
    // This and the admin test look for a word anywhere in the name. They are independent of each
    // other, so both can be false for the same profile.
    bool isSystemProfile() const;
    bool isAdminProfile() const;

    // The profile keeps ownership of what these getters return, so the pointers must not be
    // deleted and are valid only as long as the profile is. A row number of a proxy need not equal
    // the row in its list; map it with mapToSource before using it on the list.
    ProfileActionList *activateActions() const { return m_activateActions; }
    ProfileActionList *deactivateActions() const { return m_deactivateActions; }
    ProfileActionListProxyModel *activateActionsProxyModel() const { return m_activateProxy; }
    ProfileActionListProxyModel *deactivateActionsProxyModel() const { return m_deactivateProxy; }
    ProfileTriggerList *profileTriggerList() const { return m_triggers; }
    ProfileTriggerListProxyModel *profileTriggerListProxyModel() const { return m_triggersProxy; }

public slots:
    // Being slots, these can be called from QML, for instance by a delegate that knows only the id
    // of its entry.
    void removeProfileActionById(QUuid id);
    void removeProfileTriggerById(QUuid id);

signals:
    void nameChanged();
    void displayNameChanged();
    void iconChanged();
    void colorChanged();
    void existingProfileChanged();
    void publishIconChanged();
    // The collective signal for edits. It is emitted by some of the setters and relayed from the
    // three lists, and carries no detail of what changed, so a listener has to look at the profile
    // again.
    void profileDataChanged();
    void resistTriggersChanged();
    void timeZoneChanged();
    void showTimeZoneChanged();

private:
    // Empty until setName is called; in that state editable() is false and existingProfile() is
    // true.
    QString m_name;
    QString m_displayName;
    // A new profile starts as a green "Available" one whose icon is published.
    StatusIcon m_icon = Available;
    StatusColor m_color = Green;
    bool m_publishIcon = true;
    // This and the five pointers below are null only until the constructor body has run; they are
    // set there once, so the getters need no null check.
    ProfileActionList *m_activateActions = nullptr;
    ProfileActionList *m_deactivateActions = nullptr;
    ProfileActionListProxyModel *m_activateProxy = nullptr;
    ProfileActionListProxyModel *m_deactivateProxy = nullptr;
    ProfileTriggerList *m_triggers = nullptr;
    ProfileTriggerListProxyModel *m_triggersProxy = nullptr;
    bool m_resistTriggers = false;
    bool m_showTimeZone = false;
    // A default-constructed QTimeZone is invalid, so timeZoneName() returns an empty string until
    // a valid zone is set.
    QTimeZone m_timeZone;
};

} // namespace data::profile
