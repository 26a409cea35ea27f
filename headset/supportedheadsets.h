#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

#include <cstdint>

namespace ui::headset {

class AbstractHeadset;

// The vendor objects in the order they were added; the list only grows.
class SupportedHeadsets : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        HeadsetRole = Qt::UserRole
    };

    explicit SupportedHeadsets(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool contains(quint16 vendorId) const;
    QSharedPointer<AbstractHeadset> headset(quint16 vendorId) const;
    // Exact, case-sensitive match of the vendor's display name.
    QSharedPointer<AbstractHeadset> headsetByName(const QString &vendorName) const;
    QList<QSharedPointer<AbstractHeadset>> headsets() const { return m_headsets; }
    QList<QSharedPointer<AbstractHeadset>> enabledHeadsets() const;

    void append(QSharedPointer<AbstractHeadset> headset);

private:
    QList<QSharedPointer<AbstractHeadset>> m_headsets;
};

} // namespace ui::headset
