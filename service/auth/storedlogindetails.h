#pragma once

#include <QString>

namespace data {
class Environment;
}

namespace service {

class SettingsStore;

// The login details kept between runs: an API token, or else the legacy
// user name, instance, server and password, from the settings and the
// keyring. The connection's state machine restores them when it starts.
class StoredLoginDetails
{
public:
    // Puts the stored details into the environment; true when they suffice
    // to sign in (an unexpired token, or complete legacy details).
    static bool load(SettingsStore &settings, data::Environment &environment);
    static bool hasTokenCredentials(const data::Environment &environment);
    static bool hasCompleteLoginDetails(const data::Environment &environment);

    // The server name used when no setting names one.
    static QString defaultServerDomain();
};

} // namespace service
