#include "data/label.h"

#include "data/resource.h"
#include "util/threadparent.h"

namespace data {

Label::Label() : QObject(util::threadParent()) {}

QSharedPointer<Label> Label::create(const QString &name, const QString &displayName, const QString &value, int type,
                                    bool visible)
{
    QSharedPointer<Label> label(new Label);
    label->m_id = resource::numericIdOf(name);
    label->m_name = name;
    label->m_displayName = displayName;
    label->m_value = value;
    label->m_type = type;
    label->m_visible = visible;
    return label;
}

QSharedPointer<Label> Label::create(const QString &displayName, const QString &value, Source source)
{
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

LabelListModel::LabelListModel(QObject *parent) : QAbstractListModel(parent) {}

int LabelListModel::rowCount(const QModelIndex &) const
{
    return int(m_labels.size());
}

QVariant LabelListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_labels.size())
        return {};
    const LabelPtr &label = m_labels.at(index.row());
    switch (role) {
    case LabelPtrRole:
        return QVariant::fromValue(label);
    case DisplayNameRole:
        return label->displayName();
    case ValueRole:
        return label->value();
    default:
        return {};
    }
}

QHash<int, QByteArray> LabelListModel::roleNames() const
{
    return {{LabelPtrRole, "labelPtr"}, {DisplayNameRole, "displayName"}, {ValueRole, "value"}};
}

void LabelListModel::addLabel(const LabelPtr &label)
{
    if (!label)
        return;
    for (qsizetype i = 0; i < m_labels.size(); ++i) {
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
    beginResetModel();
    m_labels.removeIf([&](const LabelPtr &label) { return label->displayName() == displayName; });
    endResetModel();
    emit countChanged();
}

void LabelListModel::clear()
{
    if (m_labels.isEmpty())
        return;
    beginRemoveRows({}, 0, int(m_labels.size()) - 1);
    m_labels.clear();
    endRemoveRows();
    emit countChanged();
}

} // namespace data
