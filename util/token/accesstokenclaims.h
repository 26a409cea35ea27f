#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "util/token/jwt.h"

namespace util::token {

// The OAuth access token of the browser sign-in with the claims the client
// reads from it. A plain value, copied whole.
class AccessTokenClaims
{
public:
    AccessTokenClaims() = default;
    explicit AccessTokenClaims(const QString &token);

    QString token() const { return m_token; }
    bool isEmpty() const { return m_token.isEmpty(); }
    bool hasToken() const { return !m_token.isEmpty(); }
    QDateTime expiry() const { return m_expiry; }
    // The telephony instances the signed-in user may use, in claim order.
    QStringList instances() const { return m_instances; }
    QString firstInstance() const;

private:
    QString m_token;
    QDateTime m_expiry;
    QStringList m_instances;
};

} // namespace util::token
