#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::phone {

class Register : public Command
{
public:
    Register() : Command(QStringLiteral("phone"), QStringLiteral("Register")) {}

    QString user() const { return m_user; }
    void setUser(const QString &user) { m_user = user; }
    QString userAgent() const { return m_userAgent; }
    void setUserAgent(const QString &userAgent) { m_userAgent = userAgent; }
    QString peerName() const { return m_peerName; }
    void setPeerName(const QString &peerName) { m_peerName = peerName; }

private:
    QString m_user;
    QString m_userAgent;
    QString m_peerName;
};

} // namespace vx::cmd::phone
