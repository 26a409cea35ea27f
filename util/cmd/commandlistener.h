#pragma once

#include <functional>

#include "util/cmd/icommandlistener.h"

namespace util::cmd {

// Runs its handler for every command whose "namespace.name" equals the key
// of T. Matching is by text, never by class; a command that matches the key
// but is not a T is skipped.
template<typename T> class CommandListener : public ICommandListener
{
public:
    using Handler = std::function<void(const T &)>;

    explicit CommandListener(Handler handler = {})
        : m_handler(std::move(handler)), m_key(static_cast<const vx::cmd::Command &>(T()).listenerKey())
    {}

    const QString &key() const { return m_key; }

    bool canHandle(const CommandPtr &command) override { return command && command->listenerKey() == m_key; }

    void handle(const CommandPtr &command) override
    {
        if (!canHandle(command) || !m_handler)
            return;
        if (const T *typed = dynamic_cast<const T *>(command.data()))
            m_handler(*typed);
    }

private:
    Handler m_handler;
    QString m_key;
};

} // namespace util::cmd
