#pragma once
// Headset SDK, as the client uses it: device discovery and button reports
// through callbacks, and the call states a device shows. This library is a
// stand-in that simulates devices; tests switch the simulation on and drive
// it through jabra_sim.h. Without that switch it does not start.
// Every callback is called on the library's own thread.

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

#define JABRA_API __attribute__((visibility("default")))

typedef enum Jabra_HidInput {
    Jabra_HidInput_Undefined = 0,
    Jabra_HidInput_OffHook = 1,
    Jabra_HidInput_Mute = 2,
    Jabra_HidInput_Flash = 3,
    Jabra_HidInput_Redial = 4,
    Jabra_HidInput_Key0 = 5,
    Jabra_HidInput_Key9 = 14,
    Jabra_HidInput_KeyStar = 15,
    Jabra_HidInput_KeyPound = 16,
    Jabra_HidInput_KeyClear = 17,
    Jabra_HidInput_Unknown = 18,
    Jabra_HidInput_SpeedDial = 19,
    Jabra_HidInput_VoiceMail = 20,
    Jabra_HidInput_LineBusy = 21,
    Jabra_HidInput_RejectCall = 22,
    Jabra_HidInput_OutOfRange = 23,
    Jabra_HidInput_PseudoOffHook = 24,
    Jabra_HidInput_Button1 = 25,
    Jabra_HidInput_Button2 = 26,
    Jabra_HidInput_Button3 = 27,
    Jabra_HidInput_VolumeUp = 28,
    Jabra_HidInput_VolumeDown = 29,
    Jabra_HidInput_FireAlarm = 30,
    Jabra_HidInput_JackConnection = 31,
    Jabra_HidInput_QDConnection = 32,
    Jabra_HidInput_HeadsetConnection = 33
} Jabra_HidInput;

// Description of an attached device. deviceName points into the library's
// memory and is valid only while the attach callback runs.
typedef struct _DeviceInfo
{
    unsigned short deviceID;
    const char *deviceName;
    bool isDongle;
} Jabra_DeviceInfo;

typedef void (*Jabra_FirstScanForDevicesDoneFunc)(void);
typedef void (*Jabra_DeviceAttachedFunc)(Jabra_DeviceInfo deviceInfo);
typedef void (*Jabra_DeviceRemovedFunc)(unsigned short deviceID);
typedef void (*Jabra_ButtonInDataRawHidFunc)(unsigned short deviceID, unsigned short usagePage, unsigned short usage,
                                             bool buttonInData);
typedef void (*Jabra_ButtonInDataTranslatedFunc)(unsigned short deviceID, Jabra_HidInput translatedInData,
                                                 bool buttonInData);

// Starts the library. Returns true when it runs (the stand-in: only with the
// simulation switched on); from then on devices present and coming later
// are reported through the callbacks.
JABRA_API bool Jabra_InitializeV2(Jabra_FirstScanForDevicesDoneFunc firstScanForDevicesDone,
                                  Jabra_DeviceAttachedFunc deviceAttached, Jabra_DeviceRemovedFunc deviceRemoved,
                                  Jabra_ButtonInDataRawHidFunc buttonInDataRawHid,
                                  Jabra_ButtonInDataTranslatedFunc buttonInDataTranslated, bool nonJabraDevices,
                                  void *configParams);

JABRA_API int Jabra_SetHidWorkingState(unsigned short deviceID, int state);

JABRA_API bool Jabra_IsRingerSupported(unsigned short deviceID);
JABRA_API bool Jabra_IsHoldSupported(unsigned short deviceID);
JABRA_API bool Jabra_IsOffHookSupported(unsigned short deviceID);
JABRA_API bool Jabra_IsMuteSupported(unsigned short deviceID);

JABRA_API int Jabra_SetRinger(unsigned short deviceID, bool ringer);
JABRA_API int Jabra_SetHold(unsigned short deviceID, bool hold);
JABRA_API int Jabra_SetOffHook(unsigned short deviceID, bool offHook);
JABRA_API int Jabra_SetMute(unsigned short deviceID, bool mute);

#ifdef __cplusplus
}
#endif
