#pragma once

#include <QObject>
#include <QSharedPointer>

#include "data/contact.h"
#include "data/device.h"

namespace data::call {

// One call of the user's devices.
class Phonecall : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLossRecoveryEnabled READ isLossRecoveryEnabled NOTIFY isLossRecoveryEnabledChanged)
public:
    explicit Phonecall(QObject *parent = nullptr);
    ~Phonecall() override;

    // The device the call was reported on; null when it has none.
    DevicePtr device() const { return m_device; }
    void setDevice(const DevicePtr &device) { m_device = device; }

    // The other party: a contact, or a data::Group for a group call; null
    // when not known yet.
    ContactPtr participant() const { return m_participant; }
    void setParticipant(const ContactPtr &participant);
    bool isGroupCall() const;
    bool isLossRecoveryEnabled() const { return m_isLossRecoveryEnabled; }
    void setIsLossRecoveryEnabled(bool enabled);

signals:
    void isLossRecoveryEnabledChanged();
    void participantChanged();

private:
    DevicePtr m_device;
    ContactPtr m_participant;
    bool m_isLossRecoveryEnabled = false;
};

using PhonecallPtr = QSharedPointer<Phonecall>;

} // namespace data::call
