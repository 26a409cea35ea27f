#pragma once

#include "service/abstractservice.h"

namespace ui {

// A service seen by the views: its initialize publishes it as a root-context
// property named after its object name, then runs its own initialisation.
class AbstractController : public service::AbstractService
{
    Q_OBJECT
public slots:
    void initialize() override;
    virtual void initController() = 0;
};

// A dynamic service seen by the views only while it is active.
class AbstractDynamicController : public service::AbstractDynamicService
{
    Q_OBJECT
public slots:
    void initService() override;
    void activate() override;
    void deactivate() override;
    virtual void initController() = 0;
    virtual void onActivated();
    virtual void onDeactivated();
};

} // namespace ui
