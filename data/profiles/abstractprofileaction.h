#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUuid>

namespace data {
class Account;
}

namespace data::profile {

// One action of a status profile, run by the server when the profile is
// entered (activateAction) or left. The client edits clones: a clone keeps
// the id, so saving it back replaces the original in its list. Summaries
// (displayName) are styled text; each kind escapes what it inserts.
class AbstractProfileAction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)
public:
    // Each value is the field number of the kind's member in the wire oneof.
    enum ActionType {
        ChangeFollowMe = 11,
        SetGsmMode = 12,
        QueueLogin = 13,
        QueueLogout = 14,
        QueuePause = 15,
        QueueUnpause = 16,
        SetLocation = 17,
        UnsetLocation = 18,
        SetRedirectNumber = 19,
        UnsetRedirect = 20,
        MuteGroup = 21,
        UnmuteGroup = 22,
        SetOutboundRoute = 23,
    };
    Q_ENUM(ActionType)

    // The parent is always the account; it stays the action's account.
    explicit AbstractProfileAction(QObject *parent);
    AbstractProfileAction(const AbstractProfileAction &other, QObject *parent);
    ~AbstractProfileAction() override;

    QUuid id() const { return m_id; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &displayName);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool activateAction() const { return m_activateAction; }
    void setActivateAction(bool activateAction);
    int type() const { return m_type; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString icon() const { return m_icon; }
    Account *account() const { return m_account; }

    // The class name without "data::profile::": the views load the editor
    // file of that name.
    Q_INVOKABLE QString plainClassName() const;

public slots:
    virtual AbstractProfileAction *clone(QObject *parent) const = 0;
    virtual void updateDisplayName() = 0;
    virtual bool isValid() const { return true; }

signals:
    void displayNameChanged();
    void typeChanged();
    void activeChanged();
    void activateActionChanged();
    void profileActionChanged();
    void isValidChanged();

protected:
    void setKind(ActionType type, const QString &title, const QString &description, const QString &icon);
    // Looks a team or group up in the roster; the full name HTML-escaped, or
    // the given fallback when the roster has no such entry.
    QString rosterName(const QString &name, const QString &fallback) const;

private:
    QUuid m_id;
    QString m_displayName;
    bool m_active = true;
    bool m_activateAction = false;
    int m_type = 0;
    QString m_title;
    QString m_description;
    QString m_icon;
    Account *m_account = nullptr;
};

using AbstractProfileActionPtr = QSharedPointer<AbstractProfileAction>;

} // namespace data::profile
