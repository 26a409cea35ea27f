#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSortFilterProxyModel>
#include <QStringList>

#include "data/telephony/outboundrule.h"

namespace data {

// The account's outbound rules: the user's own identity first, then the
// server's routes in answer order. Only ever replaced as a whole. Rows and
// roles it does not know read as an empty rule wrapper.
class OutboundRuleList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        RuleNameRole = Qt::UserRole + 1,
        RuleRole,
        AvatarIdRole,
        DisplayNameRole,
        PrefixRole,
        ContactRole,
    };
    Q_ENUM(Role)

    explicit OutboundRuleList(QObject *parent = nullptr);
    ~OutboundRuleList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRules(const QList<OutboundRulePtr> &rules);
    QList<OutboundRulePtr> rules() const { return m_rules; }
    // The first rule whose contact has exactly this name, or null.
    OutboundRulePtr ruleByName(const QString &name) const;

signals:
    void listUpdated();

private:
    QList<OutboundRulePtr> m_rules;
};

// The route picker's list: rules whose display text holds the filter (case
// does not matter), sorted by display name.
class OutboundRuleListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
public:
    explicit OutboundRuleListProxyModel(QObject *parent = nullptr);
    ~OutboundRuleListProxyModel() override;

    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    // Filters and sorts again, after the source list was replaced.
    void refresh();

public slots:
    // The source row of a proxy row, -1 when there is none.
    int getModelIndexFromProxy(int row);
    // The proxy row of a source row, -1 when it is not shown.
    int getModelIndexFromSource(int row);

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

    // The rule of a source row, or null when the row holds none.
    OutboundRulePtr ruleAt(int sourceRow, const QModelIndex &sourceParent) const;

private:
    QString m_filter;
};

// Rules that may carry a redirection: every rule but the teams. The text
// filter does not apply.
class OnlyTrunksProxyModel : public OutboundRuleListProxyModel
{
    Q_OBJECT
public:
    using OutboundRuleListProxyModel::OutboundRuleListProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

// At most three rules: the recently chosen routes, most recent first, then
// the remaining rules in list order.
class LimitedRowsProxyModel : public OutboundRuleListProxyModel
{
    Q_OBJECT
public:
    static constexpr int RowLimit = 3;

    explicit LimitedRowsProxyModel(QObject *parent = nullptr);
    ~LimitedRowsProxyModel() override;

    QStringList recentRoutes() const { return m_recentRoutes; }
    void setRecentRoutes(const QStringList &names);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QStringList m_recentRoutes;
};

} // namespace data
