/*
 * Holds one follow-me change for a profile: a target, plus an on/off switch and a delay for each
 * of three call sources, internal, external and queue. The target is a device family or a named
 * device. Values go in through the setters and come out through inline getters, and each one is
 * also a Qt property with its own change signal, so an editor can bind to it. Callers that hold
 * only the base type work with the action through clone, updateDisplayName and isValid.
 */
#pragma once

#include "data/profiles/abstractprofileaction.h"

namespace data::profile {

// Changes the follow-me settings of one device or of a family of devices.
// Family and device exclude each other: each setter clears the other first.
// A delay of -1 keeps the device's current delay.
class ChangeFollowMeAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(int deviceFamily READ deviceFamily WRITE setDeviceFamily NOTIFY deviceFamilyChanged)
    Q_PROPERTY(bool enableInternal READ enableInternal WRITE setEnableInternal NOTIFY enableInternalChanged)
    Q_PROPERTY(int delayInternal READ delayInternal WRITE setDelayInternal NOTIFY delayInternalChanged)
    Q_PROPERTY(bool enableExternal READ enableExternal WRITE setEnableExternal NOTIFY enableExternalChanged)
    Q_PROPERTY(int delayExternal READ delayExternal WRITE setDelayExternal NOTIFY delayExternalChanged)
    Q_PROPERTY(bool enableQueue READ enableQueue WRITE setEnableQueue NOTIFY enableQueueChanged)
    Q_PROPERTY(int delayQueue READ delayQueue WRITE setDelayQueue NOTIFY delayQueueChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(
            QString deviceDisplayName READ deviceDisplayName WRITE setDeviceDisplayName NOTIFY deviceDisplayNameChanged)
public:
    explicit ChangeFollowMeAction(QObject *parent);
    // QObject cannot be copied, so a copy is made with this two-argument form, which also gives
    // the copy a parent of its own.
    ChangeFollowMeAction(const ChangeFollowMeAction &other, QObject *parent);
    ~ChangeFollowMeAction() override;

    // The device caption shown for a device the account does not have.
    static QString unavailableDeviceText();

    int deviceFamily() const { return m_deviceFamily; }
    void setDeviceFamily(int family);
    bool enableInternal() const { return m_enableInternal; }
    void setEnableInternal(bool on);
    int delayInternal() const { return m_delayInternal; }
    void setDelayInternal(int delay);
    bool enableExternal() const { return m_enableExternal; }
    void setEnableExternal(bool on);
    int delayExternal() const { return m_delayExternal; }
    void setDelayExternal(int delay);
    bool enableQueue() const { return m_enableQueue; }
    void setEnableQueue(bool on);
    int delayQueue() const { return m_delayQueue; }
    void setDelayQueue(int delay);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &name);
    QString deviceDisplayName() const { return m_deviceDisplayName; }
    void setDeviceDisplayName(const QString &name);

    // Returns the base type, so a list of mixed actions can be copied without asking each one for
    // its kind.
    AbstractProfileAction *clone(QObject *parent) const override;
    void updateDisplayName() override;
    bool isValid() const override;

signals:
    // Each signal here is the NOTIFY of one property; a binding reads its property again only when
    // that signal is emitted.
    void deviceFamilyChanged();
    void enableInternalChanged();
    void delayInternalChanged();
    void enableExternalChanged();
    void delayExternalChanged();
    void enableQueueChanged();
    void delayQueueChanged();
    void deviceNameChanged();
    void deviceDisplayNameChanged();

private:
    void setKindTexts();

    int m_deviceFamily = 0;
    // By these initialisers all three switches are on with a delay of 0. That is a delay to apply,
    // unlike -1.
    bool m_enableInternal = true;
    int m_delayInternal = 0;
    bool m_enableExternal = true;
    int m_delayExternal = 0;
    bool m_enableQueue = true;
    int m_delayQueue = 0;
    QString m_deviceName;
    QString m_deviceDisplayName;
};

} // namespace data::profile
