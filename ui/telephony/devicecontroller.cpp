#include "ui/telephony/devicecontroller.h"

#include <QLoggingCategory>

#include "cmd/commandfactory.h"
#include "cmd/location/setlocation.h"
#include "data/account.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "legacy.pb.h"
#include "message.pb.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/toastcontroller.h"

Q_LOGGING_CATEGORY(lcDeviceController, "controller.DeviceController")

namespace ui {

DeviceController::DeviceController() = default;
DeviceController::~DeviceController() = default;

void DeviceController::initController()
{
    data::DeviceList *devices = account()->devices();
    connect(devices, &data::DeviceList::listChanged, this, &DeviceController::onDeviceListChanged);
    connect(devices, &data::DeviceList::selectedDeviceChanged, this, &DeviceController::onSelectedDeviceChanged);
    connect(devices, &data::DeviceList::doSaveConfiguration, &m_checkTimer, qOverload<>(&QTimer::start));
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        if (account()->currentConnectionState() == data::Account::ConnectionSyncing)
            onDeviceListChanged();
    });
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    m_toasts = registry()->get<ToastController>();
    m_settingsStore = registry()->get<service::SettingsStore>();
    m_checkTimer.setSingleShot(true);
    m_checkTimer.setInterval(CheckDelayMs);
    m_checkTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_checkTimer, &QTimer::timeout, this, &DeviceController::checkSelectedDevice);
}

void DeviceController::stop() {}

void DeviceController::setSelectedDeviceName(const QString &name)
{
    if (name == m_selectedDeviceName)
        return;
    m_selectedDeviceName = name;
    account()->devices()->selectDevice(name);
    emit selectedDeviceNameChanged();
}

QVariantList DeviceController::allDevices() const
{
    QVariantList list;
    list.reserve(m_devices.size());
    for (const data::DevicePtr &device : m_devices)
        list.append(QVariant::fromValue(device.data()));
    return list;
}

void DeviceController::onDeviceListChanged()
{
    m_devices.clear();
    data::DeviceList *devices = account()->devices();
    for (int i = 0; i < devices->size(); ++i) {
        const data::DevicePtr device = devices->deviceAt(i);
        if (!device->hasCapability(QStringLiteral("dial")) && !device->isIntegratedSoftphone())
            continue;
        if (device->isIntegratedExternalPhone() && !device->paired())
            continue;
        m_devices.append(device);
    }
    emit listChanged();
    emit selectedDeviceNameChanged();
}

void DeviceController::onSelectedDeviceChanged()
{
    const data::DevicePtr device = account()->devices()->selectedDevicePtr();
    if (!device)
        return;
    m_selectedDeviceName = device->name();
    connect(device.data(), &data::Device::gsmOnlyChanged, &m_checkTimer, qOverload<>(&QTimer::start),
            Qt::UniqueConnection);
    m_checkTimer.start();
    emit selectedDeviceNameChanged();
}

void DeviceController::checkSelectedDevice()
{
    const data::DevicePtr device = account()->devices()->selectedDevicePtr();
    if (!device)
        return;
    if (!device->gsmOnly() || device->isCurrentPairedDevice()) {
        m_toasts->removeByTag(QString::fromLatin1(ToastTag));
        return;
    }
    m_toasts->addCustomToast(lcDeviceController(), data::ui::Toast::Error, tr("Invalid selected device configured."),
                             -1, QString::fromLatin1(ToastComponent), QString::fromLatin1(ToastTag), QVariantMap(),
                             true);
}

void DeviceController::onStoreReady()
{
    bool ok = false;
    const int pairedId = m_settingsStore->value(QStringLiteral("loginDetails~deviceId")).toString().toInt(&ok);
    account()->devices()->setCurrentPairedDeviceId(ok ? pairedId : 0);

    const QByteArray bytes =
            QByteArray::fromBase64(m_settingsStore->value(QStringLiteral("client~locations")).toString().toUtf8());
    vx::proto::message::ServerMessage envelope;
    if (!envelope.mutable_setlocation()->mutable_locationlist()->ParseFromArray(bytes.constData(), int(bytes.size())))
        return;
    const CommandPtr command = vx::cmd::CommandFactory::instance().fromProto(envelope);
    if (const auto setLocation = command.dynamicCast<vx::cmd::location::SetLocation>())
        account()->locations()->setCurrentLocations(setLocation->locationList());
}

} // namespace ui
