#pragma once

#include <QtGlobal>

// The program's settings of Qt Quick and of the QML engine, given through
// the environment before the first window and engine are made. The roster
// pane's benchmark makes them the same way, so that it measures the pane as
// the program shows it. A value already set in the environment is kept.
inline void setQuickEnvironment()
{
    if (!qEnvironmentVariableIsSet("QT_QUICK_FLICKABLE_WHEEL_DECELERATION"))
        qputenv("QT_QUICK_FLICKABLE_WHEEL_DECELERATION", "5000");
    // Qt Quick sizes its texture atlas after the window (2048 x 1024 pixels,
    // 8 MB, for the usual window), while the icons and avatars the window
    // shows fill a small part of it; larger images get textures of their own.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
    // The engine compiles a function to machine code once it has run as
    // often as this; below it the function runs as byte code. Qt's own
    // threshold of 3 calls compiles every binding of a list's delegate by
    // its fourth row: opening the roster pane compiled some 280 functions
    // before its first frame (each compile also makes its page writable
    // and executable again, two mprotect calls that flush the TLBs of every
    // core the program's threads run on), most of them never called again
    // until the list scrolls. At 200 calls the functions that stay hot
    // while scrolling are compiled once the first rows are there.
    if (!qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD"))
        qputenv("QV4_JIT_CALL_THRESHOLD", "200");
}
