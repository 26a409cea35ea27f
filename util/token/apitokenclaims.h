#pragma once

#include "util/token/jwt.h"

namespace util::token {

// The API token with which the client opens its websocket, with its claims.
// A plain value, copied whole.
class ApiTokenClaims
{
public:
    ApiTokenClaims() = default;
    explicit ApiTokenClaims(const QString &token)
    {
        const QJsonDocument payload = decodeJwtPayload(token);
        if (payload.isNull() || !payload.isObject())
            return;
        const QJsonObject claims = payload.object();
        const auto text = [&claims](const char *claim) { return claims.value(QLatin1StringView(claim)).toString(); };
        m_token = token;
        m_wsUrl = text("ws_url");
        m_expiry = readExpiry(payload);
        m_clientIdentifier = text("client_identifier");
        m_instance = text("instance");
        m_tokenDurability = text("token_durability");
        m_workstation = text("workstation");
        m_clientVersion = text("client_version");
        m_clientFeatures = text("client_features");
        m_applianceId = text("appliance_id");
        m_identity = text("identity");
        m_appInfo = QJsonDocument(claims.value(QStringLiteral("app_info")).toObject()).toJson(QJsonDocument::Compact);
    }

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
    QString clientFeatures() const { return m_clientFeatures; }
    QByteArray appInfo() const { return m_appInfo; }

    bool isValidAt(const QDateTime &time) const { return hasToken() && time < m_expiry; }
    bool matches(const QString &instance, const QString &applianceId, const QString &identity) const
    {
        return instance == m_instance && applianceId == m_applianceId && identity == m_identity;
    }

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
