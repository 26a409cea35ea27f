#pragma once

#include <QObject>
#include <QSharedPointer>

namespace data {

// A telephony device of the user.
class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isIntegratedSoftphone READ isIntegratedSoftphone WRITE setIsIntegratedSoftphone NOTIFY
                       isIntegratedSoftphoneChanged)
public:
    explicit Device(QObject *parent = nullptr);
    ~Device() override;

    // The built-in softphone of this client.
    bool isIntegratedSoftphone() const { return m_isIntegratedSoftphone; }
    void setIsIntegratedSoftphone(bool value);

signals:
    void isIntegratedSoftphoneChanged();

private:
    bool m_isIntegratedSoftphone = false;
};

using DevicePtr = QSharedPointer<Device>;

} // namespace data
