#include "service/calls/recordingservice.h"

#include <QLoggingCategory>

#include "cmd/monitor/findrecord.h"
#include "cmd/monitor/recordentry.h"
#include "cmd/monitor/recordevent.h"
#include "cmd/monitor/start.h"
#include "cmd/monitor/stop.h"
#include "data/account.h"
#include "data/audio/recordings.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/call/recordevent.h"
#include "data/rosterlist.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/registry.h"
#include "util/cmd/commanddispatcher.h"
#include "util/cmd/commandlistener.h"

Q_LOGGING_CATEGORY(lcRecordingService, "service.RecordingService")

namespace service {

RecordingService::RecordingService() = default;

RecordingService::~RecordingService() = default;

void RecordingService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    // The dispatcher owns the listener from here on.
    m_connectionService->commandDispatcher().addListener(new util::cmd::CommandListener<vx::cmd::monitor::RecordEvent>(
            [this](const vx::cmd::monitor::RecordEvent &event) { onRecordEvent(event); }));
    m_calls = account()->calls();
}

void RecordingService::onRecordEvent(const vx::cmd::monitor::RecordEvent &event)
{
    const data::call::PhonecallPtr call = m_calls ? m_calls->phonecallById(event.phonecallId()) : nullptr;
    if (!call) {
        qCWarning(lcRecordingService) << "Can't find phonecall for recordEvent" << event.eventId();
        return;
    }
    data::call::Phonecall *phonecall = call.data();
    data::recording::RecordEvent *recordEvent = phonecall->recordEvent(event.ruleId());
    if (!recordEvent) {
        recordEvent = new data::recording::RecordEvent(phonecall);
        recordEvent->setRuleId(event.ruleId());
        recordEvent->setEventPermission(event.permission());
        // Only a rule that lets the user decide reacts to the record button;
        // the permission is fixed from here on.
        if (recordEvent->eventPermission() == data::recording::RecordEvent::Allow) {
            connect(recordEvent, &data::recording::RecordEvent::doStart, phonecall,
                    [this, phonecall] { startRecording(phonecall); });
            connect(recordEvent, &data::recording::RecordEvent::doStop, phonecall,
                    [this, phonecall] { stopRecording(phonecall); });
        }
    }
    if (event.identity() == account()->username())
        recordEvent->setEventState(event.eventType());
    if (const data::ContactPtr participant = phonecall->participant()) {
        const data::RosterItemPtr item = account()->roster()->find(participant->name());
        if (item && item->username() == event.identity())
            recordEvent->setParticipantState(event.eventType());
    }
    phonecall->insertRecordEvent(recordEvent);
    emit phonecall->recordStateChanged();
}

void RecordingService::startRecording(data::call::Phonecall *phonecall)
{
    if (phonecall->recording()) {
        qCWarning(lcRecordingService) << "Can't start recording because it's already started";
        return;
    }
    qCDebug(lcRecordingService) << "RecordingService::startRecording for phonecall:" << phonecall << "called by"
                                << sender();
    auto *command = new vx::cmd::monitor::Start;
    command->setChannel(phonecall->currentChannel());
    m_connectionService->sendCommand(command, true);
}

void RecordingService::stopRecording(data::call::Phonecall *phonecall)
{
    if (!phonecall->recording()) {
        qCWarning(lcRecordingService) << "Can't stop recording because it's already stopped";
        return;
    }
    auto *command = new vx::cmd::monitor::Stop;
    command->setChannel(phonecall->currentChannel());
    m_connectionService->sendCommand(command, true);
}

void RecordingService::updateRecordings(data::recording::Recordings *recordings)
{
    // The request goes with the list.
    auto *dispatcher = new IQDispatcher(m_connectionService, recordings);
    auto *command = new vx::cmd::monitor::FindRecord;
    command->setRecordId(recordings->recordId());
    QPointer<data::recording::Recordings> target(recordings);
    dispatcher->addListener<vx::cmd::monitor::RecordEntry>([target](const vx::cmd::monitor::RecordEntry &entry) {
        if (target)
            target->fill(entry);
    });
    dispatcher->send(command, false);
}

} // namespace service
