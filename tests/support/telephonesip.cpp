/*
 * Runs a kamailio registrar as a child process and one liblinphone core per colleague inside this
 * process, and reports what happens on the colleagues' calls to the telephone system. start()
 * brings up the registrar first, then the phones, and waits until they are registered. A 20 ms
 * timer iterates the cores, and from there the listeners call onRegistered(), onCallState() and
 * onDtmf(). Each end of a call is a Line kept under phone number and Call-ID; requests from the
 * system find it again by Call-ID alone. The thread's event loop must run, or no phone registers,
 * rings or answers.
 */
#include "telephonesip.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtMath>

#include <csignal>
#include <cstdio>
#include <mutex>
#include <unistd.h>

#include <linphone++/linphone.hh>

namespace vxtest {

namespace {

// liblinphone logs from several threads; one file for every phone.
class LogSink : public linphone::LoggingServiceListener
{
public:
    // Opens for appending. If that fails, m_file stays null and messages are dropped without an
    // error.
    explicit LogSink(const QString &path) : m_file(std::fopen(QFile::encodeName(path).constData(), "a")) {}
    ~LogSink() override
    {
        if (m_file)
            std::fclose(m_file);
    }
    void onLogMessageWritten(const std::shared_ptr<linphone::LoggingService> &, const std::string &domain,
                             linphone::LogLevel level, const std::string &message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_file) {
            std::fprintf(m_file, "%d %s: %s\n", int(level), domain.c_str(), message.c_str());
            // Flushed per message, so the log can be read while the phones still run; start()
            // points to it when registration fails.
            std::fflush(m_file);
        }
    }

private:
    std::mutex m_mutex;
    std::FILE *m_file = nullptr;
};

// A tone of 440 Hz for ten seconds, 16-bit mono at 16 kHz, as a WAV file:
// what a colleague's phone sends when it has no microphone.
bool writeTone(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 rate = 16000;
    // 16000 samples a second for ten seconds make 160000 samples, or 320000 bytes of sound.
    const quint32 samples = rate * 10;
    QDataStream out(&file);
    // QDataStream writes big-endian unless told otherwise, while WAV numbers are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of headers plus the sound, here 36 +
    // 320000 = 320036.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    // QDataStream writes each value as wide as its type, so the casts fix the layout: a 16-byte
    // chunk, PCM, one channel, 16000 samples and 32000 bytes a second, 2 bytes a sample, 16 bits.
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    // Peaks at 8000 of a possible 32767. Ten seconds hold exactly 4400 periods, so the tone ends
    // where it began and can repeat without a jump.
    for (quint32 i = 0; i < samples; ++i)
        out << qint16(8000 * qSin(2 * M_PI * 440 * i / rate));
    // The stream keeps its first error, so one check at the end covers all the writes above.
    return out.status() == QDataStream::Ok;
}

// The Call-ID is the name both sides share for a call: the system uses it as the call's channel.
QString callIdOf(const std::shared_ptr<linphone::Call> &call)
{
    return QString::fromStdString(call->getCallLog()->getCallId());
}

} // namespace

// A colleague's phone. The listener holds plain pointers to this struct and to its SipPhones, so
// stop() detaches it before the phone is dropped.
struct SipPhones::Phone
{
    QString number;
    std::shared_ptr<linphone::Core> core;
    std::shared_ptr<linphone::CoreListener> listener;
    bool registered = false;
};

// One phone's end of one call. It stays in m_lines after the call is over, until stop(), so its
// state and touch tones can still be asked for; only the call object is let go.
struct SipPhones::Line
{
    QString callId;
    Phone *phone = nullptr;
    std::shared_ptr<linphone::Call> call;
    // A call between the colleague and the user (not between colleagues).
    bool withUser = false;
    // The user called the colleague.
    bool fromUser = false;
    // The system has been told that this call rings. It guards against a second report, and at the
    // end it tells a refused call from one that had rung.
    bool reported = false;
    // Set at the first connect; a later return to running streams is then a resume and not an
    // answer.
    bool answered = false;
    bool paused = false;
    // End or Error is followed by Released, and just the first of them is reported.
    bool ended = false;
    // As found at the last connect or resume; it keeps that value after the call.
    bool encrypted = false;
    QString state;
    QString dtmf;
};

namespace {

// Passes a core's callbacks on to SipPhones. There is one listener per core because its m_phone
// says whose phone the event came from.
class PhoneListener : public linphone::CoreListener
{
public:
    PhoneListener(SipPhones *owner, SipPhones::Phone *phone) : m_owner(owner), m_phone(phone) {}
    void onCallStateChanged(const std::shared_ptr<linphone::Core> &, const std::shared_ptr<linphone::Call> &call,
                            linphone::Call::State state, const std::string &) override
    {
        // The state travels as an int because the header merely forward-declares linphone::Call,
        // which leaves its nested State enum unusable there.
        m_owner->onCallState(m_phone, call, int(state));
    }
    void onDtmfReceived(const std::shared_ptr<linphone::Core> &, const std::shared_ptr<linphone::Call> &call,
                        int dtmf) override
    {
        m_owner->onDtmf(call, dtmf);
    }
    void onAccountRegistrationStateChanged(const std::shared_ptr<linphone::Core> &,
                                           const std::shared_ptr<linphone::Account> &,
                                           linphone::RegistrationState state, const std::string &) override
    {
        // Any state but Ok counts as not registered, so hasPhone() stops offering a phone whose
        // registration is lost.
        m_owner->onRegistered(m_phone, state == linphone::RegistrationState::Ok);
    }

private:
    SipPhones *m_owner;
    SipPhones::Phone *m_phone;
};

// One sink for the process: the first start() creates it and later ones keep it.
std::shared_ptr<LogSink> g_logSink;
// Held for the process: the stack's threads log through this one wrapper
// (a wrapper made and dropped per message races between those threads).
std::shared_ptr<linphone::LoggingService> g_logService;

} // namespace

SipPhones::SipPhones(TelephoneSystem &system, QObject *parent) : QObject(parent), m_system(system)
{
    // The cores do not iterate by themselves (see startPhone), so SIP and call progress happen on
    // these ticks.
    m_iterate.setInterval(20);
    connect(&m_iterate, &QTimer::timeout, this, [this] {
        // A phone's callback may start or end calls: iterate over a copy.
        const auto phones = m_phones;
        // The copied list shares ownership, so each phone lives through the pass even if m_phones
        // is cleared meanwhile.
        for (const auto &phone : phones)
            phone->core->iterate();
    });
}

SipPhones::~SipPhones()
{
    // Must come before the members go: m_dir removes the folder the registrar works in. After an
    // explicit stop() this finds nothing left to do.
    stop();
}

// error must point to a string. After a false return, whatever had started keeps running until
// stop() or the destructor.
bool SipPhones::start(const Options &options, const QStringList &colleagues, QString *error)
{
    m_options = options;
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no folder for the SIP side");
        return false;
    }
    // The path is stored in the options because startPhone() reads the sound to play from there.
    if (m_options.playFile.isEmpty()) {
        m_options.playFile = m_dir.filePath(QStringLiteral("tone.wav"));
        if (!writeTone(m_options.playFile)) {
            *error = QStringLiteral("could not write the tone");
            return false;
        }
    }
    // Before the phones, since with port 0 the real port is chosen here and the phones' addresses
    // contain it.
    if (!startRegistrar(error))
        return false;
    // Set up before the first core is created, so its startup is logged too.
    if (!g_logSink) {
        g_logSink = std::make_shared<LogSink>(phoneLogPath());
        g_logService = linphone::LoggingService::get();
        g_logService->addListener(g_logSink);
        g_logService->setLogLevel(linphone::LogLevel::Message);
    }
    for (const QString &number : colleagues) {
        if (!startPhone(number, error))
            return false;
    }
    m_iterate.start();
    QElapsedTimer waited;
    waited.start();
    // True at once for an empty list of colleagues.
    const auto allRegistered = [this] {
        return std::all_of(m_phones.cbegin(), m_phones.cend(), [](const auto &phone) { return phone->registered; });
    };
    // Registration advances only through m_iterate, so the wait has to process events; sleeping
    // alone would run out the 20 seconds with nothing registered.
    while (!allRegistered() && waited.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    if (!allRegistered()) {
        *error = QStringLiteral("the colleagues' phones did not register (see %1)").arg(phoneLogPath());
        return false;
    }
    // Last, so the system never gets far ends whose phones failed to register.
    m_system.setSipFarEnds(this);
    return true;
}

bool SipPhones::startRegistrar(QString *error)
{
    const QString dir = m_dir.path();
    m_port = m_options.port;
    // Listening on port 0 makes the kernel pick a free port. The probe closes at the end of this
    // block, which frees the port for kamailio.
    if (m_port == 0) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            *error = QStringLiteral("no free port for the registrar");
            return false;
        }
        m_port = probe.serverPort();
    }
    if (!QFile::copy(m_options.certificate, dir + QStringLiteral("/server.pem"))
        || !QFile::copy(m_options.key, dir + QStringLiteral("/server.key"))) {
        *error = QStringLiteral("could not copy the registrar's certificate");
        return false;
    }
    // VX_TEST_SOURCE_DIR has to name the source tree; otherwise the templates are not found and
    // the loop below fails with the path it tried.
    const QString source = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/tests/support/sip/");
    for (const auto &[from, to] : {std::pair{QStringLiteral("telephone.cfg.in"), QStringLiteral("kamailio.cfg")},
                                   std::pair{QStringLiteral("tls.cfg.in"), QStringLiteral("tls.cfg")}}) {
        QFile in(source + from);
        QFile out(dir + QLatin1Char('/') + to);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
            *error = QStringLiteral("could not write %1 from %2").arg(to, in.fileName());
            return false;
        }
        // Fills in the two placeholders; with port 5071, for instance, "@PORT@" becomes "5071"
        // wherever it stands.
        out.write(QString::fromUtf8(in.readAll())
                          .replace(QStringLiteral("@TESTDIR@"), dir)
                          .replace(QStringLiteral("@PORT@"), QString::number(m_port))
                          .toUtf8());
    }
    m_registrar = std::make_unique<QProcess>();
    // Output and errors go to one file, which registrarLog() reads back for failure messages.
    m_registrar->setStandardOutputFile(dir + QStringLiteral("/kamailio.log"));
    m_registrar->setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before kamailio does and makes it the leader of a new process group, whose
    // id equals its process id. stop() relies on that to signal the whole group.
    m_registrar->setChildProcessModifier([] { ::setpgid(0, 0); });
    // -DD keeps kamailio in the foreground, so the QProcess follows the main process itself; -E
    // sends its log to the error output and so into kamailio.log.
    m_registrar->start(QStringLiteral("kamailio"),
                       {QStringLiteral("-f"), dir + QStringLiteral("/kamailio.cfg"), QStringLiteral("-DD"),
                        QStringLiteral("-E"), QStringLiteral("-m"), QStringLiteral("64"), QStringLiteral("-M"),
                        QStringLiteral("8"), QStringLiteral("-Y"), dir, QStringLiteral("-P"),
                        dir + QStringLiteral("/kamailio.pid")});
    // Says only that the program was launched; whether it listens is found out below.
    if (!m_registrar->waitForStarted(10000)) {
        *error = QStringLiteral("kamailio did not start: %1").arg(m_registrar->errorString());
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // A plain TCP connection is proof enough that the port is open; no TLS handshake is tried.
    // Each round uses a new socket.
    while (waited.elapsed() < 20000) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        if (socket.waitForConnected(200))
            return true;
        if (m_registrar->state() == QProcess::NotRunning)
            break;
        QThread::msleep(50);
    }
    *error = QStringLiteral("kamailio does not listen on %1: %2").arg(m_port).arg(registrarLog().right(2000));
    return false;
}

// Builds, configures and starts one core with one account. The phone joins m_phones only at the
// very end, so that list holds started cores and nothing else.
bool SipPhones::startPhone(const QString &number, QString *error)
{
    auto phone = std::make_shared<Phone>();
    phone->number = number;
    const QString home = m_dir.filePath(QStringLiteral("phone-") + number);
    QDir().mkpath(home);
    auto factory = linphone::Factory::get();
    // Prefixes, not folders: the trailing slash matters.
    factory->setDataDir((home + QLatin1Char('/')).toStdString());
    // The factory is one object for the whole process, so the folders are set again for each phone
    // just before its core is created.
    factory->setConfigDir((home + QLatin1Char('/')).toStdString());
    factory->setDownloadDir((home + QLatin1Char('/')).toStdString());
    // The packaged media plugins are video renderers built on another Qt:
    // an empty folder of plugins keeps them out of this process.
    const QString plugins = m_dir.filePath(QStringLiteral("plugins"));
    QDir().mkpath(plugins);
    factory->setMspluginsDir(plugins.toStdString());
    phone->core = factory->createCore("", "", nullptr);
    if (!phone->core) {
        *error = QStringLiteral("no SIP core for %1").arg(number);
        return false;
    }
    phone->listener = std::make_shared<PhoneListener>(this, phone.get());
    // Attached before start(), so no registration state is missed.
    phone->core->addListener(phone->listener);
    // With m_iterate as the only driver, callbacks arrive at a known place on this object's
    // thread.
    phone->core->enableAutoIterate(false);
    // The phones stay on line whatever the routing table says (a test's
    // network namespace has loopback only).
    phone->core->getConfig()->setInt("sip", "auto_net_state_mon", 0);
    // Lets a call ring for up to 600 seconds, which matters when setAutoAnswer(false) leaves
    // phones ringing.
    phone->core->getConfig()->setInt("sip", "inc_timeout", 600);
    phone->core->getConfig()->setInt("misc", "conference_event_log_enabled", 0);
    auto transports = factory->createTransports();
    // Port 0 turns UDP and TCP off. The TLS value -2 is liblinphone's "do not bind": calls come in
    // over the connection the phone opened to the registrar.
    transports->setUdpPort(0);
    transports->setTcpPort(0);
    transports->setTlsPort(-2);
    phone->core->setTransports(transports);
    // The registrar's certificate must lead to this CA and must also match the host the phones
    // connect to, or registration fails.
    phone->core->setRootCa(m_options.caFile.toStdString());
    phone->core->verifyServerCertificates(true);
    phone->core->verifyServerCn(true);
    phone->core->enableIpv6(false);
    // Every phone of this process and the user's softphone share one
    // loopback address: with the library's fixed media port they would
    // share one port too (it binds with SO_REUSEPORT), and the kernel
    // would give both directions of a call to one socket. Free ports only.
    phone->core->setAudioPort(-1);
    phone->core->setVideoPort(-1);
    phone->core->setMediaEncryption(linphone::MediaEncryption::SRTP);
    // Without this a call could fall back to plain RTP; with it such a call fails.
    phone->core->setMediaEncryptionMandatory(true);
    phone->core->enableVideoCapture(false);
    phone->core->enableVideoDisplay(false);
    phone->core->enableEchoCancellation(false);
    // Sound is read from a file in place of a sound card.
    phone->core->setUseFiles(true);
    phone->core->setPlayFile(m_options.playFile.toStdString());
    phone->core->setUserAgent("vx-colleague-phone", "1");

    auto params = phone->core->createAccountParams();
    params->setIdentityAddress(factory->createAddress(QStringLiteral("sip:%1@127.0.0.1").arg(number).toStdString()));
    params->setServerAddress(
            factory->createAddress(QStringLiteral("sip:127.0.0.1:%1;transport=tls").arg(m_port).toStdString()));
    params->setRoutesAddresses(
            {factory->createAddress(QStringLiteral("sip:127.0.0.1:%1;transport=tls;lr").arg(m_port).toStdString())});
    params->enableRegister(true);
    params->setExpires(3600);
    auto account = phone->core->createAccount(params);
    phone->core->addAuthInfo(factory->createAuthInfo(number.toStdString(), number.toStdString(), "secret", "",
                                                     "127.0.0.1", "127.0.0.1"));
    phone->core->addAccount(account);
    phone->core->setDefaultAccount(account);
    if (phone->core->start() != 0) {
        *error = QStringLiteral("the SIP core of %1 did not start").arg(number);
        return false;
    }
    // Needed because network monitoring is switched off above: nothing else tells the core that it
    // is on line.
    phone->core->setNetworkReachable(true);
    m_phones.append(phone);
    return true;
}

void SipPhones::stop()
{
    // First, so no tick iterates a core that is being stopped.
    m_iterate.stop();
    for (const auto &phone : std::as_const(m_phones)) {
        phone->core->terminateAllCalls();
        // Calls are terminated with the listener still attached, so ends raised right there are
        // reported; what core->stop() raises afterwards is not.
        phone->core->removeListener(phone->listener);
        phone->core->stop();
    }
    // Before the phones, because a Line points to its Phone.
    m_lines.clear();
    m_phones.clear();
    if (m_registrar) {
        // kamailio runs in a process group of its own: its main process
        // ends its workers on SIGTERM, but not always those its workers
        // started, which the group's SIGKILL ends afterwards.
        const pid_t group = pid_t(m_registrar->processId());
        // processId() is 0 when kamailio is not running, and kill() with 0 would signal this
        // process's own group.
        if (group > 0)
            ::kill(-group, SIGTERM);
        if (!m_registrar->waitForFinished(5000))
            m_registrar->kill();
        m_registrar->waitForFinished(5000);
        if (group > 0)
            ::kill(-group, SIGKILL);
        m_registrar.reset();
    }
}

QString SipPhones::registrarLog() const
{
    QFile file(m_dir.filePath(QStringLiteral("kamailio.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString SipPhones::phoneLogPath() const
{
    return m_dir.filePath(QStringLiteral("phones.log"));
}

void SipPhones::onRegistered(Phone *phone, bool registered)
{
    phone->registered = registered;
}

// Lines are kept per phone: both ends of a call between colleagues are
// phones of this process. A call with the user has one end here.
SipPhones::Line *SipPhones::line(const QString &callId)
{
    // The cast undoes a const added on this very line; the object itself is not const here.
    return const_cast<Line *>(std::as_const(*this).line(callId));
}

// The hash key contains the phone's number, so a search by Call-ID walks all lines. The end that
// talks to the user wins; for a call between colleagues either end may be returned.
const SipPhones::Line *SipPhones::line(const QString &callId) const
{
    const Line *any = nullptr;
    for (const auto &each : m_lines) {
        if (each->callId != callId)
            continue;
        if (each->withUser)
            return each.get();
        any = each.get();
    }
    return any;
}

void SipPhones::setFarEnd(Line &line, const QString &state)
{
    // Connected and StreamsRunning both map to "connected", so a normal answer gives one signal
    // and not two.
    if (line.state == state)
        return;
    line.state = state;
    emit farEndChanged(line.callId, state);
}

// Turns liblinphone's states into the far end's state and into reports to the system. Calls
// between colleagues get a far-end state but are not reported.
void SipPhones::onCallState(Phone *phone, const std::shared_ptr<linphone::Call> &call, int stateValue)
{
    using State = linphone::Call::State;
    const auto state = State(stateValue);
    const QString callId = callIdOf(call);
    // Without a Call-ID there is no key; a later state that has one creates the line.
    if (callId.isEmpty())
        return;
    // Phone 201 and Call-ID "abc" give "201|abc", so two colleagues on one call have separate
    // lines.
    const QString key = phone->number + QLatin1Char('|') + callId;
    Line *known = m_lines.value(key).get();
    if (!known) {
        auto fresh = std::make_shared<Line>();
        fresh->callId = callId;
        fresh->phone = phone;
        fresh->call = call;
        const QString remote = QString::fromStdString(call->getRemoteAddress()->getUsername());
        // Decided once, when the line is created, by comparing the remote user name with the
        // user's SIP name.
        fresh->withUser = remote == m_options.userSipName;
        fresh->fromUser = call->getDir() == linphone::Call::Dir::Incoming;
        m_lines.insert(key, fresh);
        known = fresh.get();
    }
    Line &each = *known;
    switch (state) {
    case State::IncomingReceived:
        setFarEnd(each, QStringLiteral("ringing"));
        if (each.withUser) {
            // Incoming here means the user called, hence outbound from the system's point of view.
            each.reported = true;
            m_system.sipRinging(callId, phone->number, true);
            if (m_autoAnswer) {
                // A weak pointer, so the timer does not keep a finished call alive. The state is
                // checked again because the caller may have hung up, or answer() may have taken
                // the call, during the delay.
                const std::weak_ptr<linphone::Call> weak = call;
                QTimer::singleShot(m_options.answerDelay, this, [this, weak] {
                    if (auto ringing = weak.lock(); ringing && ringing->getState() == State::IncomingReceived)
                        accept(ringing);
                });
            }
        } else {
            // A colleague's call passed on by the user: taken at once.
            call->accept();
        }
        break;
    case State::OutgoingRinging:
    case State::OutgoingEarlyMedia:
        setFarEnd(each, QStringLiteral("ringing"));
        // Ringing and early media can both occur in one call; the flag lets one report through.
        if (each.withUser && !each.reported) {
            each.reported = true;
            m_system.sipRinging(callId, phone->number, false);
        }
        break;
    case State::Connected:
    case State::StreamsRunning:
        // Read from the current parameters, which hold what was negotiated rather than what was
        // asked for.
        each.encrypted = call->getCurrentParams()->getMediaEncryption() == linphone::MediaEncryption::SRTP;
        setFarEnd(each, QStringLiteral("connected"));
        if (!each.withUser)
            break;
        // A call may connect without a ringing state. The system has to know it first, since
        // sipAnswered() looks for an existing call.
        if (!each.reported) {
            each.reported = true;
            m_system.sipRinging(callId, phone->number, each.fromUser);
        }
        if (!each.answered) {
            each.answered = true;
            m_system.sipAnswered(callId);
        } else if (each.paused && state == State::StreamsRunning) {
            each.paused = false;
            m_system.sipHeld(callId, false);
        }
        break;
    case State::PausedByRemote:
        setFarEnd(each, QStringLiteral("paused"));
        // The user's side put the call on hold. paused pairs this report with exactly one resume.
        if (each.withUser && !each.paused) {
            each.paused = true;
            m_system.sipHeld(callId, true);
        }
        break;
    case State::End:
    case State::Error:
    case State::Released:
        setFarEnd(each, QStringLiteral("ended"));
        if (each.withUser && !each.ended) {
            each.ended = true;
            // The user's softphone answered the colleague's INVITE with a
            // refusal before it rang: 486 (busy beside a video call) or 603
            // (no second call). The system rang it all the same.
            const linphone::Reason reason = call->getReason();
            // A refused call never rang, so the system has no call that sipEnded() could find. A
            // 486, for example, arrives as Reason::Busy and goes out as sipRefused() with "busy".
            if (!each.reported && !each.fromUser && reason == linphone::Reason::Busy)
                m_system.sipRefused(callId, phone->number, QStringLiteral("busy"));
            else if (!each.reported && !each.fromUser && reason == linphone::Reason::Declined)
                m_system.sipRefused(callId, phone->number, QStringLiteral("declined"));
            else
                m_system.sipEnded(callId);
        }
        // Dropped after the callback: the stack still holds it meanwhile.
        if (state == State::Released) {
            const QString key = phone->number + QLatin1Char('|') + callId;
            // Captures the key and not the line, which stop() may have removed by the time the
            // timer fires.
            QTimer::singleShot(0, this, [this, key] {
                if (const auto found = m_lines.value(key))
                    found->call.reset();
            });
        }
        break;
    default:
        break;
    }
}

// dtmf is a character code: 53 is "5". The line keeps its own copy for receivedDtmf(), apart from
// the system's.
void SipPhones::onDtmf(const std::shared_ptr<linphone::Call> &call, int dtmf)
{
    const QString callId = callIdOf(call);
    if (Line *known = line(callId))
        known->dtmf += QChar(dtmf);
    m_system.sipDtmf(callId, QChar(dtmf));
}

bool SipPhones::hasPhone(const QString &number) const
{
    return std::any_of(m_phones.cbegin(), m_phones.cend(),
                       [&number](const auto &phone) { return phone->number == number && phone->registered; });
}

void SipPhones::hangUp(const QString &callId)
{
    // Only ends the SIP call; the system hears of it through onCallState().
    if (Line *known = line(callId); known && known->call)
        known->call->terminate();
}

std::shared_ptr<linphone::Call> SipPhones::invite(Phone &phone, const QString &user)
{
    auto params = phone.core->createCallParams(nullptr);
    params->setMediaEncryption(linphone::MediaEncryption::SRTP);
    params->enableVideo(false);
    // The file has to be named before the call starts, or startRecording() has nowhere to write.
    params->setRecordFile(nextRecordFile().toStdString());
    const auto address =
            linphone::Factory::get()->createAddress(QStringLiteral("sip:%1@127.0.0.1").arg(user).toStdString());
    return phone.core->inviteAddressWithParams(address, params);
}

// True means an INVITE was sent, not that the user's phone rings; that shows up later in
// onCallState().
bool SipPhones::callUser(const QString &fromNumber)
{
    for (const auto &phone : std::as_const(m_phones)) {
        if (phone->number == fromNumber && phone->registered)
            return invite(*phone, m_options.userSipName) != nullptr;
    }
    return false;
}

bool SipPhones::transfer(const QString &callId, const QString &target)
{
    Line *known = line(callId);
    // The target is checked before the hang-up, so an unreachable one leaves the call as it was.
    if (!known || !known->call || !hasPhone(target))
        return false;
    Phone *phone = known->phone;
    // The far end does the transfer: it drops the user and calls the target, whose phone takes the
    // call at once because the caller is not the user.
    known->call->terminate();
    return invite(*phone, target) != nullptr;
}

void SipPhones::answer(const QString &callId)
{
    // Does nothing unless the call still rings, so a repeated or late request is harmless.
    if (Line *known = line(callId);
        known && known->call && known->call->getState() == linphone::Call::State::IncomingReceived)
        accept(known->call);
}

QString SipPhones::nextRecordFile()
{
    // Counts up for each call whether or not it is recorded, so no two calls share a file:
    // recording-1.wav, recording-2.wav and so on.
    return m_dir.filePath(QStringLiteral("recording-%1.wav").arg(++m_recordFiles));
}

void SipPhones::accept(const std::shared_ptr<linphone::Call> &call)
{
    // Starts from the parameters of the incoming call and adds the file, which must be set before
    // accepting.
    auto params = call->getCore()->createCallParams(call);
    params->setRecordFile(nextRecordFile().toStdString());
    call->acceptWithParams(params);
}

// Returns the path named when the call began, or an empty string for an unknown or released call,
// one without the user, or one without a file.
QString SipPhones::startRecording(const QString &callId)
{
    Line *known = line(callId);
    if (!known || !known->call || !known->withUser)
        return {};
    const QString file = QString::fromStdString(known->call->getParams()->getRecordFile());
    if (file.isEmpty())
        return {};
    known->call->startRecording();
    return file;
}

void SipPhones::stopRecording(const QString &callId)
{
    if (Line *known = line(callId); known && known->call && known->withUser)
        known->call->stopRecording();
}

QString SipPhones::farEndState(const QString &callId) const
{
    const Line *known = line(callId);
    return known ? known->state : QString();
}

QString SipPhones::receivedDtmf(const QString &callId) const
{
    const Line *known = line(callId);
    return known ? known->dtmf : QString();
}

// False for an unknown call as well as for one that never connected.
bool SipPhones::farEndEncrypted(const QString &callId) const
{
    const Line *known = line(callId);
    return known && known->encrypted;
}

} // namespace vxtest
