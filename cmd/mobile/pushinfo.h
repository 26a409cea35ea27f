#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::mobile {

class PushInfo : public Command
{
public:
    PushInfo() : Command(QStringLiteral("mobile"), QStringLiteral("PushInfo")) {}

    QString token() const { return m_token; }
    void setToken(const QString &token) { m_token = token; }
    QString secret() const { return m_secret; }
    void setSecret(const QString &secret) { m_secret = secret; }
    QString vendor() const { return m_vendor; }
    void setVendor(const QString &vendor) { m_vendor = vendor; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_token;
    QString m_secret;
    QString m_vendor;
};

} // namespace vx::cmd::mobile
