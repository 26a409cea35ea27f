#include "desktopqmltypes.h"

#include <QtQml>

#include "data/audiodevice.h"
#include "headset/abstractheadset.h"
#include "ui/desktopaudiocontroller.h"
#include "ui/renderercontroller.h"

void registerDesktopQmlTypes()
{
    // The headset and fax job types register here as the desktop program
    // gains them.
    qmlRegisterUncreatableType<data::AudioDevice>("net.vesmor.audioDevice", 1, 0, "AudioDevice",
                                                  QStringLiteral("It's not possible to create instance of AudioDevice"));
    qmlRegisterUncreatableType<ui::RendererController>(
        "net.vesmor.rendererMode", 1, 0, "RendererMode",
        QStringLiteral("It's not possible to create RendererController instance from QML"));
    qmlRegisterUncreatableType<ui::DesktopAudioController>("net.vesmor.callAudioState", 1, 0, "CallAudioState",
                                                           QStringLiteral("Can't create CallAudioState from QML"));
    qRegisterMetaType<ui::DesktopAudioController::CallAudioState>("ui::DesktopAudioController::CallAudioState");
    qmlRegisterUncreatableType<ui::headset::AbstractHeadset>(
        "net.vesmor.abstractHeadset", 1, 0, "AbstractHeadset",
        QStringLiteral("It's not possible to create AbstractHeadset instance from QML"));
}
