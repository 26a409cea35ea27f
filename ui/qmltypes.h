#pragma once

namespace ui {

// Makes the shared types known to QML under "net.vesmor.<name>" 1.0. Called
// once by the QML loader before Main.qml loads.
void registerQmlTypes();

} // namespace ui
