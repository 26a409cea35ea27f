#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

namespace data {

class Role;
using RolePtr = QSharedPointer<Role>;

// A role of the roster: a named set of colleagues (a contact-list folder
// whose kind-id begins with "role-") that the user can pick as a filter.
class Role : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id NOTIFY idChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged)

public:
    explicit Role(QObject *parent = nullptr);

    QString id() const { return m_id; }
    void setId(const QString &id);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &displayName);

    QStringList memberNames() const { return m_memberNames; }
    void addMemberName(const QString &memberName) { m_memberNames.append(memberName); }

    // Sorts ascending by display name compared in lower case.
    static void sortByDisplayName(QList<RolePtr> &roles);

signals:
    void idChanged();
    void nameChanged();
    void displayNameChanged();

private:
    QString m_id;
    QString m_name;
    QString m_displayName;
    QStringList m_memberNames;
};

} // namespace data
