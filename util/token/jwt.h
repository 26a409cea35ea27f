#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace util::token {

inline const QLoggingCategory &lcToken()
{
    static const QLoggingCategory category("util.token");
    return category;
}

// The payload of a JSON Web Token; the header and the signature are not
// looked at. A null document when the token is malformed.
inline QJsonDocument decodeJwtPayload(const QString &token)
{
    const QStringList parts = token.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 3) {
        qCWarning(lcToken()) << "jwt not in expected format";
        return QJsonDocument();
    }
    const QByteArray payload =
        QByteArray::fromBase64(parts.at(1).toUtf8(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    if (document.isNull())
        qCWarning(lcToken()) << "Failed to parse jwt payload";
    return document;
}

// "exp" in seconds since the epoch, as UTC; the epoch when missing.
inline QDateTime readExpiry(const QJsonDocument &payload)
{
    const QJsonValue exp = payload.object().value(QStringLiteral("exp"));
    qint64 seconds = 0;
    if (exp.isDouble()) {
        const double value = exp.toDouble();
        if (value == double(qint64(value)))
            seconds = qint64(value);
    }
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

} // namespace util::token
