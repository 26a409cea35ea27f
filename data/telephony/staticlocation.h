#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>

#include <memory>

#include "data/telephony/device.h"
#include "util/qmlshared.h"

namespace vx::cmd::location {
class Location;
}

namespace data {

class StaticLocation;

class StaticLocationQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::StaticLocation *item READ item CONSTANT)
public:
    StaticLocationQmlProxy() = default;
    explicit StaticLocationQmlProxy(const QSharedPointer<StaticLocation> &location) : m_item(location) {}
    StaticLocation *item() const { return m_item.data(); }
    bool operator==(const StaticLocationQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<StaticLocation> m_item;
};

// A location as the server's legacy record describes it, with one device
// object per device entry. Updates keep the objects of devices that are
// still listed (matched by name), so the device list sees stable devices.
// Its QObject parent is the thread's default parent; the shared pointer
// from create() governs its life.
class StaticLocation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    explicit StaticLocation(const vx::cmd::location::Location &location);
    ~StaticLocation() override;

    static QSharedPointer<StaticLocation> create(const vx::cmd::location::Location &location);

    QString displayName() const;
    QString name() const;
    QList<DevicePtr> devices() const { return m_devices; }
    vx::cmd::location::Location legacyLocation() const;
    // The first device whose name, or else whose id text, equals the key.
    DevicePtr findDevice(const QString &key) const;
    // Takes out the last device of that name.
    void removeDevice(const QString &name);
    void update(const vx::cmd::location::Location &location);

private:
    QList<DevicePtr> m_devices;
    std::unique_ptr<vx::cmd::location::Location> m_location;
};

using StaticLocationPtr = QSharedPointer<StaticLocation>;

} // namespace data

Q_DECLARE_METATYPE(data::StaticLocationQmlProxy)
