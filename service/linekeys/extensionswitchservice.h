#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "data/linekeys/extensionswitch.h"
#include "event.pb.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace util::ui {
class Callback;
}

namespace service {

class ConnectionService;
class EventService;
namespace store {
class ExtensionSwitchStore;
class RosterStore;
} // namespace store

// Sends what an extension switch of the roster asks of the server (a new
// state, a new avatar) and stores the server's log of switch changes.
class ExtensionSwitchService : public AbstractDynamicService
{
    Q_OBJECT
    Q_MOC_INCLUDE("proto/metatypes.h")
public:
    ExtensionSwitchService();
    ~ExtensionSwitchService() override;

    void initService() override;

    // The switch's state changes only with the server's update; the outcome
    // reaches the callback, if there is one.
    void changeState(const QString &name, bool state, util::ui::Callback *callback);
    // Empty bytes send nothing.
    void updateAvatar(const QString &name, const QByteArray &avatar);

    // Whether a change made by `source` counts as the switch's own (the
    // system's): the switch's path itself or a path below it.
    static bool isOwnSource(const QString &source, const QString &target);

public slots:
    void onExtensionSwitchAdded(const data::ExtensionSwitchPtr &extensionSwitch);
    void onExtensionSwitchLogEntries(const QList<vx::proto::event::Event> &events);

private:
    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<EventService> m_eventService;
    util::ServiceRef<store::ExtensionSwitchStore> m_store;
    util::ServiceRef<store::RosterStore> m_rosterStore;
};

} // namespace service
