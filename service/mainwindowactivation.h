#pragma once

namespace service {

// Brings the program's main window forward. The main window's controller
// implements it; a service that learns the user wants the window (a second
// start of the program) finds the implementation among the registered
// services when it needs it.
class MainWindowActivation
{
public:
    virtual ~MainWindowActivation() = default;
    virtual void activateMainWindow() = 0;
};

} // namespace service
