#pragma once

#include "ui/abstractcontroller.h"

namespace ui {

class DelayModel;
class DeviceFamilyModel;
class ProfileDelayModel;

// Whether the user can be reached for internal, external and queue calls
// (as the devices stood at the last location update), and the list models
// of the follow-me choices: delays, delays with "Keep" for profile actions,
// and device families with the user's own devices.
class FollowMeController : public AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("ui/telephony/delaymodel.h")
    Q_MOC_INCLUDE("ui/telephony/devicefamilymodel.h")
    Q_PROPERTY(ui::DeviceFamilyModel *deviceFamilyModel READ deviceFamilyModel CONSTANT)
    Q_PROPERTY(ui::DelayModel *delayModel READ delayModel CONSTANT)
    Q_PROPERTY(ui::ProfileDelayModel *profileDelayModel READ profileDelayModel CONSTANT)
    Q_PROPERTY(bool internalOff READ internalOff NOTIFY locationsChanged)
    Q_PROPERTY(bool externalOff READ externalOff NOTIFY locationsChanged)
    Q_PROPERTY(bool queueOff READ queueOff NOTIFY locationsChanged)
    Q_PROPERTY(bool allOff READ allOff NOTIFY locationsChanged)
public:
    FollowMeController();
    ~FollowMeController() override;

    void initController() override;

    DeviceFamilyModel *deviceFamilyModel() const { return m_deviceFamilyModel; }
    DelayModel *delayModel() const { return m_delayModel; }
    ProfileDelayModel *profileDelayModel() const { return m_profileDelayModel; }
    bool internalOff() const { return m_internalOff; }
    bool externalOff() const { return m_externalOff; }
    bool queueOff() const { return m_queueOff; }
    bool allOff() const { return m_internalOff && m_externalOff && m_queueOff; }

    // The row of the value in the model; a value not listed is appended
    // first, and stays offered for the rest of the run.
    Q_INVOKABLE int getCurrentDelayIndex(ui::DelayModel *model, int val);
    // The row of the key in the device-family model; 0 ("All") when none.
    Q_INVOKABLE int getCurrentDeviceFamilyIndex(const QString &val) const;
    Q_INVOKABLE QString getDeviceDisplayName(const QString &val) const;
    // Whether the device named by the key may be configured; true when no
    // device matches.
    Q_INVOKABLE bool deviceConfigurable(const QString &val) const;

public slots:
    void stop() override;

signals:
    void locationsChanged();

private slots:
    void onLocationsChanged();

private:
    DeviceFamilyModel *m_deviceFamilyModel = nullptr;
    DelayModel *m_delayModel = nullptr;
    ProfileDelayModel *m_profileDelayModel = nullptr;
    bool m_internalOff = false;
    bool m_externalOff = false;
    bool m_queueOff = false;
};

} // namespace ui
