#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

#include "util/token/jwt.h"

namespace vx::proto::api {
class AppInfo;
}

namespace util::token {

// The API token with which the client opens its websocket, with the claims
// of its payload. A plain value, copied whole; a token whose payload cannot
// be read gives an empty record, its text included.
class ApiTokenClaims
{
public:
    ApiTokenClaims() = default;
    explicit ApiTokenClaims(const QString &token);

    QString token() const { return m_token; }
    bool isEmpty() const { return m_token.isEmpty(); }
    bool hasToken() const { return !m_token.isEmpty(); }
    QDateTime expiry() const { return m_expiry; }
    QString wsUrl() const { return m_wsUrl; }
    QString clientIdentifier() const { return m_clientIdentifier; }
    QString instance() const { return m_instance; }
    QString tokenDurability() const { return m_tokenDurability; }
    QString identity() const { return m_identity; }
    QString applianceId() const { return m_applianceId; }
    QString workstation() const { return m_workstation; }
    QString clientVersion() const { return m_clientVersion; }
    // Feature ids joined by ",", as issued.
    QString clientFeatures() const { return m_clientFeatures; }
    // The "app_info" object as JSON text.
    QByteArray appInfo() const { return m_appInfo; }

    // A token is held and `time` lies strictly before its expiry.
    bool isValidAt(const QDateTime &time) const;
    // Whether the token was issued for this account (exact comparison).
    bool matches(const QString &instance, const QString &applianceId, const QString &identity) const;
    // Whether this very client may use the token again: unexpired at `now`,
    // and issued for the same instance, host, version, durability, feature
    // set (order and repetitions aside) and app info.
    bool isValidFor(const QString &instance, const QString &workstation, const vx::proto::api::AppInfo &appInfo,
                    const QString &clientVersion, const QString &tokenDurability, const QSet<QString> &clientFeatures,
                    const QDateTime &now) const;

private:
    QString m_token;
    QDateTime m_expiry;
    QString m_wsUrl;
    QString m_clientIdentifier;
    QString m_instance;
    QString m_tokenDurability;
    QString m_identity;
    QString m_applianceId;
    QString m_workstation;
    QString m_clientVersion;
    QString m_clientFeatures;
    QByteArray m_appInfo;
};

} // namespace util::token
