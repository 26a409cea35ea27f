/*
 * Keeps the outbound rules in a flat list and offers three views of it. Rules enter through
 * setRules, and the proxies read them back through the list's roles, with ruleAt unwrapping the
 * rule for the filters. The base proxy searches and sorts by name, one subclass swaps the filter,
 * and the other swaps the order and cuts the result to RowLimit. A proxy has no sort column until
 * sort is called, so setFilter, refresh and setRecentRoutes each end with that call.
 */
#include "data/telephony/outboundrulelist.h"

namespace data {

namespace {

const QString QueuePrefix = QStringLiteral("queues/queue-");

} // namespace

OutboundRuleList::OutboundRuleList(QObject *parent) : QAbstractListModel(parent) {}

OutboundRuleList::~OutboundRuleList() = default;

int OutboundRuleList::rowCount(const QModelIndex &) const
{
    return int(m_rules.size());
}

QVariant OutboundRuleList::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // A row out of range and a null entry in the list both end up as a null rule, so one check
    // covers them.
    const OutboundRulePtr rule = row >= 0 && row < m_rules.size() ? m_rules.at(row) : OutboundRulePtr();
    if (!rule)
        return QVariant::fromValue(OutboundRuleQmlProxy());
    const ContactPtr contact = rule->contact();
    switch (role) {
    case RuleNameRole:
        return contact ? contact->name() : QString();
    case RuleRole:
        return QVariant::fromValue(OutboundRuleQmlProxy(rule));
    case AvatarIdRole:
        return contact ? contact->avatarId() : QString();
    case DisplayNameRole:
        return contact ? contact->fullName() : QString();
    case PrefixRole:
        // The user's own identity has the internal prefix "default", which views receive as an
        // empty string; rule->prefix() still returns the real value.
        return rule->prefix() == QLatin1String("default") ? QString() : rule->prefix();
    case ContactRole:
        return QVariant::fromValue(ContactQmlProxy(contact));
    default:
        return QVariant::fromValue(OutboundRuleQmlProxy());
    }
}

QHash<int, QByteArray> OutboundRuleList::roleNames() const
{
    return {
            {RuleNameRole, "ruleName"},       {RuleRole, "rule"},     {AvatarIdRole, "avatarId"},
            {DisplayNameRole, "displayName"}, {PrefixRole, "prefix"}, {ContactRole, "contact"},
    };
}

void OutboundRuleList::setRules(const QList<OutboundRulePtr> &rules)
{
    beginResetModel();
    m_rules = rules;
    endResetModel();
    // Sent after the reset has ended, so receivers already read the new rules.
    emit listUpdated();
}

OutboundRulePtr OutboundRuleList::ruleByName(const QString &name) const
{
    for (const OutboundRulePtr &rule : m_rules) {
        // Null rules and rules without a contact are skipped, so even an empty name does not find
        // them.
        if (rule && rule->contact() && rule->contact()->name() == name)
            return rule;
    }
    return {};
}

OutboundRuleListProxyModel::OutboundRuleListProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

OutboundRuleListProxyModel::~OutboundRuleListProxyModel() = default;

void OutboundRuleListProxyModel::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    invalidateFilter();
    sort(0, Qt::AscendingOrder);
    emit filterChanged();
}

void OutboundRuleListProxyModel::refresh()
{
    invalidate();
    sort(0, Qt::AscendingOrder);
}

int OutboundRuleListProxyModel::getModelIndexFromProxy(int row)
{
    // Both calls are virtual, so a subclass's row limit counts here: in LimitedRowsProxyModel row
    // 3 gives an invalid index and therefore -1.
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? source.row() : -1;
}

int OutboundRuleListProxyModel::getModelIndexFromSource(int row)
{
    if (!sourceModel())
        return -1;
    const QModelIndex proxy = mapFromSource(sourceModel()->index(row, 0));
    return proxy.isValid() ? proxy.row() : -1;
}

OutboundRulePtr OutboundRuleListProxyModel::ruleAt(int sourceRow, const QModelIndex &sourceParent) const
{
    // Reading through the role instead of casting the source lets any model that answers RuleRole
    // with a rule wrapper serve as source.
    const QVariant value =
            sourceModel()->data(sourceModel()->index(sourceRow, 0, sourceParent), OutboundRuleList::RuleRole);
    if (value.isNull() || !value.metaType().isValid() || !value.canConvert<OutboundRuleQmlProxy>())
        return {};
    return value.value<OutboundRuleQmlProxy>().itemPtr();
}

bool OutboundRuleListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const OutboundRulePtr rule = ruleAt(sourceRow, sourceParent);
    if (!rule)
        return false;
    return m_filter.isEmpty() || rule->displayText().contains(m_filter, Qt::CaseInsensitive);
}

bool OutboundRuleListProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // A rule without a contact has an empty display name and therefore sorts to the top.
    const QString leftName = sourceModel()->data(left, OutboundRuleList::DisplayNameRole).toString();
    const QString rightName = sourceModel()->data(right, OutboundRuleList::DisplayNameRole).toString();
    return leftName.compare(rightName, Qt::CaseInsensitive) < 0;
}

bool OnlyTrunksProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const OutboundRulePtr rule = ruleAt(sourceRow, sourceParent);
    if (!rule)
        return false;
    // Teams are recognised by their contact name, which starts with QueuePrefix. A rule without a
    // contact cannot be recognised as one and is kept.
    return !rule->contact() || !rule->contact()->name().startsWith(QueuePrefix);
}

LimitedRowsProxyModel::LimitedRowsProxyModel(QObject *parent) : OutboundRuleListProxyModel(parent) {}

LimitedRowsProxyModel::~LimitedRowsProxyModel() = default;

void LimitedRowsProxyModel::setRecentRoutes(const QStringList &names)
{
    // The order of the names is the ranking used by lessThan, so the rows have to be sorted again
    // after the list is replaced.
    m_recentRoutes = names;
    invalidate();
    sort(0, Qt::AscendingOrder);
}

int LimitedRowsProxyModel::rowCount(const QModelIndex &parent) const
{
    // Five accepted rules give 3 rows, two give 2. The base class still maps all five; index,
    // mapToSource and mapFromSource must apply the same limit, or views could reach rows that this
    // count denies.
    return qMin(OutboundRuleListProxyModel::rowCount(parent), RowLimit);
}

QModelIndex LimitedRowsProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    // Rows beyond the limit do not exist for the views.
    if (row < 0 || row >= rowCount(parent))
        return {};
    return OutboundRuleListProxyModel::index(row, column, parent);
}

QModelIndex LimitedRowsProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.row() >= rowCount())
        return {};
    return OutboundRuleListProxyModel::mapToSource(proxyIndex);
}

QModelIndex LimitedRowsProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    const QModelIndex mapped = OutboundRuleListProxyModel::mapFromSource(sourceIndex);
    // An unmapped index has row -1 and passes through, still invalid. A rule sorted to row 3 or
    // later is mapped by the base class but reported as not shown.
    return mapped.row() < RowLimit ? mapped : QModelIndex();
}

bool LimitedRowsProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // With recent routes "b", "a", rule b gets 0, a gets 1 and all others get 2, the list's size.
    // Equal positions count as neither less nor greater, and the proxy's stable sort then keeps
    // those rules in source order.
    const auto position = [this](const QModelIndex &index) {
        const qsizetype at =
                m_recentRoutes.indexOf(sourceModel()->data(index, OutboundRuleList::RuleNameRole).toString());
        return at < 0 ? m_recentRoutes.size() : at;
    };
    return position(left) < position(right);
}

} // namespace data
