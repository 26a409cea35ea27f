#include "commanddispatcher.h"

namespace util::cmd {

CommandDispatcher::CommandDispatcher(QObject *parent) : QObject(parent) {}

CommandDispatcher::~CommandDispatcher() = default;

void CommandDispatcher::addListener(ICommandListener *listener)
{
    if (listener)
        m_listeners.append(QSharedPointer<ICommandListener>(listener));
}

bool CommandDispatcher::canHandle(const CommandPtr &command)
{
    // The copy keeps every listener alive while it is asked.
    const auto listeners = m_listeners;
    for (const auto &listener : listeners) {
        if (listener->canHandle(command))
            return true;
    }
    return false;
}

void CommandDispatcher::handle(const CommandPtr &command)
{
    const auto listeners = m_listeners;
    for (const auto &listener : listeners)
        listener->handle(command);
}

} // namespace util::cmd
