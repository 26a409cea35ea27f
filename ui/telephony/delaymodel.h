#pragma once

#include <QAbstractListModel>
#include <QList>

namespace ui {

// The delays (in seconds) a device may wait before it rings.
class DelayModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        ValueRole,
    };

    explicit DelayModel(QObject *parent = nullptr);
    ~DelayModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<int> values() const { return m_values; }
    // Appends a value as a new last row.
    void addValue(int value);

protected:
    QList<int> m_values;
};

// The delays of a status-profile action: -1 ("Keep") leaves the device's
// delay as it is.
class ProfileDelayModel : public DelayModel
{
    Q_OBJECT
public:
    static constexpr int Keep = -1;

    explicit ProfileDelayModel(QObject *parent = nullptr);
    ~ProfileDelayModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

} // namespace ui
