/*
 * Builds what the headset tests feed in and turns what comes out into text they can compare. The
 * builders return shared pointers to fresh objects that are registered nowhere, so a test adds
 * them to a call or device list itself.
 */
#pragma once

// Helpers of the headset tests: the stand-in library's record, calls for
// the account's call list, and a log capture.

#include <QStringList>
#include <QtTest>

#include <jabra_sim.h>

#include "../ui/logcapture.h"
#include "cmd/location/deviceentry.h"
#include "data/call/phonecall.h"
#include "data/contact.h"
#include "data/telephony/device.h"

namespace headsettest {

// "SetRinger(5,1)" etc., in the order the library got them.
inline QStringList records(unsigned short onlyDevice = 0)
{
    // Indexed by the record's call value, so the order here must match the library's numbering:
    // value 1 prints as SetRinger. A new call kind needs an entry.
    static const char *const names[] = {"WorkingState", "SetRinger", "SetHold", "SetOffHook", "SetMute"};
    QStringList out;
    const size_t count = JabraSim_RecordCount();
    for (size_t i = 0; i < count; ++i) {
        JabraSim_Record r;
        // Zero means no filter, so device ID 0 can't be singled out.
        if (!JabraSim_RecordAt(i, &r) || (onlyDevice && r.deviceID != onlyDevice))
            continue;
        out << QStringLiteral("%1(%2,%3)").arg(QLatin1String(names[r.call])).arg(r.deviceID).arg(r.value);
    }
    return out;
}

inline data::DevicePtr makeDevice(int id, const QString &name, const QString &type, int ringTimeout = 20)
{
    // All three timeouts get the same value, so the result doesn't depend on which one is read.
    vx::cmd::location::DeviceEntry e;
    e.phonedevice().setId(id);
    e.phonedevice().setName(name);
    e.phonedevice().setType(type);
    e.phonedevice().setCapabilities({QStringLiteral("offhook"), QStringLiteral("hold")});
    e.setTimeoutinternal(ringTimeout);
    e.setTimeoutexternal(ringTimeout);
    e.setTimeoutqueue(ringTimeout);
    return data::DevicePtr::create(e, nullptr);
}

// Without a preferred device the call gets a null pointer. The participant's path follows the ID:
// call 7 gets contacts/c7.
inline data::call::PhonecallPtr makeCall(qint64 id, data::call::Phonecall::PhoneStateType state, bool outbound,
                                         const data::DevicePtr &preferred = {})
{
    const auto call = data::call::PhonecallPtr::create();
    call->setId(id);
    call->setState(state);
    call->setOutbound(outbound);
    call->setPreferredDevice(preferred);
    call->setParticipant(data::Contact::create(QStringLiteral("contacts/c%1").arg(id)));
    return call;
}

} // namespace headsettest
