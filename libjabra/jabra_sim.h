#pragma once
// Simulation interface of the stand-in headset library, for tests and
// benchmarks only: attaches and removes devices, presses buttons and records
// what the client sends to each device.

#include <stddef.h>

#include "jabra.h"

#ifdef __cplusplus
extern "C" {
#endif

enum JabraSim_State {
    JabraSim_Ringer = 1,
    JabraSim_Hold = 2,
    JabraSim_OffHook = 4,
    JabraSim_Mute = 8,
    JabraSim_AllStates = 15
};

enum JabraSim_Call {
    JabraSim_CallWorkingState = 0,
    JabraSim_CallSetRinger = 1,
    JabraSim_CallSetHold = 2,
    JabraSim_CallSetOffHook = 3,
    JabraSim_CallSetMute = 4
};

typedef struct JabraSim_Record
{
    unsigned short deviceID;
    int call; // JabraSim_Call
    int value; // the working state, or 0/1 for a setter
} JabraSim_Record;

// Switches the simulation on (or off again). Until a test switches it on,
// Jabra_InitializeV2 fails: outside the tests the stand-in refuses to start,
// since it reaches no real device.
JABRA_API void JabraSim_EnableSimulation(bool enabled);
// Adds a device; reported at once while the library runs, else when it starts.
// supportedStates is a mask of JabraSim_State.
JABRA_API void JabraSim_AttachDevice(unsigned short deviceID, const char *name, bool isDongle, int supportedStates);
JABRA_API void JabraSim_RemoveDevice(unsigned short deviceID);
// Reports that the first scan for devices has ended.
JABRA_API void JabraSim_FirstScanDone(void);
// Reports a translated button input of a device.
JABRA_API void JabraSim_Press(unsigned short deviceID, Jabra_HidInput input, bool data);
// Makes the following initialisations fail (or succeed again).
JABRA_API void JabraSim_SetInitializeFails(bool fails);
// Number of successful Jabra_InitializeV2 calls in this process.
JABRA_API int JabraSim_InitializeCount(void);
// Blocks until every reported event has been delivered through the callbacks.
JABRA_API void JabraSim_WaitIdle(void);

// Working-state and setter calls in the order they were made.
JABRA_API size_t JabraSim_RecordCount(void);
JABRA_API bool JabraSim_RecordAt(size_t index, JabraSim_Record *record);
JABRA_API void JabraSim_ClearRecords(void);
// Called after each recorded setter call, on the caller's thread (benchmarks).
typedef void (*JabraSim_RecordFunc)(const JabraSim_Record *record);
JABRA_API void JabraSim_SetRecordHook(JabraSim_RecordFunc hook);

#ifdef __cplusplus
}
#endif
