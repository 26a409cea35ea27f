/*
 * Passes the SIP stack's registration results and incoming calls from the SIP thread to the GUI
 * thread. A registration report updates an atomic flag and is then queued to the softphone with
 * its retry delay. An incoming call becomes a KxCall moved to the GUI thread, while the stack gets
 * back the handler that feeds it events.
 */
#include "softphone/kxaccount.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>

#include "softphone/kxcall.h"
#include "softphone/kxsoftphone.h"

Q_LOGGING_CATEGORY(lcKxAccount, "vx.KxAccount")

namespace vx {

KxAccount::KxAccount(KxSoftphone *softphone) : m_softphone(softphone), m_callWavFile(softphone->callWavFile()) {}

KxAccount::~KxAccount() = default;

int KxAccount::retryAfterSeconds(const QString &message)
{
    static const QRegularExpression pattern(QStringLiteral("Retry-After:\\s*(?<retryafter>\\d+)"));
    const QRegularExpressionMatch match = pattern.match(message);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const int value = match.captured(QStringLiteral("retryafter")).toInt(&ok, 10);
    return ok ? value : 0;
}

void KxAccount::onRegState(bool active, int statusCode, const QString &statusText, const QString &retryAfterHeader)
{
    // A 200 with active false does not count as registered. Retry-After is read only when not
    // registered.
    const bool registered = active && statusCode == 200;
    const int retryAfter = registered ? 0 : retryAfterSeconds(retryAfterHeader);
    qCInfo(lcKxAccount).nospace().noquote()
            << "Sip registration changed, regIsActive: " << (active ? "true" : "false") << ", regStatus: " << statusCode
            << ", regStatusText: " << statusText << ", isRegistered: " << (registered ? "true" : "false")
            << ", Retry-After: " << retryAfter;
    m_registered = registered;
    // The softphone may drop this account before the report arrives; the
    // report then goes nowhere.
    QPointer<KxAccount> self(this);
    QPointer<KxSoftphone> softphone(m_softphone);
    QMetaObject::invokeMethod(
            m_softphone,
            [self, softphone, registered, retryAfter] {
                // Both pointers are tested on the GUI thread, when the report is delivered;
                // ownsAccount also drops a report from an account that still exists but is no
                // longer the softphone's.
                if (self && softphone && softphone->ownsAccount(self))
                    softphone->onRegistrationStateChanged(registered, retryAfter);
            },
            Qt::QueuedConnection);
}

SipCallHandler KxAccount::onIncomingCall(int callId)
{
    auto *call = new KxCall(callId, true, m_callWavFile);
    call->moveToThread(QCoreApplication::instance()->thread());
    // Taken before the signal: once that is out, the receiver owns the call and may delete it on
    // the GUI thread.
    SipCallHandler handler = call->handler();
    emit incomingCall(call);
    return handler;
}

} // namespace vx
