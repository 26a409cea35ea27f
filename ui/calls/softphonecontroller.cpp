/*
 * Keeps the SIP registration in step with the selected device and the account's connection state,
 * and tells the views about the outcome. A device change runs checkSoftphoneRegistration(), which
 * asks the softphone to register or unregister; the softphone's reports come back through
 * onSipConnectionChanged(), which shows or removes the toast and notifies the views. Mute requests
 * from the call list and from BowserService meet in muteAllCalls(). initController() has to run
 * first, because it fills the service references and makes the connections.
 */
#include "ui/calls/softphonecontroller.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "data/telephony/devicelist.h"
#include "data/toast.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/video/bowserservice.h"
#include "softphone/kxsoftphone.h"
#include "ui/toastcontroller.h"

Q_LOGGING_CATEGORY(lcSoftphoneController, "controller.SoftPhoneController")

namespace ui {

namespace {

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// ConnectionLoss counts as online here, so a lost connection neither unregisters the softphone in
// checkSoftphoneRegistration() nor suppresses the toasts. States other than these three count as
// offline.
bool isFullyOnline(data::Account::ConnectionStateEnum state)
{
    return state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward
           || state == data::Account::ConnectionLoss;
}

} // namespace

SoftphoneController::SoftphoneController() = default;

SoftphoneController::~SoftphoneController() = default;

void SoftphoneController::initController()
{
    // Without a softphone service nothing below is set or connected. The public methods therefore
    // test m_softphone before they touch it, m_settings or m_devices.
    if (!registry()->contains<vx::KxSoftphone>())
        return;
    m_softphone = registry()->get<vx::KxSoftphone>();
    m_toasts = registry()->get<ToastController>();
    m_settings = registry()->get<service::SettingsStore>();
    m_bowser = registry()->get<service::BowserService>();
    m_devices = account()->devices();

    connect(m_devices, &data::DeviceList::selectedDeviceChanged, this,
            &SoftphoneController::checkSoftphoneRegistration);
    connect(m_softphone.data(), &vx::KxSoftphone::registerStateChanged, this,
            &SoftphoneController::onSipConnectionChanged);
    connect(m_bowser.data(), &service::BowserService::doMute, this, [this] { muteAllCalls(true); });
    connect(m_bowser.data(), &service::BowserService::doUnmute, this, [this] { muteAllCalls(false); });
    data::call::PhonecallList *calls = account()->calls();
    connect(calls, &data::call::PhonecallList::doMute, this, [this] { muteAllCalls(true); });
    connect(calls, &data::call::PhonecallList::doUnmute, this, [this] { muteAllCalls(false); });
    // A new call starts unmuted, so a mute left over from an earlier call does not carry over to
    // it.
    connect(calls, &data::call::PhonecallList::newPhonecall, this, [this] { muteAllCalls(false); });
}

bool SoftphoneController::thisClientRegistered() const
{
    // Like the other getters here, this gives false when there is no softphone.
    return m_softphone && m_softphone->isThisClientRegistered();
}

bool SoftphoneController::softphoneRegistrationErrorOccured() const
{
    return m_softphone && m_softphone->registrationErrorOccured();
}

bool SoftphoneController::sipRegistered() const
{
    return m_softphone && m_softphone->isRegistered();
}

bool SoftphoneController::hdAudio() const
{
    return m_softphone && m_softphone->hdAudio();
}

void SoftphoneController::setHdAudio(bool hdAudio)
{
    // The comparison stops a view that writes back the value it has just read from storing it and
    // emitting the signal again. Without a softphone the setting is not stored either.
    if (!m_softphone || hdAudio == m_softphone->hdAudio())
        return;
    m_settings->setBool(QStringLiteral("kxsoftphone~HdAudio"), hdAudio);
    m_softphone->setHdAudio(hdAudio);
    emit hdAudioChanged();
}

void SoftphoneController::showToast(const QString &text)
{
    // The tag is what removeToast() later finds the toast by, so both have to use ToastTag.
    m_toasts->addCustomToast(lcSoftphoneController(), data::ui::Toast::Error, text, -1,
                             QString::fromLatin1(ToastComponent), QString::fromLatin1(ToastTag));
}

void SoftphoneController::removeToast()
{
    m_toasts->removeByTag(QString::fromLatin1(ToastTag));
}

// Runs on each registerStateChanged of the softphone. The toast concerns only users whose calls go
// through the softphone, so the first step is to find out whether it is the device in use.
void SoftphoneController::onSipConnectionChanged(bool registered, bool thisClient, bool registrationError)
{
    data::Environment *environment = account()->environment();
    // On mobile the softphone counts as selected whatever the device list says; elsewhere the
    // selected device must exist and be the integrated softphone.
    bool softphoneSelected = environment->isMobile();
    if (!softphoneSelected) {
        const data::DevicePtr selected = m_devices->selectedDevicePtr();
        softphoneSelected = selected && selected->isIntegratedSoftphone();
    }
    const bool gsmOnly = m_devices->isCurrentPairedDeviceGsmOnly();
    qCInfo(lcSoftphoneController).noquote().nospace()
            << "SIP register state changed, isRegistered: " << boolText(registered)
            << ", thisClient: " << boolText(thisClient) << ", registrationError: " << boolText(registrationError)
            << ", softphoneSelected: " << boolText(softphoneSelected) << ", gsmOnly: " << boolText(gsmOnly);
    if (!softphoneSelected) {
        removeToast();
    } else {
        // While the client is offline, or the paired device is GSM only, a missing SIP
        // registration is expected and raises no toast.
        if (isFullyOnline(account()->currentConnectionState()) && !gsmOnly) {
            if (!thisClient && registered)
                showToast(tr("Another client has registered the SIP connection"));
            // Example: thisClient true with registered false means that this client's own
            // registration is gone, which shows the toast even without a reported error.
            if (registrationError || (thisClient && !registered))
                showToast(tr("Softphone has no SIP connection"));
        }
        // Not tied to the online check, so a successful registration clears the toast in any
        // connection state. With registered, thisClient, registrationError and gsmOnly all false,
        // neither this nor the branches above apply and an existing toast stays.
        if ((registered && thisClient) || gsmOnly)
            removeToast();
    }
    // This signal is the NOTIFY of the three registration properties, so in RDP mode bindings to
    // them are not re-evaluated by a state change.
    if (!environment->isRdpMode())
        emit sipConnectionStateChanged(registered, thisClient);
}

// Decides anew whether this client should hold the SIP registration. Each path past the first
// check ends in a registerSoftphone() call, so a registration that no longer fits is given up, not
// just left alone.
void SoftphoneController::checkSoftphoneRegistration()
{
    data::Environment *environment = account()->environment();
    if (environment->featureFlagRegisterless() || !m_softphone)
        return;
    if (!isFullyOnline(account()->currentConnectionState())) {
        qCDebug(lcSoftphoneController) << "Will not register softphone, client is not fully online";
        m_softphone->registerSoftphone(false);
        return;
    }
    const data::DevicePtr selected = m_devices->selectedDevicePtr();
    if (!selected) {
        qCDebug(lcSoftphoneController) << "Will not register softphone because no valid device is selected";
        m_softphone->registerSoftphone(false);
        return;
    }
    const bool isSoftphone = selected->isSoftphone();
    const bool gsmOnly = m_devices->isCurrentPairedDeviceGsmOnly();
    // On a desktop, a selected integrated external phone takes the calls itself, so the softphone
    // stays unregistered even if the device also reports isSoftphone().
    const bool mobileAsPreferred = environment->isDesktop() && selected->isIntegratedExternalPhone();
    const bool rdpMode = environment->isRdpMode();
    const bool androidApp = environment->isAndroidApp();
    if (isSoftphone && !gsmOnly && !mobileAsPreferred && !rdpMode && !androidApp) {
        // Registered again once the unregistration has its result; a
        // Register command's report in between is not that result.
        auto *context = new QObject();
        connect(m_softphone.data(), &vx::KxSoftphone::registrationResult, context, [this, context] {
            context->deleteLater();
            // deleteLater() takes effect only back in the event loop. Without this disconnect, the
            // result of the registration started on the next line could run the handler again and
            // register in a loop.
            disconnect(m_softphone.data(), &vx::KxSoftphone::registrationResult, context, nullptr);
            m_softphone->registerSoftphone(true);
        });
        // A false return is taken to mean that no result will follow: the waiting context is
        // dropped and registration starts at once.
        if (!m_softphone->registerSoftphone(false)) {
            delete context;
            m_softphone->registerSoftphone(true);
        }
        return;
    }
    // With the softphone not meant to register, a toast about its missing connection would no
    // longer apply.
    removeToast();
    qCDebug(lcSoftphoneController).noquote().nospace()
            << "Will not register softphone, condition not met. Selected Device is Softphone:" << boolText(isSoftphone)
            << ", Mobile as preferred:" << boolText(mobileAsPreferred) << ", GSM Only: " << boolText(gsmOnly)
            << ", RDP Mode: " << boolText(rdpMode) << ", isAndroidApp: " << boolText(androidApp);
    m_softphone->registerSoftphone(false);
}

void SoftphoneController::unregister()
{
    qCDebug(lcSoftphoneController) << "SoftphoneController::unregister()";
    if (m_softphone)
        m_softphone->registerSoftphone(false);
}

void SoftphoneController::muteAllCalls(bool mute)
{
    if (!m_softphone)
        return;
    // The softphone and the call list each keep a mute state; both are set here so that they
    // agree.
    m_softphone->mute(mute);
    account()->calls()->setMuted(mute);
}

} // namespace ui
