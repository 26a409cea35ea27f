#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::monitor {

class InitTransfer : public Command
{
public:
    InitTransfer() : Command(QStringLiteral("monitor"), QStringLiteral("InitTransfer")) {}

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString rule() const { return m_rule; }
    void setRule(const QString &rule) { m_rule = rule; }
    QString file() const { return m_file; }
    void setFile(const QString &file) { m_file = file; }
    QString format() const { return m_format; }
    void setFormat(const QString &format) { m_format = format; }
    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }

private:
    QString m_id;
    QString m_rule;
    QString m_file;
    QString m_format;
    QString m_target;
    QString m_type;
};

} // namespace vx::cmd::monitor
