/*
 * Registers C++ types in two ways: with QML, under a module and a name that QML code imports, and
 * with the meta-type system, so that values can travel through signals and variants. The
 * registrations are global to the process and do not depend on the service registry.
 */
#include "desktopqmltypes.h"

#include <QtQml>

#include "data/audio/audiodevice.h"
#include "headset/abstractheadset.h"
#include "headset/supportedheadsets.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/desktop/renderercontroller.h"
#include "ui/pdffaxjob.h"

void registerDesktopQmlTypes()
{
    // Uncreatable means that QML can refer to the type and its enums, while an attempt to
    // instantiate it fails with the given text.
    qmlRegisterUncreatableType<ui::headset::AbstractHeadset>(
            "net.vesmor.abstractHeadset", 1, 0, "AbstractHeadset",
            QStringLiteral("It's not possible to create AbstractHeadset instance from QML"));
    qmlRegisterUncreatableType<data::AudioDevice>(
            "net.vesmor.audioDevice", 1, 0, "AudioDevice",
            QStringLiteral("It's not possible to create instance of AudioDevice"));
    // The name is spelt with all its scopes, as lookups by name compare the text.
    qRegisterMetaType<ui::headset::AbstractHeadset::EnabledState>("ui::headset::AbstractHeadset::EnabledState");
    qmlRegisterUncreatableType<ui::headset::SupportedHeadsets>(
            "net.vesmor.supportedHeadsets", 1, 0, "SupportedHeadsets",
            QStringLiteral("It's not possible to create SupportedHeadsets instance from QML"));
    qmlRegisterUncreatableType<ui::PDFFaxJob>("net.vesmor.pdfFaxJob", 1, 0, "PDFFaxJob",
                                              QStringLiteral("It's not possible to create instance of PDFFaxJob"));
    // Jobs travel through signals and QVariantMaps; QML sees the object
    // (registering the shared pointer registers its conversion to QObject *
    // too: a second registration is refused with a warning at every start).
    qRegisterMetaType<PDFFaxJobPtr>("PDFFaxJobPtr");
    qRegisterMetaType<ui::PDFFaxJob *>("ui::PDFFaxJob*");
    qmlRegisterUncreatableType<ui::RendererController>(
            "net.vesmor.rendererMode", 1, 0, "RendererMode",
            QStringLiteral("It's not possible to create RendererController instance from QML"));
    // In QML the controller goes by the name CallAudioState; the C++ type of that name is nested
    // in it and is registered separately below.
    qmlRegisterUncreatableType<ui::DesktopAudioController>("net.vesmor.callAudioState", 1, 0, "CallAudioState",
                                                           QStringLiteral("Can't create CallAudioState from QML"));
    qRegisterMetaType<ui::DesktopAudioController::CallAudioState>("ui::DesktopAudioController::CallAudioState");
}
