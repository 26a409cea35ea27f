#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

// A list model whose rows are QObject pointers: role "object" (257) gives the
// object, the display role its objectName. The model does not own the objects.
// Rows hold guarded pointers, so the row of an object destroyed while watching
// is off reads as null instead of freed memory; with watching on
// (setRemoveOnDestroyed) such a row is dropped. Rows outside the list are
// ignored by every operation.
class QObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ObjectRole = Qt::UserRole + 1
    };

    explicit QObjectListModel(QObject *parent = nullptr);
    QObjectListModel(const QList<QObject *> &objects, QObject *parent = nullptr);
    QObjectListModel(const QObjectListModel &other, QObject *parent);
    ~QObjectListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariant dataByRole(int i, int role) const;
    Q_INVOKABLE QObject *at(int i) const;
    Q_INVOKABLE int indexOf(QObject *object, int from) const;
    Q_INVOKABLE int indexOf(QObject *object) const { return indexOf(object, 0); }

    int count() const { return int(m_objects.size()); }
    bool contains(QObject *object) const { return indexOf(object) >= 0; }
    QList<QObject *> objectList() const;

    void setRemoveOnDestroyed(bool on) { m_removeOnDestroyed = on; }
    bool removeOnDestroyed() const { return m_removeOnDestroyed; }

    void append(QObject *object);
    void append(const QList<QObject *> &objects);
    void insert(int i, QObject *object);
    void insert(int i, const QList<QObject *> &objects);
    void replace(int i, QObject *object);
    void move(int from, int to);
    void removeAt(int i, int count = 1);
    QObject *takeAt(int i);
    void clear(bool deleteObjects = false);
    void setObjectList(const QList<QObject *> &objects);
    void reset();

signals:
    void countChanged();

public slots:
    void onObjectDestroyed(QObject *obj);

private:
    void watch(QObject *object);
    void unwatch(QObject *object);
    QObject *objectAt(int i) const { return m_objects.at(i).data(); }
    bool isRow(int i) const { return i >= 0 && i < count(); }
    int indexOfDestroyed(const QObject *object) const;

    // The dying object's QPointer is already null when destroyed() arrives, so
    // each row also keeps the address it was given, to be found again then.
    struct Row
    {
        QPointer<QObject> object;
        const QObject *address = nullptr;
        QObject *data() const { return object.data(); }
    };
    static Row makeRow(QObject *object) { return Row{object, object}; }

    QList<Row> m_objects;
    bool m_removeOnDestroyed = false;
};
