/*
 * Collects the texts of a dial request until toProto() copies them into a client message. The
 * target and prefix stay separate fields and are not joined on the client side here. toProto() is
 * const, so the same object can be written more than once.
 */
#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::base {

class Dial : public Command
{
public:
    Dial() : Command(QStringLiteral("base"), QStringLiteral("Dial")) {}

    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    QString prefix() const { return m_prefix; }
    void setPrefix(const QString &prefix) { m_prefix = prefix; }
    QString viasetting() const { return m_viasetting; }
    void setViasetting(const QString &viasetting) { m_viasetting = viasetting; }
    QString device() const { return m_device; }
    void setDevice(const QString &device) { m_device = device; }
    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }

    // Fills the dial part of a message the caller owns; the pointer must not be null, since it is
    // dereferenced unchecked.
    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_target;
    QString m_prefix;
    QString m_viasetting;
    QString m_device;
    QString m_userName;
};

} // namespace vx::cmd::base
