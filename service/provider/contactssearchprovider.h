#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QSortFilterProxyModel>

#include "data/rosteritem.h"
#include "service/abstractservice.h"

namespace service::provider {

// The contacts found by one search, in the order they were added, at most
// `limit` rows (-1: no limit). A listed item's favourite change is reported
// as favoritesChanged while the item is listed.
class ContactsSearchResultList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ContactRole = 256,
        DisplayNameRole,
        SharedItemRole,
        IsFavoriteRole
    };

    ContactsSearchResultList();
    ~ContactsSearchResultList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Rows out of range, rows without item and unknown roles give an empty
    // item wrapper, never an invalid value.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addContact(const data::RosterItemPtr &item);
    void addContacts(const QList<data::RosterItemPtr> &items);
    void clear();
    int limit() const { return m_limit; }
    void setLimit(int limit);
    QList<data::RosterItemPtr> items() const { return m_items; }

signals:
    void favoritesChanged();

private:
    QList<data::RosterItemPtr> m_items;
    QList<QMetaObject::Connection> m_favouriteConnections;
    int m_limit = 0;
};

// The search view's order: favourites first, then the roster's sort type.
class ContactsSearchResultListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ContactsSearchResultListProxyModel(QObject *parent);

    int sortType() const { return m_sortType; }
    void setSortType(int sortType);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int m_sortType = 0;
};

// The contacts source of the global search: the roster contacts whose full
// name or phone number holds every word of the query, and how many there are.
class ContactsSearchProvider : public AbstractService
{
    Q_OBJECT
public:
    ContactsSearchProvider();
    ~ContactsSearchProvider() override;

    // The count is final on return; the rows follow one event-loop turn
    // later. A new search drops the rows a previous one has not appended yet.
    void find(const QString &text, int limit);

    ContactsSearchResultListProxyModel *proxyModel() const { return m_proxyModel; }
    ContactsSearchResultList *resultList() const { return m_resultList.data(); }
    int count() const { return m_count; }
    void setCount(int count);
    QSet<QString> foundNames() const { return m_foundNames; }
    void addFoundName(const QString &name);
    int limit() const { return m_limit; }
    void setLimit(int limit);
    int sortType() const { return m_sortType; }
    void setSortType(int sortType);

public slots:
    void initialize() override;

signals:
    void countChanged();

private:
    void resort();

    QScopedPointer<ContactsSearchResultList> m_resultList;
    ContactsSearchResultListProxyModel *m_proxyModel = nullptr;
    QSet<QString> m_foundNames;
    int m_sortType = 0;
    int m_count = 0;
    int m_limit = 0;
    quint64 m_search = 0;
};

} // namespace service::provider
