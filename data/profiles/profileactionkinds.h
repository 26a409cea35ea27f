/*
 * Declares twelve actions that a profile can run and the factory that creates an action from its
 * type code. All of them derive straight from AbstractProfileAction, and code that holds a base
 * pointer uses them through clone, updateDisplayName and isValid. Location, redirect target and
 * outbound rule override isValid because they mean nothing without a value; for teams and groups
 * an empty name has a meaning of its own. Since editors are found by class name, renaming a class
 * here also means renaming its editor file.
 */
#pragma once

#include "data/profiles/abstractprofileaction.h"

// The profile action kinds besides follow-me. Class names are what the
// views load editors by (plainClassName() + ".qml").
namespace data::profile {

// One class covers both directions, with the flag saying on or off. Teams, groups, location and
// redirection use a pair of classes instead.
class SetGsmModeAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    explicit SetGsmModeAction(QObject *parent);
    // The second parameter has no default, so this is not a copy constructor in the C++ sense and
    // is never called implicitly; copies are made on purpose, through clone.
    SetGsmModeAction(const SetGsmModeAction &other, QObject *parent);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
signals:
    void enabledChanged();

private:
    // A freshly created action therefore switches GSM mode on until told otherwise.
    bool m_enabled = true;
};

// name: a team's resource path ("queues/queue-7"); empty means all teams.
class QueueLoginAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
public:
    explicit QueueLoginAction(QObject *parent);
    QueueLoginAction(const QueueLoginAction &other, QObject *parent);
    QString name() const { return m_name; }
    void setName(const QString &name);
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
signals:
    void nameChanged();
    void teamChanged();

private:
    // Starts empty, so a new action applies to all teams until one is picked.
    QString m_name;
};

// Takes the same kind of name as the login action, with empty again meaning all teams. The two
// share no code beyond the base class, so a change to how names are handled has to be made in
// both.
class QueueLogoutAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
public:
    explicit QueueLogoutAction(QObject *parent);
    QueueLogoutAction(const QueueLogoutAction &other, QObject *parent);
    QString name() const { return m_name; }
    void setName(const QString &name);
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
signals:
    void nameChanged();

private:
    QString m_name;
};

// Neither setting is required: an empty name means all teams, and an empty reason is simply left
// out of the summary.
class QueuePauseAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY reasonChanged)
public:
    explicit QueuePauseAction(QObject *parent);
    QueuePauseAction(const QueuePauseAction &other, QObject *parent);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString reason() const { return m_reason; }
    void setReason(const QString &reason);
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
signals:
    void nameChanged();
    void reasonChanged();

private:
    QString m_name;
    QString m_reason;
};

// The counterpart of the pause action for one team or, with an empty name, for all. It has no
// reason, as only a pause carries one.
class QueueUnpauseAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
public:
    explicit QueueUnpauseAction(QObject *parent);
    QueueUnpauseAction(const QueueUnpauseAction &other, QObject *parent);
    QString name() const { return m_name; }
    void setName(const QString &name);
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
signals:
    void nameChanged();

private:
    QString m_name;
};

// location: a location's display name as the editor picked it.
class SetLocationAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
public:
    explicit SetLocationAction(QObject *parent);
    SetLocationAction(const SetLocationAction &other, QObject *parent);
    QString location() const { return m_location; }
    void setLocation(const QString &location);
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
    // False for a new action, since the location starts empty; setLocation emits isValidChanged so
    // that a view can follow the result.
    bool isValid() const override { return !m_location.isEmpty(); }
signals:
    void locationChanged();

private:
    QString m_location;
};

// Has no settings, hence no properties or signals. Q_OBJECT is needed all the same: without it the
// meta-object would report the name of the base class, and the views look for an editor by class
// name.
class UnsetLocationAction : public AbstractProfileAction
{
    Q_OBJECT
public:
    explicit UnsetLocationAction(QObject *parent);
    UnsetLocationAction(const UnsetLocationAction &other, QObject *parent);
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
};

// target: the number as typed, with the chosen outbound prefix in front.
class SetRedirectNumberAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY targetChanged)
public:
    explicit SetRedirectNumberAction(QObject *parent);
    SetRedirectNumberAction(const SetRedirectNumberAction &other, QObject *parent);
    QString target() const { return m_target; }
    void setTarget(const QString &target);
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
    // Any text that is not empty passes; whether it can be dialled is not examined here.
    bool isValid() const override { return !m_target.isEmpty(); }
signals:
    void targetChanged();

private:
    QString m_target;
};

// Needs no target, because it lifts whatever redirection is set, and so it does not override
// isValid as its counterpart does.
class UnsetRedirectAction : public AbstractProfileAction
{
    Q_OBJECT
public:
    explicit UnsetRedirectAction(QObject *parent);
    UnsetRedirectAction(const UnsetRedirectAction &other, QObject *parent);
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
};

// name: a group's resource path ("groups/group-3"); empty means all groups.
class MuteGroupAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
public:
    explicit MuteGroupAction(QObject *parent);
    MuteGroupAction(const MuteGroupAction &other, QObject *parent);
    QString name() const { return m_name; }
    void setName(const QString &name);
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
signals:
    void nameChanged();

private:
    // Empty by default, which makes a new action mute all groups until one is chosen.
    QString m_name;
};

// Mirrors the mute action with the same kind of name; to undo the muting of one group it needs
// that group's path, since an empty name unmutes all.
class UnmuteGroupAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
public:
    explicit UnmuteGroupAction(QObject *parent);
    UnmuteGroupAction(const UnmuteGroupAction &other, QObject *parent);
    QString name() const { return m_name; }
    void setName(const QString &name);
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
signals:
    void nameChanged();

private:
    QString m_name;
};

// name: the outbound rule's name (a queue path, the account's own path or a
// trunk); displayText: the rule's display name, only for the summary.
class SetOutboundRuleAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString displayText READ displayText WRITE setDisplayText NOTIFY displayTextChanged)
public:
    explicit SetOutboundRuleAction(QObject *parent);
    SetOutboundRuleAction(const SetOutboundRuleAction &other, QObject *parent);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString displayText() const { return m_displayText; }
    void setDisplayText(const QString &text);
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
    // Only the name counts: with an empty name and the display text "Sales" the summary reads
    // well, yet the action is invalid.
    bool isValid() const override { return !m_name.isEmpty(); }
signals:
    void nameChanged();
    void displayTextChanged();

private:
    QString m_name;
    // Kept beside the name so that the summary can be written without finding the rule again. It
    // plays no part in validity.
    QString m_displayText;
};

// A new action of the given type with the account as parent, or null for a
// code outside 11 to 23.
AbstractProfileAction *createProfileAction(int type, QObject *parent);

} // namespace data::profile
