/*
 * Declares the pickup entry, the value wrapper that hands it to QML, and the list model that holds
 * the entries. Entries are shared pointers throughout, so a view or service can go on using one
 * after the list has dropped it. The model gives out wrappers, while C++ code receives the shared
 * pointer from entryAdded().
 */
#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QSharedPointer>

#include "data/contact.h"
#include "data/rosteruser.h"
#include "util/qmlshared.h"

namespace data {
class Account;
class LabelListModel;
} // namespace data

namespace data::pickup {

// A call that rings at a colleague and that this user may take over.
class PickupEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(data::ContactQmlProxy source READ sourceQml NOTIFY sourceChanged)
    Q_PROPERTY(data::RosterUserQmlProxy target READ targetQml CONSTANT)
    Q_PROPERTY(data::RosterItemQmlProxy team READ teamQml CONSTANT)
    Q_PROPERTY(data::LabelListModel *labels READ labels CONSTANT)

public:
    // The only way to make an entry, as the constructor is private: the shared pointer needs the
    // deleter that is set up here.
    static QSharedPointer<PickupEntry> create(const QString &eventId);
    ~PickupEntry() override;

    QString eventId() const { return m_eventId; }
    ContactPtr source() const { return m_source; }
    // A null contact or the contact already held changes nothing.
    void setSource(const ContactPtr &source);
    RosterUserPtr target() const { return m_target; }
    // Target and team have no change signal and are constant properties, so set them before the
    // entry reaches a view through PickupList::add().
    void setTarget(const RosterUserPtr &target) { m_target = target; }
    RosterItemPtr team() const { return m_team; }
    void setTeam(const RosterItemPtr &team) { m_team = team; }
    LabelListModel *labels() const { return m_labels; }
    // Takes ownership; the model replaced is deleted.
    void setLabels(LabelListModel *labels);

    ContactQmlProxy sourceQml() const { return ContactQmlProxy(m_source); }
    RosterUserQmlProxy targetQml() const { return RosterUserQmlProxy(m_target); }
    RosterItemQmlProxy teamQml() const { return RosterItemQmlProxy(m_team); }

signals:
    // Emitted by PickupList::removeByEventId(); clearing the whole list does not emit it.
    void gone();
    void sourceChanged();

private:
    explicit PickupEntry(const QString &eventId);

    const QString m_eventId;
    ContactPtr m_source;
    RosterUserPtr m_target;
    RosterItemPtr m_team;
    // Owned by the entry and deleted with it, so a pointer from labels() must not outlive the
    // entry or the next setLabels().
    LabelListModel *m_labels = nullptr;
};

using PickupEntryPtr = QSharedPointer<PickupEntry>;

// Q_GADGET value that carries a shared entry through a QVariant. Two wrappers are equal when they
// hold the same entry, not when the event ids match.
class PickupEntryQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::pickup::PickupEntry *item READ item CONSTANT)
public:
    PickupEntryQmlProxy() = default;
    explicit PickupEntryQmlProxy(const PickupEntryPtr &entry) : m_item(entry) {}
    PickupEntry *item() const { return m_item.data(); }
    bool operator==(const PickupEntryQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<PickupEntry> m_item;
};

// The calls this user may pick up, oldest first.
class PickupList : public QAbstractListModel
{
    Q_OBJECT
public:
    // The account becomes the parent and its clearData signal empties the list; a null account is
    // accepted and leaves both out.
    explicit PickupList(Account *account);
    ~PickupList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Does not look for duplicates: an event id added twice makes two rows, and removeByEventId()
    // then takes out the older one.
    void add(const PickupEntryPtr &entry);
    void removeByEventId(const QString &eventId);
    // Returns an invalid QVariant, not an empty wrapper, when no entry has this id.
    Q_INVOKABLE QVariant pickupEntryForEventId(const QString &eventId) const;

signals:
    // Comes after the row is inserted, so a receiver already finds the entry in the model.
    void entryAdded(QSharedPointer<data::pickup::PickupEntry> newEntry);

private slots:
    void clearData();

private:
    QList<PickupEntryPtr> m_entries;
};

} // namespace data::pickup

Q_DECLARE_METATYPE(data::pickup::PickupEntryPtr)
Q_DECLARE_METATYPE(data::pickup::PickupEntryQmlProxy)
