/*
 * Turns the text of an API token into a record of its claims and answers from that record whether
 * the token can be used again. The constructor decodes the payload once and fills the members; the
 * checks only compare what was stored. The app info is kept as JSON text and becomes a protobuf
 * message only when isValidFor() compares it.
 */
#include "util/token/apitokenclaims.h"

#include <QJsonObject>
#include <QStringList>

#include "api.pb.h"
#include "proto/json.h"

namespace util::token {

ApiTokenClaims::ApiTokenClaims(const QString &token)
{
    // Returning before m_token is set leaves the record empty, so hasToken() is false and
    // isValidAt() fails for every time.
    const QJsonDocument payload = decodeJwtPayload(token);
    if (payload.isNull() || !payload.isObject())
        return;
    const QJsonObject claims = payload.object();
    // A claim that is missing or not a string gives an empty text; a number is not converted.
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
    // A missing or non-object claim is stored as "{}", not as an empty text.
    m_appInfo = QJsonDocument(claims.value(QLatin1StringView("app_info")).toObject()).toJson(QJsonDocument::Compact);
}

bool ApiTokenClaims::isValidAt(const QDateTime &time) const
{
    // Without a readable "exp" the expiry is the epoch, so the token counts as expired at any
    // present time.
    return hasToken() && time < m_expiry;
}

bool ApiTokenClaims::matches(const QString &instance, const QString &applianceId, const QString &identity) const
{
    return instance == m_instance && applianceId == m_applianceId && identity == m_identity;
}

bool ApiTokenClaims::isValidFor(const QString &instance, const QString &workstation,
                                const vx::proto::api::AppInfo &appInfo, const QString &clientVersion,
                                const QString &tokenDurability, const QSet<QString> &clientFeatures,
                                const QDateTime &now) const
{
    if (!isValidAt(now) || m_instance != instance || m_workstation != workstation || m_clientVersion != clientVersion
        || m_tokenDurability != tokenDurability)
        return false;
    // The text "a,,b,a" gives the set {a, b}, and an empty text gives the empty set. Blanks around
    // an id are not trimmed.
    const QStringList features = m_clientFeatures.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (QSet<QString>(features.cbegin(), features.cend()) != clientFeatures)
        return false;
    // Fields this build does not know are ignored; a text that does not parse
    // leaves the message empty and simply does not match.
    vx::proto::api::AppInfo claimed;
    vx::proto::fromJson(m_appInfo, &claimed);
    return vx::proto::equals(claimed, appInfo);
}

} // namespace util::token
