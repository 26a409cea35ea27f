#pragma once

#include <QDateTime>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QString>

namespace util::token {

Q_DECLARE_LOGGING_CATEGORY(lcToken)

// The payload of a JSON Web Token; the header and the signature are neither
// parsed nor verified. A null document when the token is malformed.
QJsonDocument decodeJwtPayload(const QString &token);

// "exp" in seconds since the epoch, as UTC; the epoch when the claim is
// missing or not an integer.
QDateTime readExpiry(const QJsonDocument &payload);

// The token for a log line: header and payload without the signature, as
// "REDACTED:<header>.<payload>.NOSIG"; empty for a text that is no JSON Web
// Token, which must then not be logged at all.
QString redactedToken(const QString &token);

} // namespace util::token
