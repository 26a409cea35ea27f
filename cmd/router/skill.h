#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::proto::legacy {
class Skill;
} // namespace vx::proto::legacy

namespace vx::cmd::router {

class Skill : public Command
{
public:
    Skill() : Command(QStringLiteral("router"), QStringLiteral("Skill")) {}

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &displayName) { m_displayName = displayName; }
    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }
    QString level() const { return m_level; }
    void setLevel(const QString &level) { m_level = level; }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    virtual void toLegacyProto(vx::proto::legacy::Skill *message) const;

private:
    int m_id = 0;
    QString m_displayName;
    QString m_type;
    QString m_level;
    bool m_visible = false;
};

} // namespace vx::cmd::router
