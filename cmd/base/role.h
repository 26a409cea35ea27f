#pragma once

#include <QString>

#include "cmd/base/roletypelist.h"
#include "cmd/command.h"

namespace vx::proto::legacy {
class Role;
} // namespace vx::proto::legacy

namespace vx::cmd::base {

class Role : public Command
{
public:
    Role() : Command(QStringLiteral("base"), QStringLiteral("Role")) {}

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    RoletypeList roletypeList() const { return m_roletypeList; }
    RoletypeList &roletypeList() { return m_roletypeList; }
    void setRoletypeList(const RoletypeList &roletypeList) { m_roletypeList = roletypeList; }

    virtual void toLegacyProto(vx::proto::legacy::Role *message) const;

private:
    QString m_name;
    QString m_id;
    RoletypeList m_roletypeList;
};

} // namespace vx::cmd::base
