#pragma once

#include <QVariant>

#include "util/token/jwt.h"

namespace util::token {

// The OAuth access token of the browser sign-in with its claims. A plain
// value, copied whole.
class AccessTokenClaims
{
public:
    AccessTokenClaims() = default;
    explicit AccessTokenClaims(const QString &token)
    {
        const QJsonDocument payload = decodeJwtPayload(token);
        if (payload.isNull() || !payload.isObject())
            return;
        const QJsonArray instances = payload.object().value(QStringLiteral("instances")).toArray();
        for (const QJsonValue &instance : instances)
            m_instances.append(instance.toVariant().toString());
        m_expiry = readExpiry(payload);
        m_token = token;
    }

    QString token() const { return m_token; }
    bool isEmpty() const { return m_token.isEmpty(); }
    bool hasToken() const { return !m_token.isEmpty(); }
    QDateTime expiry() const { return m_expiry; }
    QStringList instances() const { return m_instances; }
    QString firstInstance() const { return m_instances.isEmpty() ? QStringLiteral("") : m_instances.first(); }

private:
    QString m_token;
    QDateTime m_expiry;
    QStringList m_instances;
};

} // namespace util::token
