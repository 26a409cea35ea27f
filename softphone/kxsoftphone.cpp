/*
 * Ties the life of a process-wide SIP stack, its worker thread and one SIP account to the state of
 * the program's server connection. Signals wired in initialize() lead to initPjsip(), which posts
 * the stack's start, and to initSipAccount(), which posts the account and its registration behind
 * it. Outcomes return queued to the on… methods on the GUI thread, which alone changes the s_
 * variables and m_account. Teardown runs in the opposite order: tone, calls and registration,
 * account, then stack and thread. Because results arrive late, each is checked against the current
 * generation or account, or clears a progress flag, before new work may start.
 */
#include "softphone/kxsoftphone.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include "cmd/phone/register.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "data/telephony/devicelist.h"
#include "service/calls/phonecallservice.h"
#include "service/connection/websocketconnectiontransport.h"
#include "service/connectionservice.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"
#include "softphone/kxaccount.h"
#include "softphone/kxsoftphone_p.h"
#include "softphone/sipstackmodule.h"
#include "util/cmd/commandlistener.h"
#include "util/serviceref.h"

Q_LOGGING_CATEGORY(lcKxSoftphone, "service.KxSoftphone")

namespace vx {

namespace {

// Starting lasts from initPjsip() until onStackStarted() runs. s_stack and s_worker are already
// set then, so jobs can be posted although isStackRunning() still says false.
enum class StackState {
    Down,
    Starting,
    Up
};

// One SIP stack and one SIP thread per process, whichever service object
// drives them.
std::shared_ptr<SipStack> s_stack;
// Set and cleared together with s_stack, by initPjsip() and takeStackDown(). Code that finds one
// of them may count on the other.
WorkerThread *s_worker = nullptr;
StackState s_state = StackState::Down;
// Goes up on each start and each takedown, so a start's result can be told from that of a later
// start.
quint64 s_generation = 0;

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// ConnectionLoss counts as online here, so the teardown that a loss triggers still tries to
// unregister.
bool isOnline(data::Account::ConnectionStateEnum state)
{
    return state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward
           || state == data::Account::ConnectionLoss;
}

// The authorities the SIP server is verified against: those every other TLS
// connection of the program trusts, the system's and any the installation
// added to the default configuration. Qt fills the default configuration's
// list with the system's only once a connection asks for them, so the
// system's are read here themselves.
QList<QSslCertificate> trustedAuthorities()
{
    QList<QSslCertificate> authorities;
    QSet<QByteArray> seen;
    // Skips null certificates and those whose SHA-256 digest was added before. An authority found
    // in both lists therefore lands in the bundle once, at its place in the system's list.
    const auto add = [&](const QList<QSslCertificate> &certificates) {
        for (const QSslCertificate &certificate : certificates) {
            if (certificate.isNull())
                continue;
            const QByteArray digest = certificate.digest(QCryptographicHash::Sha256);
            if (seen.contains(digest))
                continue;
            seen.insert(digest);
            authorities.append(certificate);
        }
    };
    add(QSslConfiguration::systemCaCertificates());
    add(QSslConfiguration::defaultConfiguration().caCertificates());
    return authorities;
}

} // namespace

KxSoftphone::KxSoftphone() : KxSoftphone(linphoneSipStackFactory()) {}

// Keeps the factory for later: initPjsip() calls it for every new stack, so it must be able to
// deliver more than one during the life of this object.
KxSoftphone::KxSoftphone(SipStackFactory stackFactory) : d(std::make_unique<Private>())
{
    d->stackFactory = std::move(stackFactory);
}

// Defined here because the unique_ptr needs the complete Private type to delete it, and the public
// header just declares that type.
KxSoftphone::~KxSoftphone() = default;

KxSoftphoneConfig KxSoftphone::configuration() const
{
    return d->config;
}

QString KxSoftphone::callWavFile() const
{
    return d->callWavFile;
}

bool KxSoftphone::hdAudio() const
{
    return d->hdAudio;
}

// Takes effect at once on a running stack. The value is not written to the settings store, and
// initPjsip() reads it from there again at each start, so a lasting change has to be stored by the
// caller too.
void KxSoftphone::setHdAudio(bool hdAudio)
{
    d->hdAudio = hdAudio;
    applyCodecPriorities();
}

bool KxSoftphone::isStackRunning() const
{
    return s_state == StackState::Up;
}

// Adds two hidden options to the shared parser. initialize() looks them up in the settings store
// by the same names, so a renamed option has to change in both places.
void KxSoftphone::configure()
{
    AbstractService::configure();
    QCommandLineParser &parser = service::SettingsStore::commandLineParser();
    QCommandLineOption debugLogging(QStringLiteral("sipDebugLogging"),
                                    QStringLiteral("Set sip debug logging. Via Environment: Set VX_SIP_DEBUG_LOGGING "
                                                   "to any value."));
    debugLogging.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(debugLogging);
    QCommandLineOption wavFile(
            QStringLiteral("callWavFile"),
            QStringLiteral(
                    "Set a wav file that will be played in an infinite loop during calls. Via Environment: Set VX_CALLWAVFILE to desired value"),
            QStringLiteral("callWavFile"), QString());
    wavFile.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(wavFile);
}

// Wires the triggers. The handlers of connectionStateChanged read the current state and test for
// different values, so at most one of the account or stack actions runs per change.
void KxSoftphone::initialize()
{
    AbstractService::initialize();
    d->connectionService = registry()->get<service::ConnectionService>();
    d->toastService = registry()->get<service::ToastService>();
    d->settingsStore = registry()->get<service::SettingsStore>();
    registry()->get<service::PlatformService>();

    data::Account *account = this->account();
    // initPjsip() returns early when a stack exists or a precondition is not met, so the triggers
    // below may fire in whatever order and as often as they like.
    connect(account->environment(), &data::Environment::featureFlagsChanged, this, &KxSoftphone::initPjsip);
    connect(account, &data::Account::storeStateChanged, this, [this] {
        if (this->account()->storeState() == data::Account::StoreReady)
            initPjsip();
    });
    // A softphone device that arrives once the store is ready starts the
    // stack as the store would have.
    connect(account->devices(), &data::DeviceList::listChanged, this, [this] {
        if (this->account()->storeState() == data::Account::StoreReady && this->account()->devices()->hasSoftphone())
            initPjsip();
    });
    // An account that already exists is kept on a new sync; initSipAccount() then just tries the
    // registration again, which does nothing when it already stands.
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        if (this->account()->currentConnectionState() == data::Account::ConnectionSyncing)
            initSipAccount();
    });
    // The stack itself stays up here, so the next sync has to build no more than a new account.
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        const auto state = this->account()->currentConnectionState();
        if (state == data::Account::ConnectionDisconnected || state == data::Account::ConnectionFailed)
            destroySipAccount();
    });
    // A lost connection takes the whole stack down, with its transports closed first. The next
    // sync brings it back through initSipAccount(), which starts a stack when there is none.
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        if (this->account()->currentConnectionState() == data::Account::ConnectionLoss)
            stopPjSip(true);
    });
    connect(account, &data::Account::connectionStateChanged, this,
            [this] { emit d->toastService->removeByTag(QStringLiteral("SipConnectionLost")); });

    // Queued connections copy their arguments by registered type, so these must be known to the
    // meta-object system before such a signal is sent.
    qRegisterMetaType<KxSoftphoneConfig>();
    qRegisterMetaType<KxCall::CallState>("KxCall::CallState");
    qRegisterMetaType<KxCallPtr>();

    // The listener belongs to the dispatcher's side, not to this object. The QPointer turns null
    // when this object is destroyed, so a later command is dropped.
    QPointer<KxSoftphone> self(this);
    d->connectionService->commandDispatcher().addListener(
            new util::cmd::CommandListener<vx::cmd::phone::Register>([self](const vx::cmd::phone::Register &reg) {
                if (self)
                    self->onCommand(reg);
            }));

    d->callWavFile =
            d->settingsStore
                    ->resolveValue(QStringLiteral("callWavFile"), QString(), QStringLiteral("CALLWAVFILE"), QString())
                    .toString();
    // The presence of the option or variable is what counts, not its value.
    d->sipDebugLogging =
            d->settingsStore->isSet(QStringLiteral("sipDebugLogging"), QString(), QStringLiteral("SIP_DEBUG_LOGGING"));

    // The stack receives its debug setting when it starts, so a change of debug mode needs a full
    // restart of it.
    connect(account->environment(), &data::Environment::debugModeChanged, this, &KxSoftphone::reinitializeSipAccount);
    connect(account, &data::Account::clearData, this, [this] { stopPjSip(false); });

    // A dial that failed ends with the busy tone; a call marked for loss
    // recovery is taken over here by its resume code.
    if (registry()->contains<service::PhonecallService>()) {
        auto *calls = registry()->get<service::PhonecallService>().data();
        connect(calls, &service::PhonecallService::playBusyRequested, this, &KxSoftphone::playBusy);
        connect(calls, &service::PhonecallService::resumeCallRequested, this, &KxSoftphone::scheduleResumeCall);
    }

    // Fires once, ten seconds after it is started. destroySipAccount() stops it, since it hangs up
    // the calls itself.
    d->cleanupTimer.setInterval(10000);
    d->cleanupTimer.setSingleShot(true);
    connect(&d->cleanupTimer, &QTimer::timeout, this, &KxSoftphone::cleanupCalls);
    connect(account->calls(), &data::call::PhonecallList::callsCountChanged, this,
            &KxSoftphone::onCallListCountChanged);
}

// The stack goes first because its teardown still reads account() and its environment.
void KxSoftphone::stop()
{
    stopPjSip(false);
    AbstractService::stop();
}

// For user anna on instance acme this gives anna@acme/ followed by the 32 hex digits of the
// installation id. initPjsip() gives the stack the same parts as name and version; keep both in
// step, because isThisClientRegistered() compares this string with the one in the Register
// command.
QString KxSoftphone::userAgent() const
{
    return QStringLiteral("%1@%2/%3")
            .arg(account()->userInfo().name(), account()->environment()->loginDetailsInstanceName(),
                 service::SettingsStore::installationId().toString(QUuid::Id128));
}

// Until a Register command has named a user agent, the registration is taken to be this client's
// own.
bool KxSoftphone::isThisClientRegistered() const
{
    return d->registerUserAgent.isEmpty() || d->registerUserAgent == userAgent();
}

// d->registered holds the last report, which has no meaning without an account, hence both tests.
bool KxSoftphone::isRegistered() const
{
    return m_account && d->registered;
}

bool KxSoftphone::registrationErrorOccured() const
{
    return d->registrationError;
}

bool KxSoftphone::isAcceptEnabled() const
{
    return d->acceptEnabled;
}

void KxSoftphone::setAcceptEnabled(bool enabled)
{
    if (enabled == d->acceptEnabled)
        return;
    d->acceptEnabled = enabled;
    emit acceptEnabledChanged();
}

void KxSoftphone::postSipJob(WorkerThread::Job job)
{
    if (s_worker)
        s_worker->post(std::move(job));
}

// The job gets its own shared_ptr, copied on the GUI thread. It must not read s_stack itself: that
// variable changes on the GUI thread, while the copy keeps the stack alive until the job is gone,
// even after takeStackDown() has reset s_stack.
void KxSoftphone::postStackJob(std::function<void(SipStack &)> job)
{
    if (!s_worker || !s_stack)
        return;
    std::shared_ptr<SipStack> stack = s_stack;
    s_worker->post([stack, job = std::move(job)] { job(*stack); });
}

// Returns before the stack has started. Callers see from s_stack whether a start is under way; a
// null s_stack afterwards means a precondition failed or the factory gave nothing, and the next
// trigger tries again.
void KxSoftphone::initPjsip()
{
    data::Environment *environment = account()->environment();
    if (environment->loginDetailsInstanceName().isEmpty()) {
        qCDebug(lcKxSoftphone) << "Can not init pjsip, no login credentials given";
        return;
    }
    // The SIP stack and its libraries come only for a user who has a
    // softphone: a desk phone alone needs none of them.
    if (!account()->devices()->hasSoftphone()) {
        qCDebug(lcKxSoftphone) << "Can not init pjsip, user doesn't have softphone device";
        return;
    }
    // Also true while a start is still running, so several triggers in a row produce a single
    // stack.
    if (s_stack) {
        qCDebug(lcKxSoftphone) << "Endpoint already exists, will do nothing";
        return;
    }
    qCDebug(lcKxSoftphone) << "Initializing pjsip...";
    std::unique_ptr<SipStack> made = d->stackFactory();
    if (!made) {
        qCCritical(lcKxSoftphone) << "Can't initialize pjsip: no SIP stack";
        return;
    }
    s_stack = std::shared_ptr<SipStack>(std::move(made));
    std::shared_ptr<SipStack> stack = s_stack;
    // This function runs on the SIP thread. The stack itself sets the interval through the return
    // value of iterate(), and the sockets are read after that call, because it may have opened or
    // closed some. A stack that is not running has its list emptied, so no closed socket stays
    // watched.
    s_worker = new WorkerThread(
            [stack] {
                if (stack->isRunning()) {
                    WorkerThread::current()->setIterateInterval(stack->iterate());
                    WorkerThread::current()->setWatchedSockets(stack->trafficSockets());
                } else {
                    WorkerThread::current()->setWatchedSockets({});
                }
            },
            SipStack::BusyIterateMs);
    // State and generation are set before the start job is posted, and the job carries its
    // generation by value for the comparison in onStackStarted().
    s_state = StackState::Starting;
    const quint64 generation = ++s_generation;

    qCDebug(lcKxSoftphone) << "Init SIP Stack";
    const bool debugLogging = environment->debugMode() || d->sipDebugLogging;
    qCDebug(lcKxSoftphone) << "SIP debugging enabled:" << debugLogging;

    // Each stack gets a fresh directory for the authority bundle and the tone files; QTemporaryDir
    // deletes it when takeStackDown() resets the pointer. If it could not be created, the stack
    // starts without a bundle and no tone player is made.
    d->dataDirectory = std::make_unique<QTemporaryDir>();
    SipStackSettings settings;
    settings.userAgentName =
            QStringLiteral("%1@%2").arg(account()->userInfo().name(), environment->loginDetailsInstanceName());
    settings.userAgentVersion = service::SettingsStore::installationId().toString(QUuid::Id128);
    settings.debugLogging = debugLogging;
    d->hdAudio = d->settingsStore->value(QStringLiteral("kxsoftphone~HdAudio"), true).toBool();
    settings.hdAudio = d->hdAudio;
    qCDebug(lcKxSoftphone) << "Opus / HD Audio enabled: " << d->hdAudio;
    if (d->dataDirectory->isValid())
        settings.dataDirectory = d->dataDirectory->path();

    // The lambda is mutable because it fills in rootCaFile in its own copy of the settings.
    s_worker->post([this, stack, settings, generation]() mutable {
        // The SIP server is verified against the same authorities as the
        // server connection; read and written here, off the GUI thread.
        if (!settings.dataDirectory.isEmpty()) {
            // The file object's scope ends before start() is called, which flushes and closes the
            // bundle in time. If it cannot be opened, rootCaFile stays unset.
            QFile bundle(QDir(settings.dataDirectory).filePath(QStringLiteral("ca.pem")));
            if (bundle.open(QIODevice::WriteOnly)) {
                const QList<QSslCertificate> authorities = trustedAuthorities();
                for (const QSslCertificate &certificate : authorities)
                    bundle.write(certificate.toPem());
                if (authorities.isEmpty())
                    qCWarning(lcKxSoftphone) << "No trusted certificate authorities: the SIP server cannot be verified";
                settings.rootCaFile = bundle.fileName();
            }
        }
        QString error;
        const bool ok = stack->start(settings, &error);
        QMetaObject::invokeMethod(
                this, [this, generation, ok, error] { onStackStarted(generation, ok, error); }, Qt::QueuedConnection);
    });
}

// Drops results of a start that was overtaken. Say a start gets generation 1, a teardown makes it
// 2 and a new start 3: the state is Starting again when the first result arrives, and just the
// comparison of 1 with 3 reveals that it is stale.
void KxSoftphone::onStackStarted(quint64 generation, bool ok, const QString &error)
{
    if (generation != s_generation || s_state != StackState::Starting)
        return;
    if (!ok) {
        qCCritical(lcKxSoftphone).noquote() << "Can't initialize pjsip " + error;
        // Whatever the failed start built goes, so the next trigger starts
        // afresh.
        if (m_account) {
            // An account can exist already, because initSipAccount() does not wait for the start
            // to finish.
            m_account->deleteLater();
            m_account = nullptr;
        }
        d->registrationInProgress = false;
        takeStackDown();
        return;
    }
    s_state = StackState::Up;
    // toneMutex guards the pointer here as it does in stopPjSip(). The player is ready before
    // pjSipReady() goes out, so slots of that signal can use it.
    if (!account()->environment()->isRdpMode() && d->dataDirectory && d->dataDirectory->isValid()) {
        QMutexLocker tone(&d->toneMutex);
        d->tonePlayer = new KxTonePlayer(d->dataDirectory->path(), this);
        d->tonePlayer->initToneGenerator();
    }
    emit pjSipReady();
}

// Expects the account and the calls to be gone already. The stop job has to be posted before the
// worker is told to stop, and s_stack is released after that; the job's own copy keeps the stack
// alive meanwhile.
void KxSoftphone::takeStackDown()
{
    if (!s_worker)
        return;
    std::shared_ptr<SipStack> stack = s_stack;
    s_worker->post([stack] { stack->stop(); });
    s_worker->stop();
    s_worker->deleteLater();
    s_worker = nullptr;
    s_stack.reset();
    s_state = StackState::Down;
    // Makes a start result that is still queued stale, even if another start follows at once.
    ++s_generation;
    d->dataDirectory.reset();
}

// With no stack there is nothing to do, as the next start passes the setting along. The flag is
// copied because the job must not read d on the SIP thread.
void KxSoftphone::applyCodecPriorities()
{
    if (!s_stack)
        return;
    qCDebug(lcKxSoftphone) << "Opus / HD Audio enabled: " << d->hdAudio;
    std::shared_ptr<SipStack> stack = s_stack;
    const bool hd = d->hdAudio;
    postSipJob([stack, hd] { stack->applyCodecPriorities(hd); });
}

// True means the account exists or was requested, or that the platform skips it; it does not mean
// the stack took it. A refusal arrives later in onAccountCreated(). With an existing account, the
// build is skipped and just the registration is looked at.
bool KxSoftphone::initSipAccount()
{
    data::Account *account = this->account();
    data::Environment *environment = account->environment();
    if (environment->isAndroidApp()) {
        qCInfo(lcKxSoftphone) << "skip sip initialization for Android MainActivity";
        return true;
    }
    const data::DevicePtr device = account->devices()->softphoneDevice();
    // A missing device is accepted when an account exists. The block below that uses device runs
    // without an account, so this test guarantees it is not null there.
    if (!m_account && !device) {
        qCInfo(lcKxSoftphone) << "Can't enable softphone because user doesn't have softphone device";
        return false;
    }
    // The start may still be running after this call. That is enough, since the account's job is
    // posted after the start's.
    if (!s_stack)
        initPjsip();
    if (!s_stack) {
        qCCritical(lcKxSoftphone).noquote() << "Can't initialize sip account: SIP stack is not running";
        return false;
    }

    const QString serverAddress = environment->currentServerAddress();
    const QString instanceName = environment->loginDetailsInstanceName();

    if (!m_account) {
        if (serverAddress.isEmpty()) {
            qCDebug(lcKxSoftphone) << "Can't enable softphone because connection is not correctly established yet";
            return false;
        }
        if (!device->hasSipCredentials()) {
            qCCritical(lcKxSoftphone) << "Can't register softphone because user doesn't have peer info";
            return false;
        }
        qCDebug(lcKxSoftphone) << "Initializing softphone";
        qCDebug(lcKxSoftphone) << "Setting SIP peer user:" << device->peeruser();
        d->config.deviceName = device->name();
        d->config.deviceId = device->id();

        SipAccountSettings settings;
        QHostAddress literal;
        // The colons of an IPv6 literal would be read as the start of a port, so it goes in
        // brackets. A host name fails setAddress() and an IPv4 literal fails the protocol test;
        // both are used as they are.
        const bool ipv6Literal =
                literal.setAddress(serverAddress) && literal.protocol() == QAbstractSocket::IPv6Protocol;
        settings.registrarUri = ipv6Literal ? QStringLiteral("sip:[%1]").arg(serverAddress)
                                            : QStringLiteral("sip:%1").arg(serverAddress);
        settings.proxy = QStringLiteral("%1;transport=tls").arg(settings.registrarUri);
        // The identity uses the instance name as its domain, while registrar and proxy use the
        // server address.
        settings.idUri = QStringLiteral("sip:%1@%2").arg(device->peeruser(), instanceName);
        qCDebug(lcKxSoftphone) << "idUri:" << settings.idUri;
        qCDebug(lcKxSoftphone) << "registrarUri:" << settings.registrarUri;
        qCDebug(lcKxSoftphone) << "proxy:" << settings.proxy;
        settings.contactUriParams =
                QStringLiteral(";p-xs=%1").arg(service::SettingsStore::installationId().toString(QUuid::Id128));
        const auto *transport =
                qobject_cast<const service::WebSocketConnectionTransport *>(d->connectionService->transport());
        // Follows the address family that the WebSocket connection really uses. With another kind
        // of transport the cast gives null and IPv6 stays off.
        settings.ipv6 = transport && transport->peerAddress().protocol() == QAbstractSocket::IPv6Protocol;
        qCDebug(lcKxSoftphone) << "IPv6 enabled:" << settings.ipv6;
        settings.authUser = device->peeruser();
        settings.authPassword = device->peerpass();

        // m_account is set before the stack has taken the account, so registerSoftphone() below
        // can already post its request behind the creation job. onAccountCreated() takes it back
        // on failure.
        auto *created = new KxAccount(this);
        m_account = created;
        connect(created, &KxAccount::incomingCall, this, &KxSoftphone::onNewIncomingCall, Qt::QueuedConnection);
        d->registered = false;
        std::shared_ptr<SipStack> stack = s_stack;
        postSipJob([this, stack, settings, created] {
            QString error;
            const bool ok = stack->createAccount(settings, created, &error);
            QMetaObject::invokeMethod(
                    this, [this, created, ok, error] { onAccountCreated(created, ok, error); }, Qt::QueuedConnection);
        });
    }

    const data::DevicePtr selected = account->devices()->selectedDevicePtr();
    // Registers when the user's selected device is this softphone or an integrated external phone
    // that is not GSM-only; with nothing selected the account stays unregistered. Registerless
    // mode is tested here because registerSoftphone() logs it as an error.
    if (selected
        && (selected->isIntegratedSoftphone() || (selected->isIntegratedExternalPhone() && !selected->gsmOnly()))
        && !environment->featureFlagRegisterless()) {
        qCDebug(lcKxSoftphone) << "Softphone is selected device, register it";
        registerSoftphone(true);
    }
    emit sipAccountInitialized();
    return true;
}

// Success needs no work, as m_account was set when the job was posted. On failure the comparison
// matters: the account may have been replaced meanwhile, and the new one must keep its place and
// its progress flag.
void KxSoftphone::onAccountCreated(KxAccount *created, bool ok, const QString &error)
{
    if (ok)
        return;
    qCCritical(lcKxSoftphone).noquote() << "Can't initialize sip account: " + error;
    if (m_account == created) {
        m_account = nullptr;
        d->registrationInProgress = false;
    }
    // The stack never took the account, so nothing calls it any more.
    created->deleteLater();
}

// True means that a request was posted; its outcome follows through registrationResult() or, on a
// refusal that triggers a rebuild, through the new attempt. False means nothing was sent.
bool KxSoftphone::registerSoftphone(bool newRegisterState)
{
    qCDebug(lcKxSoftphone).nospace() << "KxSoftphone::registerSoftphone(" << boolText(newRegisterState) << ")";
    data::Environment *environment = account()->environment();
    if (environment->featureFlagRegisterless()) {
        qCCritical(lcKxSoftphone) << "registerSoftphone() called, but softphone is in registerless mode";
        return false;
    }
    if (environment->isRdpMode()) {
        qCDebug(lcKxSoftphone) << "RDP mode is active, disable softphone registration";
        return false;
    }
    if (environment->isAndroidApp()) {
        qCDebug(lcKxSoftphone) << "Running as Android App, disable softphone registration";
        return false;
    }
    if (!m_account) {
        qCDebug(lcKxSoftphone) << "Can't register softphone, SIP account is not initialized yet";
        return false;
    }
    // Compares with the last reported state. While a first registration is pending that is still
    // false, so a second request for true passes this test and is stopped by the next one.
    if (newRegisterState == isRegistered()) {
        qCDebug(lcKxSoftphone) << "Softphone is logically already in the correct register state, doing nothing";
        return false;
    }
    if (d->registrationInProgress) {
        qCDebug(lcKxSoftphone) << "Registration is already in progress, ignoring duplicate request";
        return false;
    }
    qCInfo(lcKxSoftphone) << "Changing register state to:" << newRegisterState;
    // Whatever ends a request has to clear this flag: report, refusal, failed start, failed
    // account or teardown. If it stayed set, later requests would be dropped as duplicates.
    d->registrationInProgress = true;
    std::shared_ptr<SipStack> stack = s_stack;
    postSipJob([this, stack, newRegisterState] {
        QString error;
        const int status = stack->setRegistration(newRegisterState, &error);
        // Success here says that the stack accepted the request. The actual result comes through
        // onRegistrationStateChanged().
        if (status == SipStack::Success)
            return;
        QMetaObject::invokeMethod(
                this,
                [this, newRegisterState, status, error] { onRegistrationRefused(newRegisterState, status, error); },
                Qt::QueuedConnection);
    });
    return true;
}

// Handles requests the stack turned down at once. An unsupported transport or a busy object, while
// registering, leads to one rebuild of the account. For example, a first ObjectBusy sets
// rebuilding and builds anew; a second one finds the flag set, clears it and reports failure, so
// no endless loop arises. The rebuild path sends no registrationResult(), because the new attempt
// is still open.
void KxSoftphone::onRegistrationRefused(bool newRegisterState, int status, const QString &error)
{
    d->registrationInProgress = false;
    qCCritical(lcKxSoftphone).noquote() << "Exception on registerSoftphone" << error;
    d->registrationError = true;
    const bool unrecoverable = status == SipStack::UnsupportedTransport || status == SipStack::ObjectBusy;
    if (unrecoverable && newRegisterState && !d->rebuilding) {
        qCCritical(lcKxSoftphone)
                << "Unrecoverable error detected (unsupported transport, or object busy), reinitializing sip account";
        d->rebuilding = true;
        destroySipAccount();
        initSipAccount();
        emit registerStateChanged(isRegistered(), isThisClientRegistered(), d->registrationError);
        return;
    }
    // A second refusal during a rebuild leaves the account unregistered.
    d->rebuilding = false;
    emit registerStateChanged(isRegistered(), isThisClientRegistered(), d->registrationError);
    emit registrationResult(isRegistered());
}

// The parameter hides the method of the same name, hence this->isRegistered() in the signals,
// which also takes a missing account into account. A report of false leaves registrationError as
// it was; a successful registration clears it.
void KxSoftphone::onRegistrationStateChanged(bool isRegistered, int retryAfterSeconds)
{
    Q_UNUSED(retryAfterSeconds)
    d->registrationInProgress = false;
    d->registered = isRegistered;
    d->rebuilding = false;
    if (isRegistered)
        d->registrationError = false;
    emit registerStateChanged(this->isRegistered(), isThisClientRegistered(), d->registrationError);
    emit registrationResult(this->isRegistered());
}

// Hangups and unregistration are posted while the account still exists, and the job that destroys
// it comes after them. On the GUI side the account is forgotten at once, so ownsAccount() rejects
// reports that arrive later.
void KxSoftphone::destroySipAccount()
{
    qCDebug(lcKxSoftphone) << "KxSoftphone::destroySipAccount()";
    if (!m_account) {
        qCDebug(lcKxSoftphone) << "No sip account to destroy";
        return;
    }
    d->cleanupTimer.stop();
    d->registrationInProgress = false;
    for (const KxCallPtr &call : calls())
        call->hangup();
    qCDebug(lcKxSoftphone) << "deleting sip account";
    // Has to come before m_account is cleared, since registerSoftphone() refuses without an
    // account.
    if (isOnline(account()->currentConnectionState()) && !account()->environment()->featureFlagRegisterless())
        registerSoftphone(false);

    KxAccount *gone = m_account;
    m_account = nullptr;
    d->registered = false;
    d->registrationInProgress = false;
    // Without a worker the job below would be dropped and the account never released, so it is
    // deleted directly.
    if (!s_worker) {
        gone->deleteLater();
        return;
    }
    // The account is released only once the stack has let go of it.
    std::shared_ptr<SipStack> stack = s_stack;
    // deleteLater() may be called from the SIP thread; the deletion itself happens in the event
    // loop of the account's own thread.
    postSipJob([stack, gone] {
        stack->destroyAccount();
        gone->deleteLater();
    });
}

// When silent, the transports are closed before the hangup and unregister jobs are posted.
// pjSipShutdown() goes out before the account and the calls are removed, so its slots can still
// look at them.
void KxSoftphone::stopPjSip(bool silent)
{
    qCDebug(lcKxSoftphone) << "KxSoftphone::stopPjSip(), silent: " << silent;
    if (!s_stack) {
        qCDebug(lcKxSoftphone) << "Can't stop pjsip, endpoint does not exist";
        return;
    }
    qCInfo(lcKxSoftphone) << "Shutdown, silent: " << silent;
    if (silent) {
        qCDebug(lcKxSoftphone) << "Disabling all transports";
        std::shared_ptr<SipStack> stack = s_stack;
        postSipJob([stack] { stack->closeTransports(); });
    }
    {
        // The lock covers the deletion but ends before the signal below, so a slot that takes
        // toneMutex does not block.
        QMutexLocker tone(&d->toneMutex);
        if (d->tonePlayer) {
            d->tonePlayer->stop();
            delete d->tonePlayer;
            d->tonePlayer = nullptr;
        }
    }
    emit pjSipShutdown();
    destroySipAccount();
    // No state handling follows for these calls.
    QList<KxCallPtr> ended;
    {
        // The list is emptied under the lock, but the calls are released outside it: dropping the
        // last reference runs the call's destructor, which may hang up. This comes before
        // takeStackDown(), while jobs can still be posted.
        QMutexLocker lock(&d->callsMutex);
        ended.swap(d->calls);
    }
    for (const KxCallPtr &call : ended)
        call->disconnect(this);
    ended.clear();
    takeStackDown();
}

// The toast service's signals are blocked during the restart and freed a second later, after the
// new start was requested. The stack comes back even when offline; the account follows then at the
// next sync.
void KxSoftphone::reinitializeSipAccount()
{
    d->toastService->blockSignals(true);
    stopPjSip(false);
    QTimer::singleShot(1000, this, [this] {
        initPjsip();
        if (isOnline(account()->currentConnectionState()))
            initSipAccount();
        d->toastService->blockSignals(false);
    });
}

// Learns from the server which client holds the registration of the softphone's peer. Where this
// client does not register at all, the command just clears the old error and its toast.
void KxSoftphone::onCommand(const vx::cmd::phone::Register &reg)
{
    data::Environment *environment = account()->environment();
    if (environment->isRdpMode() || environment->isAndroidApp()) {
        emit d->toastService->removeByTag(QStringLiteral("SipConnectionLost"));
        d->registrationError = false;
        return;
    }
    if (environment->featureFlagRegisterless()) {
        qCDebug(lcKxSoftphone) << "registerless mode, ignoring register cmd";
        return;
    }
    const data::DevicePtr device = account()->devices()->softphoneDevice();
    // Commands for the user's other devices end here, and so do those without a peer name.
    if (!device || reg.peerName().isEmpty() || reg.peerName() != device->peeruser())
        return;
    // Another client's user agent makes thisClient false, while isRegistered() keeps this stack's
    // own last report. Both go out separately in the signal.
    d->registerUserAgent = reg.userAgent();
    const bool thisClient = isThisClientRegistered();
    qCInfo(lcKxSoftphone).nospace() << "Register event received. This device: " << boolText(thisClient);
    emit registerStateChanged(isRegistered(), thisClient, d->registrationError);
}

} // namespace vx
