#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>

#include "util/cmd/icommandlistener.h"

namespace util::cmd {

// Offers received commands to its listeners, in the order they were added.
class CommandDispatcher : public QObject, public ICommandListener
{
    Q_OBJECT
public:
    explicit CommandDispatcher(QObject *parent = nullptr);
    ~CommandDispatcher() override;

    // Takes ownership of the listener; there is no removal.
    void addListener(ICommandListener *listener);

    bool canHandle(const CommandPtr &command) override;

public slots:
    // Every listener runs, each deciding by its key whether the command is
    // its own. A listener added while a command is being offered is first
    // offered the next command.
    void handle(const CommandPtr &command) override;

private:
    QList<QSharedPointer<ICommandListener>> m_listeners;
};

} // namespace util::cmd
