#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::voicemailbox {

class VoicemailEntry : public Command
{
public:
    VoicemailEntry() : Command(QStringLiteral("voicemailbox"), QStringLiteral("VoicemailEntry")) {}

    QString folder() const { return m_folder; }
    void setFolder(const QString &folder) { m_folder = folder; }
    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString duration() const { return m_duration; }
    void setDuration(const QString &duration) { m_duration = duration; }

private:
    QString m_folder;
    QString m_id;
    QString m_duration;
};

} // namespace vx::cmd::voicemailbox
