#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::router {

class Label : public Command
{
public:
    Label() : Command(QStringLiteral("router"), QStringLiteral("Label")) {}

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &displayName) { m_displayName = displayName; }
    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }
    QString value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

private:
    int m_id = 0;
    QString m_displayName;
    QString m_type;
    QString m_value;
    bool m_visible = false;
};

} // namespace vx::cmd::router
