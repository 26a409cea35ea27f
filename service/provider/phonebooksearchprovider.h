#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSortFilterProxyModel>

#include "data/phonebookentry.h"
#include "service/abstractservice.h"

namespace service::provider {

// A phonebook search back end: it searches for a query and answers each
// search once with searchCompleted. It registers with the phonebook search
// provider while it initializes.
class AbstractPhonebookSearchProvider : public AbstractService
{
    Q_OBJECT
public:
    void initialize() override;
    virtual void search(const QString &query) = 0;

signals:
    void searchCompleted(const QString &query, const QList<data::PhonebookEntryPtr> &results);
};

// The phonebook entries of a search, in the order received.
class PhonebookSearchResultList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        PhonebookEntryRole = 256,
        DisplayNameRole = 257
    };

    explicit PhonebookSearchResultList(QObject *parent = nullptr);
    ~PhonebookSearchResultList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Rows out of range and unknown roles give an empty entry wrapper.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(const QList<data::PhonebookEntryPtr> &entries);
    void clear();
    QList<data::PhonebookEntryPtr> entries() const { return m_entries; }

private:
    QList<data::PhonebookEntryPtr> m_entries;
};

// The results by display name in code-unit order.
class PhonebookSearchResultListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PhonebookSearchResultListProxyModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

// Hands every phonebook query to the registered back ends and collects
// their answers: all of them behind a sorting proxy, the first few in a
// limited list, a running count and the user accounts among them.
class PhonebookSearchProvider : public AbstractService
{
    Q_OBJECT
public:
    PhonebookSearchProvider();
    ~PhonebookSearchProvider() override;

    void initialize() override;

    void registerProvider(AbstractPhonebookSearchProvider *provider);
    void unregisterProvider(AbstractPhonebookSearchProvider *provider);

    int count() const { return m_count; }
    QSortFilterProxyModel *searchResultList() const { return m_sorted.get(); }
    PhonebookSearchResultList *limitedSearchResultList() const { return m_limited.get(); }
    PhonebookSearchResultList *fullSearchResultList() const { return m_full.get(); }
    // Full name to phone number of the account entries of the last answer.
    QMap<QString, QString> rosterUsers() const { return m_rosterUsers; }
    QString currentQuery() const { return m_currentQuery; }
    int limit() const { return m_limit; }

public slots:
    void find(const QString &query, int limit);
    void find(const QString &query);
    void onSearchCompleted(const QString &query, const QList<data::PhonebookEntryPtr> &results);

signals:
    void countChanged();
    void rosterUserReceived();

private:
    QList<AbstractPhonebookSearchProvider *> m_providers;
    std::unique_ptr<PhonebookSearchResultList> m_full;
    std::unique_ptr<PhonebookSearchResultListProxyModel> m_sorted;
    std::unique_ptr<PhonebookSearchResultList> m_limited;
    QHash<QString, int> m_pending;
    QString m_currentQuery;
    QMap<QString, QString> m_rosterUsers;
    int m_count = 0;
    int m_limit = 0;
};

} // namespace service::provider
