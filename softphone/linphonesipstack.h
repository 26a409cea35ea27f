#pragma once

#include "softphone/pjsiplogwriter.h"
#include "softphone/sipstack.h"

typedef struct _LinphoneCore LinphoneCore;
typedef struct _LinphoneAccount LinphoneAccount;
typedef struct _LinphoneCoreCbs LinphoneCoreCbs;

namespace vx {

// The SIP stack on liblinphone: one core, no configuration file, TLS only
// without a listening socket, SRTP mandatory, none of the library's own
// tones, echo canceller, STUN or session timers.
class LinphoneSipStack : public SipStack
{
public:
    LinphoneSipStack();
    ~LinphoneSipStack() override;

    static SipStackFactory factory();

    bool start(const SipStackSettings &settings, QString *error) override;
    void closeTransports() override;
    void stop() override;
    bool isRunning() const override { return m_core != nullptr; }
    void iterate() override;
    void applyCodecPriorities(bool hdAudio) override;
    bool createAccount(const SipAccountSettings &settings, SipStackListener *listener, QString *error) override;
    void destroyAccount() override;
    int setRegistration(bool registered, QString *error) override;

    // Called on the SIP thread from inside iterate().
    void reportRegistration(LinphoneAccount *account, bool active, bool final);

private:
    LinphoneCore *m_core = nullptr;
    LinphoneCoreCbs *m_callbacks = nullptr;
    LinphoneAccount *m_account = nullptr;
    SipStackListener *m_listener = nullptr;
};

} // namespace vx
