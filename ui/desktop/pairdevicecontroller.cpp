/*
 * Sends pairing and unpairing requests to the server, each through a new dispatcher, and judges
 * the outcome of a pairing by the device list. startPairing keeps the device name and starts
 * watching the list; the reply brings the QR code and its lifetime through onCommand, and the next
 * list change runs onDevicesChanged, which looks the kept name up. initController has to run
 * before any request, since it fetches the connection service they use.
 */
#include "ui/desktop/pairdevicecontroller.h"

#include <QLoggingCategory>
#include <QPointer>

#include "cmd/base/success.h"
#include "cmd/mobile/startpairing.h"
#include "cmd/mobile/unpair.h"
#include "data/account.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/devicelistmodel.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/registry.h"
#include "ui/mainformcontroller.h"
#include "util/ui/callback.h"

Q_LOGGING_CATEGORY(lcPairing, "PairingDeviceController")

namespace ui {

PairDeviceController::PairDeviceController() = default;

PairDeviceController::~PairDeviceController() = default;

void PairDeviceController::initController()
{
    m_connectionService = registry()->get<service::ConnectionService>();
}

void PairDeviceController::startPairing(const QString &device, util::ui::Callback *callback)
{
    // Kept for onDevicesChanged, which gets no argument and has only this name to find the device
    // by; a later request replaces it.
    m_pairingDeviceName = device;
    // Every request watches the next change of the device list; the first
    // change ends all watches at once.
    connect(account()->devices(), &data::DeviceList::listChanged, this, &PairDeviceController::onDevicesChanged);

    auto *dispatcher = new service::IQDispatcher(m_connectionService, this);
    dispatcher->connectCallback(callback);
    auto *command = new vx::cmd::mobile::StartPairing();
    command->setDevice(device);
    // Callback and listener are attached before the command is sent, so both are in place when the
    // reply arrives.
    dispatcher->addListener<vx::cmd::mobile::StartPairingResponse>(
            [self = QPointer<PairDeviceController>(this)](const vx::cmd::mobile::StartPairingResponse &response) {
                // The dispatcher has no parent and may outlive the controller
                // at shutdown.
                if (self)
                    self->onCommand(response);
            });
    dispatcher->send(command, true);
}

void PairDeviceController::onCommand(const vx::cmd::mobile::StartPairingResponse &response)
{
    m_qrCode = response.qrcode();
    m_lifeTime = response.lifetime();
    emit qrCodeChanged();
    emit lifeTimeChanged();
}

void PairDeviceController::onDevicesChanged()
{
    data::DeviceList *devices = account()->devices();
    disconnect(devices, &data::DeviceList::listChanged, this, &PairDeviceController::onDevicesChanged);

    // A name the list does not hold leaves m_pairingDeviceName as it is; a device that is found
    // clears it, whether it turned out paired or not.
    const data::DevicePtr device = devices->deviceListModel()->deviceByName(m_pairingDeviceName);
    if (!device) {
        qCWarning(lcPairing).noquote() << "Could not find the to-be-paired device: " + m_pairingDeviceName;
        return;
    }
    if (device->paired())
        emit pairingDone();
    else
        qCWarning(lcPairing).noquote() << "Pairing failed for device: " + m_pairingDeviceName;
    m_pairingDeviceName.clear();
}

void PairDeviceController::unpairDevice(const QString &device)
{
    // Depends on some device being paired at this moment, not on that device being the one named
    // in the call.
    if (account()->devices()->currentPairedDevice())
        emit registry()->get<MainFormController>()->closeAllDrawerIfNeccessary();

    auto *dispatcher = new service::IQDispatcher(m_connectionService, this);
    auto *command = new vx::cmd::mobile::Unpair();
    command->setDevice(device);
    // Success needs no handling here, so no function is given; a failure is written to the log and
    // not passed on.
    dispatcher->addListener<vx::cmd::base::Success>();
    connect(dispatcher, &service::IQDispatcher::requestFailed, this, [](const QString &reason, int code) {
        qCCritical(lcPairing).noquote() << "Failed to unpair device. Code: " + QString::number(code)
                                                   + " Reason: " + reason;
    });
    dispatcher->send(command, true);
}

void PairDeviceController::unpairCurrentPairedDevice()
{
    // With no paired device nothing is sent.
    if (const data::DevicePtr device = account()->devices()->currentPairedDevice())
        unpairDevice(device->name());
}

} // namespace ui
