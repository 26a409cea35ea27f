#pragma once

#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace vx::cmd::monitor {
class RecordEvent;
}
namespace data::call {
class Phonecall;
class PhonecallList;
} // namespace data::call
namespace data::recording {
class Recordings;
}

namespace service {

class ConnectionService;

// Keeps the recording state of the running calls from the server's record
// events, starts and stops the recording of a call on the user's request and
// fills a journal entry's recordings list from the server.
class RecordingService : public AbstractService
{
    Q_OBJECT

public:
    RecordingService();
    ~RecordingService() override;

    void initialize() override;
    void stop() override {}

    void onRecordEvent(const vx::cmd::monitor::RecordEvent &event);

public slots:
    void updateRecordings(data::recording::Recordings *recordings);

private slots:
    void startRecording(data::call::Phonecall *phonecall);
    void stopRecording(data::call::Phonecall *phonecall);

private:
    data::call::PhonecallList *m_calls = nullptr;
    util::ServiceRef<ConnectionService> m_connectionService;
};

} // namespace service
