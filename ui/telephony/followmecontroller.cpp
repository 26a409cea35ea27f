/*
 * Creates the follow-me list models and, at each location signal, rebuilds the device rows and
 * recomputes the three off flags in one pass over the account's devices. The change signal goes
 * out last, so views that react to it read finished flags and rows. The invokable lookups turn
 * keys and delays into rows or captions of those models.
 */
#include "ui/telephony/followmecontroller.h"

#include <algorithm>

#include "data/account.h"
#include "data/resource.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "ui/telephony/delaymodel.h"
#include "ui/telephony/devicefamilymodel.h"

namespace ui {

FollowMeController::FollowMeController() = default;
FollowMeController::~FollowMeController() = default;

void FollowMeController::initController()
{
    // The family model serves the profile editors as long as the account lives.
    m_deviceFamilyModel = new DeviceFamilyModel(account());
    m_delayModel = new DelayModel(this);
    m_profileDelayModel = new ProfileDelayModel(this);
    data::LocationList *locations = account()->locations();
    // Connected only after the models exist, because the slot uses the family model without a
    // check.
    connect(locations, &data::LocationList::allLocationsChanged, this, &FollowMeController::onLocationsChanged);
    connect(locations, &data::LocationList::currentLocationChanged, this, &FollowMeController::onLocationsChanged);
}

void FollowMeController::stop() {}

void FollowMeController::onLocationsChanged()
{
    // Each flag starts as off and a single enabled device clears it, so an empty device list makes
    // allOff true. Until the first signal all three are false.
    m_internalOff = true;
    m_externalOff = true;
    m_queueOff = true;
    m_deviceFamilyModel->fillFamilies();
    const QList<data::DevicePtr> devices = account()->devices()->devices();
    for (const data::DevicePtr &device : devices) {
        m_deviceFamilyModel->addDevice(device);
        if (device->enabledInternal())
            m_internalOff = false;
        if (device->enabledExternal())
            m_externalOff = false;
        if (device->enabledQueue())
            m_queueOff = false;
    }
    emit locationsChanged();
}

int FollowMeController::getCurrentDelayIndex(DelayModel *model, int val)
{
    if (!model)
        return -1;
    const int row = int(model->values().indexOf(val));
    if (row >= 0)
        return row;
    model->addValue(val);
    // Relies on the value having been added at the end: with 5 and 10 listed, 7 becomes row 2.
    return model->rowCount() - 1;
}

int FollowMeController::getCurrentDeviceFamilyIndex(const QString &val) const
{
    return std::max(0, m_deviceFamilyModel->rowOf(val));
}

QString FollowMeController::getDeviceDisplayName(const QString &val) const
{
    // An unknown key gives row -1, which displayNameAt turns into an empty string.
    return m_deviceFamilyModel->displayNameAt(m_deviceFamilyModel->rowOf(val));
}

bool FollowMeController::deviceConfigurable(const QString &val) const
{
    const data::DevicePtr device = account()->devices()->findDevice(data::resource::idStringOf(val));
    return device ? device->configurable() : true;
}

} // namespace ui
