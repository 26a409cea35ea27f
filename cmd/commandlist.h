#pragma once

#include <QList>

#include "cmd/command.h"

namespace vx::cmd {

// A command that holds an ordered list of element commands by value.
template<typename T> class CommandList : public Command
{
public:
    CommandList(const QString &commandNamespace, const QString &name) : Command(commandNamespace, name) {}

    QList<T> &list() { return m_list; }
    const QList<T> &list() const { return m_list; }

private:
    QList<T> m_list;
};

} // namespace vx::cmd
