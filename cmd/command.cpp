#include "command.h"

Q_LOGGING_CATEGORY(lcProtoCommand, "proto.Command")

namespace vx::cmd {

Command::Command(const QString &commandNamespace, const QString &name) : m_namespace(commandNamespace), m_name(name) {}

Command::~Command() = default;

QString Command::listenerKey() const
{
    return m_namespace + QLatin1Char('.') + m_name;
}

QString Command::logForm() const
{
    return m_namespace + QStringLiteral("::") + m_name;
}

bool Command::toProto(vx::proto::message::ClientMessage *message) const
{
    Q_UNUSED(message);
    qCCritical(lcProtoCommand).noquote()
            << QStringLiteral("legacy proto conversion not implemented for \"%1::%2\"").arg(m_namespace, m_name);
    return true;
}

bool Command::toBool(const QString &text)
{
    return text.toLower() == QLatin1String("true");
}

ExpandoCommand::ExpandoCommand(const QString &commandNamespace, const QString &name) : Command(commandNamespace, name)
{}

int toInt32(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace vx::cmd
