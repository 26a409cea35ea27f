#pragma once

#include <QString>
#include <QStringList>

#include "cmd/command.h"

namespace vx::proto::legacy {
class Phonedevice;
} // namespace vx::proto::legacy

namespace vx::cmd::phone {

class Phonedevice : public Command
{
public:
    Phonedevice() : Command(QStringLiteral("phone"), QStringLiteral("Phonedevice")) {}

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }
    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }
    QStringList capabilities() const { return m_capabilities; }
    QStringList &capabilities() { return m_capabilities; }
    void setCapabilities(const QStringList &capabilities) { m_capabilities = capabilities; }
    QString peeruser() const { return m_peeruser; }
    void setPeeruser(const QString &peeruser) { m_peeruser = peeruser; }
    QString peerpass() const { return m_peerpass; }
    void setPeerpass(const QString &peerpass) { m_peerpass = peerpass; }
    bool srtp() const { return m_srtp; }
    void setSrtp(bool srtp) { m_srtp = srtp; }
    bool paired() const { return m_paired; }
    void setPaired(bool paired) { m_paired = paired; }
    bool gsmOnly() const { return m_gsmOnly; }
    void setGsmOnly(bool gsmOnly) { m_gsmOnly = gsmOnly; }
    QString gsmNumber() const { return m_gsmNumber; }
    void setGsmNumber(const QString &gsmNumber) { m_gsmNumber = gsmNumber; }

    void toLegacyProto(vx::proto::legacy::Phonedevice *message) const;

private:
    int m_id = 0;
    QString m_name;
    QString m_caption;
    QString m_type;
    QStringList m_capabilities;
    QString m_peeruser;
    QString m_peerpass;
    bool m_srtp = false;
    bool m_paired = false;
    bool m_gsmOnly = false;
    QString m_gsmNumber;
};

} // namespace vx::cmd::phone
