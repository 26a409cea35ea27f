#pragma once

#include <QMetaType>

namespace data::transportstates {

// One failure of the server connection, from the transport, the token
// authentication, the store reset or the restore of the stored login.
struct Failed
{
    enum Outcome {
        UnsupportedVersion = 1,
        RateLimit = 2,
        CredentialsInvalid = 3,
        NoCredentials = 4,
        UnspecifiedFailure = 5,
        NoSuchInstance = 6,
    };

    Outcome outcome = UnspecifiedFailure;
    // Seconds before the next attempt; 0 for none.
    int retryAfter = 0;

    friend bool operator==(const Failed &a, const Failed &b)
    {
        return a.outcome == b.outcome && a.retryAfter == b.retryAfter;
    }
};

} // namespace data::transportstates

Q_DECLARE_METATYPE(data::transportstates::Failed)
