#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::mobile {

class StartPairingResponse : public Command
{
public:
    StartPairingResponse() : Command(QStringLiteral("mobile"), QStringLiteral("StartPairingResponse")) {}

    QString jid() const { return m_jid; }
    void setJid(const QString &jid) { m_jid = jid; }
    QString password() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    QString host() const { return m_host; }
    void setHost(const QString &host) { m_host = host; }
    QString qrcode() const { return m_qrcode; }
    void setQrcode(const QString &qrcode) { m_qrcode = qrcode; }
    QString phoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(const QString &phoneNumber) { m_phoneNumber = phoneNumber; }
    int lifetime() const { return m_lifetime; }
    void setLifetime(int lifetime) { m_lifetime = lifetime; }

private:
    QString m_jid;
    QString m_password;
    QString m_host;
    QString m_qrcode;
    QString m_phoneNumber;
    int m_lifetime = 0;
};

} // namespace vx::cmd::mobile
