/*
 * Translates the texts of record events into the enum values that bindings read. Both states go
 * through one shared translation, while the permission has its own.
 */
#include "data/call/recordevent.h"

namespace data::recording {

namespace {

RecordEvent::EventState stateOf(const QString &type)
{
    return type == QLatin1String("start") ? RecordEvent::Started : RecordEvent::Stopped;
}

} // namespace

RecordEvent::RecordEvent(QObject *parent) : QObject(parent) {}

void RecordEvent::setEventPermission(const QString &permission)
{
    // The chain has no final else, so an unknown text leaves the last permission standing, which
    // is Deny on a new object.
    if (permission == QLatin1String("auto"))
        m_eventPermission = Auto;
    else if (permission == QLatin1String("allow"))
        m_eventPermission = Allow;
    else if (permission == QLatin1String("deny"))
        m_eventPermission = Deny;
    emit eventPermissionChanged();
}

void RecordEvent::setEventState(const QString &type)
{
    m_eventState = stateOf(type);
    emit eventStateChanged();
}

void RecordEvent::setParticipantState(const QString &type)
{
    m_participantState = stateOf(type);
    emit participantStateChanged();
}

} // namespace data::recording
