#include "util/qobjectlistmodel.h"

QObjectListModel::QObjectListModel(QObject *parent) : QAbstractListModel(parent) {}

QObjectListModel::QObjectListModel(const QList<QObject *> &objects, QObject *parent) : QAbstractListModel(parent)
{
    m_objects.reserve(objects.size());
    for (QObject *o : objects)
        m_objects.append(makeRow(o));
}

QObjectListModel::QObjectListModel(const QObjectListModel &other, QObject *parent)
    : QAbstractListModel(parent), m_objects(other.m_objects)
{}

QObjectListModel::~QObjectListModel() = default;

int QObjectListModel::rowCount(const QModelIndex &) const
{
    return count();
}

QVariant QObjectListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= count())
        return {};
    QObject *object = objectAt(row);
    if (role == Qt::DisplayRole)
        return object ? object->objectName() : QString();
    if (role == ObjectRole)
        return QVariant::fromValue(object);
    return {};
}

QHash<int, QByteArray> QObjectListModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    roles.insert(ObjectRole, QByteArrayLiteral("object"));
    return roles;
}

QVariant QObjectListModel::dataByRole(int i, int role) const
{
    return data(index(i, 0), role);
}

QObject *QObjectListModel::at(int i) const
{
    return isRow(i) ? objectAt(i) : nullptr;
}

int QObjectListModel::indexOf(QObject *object, int from) const
{
    const int n = count();
    if (from < 0)
        from = qMax(from + n, 0);
    for (int i = from; i < n; ++i) {
        if (m_objects.at(i).data() == object)
            return i;
    }
    return -1;
}

int QObjectListModel::indexOfDestroyed(const QObject *object) const
{
    for (int i = 0; i < count(); ++i) {
        const Row &row = m_objects.at(i);
        if (row.address == object && row.object.isNull())
            return i;
    }
    return -1;
}

QList<QObject *> QObjectListModel::objectList() const
{
    QList<QObject *> list;
    list.reserve(m_objects.size());
    for (const Row &row : m_objects)
        list.append(row.data());
    return list;
}

void QObjectListModel::watch(QObject *object)
{
    if (m_removeOnDestroyed && object)
        connect(object, &QObject::destroyed, this, &QObjectListModel::onObjectDestroyed);
}

void QObjectListModel::unwatch(QObject *object)
{
    if (m_removeOnDestroyed && object)
        disconnect(object, &QObject::destroyed, this, &QObjectListModel::onObjectDestroyed);
}

void QObjectListModel::append(QObject *object)
{
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_objects.append(makeRow(object));
    watch(object);
    endInsertRows();
    emit countChanged();
}

void QObjectListModel::append(const QList<QObject *> &objects)
{
    if (objects.isEmpty())
        return;
    const int first = count();
    beginInsertRows(QModelIndex(), first, first + int(objects.size()) - 1);
    for (QObject *o : objects) {
        m_objects.append(makeRow(o));
        watch(o);
    }
    endInsertRows();
    emit countChanged();
}

void QObjectListModel::insert(int i, QObject *object)
{
    if (i < 0 || i > count())
        return;
    beginInsertRows(QModelIndex(), i, i);
    m_objects.insert(i, makeRow(object));
    watch(object);
    endInsertRows();
    emit countChanged();
}

void QObjectListModel::insert(int i, const QList<QObject *> &objects)
{
    if (objects.isEmpty() || i < 0 || i > count())
        return;
    beginInsertRows(QModelIndex(), i, i + int(objects.size()) - 1);
    for (int k = 0; k < objects.size(); ++k) {
        m_objects.insert(i + k, makeRow(objects.at(k)));
        watch(objects.at(k));
    }
    endInsertRows();
    emit countChanged();
}

void QObjectListModel::replace(int i, QObject *object)
{
    if (!isRow(i))
        return;
    unwatch(objectAt(i));
    m_objects[i] = makeRow(object);
    watch(object);
    const QModelIndex changed = index(i, 0);
    emit dataChanged(changed, changed);
}

void QObjectListModel::move(int from, int to)
{
    if (!isRow(from) || !isRow(to) || !beginMoveRows(QModelIndex(), from, from, QModelIndex(), from < to ? to + 1 : to))
        return;
    m_objects.move(from, to);
    endMoveRows();
}

void QObjectListModel::removeAt(int i, int count)
{
    if (count <= 0 || !isRow(i))
        return;
    count = qMin(count, this->count() - i);
    beginRemoveRows(QModelIndex(), i, i + count - 1);
    for (int k = 0; k < count; ++k) {
        unwatch(objectAt(i));
        m_objects.removeAt(i);
    }
    endRemoveRows();
    emit countChanged();
}

QObject *QObjectListModel::takeAt(int i)
{
    if (!isRow(i))
        return nullptr;
    beginRemoveRows(QModelIndex(), i, i);
    QObject *object = m_objects.takeAt(i).data();
    unwatch(object);
    endRemoveRows();
    emit countChanged();
    return object;
}

void QObjectListModel::clear(bool deleteObjects)
{
    if (m_objects.isEmpty())
        return;
    const QList<Row> copy = m_objects;
    beginResetModel();
    for (const Row &row : copy)
        unwatch(row.data());
    m_objects.clear();
    endResetModel();
    emit countChanged();
    if (deleteObjects) {
        // Guarded pointers: an object that a previous deletion took with it
        // (a child of another row's object) is skipped.
        for (const Row &row : copy)
            delete row.data();
    }
}

void QObjectListModel::setObjectList(const QList<QObject *> &objects)
{
    const int oldCount = count();
    beginResetModel();
    for (const Row &row : std::as_const(m_objects))
        unwatch(row.data());
    m_objects.clear();
    m_objects.reserve(objects.size());
    for (QObject *o : objects) {
        m_objects.append(makeRow(o));
        watch(o);
    }
    endResetModel();
    // An empty list has no rows to report as changed.
    if (!m_objects.isEmpty())
        emit dataChanged(index(0, 0), index(count() - 1, 0));
    if (count() != oldCount)
        emit countChanged();
}

void QObjectListModel::reset()
{
    beginResetModel();
    endResetModel();
    emit countChanged();
}

void QObjectListModel::onObjectDestroyed(QObject *obj)
{
    const int row = indexOfDestroyed(obj);
    if (row < 0)
        return;
    // The dying object has no connections left to remove.
    const bool watching = m_removeOnDestroyed;
    m_removeOnDestroyed = false;
    takeAt(row);
    m_removeOnDestroyed = watching;
}
