#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::monitor {

class AudioFile : public Command
{
public:
    AudioFile() : Command(QStringLiteral("monitor"), QStringLiteral("AudioFile")) {}

    QString format() const { return m_format; }
    void setFormat(const QString &format) { m_format = format; }
    qint64 size() const { return m_size; }
    void setSize(qint64 size) { m_size = size; }

private:
    QString m_format;
    qint64 m_size = 0;
};

} // namespace vx::cmd::monitor
