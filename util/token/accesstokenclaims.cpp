#include "util/token/accesstokenclaims.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

namespace util::token {

AccessTokenClaims::AccessTokenClaims(const QString &token)
{
    const QJsonDocument payload = decodeJwtPayload(token);
    if (payload.isNull() || !payload.isObject())
        return;
    // Each element in the text form a variant gives it: numbers and booleans
    // as text, objects, arrays and null as the empty string.
    const QJsonArray instances = payload.object().value(QLatin1StringView("instances")).toArray();
    for (const QJsonValue &instance : instances)
        m_instances.append(instance.toVariant().toString());
    m_expiry = readExpiry(payload);
    m_token = token;
}

QString AccessTokenClaims::firstInstance() const
{
    return m_instances.isEmpty() ? QString() : m_instances.first();
}

} // namespace util::token
