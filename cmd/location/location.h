#pragma once

#include <QString>

#include "cmd/commandlist.h"
#include "cmd/location/deviceentry.h"

namespace vx::proto::legacy {
class Location;
} // namespace vx::proto::legacy

namespace vx::cmd::location {

class Location : public CommandList<DeviceEntry>
{
public:
    Location() : CommandList<DeviceEntry>(QStringLiteral("location"), QStringLiteral("Location")) {}

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    bool isstatic() const { return m_isstatic; }
    void setIsstatic(bool isstatic) { m_isstatic = isstatic; }
    QString username() const { return m_username; }
    void setUsername(const QString &username) { m_username = username; }
    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }

    void toLegacyProto(vx::proto::legacy::Location *message) const;

private:
    QString m_name;
    bool m_isstatic = false;
    QString m_username;
    QString m_id;
};

} // namespace vx::cmd::location
