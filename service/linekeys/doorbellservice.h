#pragma once

#include <QByteArray>
#include <QString>

#include "data/linekeys/doorbell.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace util::ui {
class Callback;
}

namespace service {

class ConnectionService;

// Carries out what a doorbell of the roster asks of the server: opening its
// door and changing its avatar. Each doorbell the roster adds is connected
// once, under its own name.
class DoorbellService : public AbstractDynamicService
{
    Q_OBJECT
public:
    DoorbellService();
    ~DoorbellService() override;

    void initService() override;

    // The outcome reaches the callback, if there is one.
    void openDoor(const QString &name, util::ui::Callback *callback);
    // Empty bytes send nothing.
    void updateAvatar(const QString &name, const QByteArray &avatar);

public slots:
    void onDoorbellAdded(const data::DoorbellPtr &doorbell);

private:
    util::ServiceRef<ConnectionService> m_connectionService;
};

} // namespace service
