#pragma once

#include <QString>

#include "cmd/commandlist.h"
#include "cmd/event/attributefilter.h"

namespace vx::cmd::event {

class Subscription : public CommandList<AttributeFilter>
{
public:
    Subscription() : CommandList<AttributeFilter>(QStringLiteral("event"), QStringLiteral("Subscription")) {}

    QString resource() const { return m_resource; }
    void setResource(const QString &resource) { m_resource = resource; }
    QString eventType() const { return m_eventType; }
    void setEventType(const QString &eventType) { m_eventType = eventType; }
    QString subscriber() const { return m_subscriber; }
    void setSubscriber(const QString &subscriber) { m_subscriber = subscriber; }

private:
    QString m_resource;
    QString m_eventType;
    QString m_subscriber;
};

} // namespace vx::cmd::event
