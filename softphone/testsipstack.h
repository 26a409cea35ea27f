#pragma once

#include <QList>
#include <QMutex>
#include <QSharedPointer>
#include <QStringList>

#include <optional>

#include "softphone/sipstack.h"

namespace vx {

// What the test stacks do and what they saw; shared by every stack a
// factory makes, and guarded, since the stacks run on the SIP thread.
struct TestSipStackScript
{
    mutable QMutex mutex;

    // Next starts that fail, and the error they give.
    int failingStarts = 0;
    QString startError = QStringLiteral("no audio device");
    // Statuses handed out, one per call, by setRegistration(true); an
    // empty list accepts.
    QList<int> registrationRefusals;
    // The answer to an accepted REGISTER, reported at the next iterate.
    int registerStatus = 200;
    QString registerStatusText = QStringLiteral("OK");
    QString retryAfterHeader;

    // Operations in the order they ran.
    QStringList log;
    SipStackSettings settings;
    SipAccountSettings account;
    std::optional<bool> hdAudio;

    QStringList operations() const
    {
        QMutexLocker lock(&mutex);
        return log;
    }
};

// The SIP stack of the tests: no network, answers as its script says.
class TestSipStack : public SipStack
{
public:
    explicit TestSipStack(QSharedPointer<TestSipStackScript> script);
    ~TestSipStack() override;

    static SipStackFactory factory(const QSharedPointer<TestSipStackScript> &script);

    bool start(const SipStackSettings &settings, QString *error) override;
    void closeTransports() override;
    void stop() override;
    bool isRunning() const override { return m_running; }
    void iterate() override;
    void applyCodecPriorities(bool hdAudio) override;
    bool createAccount(const SipAccountSettings &settings, SipStackListener *listener, QString *error) override;
    void destroyAccount() override;
    int setRegistration(bool registered, QString *error) override;

private:
    void record(const QString &operation);

    QSharedPointer<TestSipStackScript> m_script;
    SipStackListener *m_listener = nullptr;
    bool m_running = false;
    std::optional<bool> m_pendingRegistration;
};

} // namespace vx
