#include "desktopqmltypes.h"

#include <QtQml>

#include "ui/renderercontroller.h"

void registerDesktopQmlTypes()
{
    // The headset, audio device, fax job and call-audio types register here
    // as the desktop program gains them.
    qmlRegisterUncreatableType<ui::RendererController>(
        "net.vesmor.rendererMode", 1, 0, "RendererMode",
        QStringLiteral("It's not possible to create RendererController instance from QML"));
}
