#pragma once

#include <QList>
#include <QStringList>

#include "cmd/location/deviceentry.h"
#include "cmd/location/location.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/account.h"
#include "data/telephony/devicelist.h"

namespace vxtest {

// A telephony device as the server lists it in a location.
inline vx::cmd::location::DeviceEntry phoneDevice(int id, const QString &name, const QStringList &capabilities,
                                                  const QString &type = QString())
{
    vx::cmd::location::DeviceEntry entry;
    entry.phonedevice().setId(id);
    entry.phonedevice().setName(name);
    if (!type.isEmpty())
        entry.phonedevice().setType(type);
    entry.phonedevice().setCapabilities(capabilities);
    return entry;
}

// Gives the user one static location, "Office", holding the devices in
// place of the locations the server sent, and selects the device named
// selected.
inline void setOfficeDevices(data::Account *account, const QList<vx::cmd::location::DeviceEntry> &devices,
                             const QString &selected)
{
    vx::cmd::xmppuser::UserInfo info = account->userInfo();
    vx::cmd::location::Location office;
    office.setIsstatic(true);
    office.setName(QStringLiteral("Office"));
    office.list().append(devices);
    info.locationList().list().clear();
    info.locationList().list().append(office);
    account->setUserInfo(info);
    account->devices()->selectDevice(selected);
}

} // namespace vxtest
