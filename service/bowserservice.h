#pragma once

#include "service/abstractservice.h"

namespace service {

// The bridge to the browser-based video app. So far only the requests the
// app makes of the calls: mute and unmute.
class BowserService : public AbstractService
{
    Q_OBJECT
public:
    BowserService();
    ~BowserService() override;

signals:
    void doMute();
    void doUnmute();
};

} // namespace service
