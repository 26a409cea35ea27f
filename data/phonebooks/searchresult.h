#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QSortFilterProxyModel>
#include <QVariant>

#include "util/qmlshared.h"

namespace data::ui::search {

// One result the user opened from a search: the found object wrapped for
// QML, its kind and when it was opened.
class SearchResult : public QObject
{
    Q_OBJECT
public:
    enum ResultType {
        ContactsResult = 1,
        PhonebookResult = 2,
        ChatResult = 3,
        JournalResult = 4
    };
    Q_ENUM(ResultType)

    SearchResult(const QVariant &result, int type, const QDateTime &timestamp);
    ~SearchResult() override;
    static QSharedPointer<SearchResult> create(const QVariant &result, int type, const QDateTime &timestamp);

    QVariant result() const { return m_result; }
    int type() const { return m_type; }
    void setType(int type);
    QDateTime timestamp() const { return m_timestamp; }
    void setTimestamp(const QDateTime &timestamp) { m_timestamp = timestamp; }

signals:
    void typeChanged();

private:
    QVariant m_result;
    int m_type;
    QDateTime m_timestamp;
};

using SearchResultPtr = QSharedPointer<SearchResult>;

class SearchResultQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::ui::search::SearchResult *item READ item CONSTANT)
public:
    SearchResultQmlProxy() = default;
    explicit SearchResultQmlProxy(const SearchResultPtr &result) : m_item(result) {}
    SearchResult *item() const { return m_item.data(); }
    bool operator==(const SearchResultQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<SearchResult> m_item;
};

// The recent results in the order they were added.
class SearchResultList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ResultTypeRole = 257,
        ResultTimeStampRole,
        ResultPhonebookRole,
        ResultJournalEntryRole,
        ResultContactRole,
        ResultChatMessageRole,
    };

    explicit SearchResultList(QObject *parent = nullptr);
    ~SearchResultList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Every payload role gives the same wrapped object, whatever the type.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void appendResults(const QList<SearchResultPtr> &results);
    void clear();
    QList<SearchResultPtr> results() const { return m_results; }

private:
    QList<SearchResultPtr> m_results;
};

// The recent results as the view shows them: newest first (sort type 1) or
// by kind (sort type 0), without contacts the roster hides.
class SearchResultProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit SearchResultProxyModel(QObject *parent = nullptr);
    ~SearchResultProxyModel() override;

    Q_INVOKABLE void setModel(QAbstractItemModel *model);
    void resort();
    int sortType() const { return m_sortType; }
    void setSortType(int sortType);

signals:
    void sortTypeChanged();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_sortType = 1;
};

} // namespace data::ui::search

Q_DECLARE_METATYPE(data::ui::search::SearchResultPtr)
Q_DECLARE_METATYPE(data::ui::search::SearchResultQmlProxy)
