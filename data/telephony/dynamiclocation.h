#pragma once

#include "data/telephony/staticlocation.h"
#include "util/qmlshared.h"

namespace data {

class DynamicLocation;

class DynamicLocationQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::DynamicLocation *item READ item CONSTANT)
public:
    DynamicLocationQmlProxy() = default;
    explicit DynamicLocationQmlProxy(const QSharedPointer<DynamicLocation> &location) : m_item(location) {}
    DynamicLocation *item() const { return m_item.data(); }
    bool operator==(const DynamicLocationQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<DynamicLocation> m_item;
};

// A location the user logs in to at run time; also every entry of the list
// of selectable locations.
class DynamicLocation : public StaticLocation
{
    Q_OBJECT
public:
    explicit DynamicLocation(const vx::cmd::location::Location &location);
    ~DynamicLocation() override;

    static QSharedPointer<DynamicLocation> create(const vx::cmd::location::Location &location);

signals:
    // Asks to log the user out of this location; the locations service sends it.
    void doLocationLogout();
};

using DynamicLocationPtr = QSharedPointer<DynamicLocation>;

} // namespace data

Q_DECLARE_METATYPE(data::DynamicLocationQmlProxy)
