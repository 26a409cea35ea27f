#pragma once

#include <QObject>

#include <atomic>

#include "softphone/sipstack.h"

namespace vx {

class KxCall;
class KxSoftphone;

// The softphone's SIP account as the stack reports on it. The stack calls
// it on the SIP thread; it keeps the last registration result and hands
// every report to the softphone service on the GUI thread, queued.
class KxAccount : public QObject, public SipStackListener
{
    Q_OBJECT
public:
    explicit KxAccount(KxSoftphone *softphone);
    ~KxAccount() override;

    bool isRegistered() const { return m_registered.load(); }

    void onRegState(bool active, int statusCode, const QString &statusText, const QString &retryAfterHeader) override;
    // Makes the call object, hands it to the GUI thread and announces it.
    SipCallHandler onIncomingCall(int callId) override;

    // The Retry-After value of a received message; 0 without one or when it
    // does not fit an int.
    static int retryAfterSeconds(const QString &message);

signals:
    // The receiver owns the call; connected queued.
    void incomingCall(vx::KxCall *call);

private:
    KxSoftphone *m_softphone = nullptr;
    const QString m_callWavFile;
    std::atomic<bool> m_registered = false;
};

} // namespace vx
