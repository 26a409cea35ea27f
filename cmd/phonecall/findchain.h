#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::phonecall {

class FindChain : public Command
{
public:
    FindChain() : Command(QStringLiteral("phonecall"), QStringLiteral("FindChain")) {}

    QString chain() const { return m_chain; }
    void setChain(const QString &chain) { m_chain = chain; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_chain;
};

} // namespace vx::cmd::phonecall
