#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::faxserver {

class NewJobInfo : public Command
{
public:
    NewJobInfo() : Command(QStringLiteral("faxserver"), QStringLiteral("NewJobInfo")) {}

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString fax() const { return m_fax; }
    void setFax(const QString &fax) { m_fax = fax; }
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    QString prefix() const { return m_prefix; }
    void setPrefix(const QString &prefix) { m_prefix = prefix; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_id;
    QString m_fax;
    QString m_tag;
    QString m_prefix;
};

} // namespace vx::cmd::faxserver
