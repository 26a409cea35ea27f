/*
 * Reads the middle part of a JSON Web Token as JSON, takes the expiry from it and shortens a token
 * for the log. Warnings name the kind of failure but never include the token's text.
 */
#include "util/token/jwt.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include "proto/redaction.h"

namespace util::token {

Q_LOGGING_CATEGORY(lcToken, "util.token")

QJsonDocument decodeJwtPayload(const QString &token)
{
    // No token at all is no malformed token: nothing to report.
    if (token.isEmpty())
        return QJsonDocument();
    const QStringList parts = token.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // Empty parts are kept, so "a.b." passes with three. Further parts are accepted too, and only
    // the second is read.
    if (parts.size() < 3) {
        qCWarning(lcToken) << "jwt not in expected format";
        return QJsonDocument();
    }
    // The lenient decoder skips characters outside the alphabet and accepts
    // missing padding.
    const QByteArray payload = QByteArray::fromBase64(parts.at(1).toUtf8(),
                                                      QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    // An array also passes here, so callers that need claims must check isObject().
    if (document.isNull()) {
        qCWarning(lcToken) << "Failed to parse jwt payload";
        return QJsonDocument();
    }
    return document;
}

QDateTime readExpiry(const QJsonDocument &payload)
{
    // For a payload that is not an object, object() is empty and the result is the epoch.
    const qint64 seconds = payload.object().value(QLatin1StringView("exp")).toInteger(0);
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

QString redactedToken(const QString &token)
{
    if (!vx::proto::isJsonWebToken(token))
        return QString();
    return vx::proto::redactApiToken(token);
}

} // namespace util::token
