#pragma once

// Makes the desktop-only classes known to QML, each under a module of its
// own and not creatable from QML. Called once by the application set-up,
// before the QML engine exists.
void registerDesktopQmlTypes();
