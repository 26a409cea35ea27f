/*
 * Holds the video app's user interface texts as a table of key and English source pairs and turns
 * it into one map of translated texts. QT_TRANSLATE_NOOP only marks a text for the translation
 * tools and leaves the English string in the table, so nothing is translated while the program
 * loads. The translation proper happens in bowserTranslations(), which looks each source text up
 * under the same context, "bowserTranslations". That context has to be spelled alike in the marks
 * and in the lookup, or the texts come back in English. A new text needs just a row here, since
 * the map is built from the whole table.
 */
#include <QCoreApplication>
#include <QVariantMap>

#include "service/video/bowserservice.h"

namespace service {

namespace {

// Keys the video app looks its texts up by, with their English source texts.
constexpr const char *kTexts[][2] = {
        {"call", QT_TRANSLATE_NOOP("bowserTranslations", "Call")},
        {"vesmorVideoConference", QT_TRANSLATE_NOOP("bowserTranslations", "vesmor Video Conference")},
        {"selectOne", QT_TRANSLATE_NOOP("bowserTranslations", "Please select one")},
        {"cancel", QT_TRANSLATE_NOOP("bowserTranslations", "Cancel")},
        {"no", QT_TRANSLATE_NOOP("bowserTranslations", "No")},
        {"screen", QT_TRANSLATE_NOOP("bowserTranslations", "Screen")},
        {"shareScreen", QT_TRANSLATE_NOOP("bowserTranslations", "Share screen")},
        {"startCamera", QT_TRANSLATE_NOOP("bowserTranslations", "Start camera")},
        {"window", QT_TRANSLATE_NOOP("bowserTranslations", "Window")},
        {"yes", QT_TRANSLATE_NOOP("bowserTranslations", "Yes")},
        {"phoneEarpiece", QT_TRANSLATE_NOOP("bowserTranslations", "Phone")},
        {"phoneHandsfree", QT_TRANSLATE_NOOP("bowserTranslations", "Speaker")},
        {"phoneBluetooth", QT_TRANSLATE_NOOP("bowserTranslations", "Bluetooth")},
        {"chooseCamera", QT_TRANSLATE_NOOP("bowserTranslations", "Choose camera")},
        {"replaceScreenshare",
         QT_TRANSLATE_NOOP("bowserTranslations",
                           "Someone else is sharing their screen. Do you really want to replace the screenshare?")},
        {"screensharePreview", QT_TRANSLATE_NOOP("bowserTranslations", "Screenshare preview")},
        {"sharingInfo",
         QT_TRANSLATE_NOOP("bowserTranslations",
                           "Share your Screen or your Video image by clicking on one of the buttons below")},
        {"screenOrWindow",
         QT_TRANSLATE_NOOP("bowserTranslations", "Do you want to share your screen or just a window")},
        {"cameraFailed", QT_TRANSLATE_NOOP("bowserTranslations", "getting Camera failed")},
        {"missingPermission",
         QT_TRANSLATE_NOOP("bowserTranslations", "Please grant permission to access your camera and microphone")},
        {"noCamOrMic", QT_TRANSLATE_NOOP("bowserTranslations", "No camera or microphone found.")},
        {"camOrMicInUse",
         QT_TRANSLATE_NOOP("bowserTranslations", "The camera or microphone is already in use or unavailable.")},
        {"errorAccessMedia",
         QT_TRANSLATE_NOOP("bowserTranslations", "An error occurred while accessing media devices.")},
        {"errorToastSummary", QT_TRANSLATE_NOOP("bowserTranslations", "An error occured")},
        {"screenShareFailed", QT_TRANSLATE_NOOP("bowserTranslations", "getting Screen/Window failed")},
        {"bringClient", QT_TRANSLATE_NOOP("bowserTranslations", "Bring client to front")},
        {"useEarpiece", QT_TRANSLATE_NOOP("bowserTranslations", "Switch to earpiece")},
        {"useSpeaker", QT_TRANSLATE_NOOP("bowserTranslations", "Switch to loudspeaker")},
        {"switchCamera", QT_TRANSLATE_NOOP("bowserTranslations", "Switch between front and back camera")},
        {"closeWindowTooltip", QT_TRANSLATE_NOOP("bowserTranslations", "Close window")},
        {"endCall", QT_TRANSLATE_NOOP("bowserTranslations", "End the call")},
        {"hideCameraSelection", QT_TRANSLATE_NOOP("bowserTranslations", "Hide camera selection")},
        {"mute", QT_TRANSLATE_NOOP("bowserTranslations", "Mute yourself")},
        {"shareScreenTooltip", QT_TRANSLATE_NOOP("bowserTranslations", "Share your screen")},
        {"showCameraSelection", QT_TRANSLATE_NOOP("bowserTranslations", "Show camera selection")},
        {"startCameraTooltip", QT_TRANSLATE_NOOP("bowserTranslations", "Start your camera")},
        {"stopCamera", QT_TRANSLATE_NOOP("bowserTranslations", "Stop your camera")},
        {"stopSharingScreen", QT_TRANSLATE_NOOP("bowserTranslations", "Stop sharing your screen")},
        {"unmute", QT_TRANSLATE_NOOP("bowserTranslations", "Unmute yourself")},
};

} // namespace

// The first call fixes the language, so the translators have to be installed before it; a call
// that comes too early leaves the English texts in place for the whole run. C++ guards the setup
// of a static local, so two threads that arrive together still build the map once.
QVariantMap bowserTranslations()
{
    // Built once: the texts stay in the language installed at the first
    // request until the program restarts.
    static const QVariantMap table = [] {
        QVariantMap map;
        // A text without a translation comes back from translate() as its English source, so no
        // key is left out. With German installed, the row "cancel" could give "Abbrechen", and
        // without it gives "Cancel". Keys must stay unique: insert() replaces the value of a key
        // it already has, so the later row would win.
        for (const auto &row : kTexts)
            map.insert(QString::fromLatin1(row[0]), QCoreApplication::translate("bowserTranslations", row[1]));
        return map;
    }();
    // The copy shares its data with the static map until one of them is changed, so a caller may
    // alter its own map without touching the table.
    return table;
}

} // namespace service
