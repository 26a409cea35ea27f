/*
 * Declares the offered user, the value type that carries it into QML, the filtering proxy and the
 * list model that owns them. The model hands each user out in an AssignUserQmlProxy under its
 * single role; the proxy model unwraps the same value to filter and tick. Users are shared
 * pointers, so one that a view still holds outlives its removal from the list.
 */
#pragma once

#include <QAbstractListModel>
#include <QSharedPointer>
#include <QSortFilterProxyModel>
#include <QVariantList>

namespace data {
class ParticipantListModel;
class RosterItem;
namespace roster {
class RosterList;
}
} // namespace data

namespace ui {

// One roster user offered for adding to a chat group.
class AssignUser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY fullNameChanged)
    Q_PROPERTY(QString bareJid READ bareJid NOTIFY bareJidChanged)
    Q_PROPERTY(bool assigned READ assigned WRITE setAssigned NOTIFY assignedChanged)
    Q_PROPERTY(bool shouldAdd READ shouldAdd WRITE setShouldAdd NOTIFY shouldAddChanged)
    Q_PROPERTY(QString avatarId READ avatarId NOTIFY avatarIdChanged)
public:
    AssignUser();
    explicit AssignUser(const data::RosterItem &user);
    ~AssignUser() override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString fullName() const { return m_fullName; }
    void setFullName(const QString &fullName);
    QString bareJid() const { return m_bareJid; }
    void setBareJid(const QString &bareJid);
    bool assigned() const { return m_assigned; }
    // Affects counting only: the model adds a ticked user to its count only while this flag is
    // false.
    void setAssigned(bool assigned);
    bool shouldAdd() const { return m_shouldAdd; }
    // The tick itself. Go through this setter and not the member, since the model's count depends
    // on the signal.
    void setShouldAdd(bool shouldAdd);
    QString avatarId() const { return m_avatarId; }
    void setAvatarId(const QString &avatarId);

signals:
    void nameChanged();
    void fullNameChanged();
    void bareJidChanged();
    void assignedChanged();
    void shouldAddChanged();
    void avatarIdChanged();

private:
    QString m_name;
    QString m_fullName;
    QString m_bareJid;
    bool m_assigned = false;
    bool m_shouldAdd = false;
    QString m_avatarId;
};

using AssignUserPtr = QSharedPointer<AssignUser>;

// A QObject cannot be copied into a QVariant, so this small copyable value takes its place. Each
// copy shares ownership of the user.
class AssignUserQmlProxy
{
    // Lets QML read the item property from a plain value without making the wrapper a QObject.
    Q_GADGET
    Q_PROPERTY(ui::AssignUser *item READ item CONSTANT)
public:
    AssignUserQmlProxy() = default;
    explicit AssignUserQmlProxy(const AssignUserPtr &user) : m_item(user) {}
    // Null for a default-constructed wrapper, which is what the model returns for a bad row or
    // role; callers have to check.
    AssignUser *item() const { return m_item.data(); }
    // Compares identity, not content: two users built from the same roster entry are different.
    bool operator==(const AssignUserQmlProxy &other) const { return m_item == other.m_item; }

private:
    AssignUserPtr m_item;
};

// The offered users as the view shows them: filtered by full name, in roster
// order.
class AssignUserListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit AssignUserListProxyModel(QObject *parent = nullptr);

    QString filterText() const { return m_filterText; }
    void setFilterText(const QString &text);

    // Ticks or unticks every shown user; hidden users keep their state.
    Q_INVOKABLE void selectAll(bool selected);
    // True when every shown user is ticked, also when none is shown.
    Q_INVOKABLE bool checkAllSelected() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    AssignUser *userAt(int proxyRow) const;

    // An empty text lets all rows through.
    QString m_filterText;
};

// The roster users that can still be added to a group, with the count of
// those ticked for adding.
class AssignUserListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString userFilter READ userFilter WRITE setUserFilter NOTIFY userFilterChanged)
    Q_PROPERTY(ui::AssignUserListProxyModel *filteredUsers READ filteredUsers CONSTANT)
    Q_PROPERTY(int usersToAdd READ usersToAdd NOTIFY usersToAddChanged)
public:
    enum Role {
        // Equals Qt::UserRole, the first number that Qt leaves to applications, so it does not
        // clash with the built-in roles.
        AssignUserRole = 256
    };

    explicit AssignUserListModel(QObject *parent = nullptr);
    ~AssignUserListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Rows out of range and unknown roles give an empty wrapper.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The text is kept in the proxy alone, so the property and the applied filter cannot drift
    // apart.
    QString userFilter() const { return m_proxy->filterText(); }
    void setUserFilter(const QString &filter);
    AssignUserListProxyModel *filteredUsers() const { return m_proxy; }
    int usersToAdd() const { return m_usersToAdd; }
    // Takes a row of the full list, not of the filtered one. QList::value() gives a null pointer
    // when the row is out of range.
    AssignUserPtr userAt(int row) const { return m_users.value(row); }

    Q_INVOKABLE void clear();
    Q_INVOKABLE void reset(data::roster::RosterList *roster, data::ParticipantListModel *assigned);
    Q_INVOKABLE QVariantList getUsersToAdd() const;

signals:
    void userFilterChanged();
    void usersToAddChanged();

private:
    void onShouldAddChanged(AssignUser *user);

    QList<AssignUserPtr> m_users;
    // Running count kept by onShouldAddChanged(), not recomputed from the list; code that replaces
    // the list has to set it back to 0, as clear() and reset() do.
    int m_usersToAdd = 0;
    // Created in the constructor as a child of this model, which deletes it; it is never null and
    // stays the same object, hence the CONSTANT property.
    AssignUserListProxyModel *m_proxy;
};

} // namespace ui

// Registers the wrapper so that QVariant can carry it between data() and its readers. The macro
// has to stand outside any namespace, with the full type name.
Q_DECLARE_METATYPE(ui::AssignUserQmlProxy)
