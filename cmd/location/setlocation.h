#pragma once

#include <QString>

#include "cmd/command.h"
#include "cmd/location/locationlist.h"

namespace vx::cmd::location {

class SetLocation : public Command
{
public:
    SetLocation() : Command(QStringLiteral("location"), QStringLiteral("SetLocation")) {}

    QString eventType() const { return m_eventType; }
    void setEventType(const QString &eventType) { m_eventType = eventType; }
    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }
    LocationList locationList() const { return m_locationList; }
    LocationList &locationList() { return m_locationList; }
    void setLocationList(const LocationList &locationList) { m_locationList = locationList; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_eventType;
    QString m_userName;
    LocationList m_locationList;
};

} // namespace vx::cmd::location
