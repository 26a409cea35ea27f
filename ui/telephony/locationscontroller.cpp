/*
 * Reacts to location and device signals of the account and keeps the settings, the recent list and
 * the selected device in step with them. A change of the current location runs the long path:
 * write the cache, update the recent names, pick a device, rewrite the stored preferences, then
 * request all locations. When the full set changes, names that no longer exist leave the displayed
 * list. A change of the selected device is stored as the preference of the current location, which
 * the next visit there reads back.
 */
#include "ui/telephony/locationscontroller.h"

#include <QLoggingCategory>

#include "cmd/location/location.h"
#include "cmd/location/locationlist.h"
#include "data/account.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "legacy.pb.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/telephony/locationsservice.h"
#include "service/toastservice.h"

Q_LOGGING_CATEGORY(lcLocationsController, "controller.LocationsController")

namespace ui {

namespace {

const QString RecentKey = QStringLiteral("location~history~recent");
// A location name is appended to this prefix, so "Office" is stored under
// "location~history~devices~Office", and removing the bare prefix clears the preferences of all
// locations at once.
const QString DevicesGroup = QStringLiteral("location~history~devices~");
const QString CacheKey = QStringLiteral("client~locations");
constexpr int RecentLength = 3;

// The key of a location's preferred device; none for an empty name, whose
// key would be the whole group's.
QString devicesKey(const QString &locationName)
{
    return locationName.isEmpty() ? QString() : DevicesGroup + locationName;
}

} // namespace

LocationsController::LocationsController() = default;
LocationsController::~LocationsController() = default;

void LocationsController::initController()
{
    m_settingsStore = registry()->get<service::SettingsStore>();
    m_locationsService = registry()->get<service::LocationsService>();
    data::LocationList *locations = account()->locations();
    connect(locations, &data::LocationList::currentLocationChanged, this, &LocationsController::onLocationChanged);
    connect(locations, &data::LocationList::allLocationsChanged, this, &LocationsController::onAllLocationsChanged);
    connect(account()->devices(), &data::DeviceList::selectedDeviceChanged, this,
            &LocationsController::onSelectedDeviceChanged);
}

void LocationsController::stop() {}

QString LocationsController::currentLocationName() const
{
    data::LocationList *locations = account()->locations();
    // A dynamic location without a display name is skipped here, so after a logout the static
    // location's name is returned even while the dynamic object still exists.
    if (locations->hasDynamicLocation() && !locations->dynamicLocation()->displayName().isEmpty())
        return locations->dynamicLocation()->displayName();
    if (locations->staticLocation())
        return locations->staticLocation()->displayName();
    return QString();
}

void LocationsController::storeLocationCache()
{
    vx::proto::legacy::LocationList message;
    account()->locations()->locationList().toLegacyProto(&message);
    // The cache sits in the settings database: never a SIP password.
    for (auto &location : *message.mutable_locations()) {
        for (auto &entry : *location.mutable_deviceentries())
            entry.mutable_phonedevice()->clear_peerpass();
    }
    // The passwords have to be cleared before this point, since the bytes are final from here on.
    // Serialized protobuf is binary, and Base64 makes it fit a text setting.
    const std::string bytes = message.SerializeAsString();
    m_settingsStore->setString(CacheKey, QString::fromLatin1(QByteArray::fromStdString(bytes).toBase64()));
}

void LocationsController::onLocationChanged()
{
    storeLocationCache();

    data::LocationList *locations = account()->locations();
    // Without any location only the cache is updated; the recent list, the preferences and the
    // selected device stay as they are.
    if (!locations->hasDynamicLocation() && !locations->staticLocation())
        return;
    const QString current = currentLocationName();
    const bool inDynamic = locations->hasDynamicLocation() && !locations->dynamicLocation()->displayName().isEmpty();

    QStringList recent = m_settingsStore->stringList(RecentKey);
    if (inDynamic) {
        // The current location moves to the head without appearing twice: with A, B, C stored,
        // entering B gives B, A, C, and entering D gives D, A, B, C before the list is trimmed.
        const qsizetype at = recent.indexOf(current);
        if (at < 0)
            recent.prepend(current);
        else if (at > 0)
            recent.move(at, 0);
    }
    // Collects the preferences worth keeping while they are still in the store; the whole group is
    // removed further down, so anything not read into this map by then is lost.
    QMap<QString, QString> preferred;
    if (locations->staticLocation()) {
        const QString key = devicesKey(locations->staticLocation()->displayName());
        if (!key.isEmpty())
            preferred.insert(key, m_settingsStore->value(key).toString());
    }
    // Trimming comes before the preferences of the recent locations are read. In the example with
    // D, location C drops out, and its preferred device with it unless C is also the static
    // location.
    while (recent.size() > RecentLength)
        recent.removeLast();
    m_settingsStore->setStringList(RecentKey, recent);
    for (const QString &name : std::as_const(recent)) {
        const QString key = devicesKey(name);
        if (!key.isEmpty())
            preferred.insert(key, m_settingsStore->value(key).toString());
    }
    // Added only after the list was stored, so the translated entry never reaches the settings and
    // does not count towards RecentLength.
    recent.prepend(tr("No Location"));

    // The device list has already rebuilt itself from the same signal.
    data::DeviceList *devices = account()->devices();
    const QString currentKey = devicesKey(current);
    // Empty when the current location has no name or no stored choice; both cases go on to the
    // branches below.
    const QString preferredName = preferred.value(currentKey);
    QString selectedName = devices->selectedDeviceName();
    const data::DevicePtr preferredDevice =
            preferredName.isEmpty() ? data::DevicePtr() : devices->findDevice(preferredName);
    const data::DevicePtr selected = devices->findDevice(selectedName);
    // An integrated external phone is taken only while it is paired; otherwise the stored
    // preference is passed over for this visit.
    if (preferredDevice && (!preferredDevice->isIntegratedExternalPhone() || preferredDevice->paired())) {
        devices->selectDevice(preferredName);
    } else if (selected && !selected->isSoftphone()) {
        if (locations->hasDynamicLocation()) {
            const QList<data::DevicePtr> dynamicDevices = locations->dynamicLocation()->devices();
            if (!dynamicDevices.isEmpty())
                selectedName = dynamicDevices.first()->name();
        }
        devices->selectDevice(selectedName);
        // Unlike the candidate search below, this choice is written to the map and so becomes the
        // location's preference.
        if (!currentKey.isEmpty())
            preferred.insert(currentKey, selectedName);
    } else {
        QString candidate;
        // A device with SIP credentials ends the search, while one that can merely dial is
        // overwritten by a later match. For dial-only A, dial-only B and then C with credentials
        // the result is C; without C it is B. If nothing matches, the selection is left alone.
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
    // Only the static and the recent locations keep a preferred device; a
    // fall-back choice above is not remembered.
    m_settingsStore->remove(DevicesGroup);
    QMap<QString, QString> kept;
    // Locations without a choice were read as empty strings; they are left out so that no empty
    // entries are stored.
    for (auto it = preferred.cbegin(); it != preferred.cend(); ++it) {
        if (!it.value().isEmpty())
            kept.insert(it.key(), it.value());
    }
    m_settingsStore->setValues(kept);

    m_recentLocations.setStringList(recent);
    emit locations->doRequestAllLocations();
    emit locationChanged();
}

void LocationsController::onAllLocationsChanged()
{
    const QStringList listed = m_recentLocations.stringList();
    QStringList kept = listed;
    const QString none = tr("No Location");
    data::LocationList *locations = account()->locations();
    // Walks one copy and removes from the other. "No Location" is exempt because it names no real
    // location, and the list in the settings is not touched.
    for (const QString &name : listed) {
        if (name != none && !locations->containsLocationName(name))
            kept.removeOne(name);
    }
    m_recentLocations.setStringList(kept);
    emit locationChanged();
}

int LocationsController::recentLocationIndex() const
{
    data::LocationList *locations = account()->locations();
    if (!locations->hasDynamicLocation())
        return 0;
    // A dynamic location missing from the list gives -1, which is raised to 0, the "No Location"
    // row.
    return std::max<qsizetype>(0, m_recentLocations.stringList().indexOf(locations->dynamicLocation()->displayName()));
}

void LocationsController::setRecentLocationIndex(int index)
{
    if (index == recentLocationIndex())
        return;
    data::LocationList *locations = account()->locations();
    if (index != 0) {
        const QStringList list = m_recentLocations.stringList();
        // Negative indexes also end up here, since only 0 means leaving the dynamic location.
        if (index < 0 || index >= list.size() || list.at(index).isEmpty())
            return;
        emit locations->doLocationChange(locations->locationByName(list.at(index)).id());
        return;
    }
    if (locations->hasDynamicLocation())
        emit locations->dynamicLocation()->doLocationLogout();
}

void LocationsController::onSelectedDeviceChanged()
{
    const data::DevicePtr device = account()->devices()->selectedDevicePtr();
    // The signal can arrive again for the same device; comparing names avoids a second write and a
    // second toast.
    if (!device || device->name() == m_lastDeviceName)
        return;
    m_lastDeviceName = device->name();
    const QString key = devicesKey(currentLocationName());
    // With no current location there is nothing to store the choice under, but the toast is still
    // shown.
    if (!key.isEmpty()) {
        if (device->name().isEmpty())
            m_settingsStore->remove(key);
        else
            m_settingsStore->setString(key, device->name());
    }
    emit registry()->get<service::ToastService>()->info(
            lcLocationsController(), tr("The new preferred device is: %1").arg(device->caption()), QString(), 5000);
}

} // namespace ui
