#include "softphone/testsipstack.h"

namespace vx {

TestSipStack::TestSipStack(QSharedPointer<TestSipStackScript> script) : m_script(std::move(script)) {}

TestSipStack::~TestSipStack() = default;

SipStackFactory TestSipStack::factory(const QSharedPointer<TestSipStackScript> &script)
{
    return [script] { return std::unique_ptr<SipStack>(new TestSipStack(script)); };
}

void TestSipStack::record(const QString &operation)
{
    QMutexLocker lock(&m_script->mutex);
    m_script->log.append(operation);
}

bool TestSipStack::start(const SipStackSettings &settings, QString *error)
{
    bindToCurrentThread();
    record(QStringLiteral("start"));
    QMutexLocker lock(&m_script->mutex);
    m_script->settings = settings;
    if (m_script->failingStarts > 0) {
        --m_script->failingStarts;
        *error = m_script->startError;
        return false;
    }
    m_running = true;
    m_script->hdAudio = settings.hdAudio;
    return true;
}

void TestSipStack::closeTransports()
{
    if (!onSipThread("closeTransports"))
        return;
    record(QStringLiteral("closeTransports"));
}

void TestSipStack::stop()
{
    if (!onSipThread("stop"))
        return;
    record(QStringLiteral("stop"));
    m_running = false;
    m_listener = nullptr;
    m_pendingRegistration.reset();
}

void TestSipStack::iterate()
{
    if (!onSipThread("iterate") || !m_pendingRegistration || !m_listener)
        return;
    const bool registering = *m_pendingRegistration;
    m_pendingRegistration.reset();
    int status;
    QString text, retryAfter;
    {
        QMutexLocker lock(&m_script->mutex);
        status = registering ? m_script->registerStatus : 200;
        text = registering ? m_script->registerStatusText : QStringLiteral("OK");
        retryAfter = registering ? m_script->retryAfterHeader : QString();
    }
    m_listener->onRegState(registering && status == 200, status, text, retryAfter);
}

void TestSipStack::applyCodecPriorities(bool hdAudio)
{
    if (!onSipThread("applyCodecPriorities"))
        return;
    record(QStringLiteral("codecs(%1)").arg(hdAudio ? "hd" : "narrow"));
    QMutexLocker lock(&m_script->mutex);
    m_script->hdAudio = hdAudio;
}

bool TestSipStack::createAccount(const SipAccountSettings &settings, SipStackListener *listener, QString *error)
{
    if (!onSipThread("createAccount"))
        return false;
    record(QStringLiteral("createAccount"));
    if (!m_running) {
        *error = QStringLiteral("stack not running");
        return false;
    }
    m_listener = listener;
    QMutexLocker lock(&m_script->mutex);
    m_script->account = settings;
    return true;
}

void TestSipStack::destroyAccount()
{
    if (!onSipThread("destroyAccount"))
        return;
    record(QStringLiteral("destroyAccount"));
    m_listener = nullptr;
    m_pendingRegistration.reset();
}

int TestSipStack::setRegistration(bool registered, QString *error)
{
    if (!onSipThread("setRegistration"))
        return Failed;
    record(QStringLiteral("setRegistration(%1)").arg(registered ? "true" : "false"));
    if (!m_listener) {
        *error = QStringLiteral("no account");
        return Failed;
    }
    {
        QMutexLocker lock(&m_script->mutex);
        if (registered && !m_script->registrationRefusals.isEmpty()) {
            const int status = m_script->registrationRefusals.takeFirst();
            if (status != Success) {
                *error = QStringLiteral("refused with status %1").arg(status);
                return status;
            }
        }
    }
    m_pendingRegistration = registered;
    return Success;
}

} // namespace vx
