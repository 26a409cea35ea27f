/*
 * Follows changes of the current location and of the selected device. A location change first
 * updates the stored list of recent locations, then picks a usable device, and only then emits
 * locationChanged(), so receivers find both in place. The recent list is kept in the settings and
 * mirrored in m_recentLocations with an extra first entry for no location, and the index methods
 * translate between that list and requests to the location objects. initController() must run
 * first, since it fetches the settings store the list is read from.
 */
#include "ui/locationscontroller.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/devicelist.h"
#include "data/locationlist.h"
#include "cmd/location/location.h"
#include "service/locationsservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"

Q_LOGGING_CATEGORY(lcLocationsController, "controller.LocationsController")

namespace ui {

LocationsController::LocationsController() = default;
LocationsController::~LocationsController() = default;

void LocationsController::initController()
{
    m_settingsStore = registry()->get<service::SettingsStore>();
    m_locationsService = registry()->get<service::LocationsService>();
    connect(account()->locations(), &data::LocationList::currentLocationChanged, this,
            &LocationsController::onLocationChanged);
    connect(account()->devices(), &data::DeviceList::selectedDeviceChanged, this,
            &LocationsController::onSelectedDeviceChanged);
}

void LocationsController::stop() {}

void LocationsController::onLocationChanged()
{
    // With neither a dynamic nor a static location there is nothing to choose a device for: the
    // selection and the stored list stay as they are and locationChanged() is not emitted.
    data::LocationList *locations = account()->locations();
    if (!locations->hasDynamicLocation() && !locations->staticLocation())
        return;

    updateRecentLocations();

    // The device list has already rebuilt itself from the same signal.
    data::DeviceList *devices = account()->devices();
    QString selectedName = devices->selectedDeviceName();
    const data::DevicePtr selected = devices->findDevice(selectedName);
    if (selected && !selected->isSoftphone()) {
        // A selected device that is no softphone gives way only to a dynamic location that has
        // devices; an empty one leaves the name unchanged.
        if (locations->hasDynamicLocation()) {
            const QList<data::DevicePtr> dynamicDevices = locations->dynamicLocation()->devices();
            if (!dynamicDevices.isEmpty())
                selectedName = dynamicDevices.first()->name();
        }
        devices->selectDevice(selectedName);
    } else {
        QString candidate;
        // The first device with SIP credentials ends the search, while a device that can dial is
        // only noted and may be replaced by a later one. With A and B able to dial and C holding
        // credentials, C wins; without C the result is B.
        for (int i = 0; i < devices->size(); ++i) {
            const data::DevicePtr device = devices->deviceAt(i);
            if (device->hasSipCredentials()) {
                candidate = device->name();
                break;
            }
            if (device->hasCapability(QStringLiteral("dial")))
                candidate = device->name();
        }
        if (!candidate.isEmpty())
            devices->selectDevice(candidate);
    }
    emit locationChanged();
}

void LocationsController::updateRecentLocations()
{
    data::LocationList *locations = account()->locations();
    const QString key = QStringLiteral("location~history~recent");
    QStringList recent = m_settingsStore->stringList(key);
    // The current location moves to the front without a duplicate. From A, B, C a new D gives D,
    // A, B after the cut to three, and choosing C again gives C, A, B.
    if (locations->hasDynamicLocation()) {
        const QString current = locations->dynamicLocation()->displayName();
        const qsizetype at = recent.indexOf(current);
        if (at < 0)
            recent.prepend(current);
        else if (at > 0)
            recent.move(at, 0);
    }
    while (recent.size() > 3)
        recent.removeLast();
    m_settingsStore->setStringList(key, recent);
    // This entry is added after saving, so the settings never hold the translated text and index 0
    // of the model stands for no location.
    recent.prepend(tr("No Location"));
    m_recentLocations.setStringList(recent);
}

int LocationsController::recentLocationIndex() const
{
    data::LocationList *locations = account()->locations();
    if (!locations->hasDynamicLocation())
        return 0;
    // A name missing from the list gives -1, which is raised to 0.
    return std::max<qsizetype>(0, m_recentLocations.stringList().indexOf(locations->dynamicLocation()->displayName()));
}

void LocationsController::setRecentLocationIndex(int index)
{
    // Writing back the index already shown must not request a location change or a logout.
    if (index == recentLocationIndex())
        return;
    data::LocationList *locations = account()->locations();
    if (index != 0) {
        const QStringList list = m_recentLocations.stringList();
        if (index < 0 || index >= list.size() || list.at(index).isEmpty())
            return;
        // Only a request is emitted; the index follows once the dynamic location has changed, as
        // it is computed from it.
        emit locations->doLocationChange(locations->locationByName(list.at(index)).id());
        return;
    }
    if (locations->hasDynamicLocation())
        emit locations->dynamicLocation()->doLocationLogout();
}

void LocationsController::onSelectedDeviceChanged()
{
    const data::DevicePtr device = account()->devices()->selectedDevicePtr();
    // The name is kept when no device is selected, so A, none, A announces A just once.
    if (!device || device->name() == m_lastDeviceName)
        return;
    m_lastDeviceName = device->name();
    emit registry()->get<service::ToastService>()->info(
            lcLocationsController(), tr("The new preferred device is: %1").arg(device->caption()), QString(), 5000);
}

} // namespace ui
