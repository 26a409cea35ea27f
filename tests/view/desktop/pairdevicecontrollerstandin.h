/*
 * Records pairing and unpairing requests in lists that a test can read, and holds back the outcome
 * until the test supplies it. A request stores its callback, and a later answer or failure signals
 * through that callback. One callback is held at a time, so a second request replaces the first.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "util/ui/callback.h"

// Stands in for the pairing controller: notes what the views ask of it and
// answers when the test says so.
class FakePairDeviceController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString qrCode READ qrCode NOTIFY qrCodeChanged)
    Q_PROPERTY(int lifeTime READ lifeTime NOTIFY lifeTimeChanged)
    Q_PROPERTY(QStringList requests READ requests NOTIFY requestsChanged)
    Q_PROPERTY(QStringList unpaired READ unpaired NOTIFY unpairedChanged)
public:
    QString qrCode() const { return m_qrCode; }
    int lifeTime() const { return m_lifeTime; }
    QStringList requests() const { return m_requests; }
    QStringList unpaired() const { return m_unpaired; }

    Q_INVOKABLE void startPairing(const QString &device, util::ui::Callback *callback)
    {
        m_callback = callback;
        m_requests.append(device);
        emit requestsChanged();
    }
    Q_INVOKABLE void unpairDevice(const QString &device)
    {
        m_unpaired.append(device);
        emit unpairedChanged();
    }

    // The server's answer to the last request.
    Q_INVOKABLE void answer(const QString &qrCode, int lifeTime)
    {
        m_qrCode = qrCode;
        m_lifeTime = lifeTime;
        emit qrCodeChanged();
        emit lifeTimeChanged();
        // Code and lifetime are stored and announced first, so a success handler reads the new
        // values. The callback is null before any request and after a reset.
        if (m_callback)
            emit m_callback->success();
    }
    Q_INVOKABLE void fail(const QString &reason)
    {
        // The code and lifetime keep their previous values on failure.
        if (m_callback)
            emit m_callback->failure(reason);
    }
    Q_INVOKABLE void reset()
    {
        m_qrCode.clear();
        // Same as the member's initial value, so a reset matches a new object.
        m_lifeTime = 300;
        m_requests.clear();
        m_unpaired.clear();
        m_callback = nullptr;
        emit qrCodeChanged();
        emit lifeTimeChanged();
        emit requestsChanged();
        emit unpairedChanged();
    }

signals:
    void qrCodeChanged();
    void lifeTimeChanged();
    void requestsChanged();
    void unpairedChanged();
    void pairingDone();

private:
    QString m_qrCode;
    int m_lifeTime = 300;
    QStringList m_requests;
    QStringList m_unpaired;
    // Does not own the callback, and turns null when that object is deleted.
    QPointer<util::ui::Callback> m_callback;
};
