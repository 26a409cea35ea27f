/*
 * Builds temporary message ids, converts JSON objects to and from the text kept in rows, and tells
 * which connection states count as connected.
 */
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include "data/account.h"

// What the chat service, its outbox and its uploads write into chat rows.
namespace service::chatrows {

inline QString newTemporaryId(const QUuid &uuid)
{
    return QStringLiteral("tmp/message-%1").arg(uuid.toString(QUuid::WithoutBraces));
}

inline QString indented(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// Text that is empty, malformed or holds a JSON array gives an empty object, not an error.
inline QJsonObject objectOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

inline bool isConnectedState(data::Account::ConnectionStateEnum state)
{
    return state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward
           || state == data::Account::ConnectionLoss;
}

} // namespace service::chatrows
