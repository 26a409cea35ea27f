#pragma once

#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace vx {
class KxSoftphone;
}
namespace service {
class BowserService;
class SettingsStore;
} // namespace service
namespace data {
class DeviceList;
}

namespace ui {

class ToastController;

// The views' side of the built-in softphone: its registration state, the
// HD-audio setting, the toast when the SIP connection is lost or held by
// another client, re-registration on request, and muting on request of the
// call list and the video app.
class SoftphoneController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool thisClientRegistered READ thisClientRegistered NOTIFY sipConnectionStateChanged)
    Q_PROPERTY(bool softphoneRegistrationErrorOccured READ softphoneRegistrationErrorOccured NOTIFY
                       sipConnectionStateChanged)
    Q_PROPERTY(bool sipRegistered READ sipRegistered NOTIFY sipConnectionStateChanged)
    Q_PROPERTY(bool hdAudio READ hdAudio WRITE setHdAudio NOTIFY hdAudioChanged)
public:
    SoftphoneController();
    ~SoftphoneController() override;

    bool thisClientRegistered() const;
    bool softphoneRegistrationErrorOccured() const;
    bool sipRegistered() const;
    bool hdAudio() const;
    void setHdAudio(bool hdAudio);

    static constexpr const char *ToastTag = "SipConnectionLost";
    static constexpr const char *ToastComponent = "vxComponents/SoftphoneUnregisteredToast.qml";

public slots:
    void initController() override;
    void checkSoftphoneRegistration();
    void unregister();
    void muteAllCalls(bool mute);

signals:
    void sipConnectionStateChanged(bool registered, bool thisClient);
    void hdAudioChanged();

private slots:
    void onSipConnectionChanged(bool registered, bool thisClient, bool registrationError);

private:
    void showToast(const QString &text);
    void removeToast();

    util::ServiceRef<vx::KxSoftphone> m_softphone;
    util::ServiceRef<ToastController> m_toasts;
    util::ServiceRef<service::SettingsStore> m_settings;
    util::ServiceRef<service::BowserService> m_bowser;
    data::DeviceList *m_devices = nullptr;
};

} // namespace ui
