#pragma once
// A service or controller started without the QML engine it would publish
// itself to: its service part runs, its view part does not, and tests watch
// its signals instead of views.
#include "service/abstractservice.h"

namespace vxtest {

template<class Base> class Headless : public Base
{
public:
    void initialize() override { service::AbstractService::initialize(); }
};

// A controller likewise: its controller part is set up as on a window, but
// nothing is published to an engine.
template<class Base> class HeadlessController : public Base
{
public:
    void initialize() override
    {
        service::AbstractService::initialize();
        this->initController();
    }
};

} // namespace vxtest
