#pragma once

#include <QString>

#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace data {
class VoicemailEntry;
}

namespace service {

class ConnectionService;

// Marks voicemail messages read or unread by moving them between the server
// folders "Old" and "INBOX", and fetches a message's details (length and
// folder) when the journal opens it.
class VoicemailService : public AbstractService
{
    Q_OBJECT

public:
    VoicemailService();
    ~VoicemailService() override;

    void initialize() override;
    void stop() override {}

    void connectEntry(data::VoicemailEntry *entry);
    void moveToFolder(data::VoicemailEntry *entry, const QString &targetFolder);
    void fetchVoicemailEntry(data::VoicemailEntry *entry);

private:
    util::ServiceRef<ConnectionService> m_connectionService;
};

} // namespace service
