/*
 * Builds labels from protobuf messages, legacy command objects, stored fields or user input, and
 * keeps them in a list model for QML. Both wire forms reduce the type to 1 for generic and 2 for
 * everything else, and filling a legacy list turns it back into text. A proxy, owned by the list
 * and made on demand, reads the shared pointers through the model's LabelPtrRole to decide which
 * rows to show.
 */
#include "data/label.h"

#include <algorithm>
#include <limits>

#include "call.pb.h"
#include "cmd/router/labellist.h"
#include "data/contact.h"
#include "data/resource.h"

namespace data {

namespace {

// A value outside the int range becomes 0, the same as no id, instead of wrapping: 2147483647
// stays, 3000000000 gives 0.
int intOrZero(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? int(value) : 0;
}

// The order is case-sensitive: "Zoo" comes before "apple", since Z is 90 and a is 97. Both
// pointers must be set.
bool byDisplayName(const LabelPtr &a, const LabelPtr &b)
{
    // QString's operator< compares UTF-16 code units.
    return a->displayName() < b->displayName();
}

} // namespace

Label::Label() : QObject(nullptr)
{
    // Each create() overload goes through this private constructor, so no label can reach QML
    // before its ownership is settled.
    keepCppOwnership(this);
}

QSharedPointer<Label> Label::create(const vx::proto::call::Label &proto)
{
    QSharedPointer<Label> label(new Label);
    label->m_name = QString::fromStdString(proto.name());
    bool ok = false;
    // An id part that is not a number, or is too large for 64 bits, fails the parse and leaves 0;
    // one that parses but does not fit an int ends at 0 too.
    const qint64 id = resource::idStringOf(label->m_name).toLongLong(&ok);
    label->m_id = ok ? intOrZero(id) : 0;
    label->m_visible = proto.visible();
    label->m_displayName = QString::fromStdString(proto.display_name());
    label->m_value = QString::fromStdString(proto.value());
    label->m_type = proto.type() == vx::proto::call::Label::GENERIC ? 1 : 2;
    return label;
}

QSharedPointer<Label> Label::create(const vx::cmd::router::Label &legacy)
{
    QSharedPointer<Label> label(new Label);
    label->m_id = legacy.id();
    // The name is built from the id, 12 giving "labels/label-12", so that code comparing names,
    // such as the proxy's assigned check, can work with legacy labels.
    label->m_name = QStringLiteral("labels/label-%1").arg(legacy.id());
    label->m_visible = legacy.visible();
    label->m_displayName = legacy.displayName();
    label->m_value = legacy.value();
    // Case is folded first, so "Generic" and "GENERIC" both give 1; an empty or unknown text gives
    // 2.
    label->m_type = legacy.type().toLower() == QLatin1String("generic") ? 1 : 2;
    return label;
}

QSharedPointer<Label> Label::create(const QString &name, const QString &displayName, const QString &value, int type,
                                    bool visible)
{
    QSharedPointer<Label> label(new Label);
    label->m_id = intOrZero(resource::numericIdOf(name));
    label->m_name = name;
    label->m_displayName = displayName;
    label->m_value = value;
    label->m_type = type;
    label->m_visible = visible;
    return label;
}

QSharedPointer<Label> Label::create(const QString &displayName, const QString &value, Source source)
{
    // The member defaults stay for the rest: id 0, an empty name, visible, and type 0, which
    // placeholder() and fillLegacyLabelList() treat as a skill.
    QSharedPointer<Label> label(new Label);
    label->m_displayName = displayName;
    label->m_value = value;
    label->m_source = source;
    return label;
}

void Label::setValue(const QString &value)
{
    m_value = value;
    emit valueChanged();
}

void Label::setSource(Source source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
}

QString Label::placeholder() const
{
    // Both texts go into one arg() call, so what replaces %1 is not scanned again for %2. Type 1
    // with id 7 gives "${KXC_LABEL-7}", type 2 gives "${KXC_SKILL-7}".
    return QStringLiteral("${KXC_%1-%2}")
            .arg(m_type == 1 ? QStringLiteral("LABEL") : QStringLiteral("SKILL"), QString::number(m_id));
}

// --- LabelListProxyModel ---------------------------------------------------------

LabelListProxyModel::LabelListProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void LabelListProxyModel::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    emit filterChanged();
    reapply();
}

void LabelListProxyModel::setAssigned(const QStringList &assigned)
{
    m_assigned = assigned;
    emit filterChanged();
    reapply();
}

void LabelListProxyModel::reapply()
{
    invalidateFilter();
    sort(0, Qt::AscendingOrder);
}

bool LabelListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto label = index.data(LabelListModel::LabelPtrRole).value<LabelPtr>();
    if (!label)
        return false;
    // This test comes before the filter text, so typing the name of an assigned label does not
    // bring it back.
    if (m_assigned.contains(label->name()))
        return false;
    if (!m_filter.isEmpty())
        return label->visible() && label->displayName().contains(m_filter, Qt::CaseInsensitive);
    return label->visible();
}

// --- LabelListModel --------------------------------------------------------------

LabelListModel::LabelListModel(QObject *parent) : QAbstractListModel(parent) {}

LabelListProxyModel *LabelListModel::visibleLabels() const
{
    if (!m_proxy) {
        // The proxy needs a non-const source and parent, although making it leaves the labels
        // unchanged. As a child of the list it is deleted with the list, and later calls return
        // the same one.
        auto *self = const_cast<LabelListModel *>(this);
        m_proxy = new LabelListProxyModel(self);
        m_proxy->setSourceModel(self);
    }
    return m_proxy;
}

LabelListModel::LabelListModel(const vx::cmd::router::LabelList &labels, QObject *parent) : LabelListModel(parent)
{
    addLegacyLabels(labels);
}

LabelListModel::LabelListModel(const LabelListModel &other) : LabelListModel(other.parent())
{
    // Each label is built anew instead of sharing the pointer, so that setting a value in the copy
    // leaves the other list's label alone.
    for (const LabelPtr &label : other.m_labels) {
        m_labels.append(
                Label::create(label->name(), label->displayName(), label->value(), label->type(), label->visible()));
    }
    sortByDisplayName();
    emit refreshed();
    emit countChanged();
}

int LabelListModel::rowCount(const QModelIndex &) const
{
    return int(m_labels.size());
}

QVariant LabelListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_labels.size())
        return QVariant::fromValue(LabelQmlProxy());
    const LabelPtr &label = m_labels.at(index.row());
    switch (role) {
    case LabelRole:
        return QVariant::fromValue(LabelQmlProxy(label));
    case LabelPtrRole:
        return QVariant::fromValue(label);
    case DisplayNameRole:
        return label->displayName();
    case ValueRole:
        return label->value();
    default:
        return QVariant::fromValue(LabelQmlProxy());
    }
}

QHash<int, QByteArray> LabelListModel::roleNames() const
{
    return {{LabelRole, "label"}, {LabelPtrRole, "labelPtr"}, {DisplayNameRole, "displayName"}, {ValueRole, "value"}};
}

void LabelListModel::addLabel(const LabelPtr &label)
{
    if (!label)
        return;
    for (qsizetype i = 0; i < m_labels.size(); ++i) {
        // A replacement keeps its row and the count, so countChanged is not emitted. The
        // comparison is exact: "topic" does not replace "Topic" but is added as a further row.
        if (m_labels.at(i)->displayName() == label->displayName()) {
            beginResetModel();
            m_labels[i] = label;
            endResetModel();
            return;
        }
    }
    const int row = int(m_labels.size());
    beginInsertRows({}, row, row);
    m_labels.append(label);
    endInsertRows();
    emit countChanged();
}

void LabelListModel::removeLabel(const QString &displayName)
{
    if (displayName.isEmpty())
        return;
    // Legacy labels are appended without a duplicate check, so several rows that are not adjacent
    // may match; one reset covers them all. The reset and countChanged follow even when nothing
    // matched.
    beginResetModel();
    m_labels.removeIf([&](const LabelPtr &label) { return label->displayName() == displayName; });
    endResetModel();
    emit countChanged();
}

void LabelListModel::clear()
{
    if (m_labels.isEmpty())
        return;
    // The last row is size - 1, so an empty list would announce rows 0 to -1; the early return
    // prevents that.
    beginRemoveRows({}, 0, int(m_labels.size()) - 1);
    m_labels.clear();
    endRemoveRows();
    emit countChanged();
}

void LabelListModel::addLegacyLabels(const vx::cmd::router::LabelList &labels)
{
    const QList<vx::cmd::router::Label> &elements = labels.list();
    if (!elements.isEmpty()) {
        // For an empty list and three new labels, rows 0 to 2 are announced. Sorting before
        // endInsertRows lets views read the rows in their final order.
        const int first = int(m_labels.size());
        beginInsertRows({}, first, first + int(elements.size()) - 1);
        for (const auto &element : elements)
            m_labels.append(Label::create(element));
        sortByDisplayName();
        endInsertRows();
    }
    emit refreshed();
    emit countChanged();
}

// Appends to whatever the target already holds. Name and source are not carried over, and a label
// of type 0 goes out as "skill", so reading it back gives type 2.
void LabelListModel::fillLegacyLabelList(vx::cmd::router::LabelList &labels) const
{
    for (const LabelPtr &label : m_labels) {
        vx::cmd::router::Label legacy;
        legacy.setId(label->id());
        legacy.setDisplayName(label->displayName());
        legacy.setValue(label->value());
        legacy.setType(label->type() == 1 ? QStringLiteral("generic") : QStringLiteral("skill"));
        legacy.setVisible(label->visible());
        labels.list().append(legacy);
    }
}

QStringList LabelListModel::visibleLabelTexts() const
{
    QStringList texts;
    for (const LabelPtr &label : m_labels) {
        if (!label->visible())
            continue;
        texts.append(label->value().isEmpty() ? label->displayName()
                                              : QStringLiteral("%1: %2").arg(label->displayName(), label->value()));
    }
    return texts;
}

QStringList LabelListModel::toStringList() const
{
    // Unlike visibleLabelTexts(), this includes hidden labels and keeps the separator for an empty
    // value.
    QStringList texts;
    for (const LabelPtr &label : m_labels)
        texts.append(label->displayName() + QStringLiteral(": ") + label->value());
    return texts;
}

void LabelListModel::sortByDisplayName()
{
    // std::sort is not stable, so labels with equal display names may end up in either order.
    std::sort(m_labels.begin(), m_labels.end(), byDisplayName);
}

} // namespace data
