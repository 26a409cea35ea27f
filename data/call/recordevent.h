#pragma once

#include <QObject>
#include <QString>

namespace data::recording {

// The live recording state of one recording rule on one running call. The
// call is the QObject parent and deletes it; the recording service creates it
// and feeds it from the server's record events.
class RecordEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EventState eventState READ eventState NOTIFY eventStateChanged)
    Q_PROPERTY(EventPermission eventPermission READ eventPermission NOTIFY eventPermissionChanged)
    Q_PROPERTY(EventState participantState READ participantState NOTIFY participantStateChanged)

public:
    enum EventState {
        Started = 0,
        Stopped = 1
    };
    Q_ENUM(EventState)
    enum EventPermission {
        Auto = 0,
        Allow = 1,
        Deny = 2
    };
    Q_ENUM(EventPermission)

    explicit RecordEvent(QObject *parent = nullptr);

    EventState eventState() const { return m_eventState; }
    EventPermission eventPermission() const { return m_eventPermission; }
    EventState participantState() const { return m_participantState; }

    int ruleId() const { return m_ruleId; }
    void setRuleId(int ruleId) { m_ruleId = ruleId; }

    // "auto", "allow" or "deny", case-sensitive; any other text keeps the
    // permission. Notifies in every case.
    void setEventPermission(const QString &permission);
    // "start" (case-sensitive) is Started, everything else Stopped. Both
    // notify in every case, also without a change.
    void setEventState(const QString &type);
    void setParticipantState(const QString &type);

signals:
    void eventStateChanged();
    void eventPermissionChanged();
    void participantStateChanged();
    void doStart();
    void doStop();

private:
    EventState m_eventState = Stopped;
    EventPermission m_eventPermission = Deny;
    EventState m_participantState = Stopped;
    int m_ruleId = 0;
};

} // namespace data::recording
