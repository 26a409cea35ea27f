#include "assignlabellistmodel.h"

#include "data/label.h"

namespace ui {

// --- AssignLabel -----------------------------------------------------------------

AssignLabel::AssignLabel() = default;

AssignLabel::AssignLabel(const data::Label &label)
    : m_id(int(label.id())), m_name(label.name()), m_displayName(label.displayName()), m_type(label.type()),
      m_value(label.value()), m_visible(label.visible())
{}

AssignLabel::~AssignLabel() = default;

void AssignLabel::setId(int id)
{
    m_id = id;
    emit idChanged();
}

void AssignLabel::setName(const QString &name)
{
    m_name = name;
    emit nameChanged();
}

void AssignLabel::setDisplayName(const QString &displayName)
{
    m_displayName = displayName;
    emit displayNameChanged();
}

void AssignLabel::setType(int type)
{
    m_type = type;
    emit typeChanged();
}

void AssignLabel::setValue(const QString &value)
{
    m_value = value;
    emit valueChanged();
}

void AssignLabel::setAssigned(bool assigned)
{
    m_assigned = assigned;
    emit assignedChanged();
}

void AssignLabel::setVisible(bool visible)
{
    m_visible = visible;
    emit visibleChanged();
}

// --- list --------------------------------------------------------------------------

AssignLabelListModel::AssignLabelListModel(QObject *parent) : QAbstractListModel(parent) {}

AssignLabelListModel::~AssignLabelListModel() = default;

int AssignLabelListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_labels.size());
}

QVariant AssignLabelListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (role != LabelRole || row < 0 || row >= m_labels.size())
        return QVariant::fromValue(AssignLabelQmlProxy());
    return QVariant::fromValue(AssignLabelQmlProxy(m_labels.at(row)));
}

QHash<int, QByteArray> AssignLabelListModel::roleNames() const
{
    return {{LabelRole, QByteArrayLiteral("label")}};
}

void AssignLabelListModel::clear()
{
    if (m_labels.isEmpty())
        return;
    beginResetModel();
    m_labels.clear();
    endResetModel();
}

void AssignLabelListModel::reset(data::LabelListModel *allLabels, data::LabelListModel *assigned,
                                 bool isPhonebookManger)
{
    clear();
    QList<data::LabelPtr> offered = allLabels ? allLabels->labels() : QList<data::LabelPtr>();
    if (!isPhonebookManger)
        offered.removeIf([](const data::LabelPtr &label) { return !label || !label->visible(); });
    if (offered.isEmpty())
        return;
    const QList<data::LabelPtr> carried = assigned ? assigned->labels() : QList<data::LabelPtr>();
    beginResetModel();
    for (const data::LabelPtr &label : std::as_const(offered)) {
        if (!label)
            continue;
        const AssignLabelPtr item = AssignLabelPtr::create(*label);
        const auto found = std::find_if(carried.cbegin(), carried.cend(),
                                        [&label](const data::LabelPtr &c) { return c && c->id() == label->id(); });
        item->setAssigned(found != carried.cend());
        item->setValue(found != carried.cend() ? (*found)->value() : QString());
        m_labels.append(item);
    }
    endResetModel();
}

bool AssignLabelListModel::isValid() const
{
    for (const AssignLabelPtr &label : m_labels) {
        if (label->assigned() && label->value().isEmpty())
            return false;
    }
    return true;
}

void AssignLabelListModel::syncBack(data::LabelListModel *labels) const
{
    if (!labels)
        return;
    labels->clear();
    for (const AssignLabelPtr &label : m_labels) {
        if (label->assigned() && !label->value().isEmpty())
            labels->addLabel(data::Label::create(label->name(), label->displayName(), label->value(), label->type(),
                                                 label->visible()));
    }
}

} // namespace ui
