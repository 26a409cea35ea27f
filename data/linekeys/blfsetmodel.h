#pragma once

#include <QAbstractListModel>
#include <QList>

namespace data {

class KeyDefinition;

// The ordered keys of a line-key set. The model does not own the keys: they
// live as long as their parent object (the set they were made for).
class BlfSetModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int KeyDefinitionRole = Qt::UserRole;

    explicit BlfSetModel(QObject *parent = nullptr);
    ~BlfSetModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_keys.size()); }
    // An index below 0 or past the end appends.
    void insertKeyDefinition(KeyDefinition *key, int index);
    void appendKeyDefinitions(const QList<KeyDefinition *> &keys);
    QList<KeyDefinition *> keyDefinitions() const { return m_keys; }
    // Exchanges the two keys when both positions exist and differ; moved
    // follows in every case.
    void move(int from, int to);
    // Takes the first key of that name out of the list, without deleting it.
    void removeByKeyName(const QString &name);
    void clear();

signals:
    void keyDataChanged();
    void moved();

private:
    QList<KeyDefinition *> m_keys;
};

} // namespace data
