/*
 * Declares what the trigger kinds have in common: an id that survives copying, an on/off switch,
 * texts for the views and the account. A concrete kind supplies its fixed texts through setTexts
 * and implements clone and updateDisplayName.
 */
#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUuid>

namespace data {
class Account;
}

namespace data::profile {

// A condition on which the server switches to the profile by itself. Edited
// on clones like the actions.
class AbstractProfileTrigger : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    // Draws a fresh id. The parent has to be the Account, since any other object leaves account()
    // null.
    explicit AbstractProfileTrigger(QObject *parent);
    // Copies id, display name and enabled; the kind sets its texts again.
    AbstractProfileTrigger(const AbstractProfileTrigger &other, QObject *parent);
    ~AbstractProfileTrigger() override;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    Account *account() const { return m_account; }
    QUuid id() const { return m_id; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString icon() const { return m_icon; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &displayName);

    Q_INVOKABLE QString plainClassName() const;

public slots:
    // An override has to use the copying constructor, because the plain one would give the clone a
    // new id.
    virtual AbstractProfileTrigger *clone(QObject *parent) const = 0;
    virtual void updateDisplayName() = 0;

signals:
    void displayNameChanged();
    void profileTriggerChanged();
    void enabledChanged();

protected:
    // Emits nothing, as the three properties are declared CONSTANT; call it during construction,
    // before a view reads them.
    void setTexts(const QString &title, const QString &description, const QString &icon);

private:
    // A new trigger starts enabled.
    bool m_enabled = true;
    Account *m_account = nullptr;
    QUuid m_id;
    QString m_title;
    QString m_description;
    QString m_icon;
    QString m_displayName;
};

using AbstractProfileTriggerPtr = QSharedPointer<AbstractProfileTrigger>;

} // namespace data::profile
