#include "softphone/linphonesipstack.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <limits>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <bctoolbox/list.h>
#include <linphone/core.h>
#include <linphone/logging.h>
#include <linphone/player.h>
#include <ortp/rtp.h>

#include "softphone/sipstackmodule.h"

Q_LOGGING_CATEGORY(lcLinphoneStack, "service.KxSoftphone")

namespace vx {

namespace {

// Long enough to never end a call: incoming calls ring until answered or
// cancelled, and a call without RTP stays up.
constexpr int NeverSeconds = 20 * 24 * 3600;

const PjSipLogWriter s_logWriter;

// The DSCP of the SIP traffic (CS3). The library marks the sockets of its
// SIP connections with it, and only those: the SIP thread finds them by it.
constexpr int SipDscp = 24;
// How often the SIP connections are looked for anew while the ones found
// still stand: a new one may come beside them.
constexpr int SocketScanMs = 10000;

// A connected stream socket marked with the SIP traffic's DSCP.
bool isSipSocket(int fd)
{
    int type = 0, domain = 0, traffic = -1;
    socklen_t length = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM)
        return false;
    length = sizeof domain;
    if (getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &length) != 0)
        return false;
    length = sizeof traffic;
    if (domain == AF_INET) {
        if (getsockopt(fd, IPPROTO_IP, IP_TOS, &traffic, &length) != 0)
            return false;
    } else if (domain == AF_INET6) {
        if (getsockopt(fd, IPPROTO_IPV6, IPV6_TCLASS, &traffic, &length) != 0)
            return false;
    } else {
        return false;
    }
    if ((traffic & 0xfc) != SipDscp << 2)
        return false;
    sockaddr_storage peer = {};
    length = sizeof peer;
    return getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) == 0;
}

// The process's sockets that are SIP connections of the library.
QList<int> findSipSockets()
{
    QList<int> found;
    DIR *fds = opendir("/proc/self/fd");
    if (!fds)
        return found;
    const int own = dirfd(fds);
    while (const dirent *entry = readdir(fds)) {
        bool ok = false;
        const int fd = QByteArray(entry->d_name).toInt(&ok);
        struct stat info = {};
        if (ok && fd != own && fstat(fd, &info) == 0 && S_ISSOCK(info.st_mode) && isSipSocket(fd))
            found.append(fd);
    }
    closedir(fds);
    return found;
}

void writeLog(LinphoneLoggingService *, const char *, LinphoneLogLevel level, const char *message)
{
    PjSipLogWriter::Level mapped = PjSipLogWriter::Debug;
    switch (level) {
    case LinphoneLogLevelDebug:
        mapped = PjSipLogWriter::Debug;
        break;
    case LinphoneLogLevelTrace:
        mapped = PjSipLogWriter::Trace;
        break;
    case LinphoneLogLevelMessage:
        mapped = PjSipLogWriter::Message;
        break;
    case LinphoneLogLevelWarning:
        mapped = PjSipLogWriter::Warning;
        break;
    case LinphoneLogLevelError:
        mapped = PjSipLogWriter::Error;
        break;
    case LinphoneLogLevelFatal:
        mapped = PjSipLogWriter::Fatal;
        break;
    }
    s_logWriter.write(mapped, QByteArray(message ? message : ""));
}

void onAccountRegistrationStateChanged(LinphoneCore *core, LinphoneAccount *account, LinphoneRegistrationState state,
                                       const char *)
{
    auto *stack =
            static_cast<LinphoneSipStack *>(linphone_core_cbs_get_user_data(linphone_core_get_current_callbacks(core)));
    if (!stack)
        return;
    switch (state) {
    case LinphoneRegistrationOk:
        stack->reportRegistration(account, true, true);
        break;
    case LinphoneRegistrationCleared:
    case LinphoneRegistrationFailed:
        stack->reportRegistration(account, false, true);
        break;
    default:
        break;
    }
}

LinphoneSipStack *stackOf(LinphoneCore *core)
{
    return static_cast<LinphoneSipStack *>(linphone_core_cbs_get_user_data(linphone_core_get_current_callbacks(core)));
}

void onCallStateChanged(LinphoneCore *core, LinphoneCall *call, LinphoneCallState state, const char *)
{
    if (LinphoneSipStack *stack = stackOf(core))
        stack->onCallStateChanged(call, int(state));
}

void onTransferStateChanged(LinphoneCore *core, LinphoneCall *call, LinphoneCallState state)
{
    if (LinphoneSipStack *stack = stackOf(core))
        stack->onTransferStateChanged(call, int(state));
}

void onTonePlayerEndOfFile(LinphonePlayer *player)
{
    auto *flag = static_cast<std::atomic<bool> *>(
            linphone_player_cbs_get_user_data(linphone_player_get_current_callbacks(player)));
    if (flag)
        *flag = true;
}

void onPlayerEndOfFile(LinphonePlayer *player)
{
    auto *entry = static_cast<LinphoneSipStack::CallEntry *>(
            linphone_player_cbs_get_user_data(linphone_player_get_current_callbacks(player)));
    if (entry)
        entry->endOfFile = true;
}

// A header that cannot break the message: a token name, a value on one line.
bool isSafeHeader(const QByteArray &name, const QString &value)
{
    static const QByteArray tokenExtra("-.!%*_+`'~");
    if (name.isEmpty())
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && !tokenExtra.contains(c))
            return false;
    return !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n')) && !value.contains(QChar(0));
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

enum DtmfReadiness {
    DtmfSend,
    DtmfWait,
    DtmfRefused
};

// Whether a touch tone can go out on the call now: its audio stream sends
// (the call runs, or early media), or it will once a change under way
// settles; else the tones are refused.
DtmfReadiness dtmfState(LinphoneCall *call)
{
    switch (linphone_call_get_state(call)) {
    case LinphoneCallStateStreamsRunning:
    case LinphoneCallStateOutgoingEarlyMedia:
    case LinphoneCallStateIncomingEarlyMedia:
        return DtmfSend;
    case LinphoneCallStateConnected:
    case LinphoneCallStateUpdating:
    case LinphoneCallStateUpdatedByRemote:
    case LinphoneCallStateResuming:
        return DtmfWait;
    default:
        return DtmfRefused;
    }
}

// The encoding name of the call's audio codec, as the library names it
// while the streams run ("opus", "PCMU"); empty when it names none.
QString usedAudioCodec(LinphoneCall *call)
{
    const LinphoneCallParams *params = linphone_call_get_current_params(call);
    const LinphonePayloadType *type = params ? linphone_call_params_get_used_audio_payload_type(params) : nullptr;
    const char *mime = type ? linphone_payload_type_get_mime_type(type) : nullptr;
    return mime ? QString::fromLatin1(mime) : QString();
}

} // namespace

LinphoneSipStack::LinphoneSipStack() = default;

LinphoneSipStack::~LinphoneSipStack()
{
    // The owner stops the stack on the SIP thread; this only catches a core
    // that was left running.
    if (m_core && onSipThread("~LinphoneSipStack"))
        stop();
}

SipStack *vx_createLinphoneSipStack()
{
    return new LinphoneSipStack();
}

bool LinphoneSipStack::start(const SipStackSettings &settings, QString *error)
{
    bindToCurrentThread();
    LinphoneFactory *factory = linphone_factory_get();

    // The writer is installed once per process, before any core exists,
    // and stays: the logging service outlives every core.
    // The service keeps its own reference to the callbacks.
    static const bool logWriterInstalled = [factory] {
        LinphoneLoggingServiceCbs *cbs = linphone_factory_create_logging_service_cbs(factory);
        linphone_logging_service_cbs_set_log_message_written(cbs, writeLog);
        linphone_logging_service_add_callbacks(linphone_logging_service_get(), cbs);
        linphone_logging_service_cbs_unref(cbs);
        return true;
    }();
    Q_UNUSED(logWriterInstalled)
    const unsigned int mask = settings.debugLogging
                                      ? (LinphoneLogLevelDebug | LinphoneLogLevelTrace | LinphoneLogLevelMessage
                                         | LinphoneLogLevelWarning | LinphoneLogLevelError | LinphoneLogLevelFatal)
                                      : LinphoneLogLevelFatal;
    linphone_logging_service_set_log_level_mask(linphone_logging_service_get(), mask);

    if (settings.dataDirectory.isEmpty()) {
        *error = QStringLiteral("no private data directory");
        return false;
    }
    // Prefixes, not folders: the trailing slash matters.
    const QByteArray directory = utf8(QDir(settings.dataDirectory).absolutePath() + QLatin1Char('/'));
    linphone_factory_set_data_dir(factory, directory.constData());
    linphone_factory_set_config_dir(factory, directory.constData());
    linphone_factory_set_download_dir(factory, directory.constData());
    // The packaged media plugins are video renderers built on another Qt
    // major version, which cannot share this process: none is loaded.
    const QString plugins = QDir(settings.dataDirectory).filePath(QStringLiteral("plugins"));
    QDir().mkpath(plugins);
    linphone_factory_set_msplugins_dir(factory, utf8(plugins).constData());

    // No configuration file is read or written. The library's own network
    // monitor guesses from the routing table and takes a machine without a
    // default route (loopback or a local network only) for one without a
    // network: it would drop the registration. The softphone decides: its
    // network is there while the account is signed in (closeTransports()
    // takes it away). Read while the core is made, so set before.
    LinphoneConfig *initial = linphone_factory_create_config_from_string(factory, "[sip]\nauto_net_state_mon=0\n");
    m_core = linphone_factory_create_core_with_config_3(factory, initial, nullptr);
    linphone_config_unref(initial);
    if (!m_core) {
        *error = QStringLiteral("the SIP core could not be created");
        return false;
    }
    m_callbacks = linphone_factory_create_core_cbs(factory);
    linphone_core_cbs_set_account_registration_state_changed(m_callbacks, onAccountRegistrationStateChanged);
    linphone_core_cbs_set_call_state_changed(m_callbacks, vx::onCallStateChanged);
    linphone_core_cbs_set_transfer_state_changed(m_callbacks, vx::onTransferStateChanged);
    linphone_core_cbs_set_user_data(m_callbacks, this);
    linphone_core_add_callbacks(m_core, m_callbacks);

    LinphoneConfig *config = linphone_core_get_config(m_core);
    // Nothing of the user's is kept: no call log, no chat database, no
    // cached registration.
    linphone_config_set_int(config, "misc", "store_call_logs", 0);
    linphone_config_set_int(config, "misc", "tone_indications", 0);
    linphone_config_set_int(config, "sip", "session_expires_value", 0);
    linphone_core_set_call_logs_database_path(m_core, nullptr);

    linphone_core_set_user_agent(m_core, utf8(settings.userAgentName).constData(),
                                 utf8(settings.userAgentVersion).constData());

    LinphoneTransports *transports = linphone_factory_create_transports(factory);
    linphone_transports_set_udp_port(transports, LC_SIP_TRANSPORT_DISABLED);
    linphone_transports_set_tcp_port(transports, LC_SIP_TRANSPORT_DISABLED);
    linphone_transports_set_dtls_port(transports, LC_SIP_TRANSPORT_DISABLED);
    linphone_transports_set_tls_port(transports, LC_SIP_TRANSPORT_DONTBIND);
    linphone_core_set_transports(m_core, transports);
    linphone_transports_unref(transports);

    if (!settings.rootCaFile.isEmpty())
        linphone_core_set_root_ca(m_core, utf8(settings.rootCaFile).constData());
    linphone_core_verify_server_certificates(m_core, TRUE);
    linphone_core_verify_server_cn(m_core, TRUE);

    // The media ports come free from the system. The library's fixed
    // default (7078) is shared: it binds with SO_REUSEPORT, so a second
    // SIP program on the machine binds the same port without an error, and
    // the kernel then hands each stream's packets to one of the two
    // sockets only, leaving the other call without audio and touch tones.
    linphone_core_set_audio_port(m_core, -1);
    linphone_core_set_video_port(m_core, -1);
    linphone_core_set_media_encryption(m_core, LinphoneMediaEncryptionSRTP);
    linphone_core_set_media_encryption_mandatory(m_core, TRUE);
    linphone_core_set_sip_dscp(m_core, SipDscp);
    linphone_core_set_audio_dscp(m_core, 46);
    linphone_core_enable_echo_cancellation(m_core, FALSE);
    linphone_core_set_stun_server(m_core, nullptr);
    linphone_core_set_ring(m_core, nullptr);
    linphone_core_set_ringback(m_core, nullptr);
    linphone_core_set_play_file(m_core, nullptr);
    // The softphone decides whether an incoming call rings: a call it
    // declines at once gets its 603 only.
    linphone_core_enable_auto_send_ringing(m_core, FALSE);
    linphone_core_set_use_rfc2833_for_dtmf(m_core, TRUE);
    linphone_core_set_use_info_for_dtmf(m_core, FALSE);
    linphone_core_set_inc_timeout(m_core, NeverSeconds);
    linphone_core_set_nortp_timeout(m_core, NeverSeconds);
    linphone_core_enable_video_capture(m_core, FALSE);
    linphone_core_enable_video_display(m_core, FALSE);

    applyCodecPriorities(settings.hdAudio);

    if (linphone_core_start(m_core) != 0) {
        *error = QStringLiteral("the SIP core did not start");
        stop();
        return false;
    }
    linphone_core_set_network_reachable(m_core, TRUE);
    return true;
}

void LinphoneSipStack::closeTransports()
{
    if (!onSipThread("closeTransports") || !m_core)
        return;
    linphone_core_set_network_reachable(m_core, FALSE);
}

void LinphoneSipStack::stop()
{
    if (!onSipThread("stop") || !m_core)
        return;
    destroyAccount();
    closeTonePlayer();
    for (auto &[id, entry] : m_calls)
        if (!entry->ended)
            linphone_call_terminate(entry->call);
    linphone_core_stop(m_core);
    for (auto &[id, entry] : m_calls)
        release(*entry);
    m_calls.clear();
    linphone_core_remove_callbacks(m_core, m_callbacks);
    linphone_core_cbs_unref(m_callbacks);
    m_callbacks = nullptr;
    linphone_core_unref(m_core);
    m_core = nullptr;
    m_trafficSockets.clear();
}

void LinphoneSipStack::markBusy()
{
    // Long enough for a transaction with its challenge and answer; a
    // registration under way and every call keep it busy beyond that.
    m_busyUntil.setRemainingTime(2000);
}

int LinphoneSipStack::iterate()
{
    if (!onSipThread("iterate") || !m_core)
        return IdleIterateMs;
    linphone_core_iterate(m_core);
    for (auto &[id, entry] : m_calls) {
        if (entry->transferDue) {
            entry->transferDue = false;
            const int targetId = entry->pendingTransferTarget;
            entry->pendingTransferTarget = -1;
            QString error = QStringLiteral("no call with id %1").arg(targetId);
            const auto target = m_calls.find(targetId);
            if (target == m_calls.end() || !transfer(*entry, *target->second, &error))
                qCCritical(lcLinphoneStack).noquote() << "Exception on transfer:" << error;
        }
        if (entry->holdDue) {
            entry->holdDue = false;
            const bool hold = entry->pendingHold == 1;
            entry->pendingHold = -1;
            QString error;
            if (!entry->ended && !applyHold(*entry, hold, &error))
                qCCritical(lcLinphoneStack).noquote() << "Exception on hold:" << error;
        }
        sendQueuedDtmf(*entry);
        if (entry->player && entry->endOfFile.exchange(false)) {
            // The file plays on without end.
            linphone_player_seek(entry->player, 0);
            linphone_player_start(entry->player);
            deliver(*entry, SipCallEvent::WavFileLooped);
        }
    }
    if (m_pendingConferenceCall >= 0) {
        LinphoneConference *conference = linphone_core_get_conference(m_core);
        const auto held = m_calls.find(m_pendingConferenceCall);
        const bool settled = std::none_of(m_calls.begin(), m_calls.end(), [](const auto &entry) {
            const LinphoneCallState state = linphone_call_get_state(entry.second->call);
            return state == LinphoneCallStateUpdating || state == LinphoneCallStatePausing
                   || state == LinphoneCallStateResuming;
        });
        if (held == m_calls.end() || held->second->ended || !conference) {
            m_pendingConferenceCall = -1;
        } else if (settled) {
            m_pendingConferenceCall = -1;
            if (linphone_core_add_to_conference(m_core, held->second->call) < 0)
                qCCritical(lcLinphoneStack) << "Throws error when try to create conference"
                                            << "the SIP stack refused the held call";
        }
    }
    if (m_tonePlayer && m_toneEndOfFile.exchange(false)) {
        linphone_player_seek(m_tonePlayer, 0);
        linphone_player_start(m_tonePlayer);
    }
    const bool registering = (m_account && linphone_account_get_state(m_account) == LinphoneRegistrationProgress)
                             || m_pendingConferenceCall >= 0;
    const bool idle = m_calls.empty() && !registering && !m_tonePlayer && m_busyUntil.hasExpired();
    if (idle != m_idle) {
        m_idle = idle;
        if (idle)
            qCDebug(lcLinphoneStack) << "SIP stack idle: turns" << idleIterateMs()
                                     << "ms apart, its connections' traffic at once";
        else
            qCDebug(lcLinphoneStack) << "SIP stack busy: turns" << BusyIterateMs << "ms apart";
    }
    return idle ? idleIterateMs() : BusyIterateMs;
}

QList<int> LinphoneSipStack::trafficSockets()
{
    if (!m_core)
        return {};
    // Looked for again when one found is gone (its number may since serve
    // another socket), and now and then for one that came beside them.
    const bool gone =
            std::any_of(m_trafficSockets.cbegin(), m_trafficSockets.cend(), [](int fd) { return !isSipSocket(fd); });
    if (gone || m_socketScanDue.hasExpired()) {
        const QList<int> found = findSipSockets();
        if (found != m_trafficSockets)
            qCDebug(lcLinphoneStack) << "SIP connection sockets:" << found;
        m_trafficSockets = found;
        m_socketScanDue.setRemainingTime(SocketScanMs);
    }
    return m_trafficSockets;
}

void LinphoneSipStack::applyCodecPriorities(bool hdAudio)
{
    if (!onSipThread("applyCodecPriorities") || !m_core)
        return;
    // HD: Opus, G.711, G.722 last; otherwise G.711 alone. Nothing else.
    bctbx_list_t *types = linphone_core_get_audio_payload_types(m_core);
    LinphonePayloadType *opus = nullptr, *pcmu = nullptr, *pcma = nullptr, *g722 = nullptr;
    bctbx_list_t *rest = nullptr;
    for (bctbx_list_t *it = types; it; it = bctbx_list_next(it)) {
        auto *type = static_cast<LinphonePayloadType *>(bctbx_list_get_data(it));
        const QByteArray mime = QByteArray(linphone_payload_type_get_mime_type(type)).toLower();
        if (mime == "opus" && !opus)
            opus = type;
        else if (mime == "pcmu" && !pcmu)
            pcmu = type;
        else if (mime == "pcma" && !pcma)
            pcma = type;
        else if (mime == "g722" && !g722)
            g722 = type;
        else {
            // DTMF events stay; every other codec is off.
            linphone_payload_type_enable(type, mime == "telephone-event");
            rest = bctbx_list_append(rest, type);
        }
    }
    bctbx_list_t *ordered = nullptr;
    const auto add = [&ordered](LinphonePayloadType *type, bool enabled) {
        if (!type)
            return;
        linphone_payload_type_enable(type, enabled);
        ordered = bctbx_list_append(ordered, type);
    };
    add(opus, hdAudio);
    add(pcmu, true);
    add(pcma, true);
    add(g722, hdAudio);
    if (opus)
        linphone_payload_type_set_recv_fmtp(
                opus, "maxplaybackrate=24000; sprop-maxcapturerate=24000; stereo=0; sprop-stereo=0");
    ordered = bctbx_list_concat(ordered, rest);
    linphone_core_set_audio_payload_types(m_core, ordered);
    bctbx_list_free(ordered);
    bctbx_list_free_with_data(types, (bctbx_list_free_func)linphone_payload_type_unref);
}

bool LinphoneSipStack::createAccount(const SipAccountSettings &settings, SipStackListener *listener, QString *error)
{
    if (!onSipThread("createAccount"))
        return false;
    markBusy();
    if (!m_core) {
        *error = QStringLiteral("SIP stack is not running");
        return false;
    }
    if (m_account)
        destroyAccount();
    LinphoneFactory *factory = linphone_factory_get();
    LinphoneAddress *identity = linphone_factory_create_address(factory, utf8(settings.idUri).constData());
    LinphoneAddress *route = linphone_factory_create_address(factory, utf8(settings.proxy).constData());
    if (!identity || !route) {
        *error = QStringLiteral("invalid SIP address: ") + (identity ? settings.proxy : settings.idUri);
        if (identity)
            linphone_address_unref(identity);
        if (route)
            linphone_address_unref(route);
        return false;
    }

    // The server's certificate must name the server, an address literal
    // too: without the check any certificate of any trusted authority would
    // pass, and whoever holds one reads the call's keys in the SIP. The
    // stack (belle-sip on mbed TLS) matches the name against the
    // certificate's DNS name entries (and, without any, its common name)
    // and does not read IP address entries: a server reached by an address
    // literal needs a certificate that carries the literal as a DNS name.
    const QString host = QString::fromUtf8(linphone_address_get_domain(route));
    const bool literal = !QHostAddress(host).isNull();
    linphone_core_verify_server_cn(m_core, TRUE);
    m_literalServer = literal ? host : QString();
    if (literal)
        qCInfo(lcLinphoneStack) << "SIP server is an address literal, its certificate must name it as a DNS name:"
                                << host;
    linphone_core_enable_ipv6(m_core, settings.ipv6 ? TRUE : FALSE);
    // Signed in: the server is reachable, whatever the routing table says.
    if (!linphone_core_is_network_reachable(m_core))
        linphone_core_set_network_reachable(m_core, TRUE);

    LinphoneAccountParams *params = linphone_core_create_account_params(m_core);
    linphone_account_params_set_identity_address(params, identity);
    linphone_account_params_set_server_address(params, route);
    bctbx_list_t *routes = bctbx_list_append(nullptr, route);
    linphone_account_params_set_routes_addresses(params, routes);
    bctbx_list_free(routes);
    // liblinphone puts the separating ';' itself.
    QString contactParams = settings.contactUriParams;
    if (contactParams.startsWith(QLatin1Char(';')))
        contactParams.remove(0, 1);
    linphone_account_params_set_contact_uri_parameters(params, utf8(contactParams).constData());
    linphone_account_params_enable_register(params, FALSE);
    linphone_address_unref(identity);
    linphone_address_unref(route);

    m_account = linphone_core_create_account(m_core, params);
    linphone_account_params_unref(params);
    if (!m_account || linphone_core_add_account(m_core, m_account) != 0) {
        *error = QStringLiteral("the SIP account was refused");
        if (m_account)
            linphone_account_unref(m_account);
        m_account = nullptr;
        return false;
    }
    linphone_core_set_default_account(m_core, m_account);

    // Any realm: the server names its own.
    LinphoneAuthInfo *auth = linphone_factory_create_auth_info(
            factory, utf8(settings.authUser).constData(), utf8(settings.authUser).constData(),
            utf8(settings.authPassword).constData(), nullptr, nullptr, nullptr);
    linphone_core_add_auth_info(m_core, auth);
    linphone_auth_info_unref(auth);
    m_listener = listener;
    return true;
}

void LinphoneSipStack::destroyAccount()
{
    if (!onSipThread("destroyAccount") || !m_core || !m_account)
        return;
    m_listener = nullptr;
    linphone_core_remove_account(m_core, m_account);
    linphone_account_unref(m_account);
    m_account = nullptr;
    linphone_core_clear_all_auth_info(m_core);
}

int LinphoneSipStack::setRegistration(bool registered, QString *error)
{
    if (!onSipThread("setRegistration"))
        return ObjectBusy;
    markBusy();
    if (!m_core || !m_account) {
        *error = QStringLiteral("no SIP account");
        return Failed;
    }
    LinphoneAccountParams *params = linphone_account_params_clone(linphone_account_get_params(m_account));
    linphone_account_params_enable_register(params, registered ? TRUE : FALSE);
    const int result = linphone_account_set_params(m_account, params);
    linphone_account_params_unref(params);
    if (result != 0) {
        // The library refuses a change it cannot make on this account; the
        // account has to be built again.
        *error = QStringLiteral("the SIP stack refused the registration change");
        return ObjectBusy;
    }
    return Success;
}

void LinphoneSipStack::reportRegistration(LinphoneAccount *account, bool active, bool)
{
    if (account != m_account || !m_listener)
        return;
    // The registration's connection may be a new one.
    m_socketScanDue.setRemainingTime(0);
    const LinphoneErrorInfo *info = linphone_account_get_error_info(account);
    int status = info ? linphone_error_info_get_protocol_code(info) : 0;
    QString text = info && linphone_error_info_get_phrase(info)
                           ? QString::fromUtf8(linphone_error_info_get_phrase(info))
                           : QString();
    if (active || (status == 0 && linphone_account_get_state(account) == LinphoneRegistrationCleared)) {
        status = 200;
        text = QStringLiteral("OK");
    } else if (!m_literalServer.isEmpty() && info && linphone_error_info_get_reason(info) == LinphoneReasonIOError) {
        // No connection to an address literal: most often its certificate,
        // which names the address as an IP address entry alone.
        text = QStringLiteral("no connection to %1; its certificate must name %1 as a DNS name, the SIP stack does "
                              "not check IP address entries")
                       .arg(m_literalServer);
        qCCritical(lcLinphoneStack).noquote() << "Can't register at the SIP server:" << text;
    }
    const char *retryAfter = linphone_account_get_custom_header(account, "Retry-After");
    const QString header = retryAfter ? QStringLiteral("Retry-After: ") + QString::fromUtf8(retryAfter) : QString();
    m_listener->onRegState(active, status, text, header);
}

LinphoneSipStack::CallEntry *LinphoneSipStack::entryOf(LinphoneCall *call) const
{
    const int id = int(reinterpret_cast<intptr_t>(linphone_call_get_user_data(call)));
    const auto it = m_calls.find(id);
    return it == m_calls.end() ? nullptr : it->second.get();
}

LinphoneSipStack::CallEntry *LinphoneSipStack::entryOf(int callId, QString *error) const
{
    const auto it = m_calls.find(callId);
    if (it == m_calls.end()) {
        *error = QStringLiteral("no call with id %1").arg(callId);
        return nullptr;
    }
    return it->second.get();
}

void LinphoneSipStack::report(CallEntry &entry, SipInviteState state, int lastStatusCode)
{
    if (entry.ended)
        return;
    if (state == SipInviteState::Ended)
        entry.ended = true;
    SipCallEvent event;
    event.callId = entry.id;
    event.state = state;
    event.lastStatusCode = lastStatusCode;
    if (const LinphoneCallLog *log = linphone_call_get_call_log(entry.call))
        event.sipCallId = QString::fromUtf8(linphone_call_log_get_call_id(log));
    entry.handler.sink(event);
}

void LinphoneSipStack::reportMedia(CallEntry &entry, int audioStatus)
{
    SipCallEvent event;
    event.audioStatus = audioStatus;
    deliver(entry, SipCallEvent::Media, event);
}

void LinphoneSipStack::reportHoldRefused(CallEntry &entry, bool hold)
{
    SipCallEvent event;
    event.hold = hold;
    const LinphoneErrorInfo *info = linphone_call_get_error_info(entry.call);
    event.lastStatusCode = info ? linphone_error_info_get_protocol_code(info) : 0;
    deliver(entry, SipCallEvent::HoldRefused, event);
}

void LinphoneSipStack::deliver(CallEntry &entry, SipCallEvent::Kind kind, SipCallEvent event)
{
    if (entry.ended)
        return;
    event.kind = kind;
    event.callId = entry.id;
    entry.handler.sink(event);
}

void LinphoneSipStack::startWavFile(CallEntry &entry)
{
    if (entry.handler.wavFile.isEmpty() || entry.player)
        return;
    // The call's own player: what it plays goes to the far end with the
    // microphone.
    LinphonePlayer *player = linphone_call_get_player(entry.call);
    if (!player || linphone_player_open(player, QFile::encodeName(entry.handler.wavFile).constData()) != 0) {
        qCDebug(lcLinphoneStack) << "FAILED to start playback of" << entry.handler.wavFile;
        return;
    }
    entry.player = linphone_player_ref(player);
    entry.playerCallbacks = linphone_factory_create_player_cbs(linphone_factory_get());
    linphone_player_cbs_set_eof_reached(entry.playerCallbacks, onPlayerEndOfFile);
    linphone_player_cbs_set_user_data(entry.playerCallbacks, &entry);
    linphone_player_add_callbacks(player, entry.playerCallbacks);
    if (linphone_player_start(player) != 0)
        qCDebug(lcLinphoneStack) << "FAILED to start playback of" << entry.handler.wavFile;
    else
        qCDebug(lcLinphoneStack) << "Playing call wav file for call" << entry.id;
}

void LinphoneSipStack::releasePlayer(CallEntry &entry)
{
    if (!entry.player)
        return;
    linphone_player_close(entry.player);
    linphone_player_remove_callbacks(entry.player, entry.playerCallbacks);
    linphone_player_cbs_unref(entry.playerCallbacks);
    linphone_player_unref(entry.player);
    entry.player = nullptr;
    entry.playerCallbacks = nullptr;
    qCDebug(lcLinphoneStack) << "Released the call wav player of call" << entry.id;
}

void LinphoneSipStack::release(CallEntry &entry)
{
    releasePlayer(entry);
    if (entry.call) {
        linphone_call_set_user_data(entry.call, nullptr);
        linphone_call_unref(entry.call);
        entry.call = nullptr;
    }
}

void LinphoneSipStack::onCallStateChanged(LinphoneCall *call, int state)
{
    CallEntry *entry = entryOf(call);
    if (!entry && (state == LinphoneCallStateOutgoingInit || state == LinphoneCallStateOutgoingProgress)
        && m_outgoing) {
        auto created = std::make_unique<CallEntry>();
        created->id = m_outgoing->first;
        created->handler = m_outgoing->second;
        created->call = linphone_call_ref(call);
        m_outgoing.reset();
        linphone_call_set_user_data(call, reinterpret_cast<void *>(intptr_t(created->id)));
        entry = created.get();
        m_calls[entry->id] = std::move(created);
    }
    markBusy();
    if (!entry && state == LinphoneCallStateIncomingReceived) {
        const int id = newCallId();
        const SipCallHandler handler = m_listener ? m_listener->onIncomingCall(id) : SipCallHandler();
        if (!handler.sink) {
            linphone_call_decline(call, LinphoneReasonDeclined);
            return;
        }
        auto created = std::make_unique<CallEntry>();
        created->id = id;
        created->handler = handler;
        created->call = linphone_call_ref(call);
        linphone_call_set_user_data(call, reinterpret_cast<void *>(intptr_t(id)));
        entry = created.get();
        m_calls[id] = std::move(created);
    }
    if (!entry)
        return;
    // The far end answered the hold or resume with an error: the library
    // takes the call back to where it was.
    const bool holdRefused = entry->state == LinphoneCallStatePausing
                             && (state == LinphoneCallStateStreamsRunning || state == LinphoneCallStatePausedByRemote);
    const bool resumeRefused = entry->state == LinphoneCallStateResuming && state == LinphoneCallStatePaused;
    entry->state = state;

    // The re-INVITE is over, but its ACK leaves after this callback: the
    // transfer goes out at the next turn.
    if (entry->pendingTransferTarget >= 0
        && (state == LinphoneCallStatePaused || state == LinphoneCallStateStreamsRunning
            || state == LinphoneCallStatePausedByRemote))
        entry->transferDue = true;
    if (entry->pendingHold >= 0
        && (state == LinphoneCallStatePaused || state == LinphoneCallStateStreamsRunning
            || state == LinphoneCallStatePausedByRemote))
        entry->holdDue = true;

    switch (state) {
    case LinphoneCallStateOutgoingProgress:
        report(*entry, SipInviteState::Calling, 100);
        break;
    case LinphoneCallStateOutgoingRinging:
        report(*entry, SipInviteState::Early, 180);
        break;
    case LinphoneCallStateOutgoingEarlyMedia:
        report(*entry, SipInviteState::EarlyMedia, 183);
        break;
    case LinphoneCallStateIncomingReceived:
    case LinphoneCallStateIncomingEarlyMedia:
        report(*entry, SipInviteState::Incoming, 0);
        break;
    case LinphoneCallStateConnected:
    case LinphoneCallStateUpdating:
    case LinphoneCallStateUpdatedByRemote:
    case LinphoneCallStateResuming:
        entry->connected = true;
        report(*entry, SipInviteState::Confirmed, 200);
        break;
    case LinphoneCallStateStreamsRunning:
        entry->connected = true;
        if (const QString codec = usedAudioCodec(call); !codec.isEmpty())
            entry->codec = codec;
        report(*entry, SipInviteState::Confirmed, 200);
        startWavFile(*entry);
        applyMicrophoneMute(*entry);
        reportMedia(*entry, 1);
        break;
    case LinphoneCallStatePausing:
        report(*entry, SipInviteState::Pausing, 200);
        break;
    case LinphoneCallStatePaused:
        report(*entry, SipInviteState::Paused, 200);
        reportMedia(*entry, 2);
        break;
    case LinphoneCallStatePausedByRemote:
        report(*entry, SipInviteState::PausedByRemote, 200);
        reportMedia(*entry, 3);
        break;
    case LinphoneCallStateError:
    case LinphoneCallStateEnd: {
        const LinphoneErrorInfo *info = linphone_call_get_error_info(call);
        int code = info ? linphone_error_info_get_protocol_code(info) : 0;
        if (code == 0)
            code = entry->connected ? 200 : 487;
        releasePlayer(*entry);
        if (entry->connected)
            reportStatistics(*entry);
        report(*entry, SipInviteState::Ended, code);
        break;
    }
    case LinphoneCallStateReleased: {
        const int id = entry->id;
        if (!entry->ended) {
            releasePlayer(*entry);
            report(*entry, SipInviteState::Ended, entry->connected ? 200 : 487);
        }
        release(*entry);
        m_calls.erase(id);
        break;
    }
    default:
        break;
    }
    // After the state it went back to (the call is still there: neither
    // state is its release).
    if (holdRefused || resumeRefused)
        reportHoldRefused(*entry, holdRefused);
}

void LinphoneSipStack::onTransferStateChanged(LinphoneCall *call, int state)
{
    CallEntry *entry = entryOf(call);
    if (entry && state == LinphoneCallStateConnected)
        deliver(*entry, SipCallEvent::TransferDone);
}

bool LinphoneSipStack::makeCall(int callId, const QString &user, const QString &domain, const SipHeaders &headers,
                                const SipCallHandler &handler, QString *error)
{
    if (!onSipThread("makeCall"))
        return false;
    markBusy();
    if (!m_core || !m_account) {
        *error = QStringLiteral("no SIP account");
        return false;
    }
    LinphoneAddress *address =
            linphone_factory_create_address(linphone_factory_get(), utf8(QStringLiteral("sip:") + domain).constData());
    if (!address) {
        *error = QStringLiteral("invalid SIP domain: ") + domain;
        return false;
    }
    // Set apart from the rest, the user part is escaped as needed.
    linphone_address_set_username(address, utf8(user).constData());
    LinphoneCallParams *params = linphone_core_create_call_params(m_core, nullptr);
    linphone_call_params_enable_video(params, FALSE);
    linphone_call_params_set_media_encryption(params, LinphoneMediaEncryptionSRTP);
    for (const auto &[name, value] : headers) {
        if (!isSafeHeader(name, value)) {
            qCWarning(lcLinphoneStack) << "SIP header left out, it would break the message:" << name;
            continue;
        }
        linphone_call_params_add_custom_header(params, name.constData(), utf8(value).constData());
    }
    m_outgoing = std::make_pair(callId, handler);
    LinphoneCall *call = linphone_core_invite_address_with_params(m_core, address, params);
    m_outgoing.reset();
    linphone_call_params_unref(params);
    linphone_address_unref(address);
    if (!call || !m_calls.count(callId)) {
        *error = QStringLiteral("the call could not be made");
        return false;
    }
    return true;
}

bool LinphoneSipStack::answerCall(int callId, int statusCode, QString *error)
{
    if (!onSipThread("answerCall"))
        return false;
    markBusy();
    CallEntry *entry = entryOf(callId, error);
    if (!entry)
        return false;
    int result = 0;
    if (statusCode == 180) {
        if (linphone_call_get_state(entry->call) != LinphoneCallStateIncomingReceived)
            return true;
        linphone_call_notify_ringing(entry->call);
        return true;
    }
    if (statusCode == 200) {
        LinphoneCallParams *params = linphone_core_create_call_params(m_core, entry->call);
        linphone_call_params_enable_video(params, FALSE);
        result = linphone_call_accept_with_params(entry->call, params);
        linphone_call_params_unref(params);
    } else {
        result = linphone_call_decline(entry->call, statusCode == 486 ? LinphoneReasonBusy : LinphoneReasonDeclined);
    }
    if (result != 0)
        *error = QStringLiteral("the SIP stack refused to answer with %1").arg(statusCode);
    return result == 0;
}

bool LinphoneSipStack::hangupCall(int callId, QString *error)
{
    if (!onSipThread("hangupCall"))
        return false;
    markBusy();
    CallEntry *entry = entryOf(callId, error);
    if (!entry)
        return false;
    if (entry->ended)
        return true;
    if (linphone_call_terminate(entry->call) != 0) {
        *error = QStringLiteral("the SIP stack refused to end the call");
        return false;
    }
    return true;
}

bool LinphoneSipStack::holdCall(int callId, bool hold, QString *error)
{
    if (!onSipThread("holdCall"))
        return false;
    markBusy();
    CallEntry *entry = entryOf(callId, error);
    if (!entry)
        return false;
    switch (linphone_call_get_state(entry->call)) {
    // The server may ask for a hold as soon as it sees the call answered,
    // before this end has its answer and media; and no hold or resume goes
    // out during another re-INVITE. The stack refuses both: the request
    // waits for the call to settle.
    case LinphoneCallStateOutgoingInit:
    case LinphoneCallStateOutgoingProgress:
    case LinphoneCallStateOutgoingRinging:
    case LinphoneCallStateOutgoingEarlyMedia:
    case LinphoneCallStateConnected:
    case LinphoneCallStateUpdating:
    case LinphoneCallStateUpdatedByRemote:
    case LinphoneCallStatePausing:
    case LinphoneCallStateResuming:
        entry->pendingHold = hold ? 1 : 0;
        return true;
    default:
        break;
    }
    entry->pendingHold = -1;
    return applyHold(*entry, hold, error);
}

bool LinphoneSipStack::applyHold(CallEntry &entry, bool hold, QString *error)
{
    const LinphoneCallState state = linphone_call_get_state(entry.call);
    if (hold == (state == LinphoneCallStatePaused))
        return true;
    if ((hold ? linphone_call_pause(entry.call) : linphone_call_resume(entry.call)) != 0) {
        *error = hold ? QStringLiteral("the SIP stack refused to hold the call")
                      : QStringLiteral("the SIP stack refused to resume the call");
        return false;
    }
    return true;
}

bool LinphoneSipStack::transferCall(int callId, int targetCallId, QString *error)
{
    if (!onSipThread("transferCall"))
        return false;
    markBusy();
    CallEntry *entry = entryOf(callId, error);
    CallEntry *target = entry ? entryOf(targetCallId, error) : nullptr;
    if (!target)
        return false;
    const LinphoneCallState state = linphone_call_get_state(entry->call);
    if (state == LinphoneCallStatePausing || state == LinphoneCallStateResuming || state == LinphoneCallStateUpdating) {
        entry->pendingTransferTarget = targetCallId;
        return true;
    }
    return transfer(*entry, *target, error);
}

bool LinphoneSipStack::transfer(CallEntry &entry, CallEntry &target, QString *error)
{
    if (target.ended || linphone_call_transfer_to_another(entry.call, target.call) != 0) {
        *error = QStringLiteral("the SIP stack refused the transfer");
        return false;
    }
    return true;
}

void LinphoneSipStack::reportStatistics(CallEntry &entry)
{
    if (entry.ended)
        return;
    SipCallEvent event;
    event.kind = SipCallEvent::StreamStatistics;
    event.callId = entry.id;
    SipStreamStatistics &figures = event.statistics;
    LinphoneCallStats *stats = linphone_call_get_audio_stats(entry.call);
    if (!stats) {
        figures.status = -1;
        entry.handler.sink(event);
        return;
    }
    figures.valid = true;
    // Read while the streams ran: at the end the library names none.
    figures.codec = entry.codec.isEmpty() ? usedAudioCodec(entry.call) : entry.codec;
    // The library keeps the current size of the jitter buffer and the
    // late packets only.
    const double jitterBuffer = linphone_call_stats_get_jitter_buffer_size_ms(stats);
    figures.jitterBufferAverageMs = jitterBuffer;
    figures.jitterBufferMinMs = jitterBuffer;
    figures.jitterBufferMaxMs = jitterBuffer;
    figures.jitterBufferLost = linphone_call_stats_get_late_packets_cumulative_number(stats);
    if (const LinphoneCallLog *log = linphone_call_get_call_log(entry.call))
        figures.durationMs = qint64(linphone_call_log_get_duration(log)) * 1000;
    const float rtt = linphone_call_stats_get_round_trip_delay(stats);
    // A peer's reports may give any delay: clamp into the field's range.
    figures.rttMeanUs = rtt > 0 ? quint32(std::min(double(rtt) * 1e6, double(std::numeric_limits<quint32>::max()))) : 0;
    const float rxJitter = linphone_call_stats_get_receiver_interarrival_jitter(stats);
    const float txJitter = linphone_call_stats_get_sender_interarrival_jitter(stats);
    figures.rxJitterMeanUs = rxJitter > 0 ? quint32(rxJitter * 1000) : 0;
    figures.txJitterMeanUs = txJitter > 0 ? quint32(txJitter * 1000) : 0;
    if (const rtp_stats_t *rtp = linphone_call_stats_get_rtp_stats(stats)) {
        figures.rxPackets = quint32(rtp->packet_recv);
        figures.rxLost = rtp->cum_packet_loss > 0 ? quint32(rtp->cum_packet_loss) : 0;
        figures.txPackets = quint32(rtp->packet_sent);
        const float peerLoss = linphone_call_stats_get_sender_loss_rate(stats);
        figures.txLost = peerLoss > 0 ? quint32(peerLoss / 100.0 * double(rtp->packet_sent)) : 0;
    }
    linphone_call_stats_unref(stats);
    entry.handler.sink(event);
}

bool LinphoneSipStack::restartCallAudio(int callId, QString *error)
{
    if (!onSipThread("restartCallAudio"))
        return false;
    CallEntry *entry = entryOf(callId, error);
    if (!entry)
        return false;
    const LinphoneCallState state = linphone_call_get_state(entry->call);
    if (entry->ended
        || (state != LinphoneCallStateStreamsRunning && state != LinphoneCallStatePausedByRemote
            && state != LinphoneCallStateOutgoingEarlyMedia && state != LinphoneCallStateIncomingEarlyMedia)) {
        *error = QStringLiteral("call has no conf port");
        return false;
    }
    // The call takes the devices the core has now.
    auto *output = const_cast<LinphoneAudioDevice *>(linphone_core_get_default_output_audio_device(m_core));
    auto *input = const_cast<LinphoneAudioDevice *>(linphone_core_get_default_input_audio_device(m_core));
    if (output)
        linphone_call_set_output_audio_device(entry->call, output);
    if (input)
        linphone_call_set_input_audio_device(entry->call, input);
    return true;
}

bool LinphoneSipStack::sendDtmf(int callId, const QString &digits, QString *error)
{
    if (!onSipThread("sendDtmf"))
        return false;
    markBusy();
    CallEntry *entry = entryOf(callId, error);
    if (!entry)
        return false;
    if (digits.isEmpty())
        return true;
    if (entry->ended || dtmfState(entry->call) == DtmfRefused) {
        *error = QStringLiteral("the SIP stack refused the digits");
        return false;
    }
    // Behind those still waiting, in the order asked for: a user typing
    // faster than the tones play loses none.
    entry->dtmfQueue += utf8(digits);
    sendQueuedDtmf(*entry);
    return true;
}

void LinphoneSipStack::sendQueuedDtmf(CallEntry &entry)
{
    if (entry.dtmfQueue.isEmpty() || entry.ended || !entry.dtmfNext.hasExpired())
        return;
    switch (dtmfState(entry.call)) {
    case DtmfWait:
        return;
    case DtmfRefused:
        qCCritical(lcLinphoneStack).noquote()
                << "Exception on dtmf the SIP stack refused the digits" << entry.dtmfQueue << "of call" << entry.id;
        entry.dtmfQueue.clear();
        return;
    case DtmfSend:
        break;
    }
    // One tone at a time: the library's own sequence would refuse the next
    // digits while it plays, and a tone sent while another plays overwrites
    // it.
    if (linphone_call_send_dtmf(entry.call, entry.dtmfQueue.front()) != 0) {
        qCCritical(lcLinphoneStack).noquote()
                << "Exception on dtmf the SIP stack refused the digits" << entry.dtmfQueue << "of call" << entry.id;
        entry.dtmfQueue.clear();
        return;
    }
    entry.dtmfQueue.remove(0, 1);
    entry.dtmfNext.setRemainingTime(DtmfGapMs, Qt::PreciseTimer);
}

bool LinphoneSipStack::setMicrophoneMuted(int callId, bool muted, QString *error)
{
    if (!onSipThread("setMicrophoneMuted"))
        return false;
    CallEntry *entry = entryOf(callId, error);
    if (!entry)
        return false;
    entry->micMuted = muted ? 1 : 0;
    applyMicrophoneMute(*entry);
    return true;
}

void LinphoneSipStack::applyMicrophoneMute(CallEntry &entry)
{
    if (entry.ended || entry.micMuted < 0)
        return;
    // A call in the conference has no audio stream of its own: the user's
    // microphone there is the conference's.
    if (LinphoneConference *conference = linphone_call_get_conference(entry.call)) {
        linphone_conference_mute_microphone(conference, entry.micMuted ? TRUE : FALSE);
        return;
    }
    // Between two offers the stream may be gone (the library would crash
    // on it): the mute waits for the streams to run again.
    const LinphoneCallState state = linphone_call_get_state(entry.call);
    if (state == LinphoneCallStateStreamsRunning || state == LinphoneCallStatePausedByRemote)
        linphone_call_set_microphone_muted(entry.call, entry.micMuted ? TRUE : FALSE);
}

bool LinphoneSipStack::conferenceCalls(int heldCallId, int activeCallId, QString *error)
{
    if (!onSipThread("conferenceCalls"))
        return false;
    markBusy();
    CallEntry *held = entryOf(heldCallId, error);
    CallEntry *active = held ? entryOf(activeCallId, error) : nullptr;
    if (!active)
        return false;
    // The library's local conference: it takes both calls into its mixer,
    // each with a re-INVITE (the held one is resumed by it), one after the
    // other: the held call joins once the conference stands (iterate()).
    if (!linphone_core_get_conference(m_core)) {
        // Audio only, with the user in it.
        LinphoneConferenceParams *params = linphone_core_create_conference_params(m_core);
        linphone_conference_params_enable_audio(params, TRUE);
        linphone_conference_params_enable_video(params, FALSE);
        linphone_conference_params_enable_local_participant(params, TRUE);
        LinphoneConference *conference = linphone_core_create_conference_with_params(m_core, params);
        linphone_conference_params_unref(params);
        if (!conference) {
            *error = QStringLiteral("the SIP stack could not make the conference");
            return false;
        }
        // The core keeps its own reference while the conference stands;
        // the one handed back here is ours.
        linphone_conference_unref(conference);
    }
    // The library answers 1 for an added call, below 0 for a refusal.
    const int added = linphone_core_add_to_conference(m_core, active->call);
    if (added < 0) {
        *error = QStringLiteral("the SIP stack refused the conference (%1)").arg(added);
        return false;
    }
    m_pendingConferenceCall = heldCallId;
    return true;
}

bool LinphoneSipStack::openTonePlayer(QString *error)
{
    const char *card = linphone_core_get_playback_device(m_core);
    m_tonePlayer = linphone_core_create_local_player(m_core, card, nullptr, nullptr);
    if (!m_tonePlayer) {
        *error = QStringLiteral("Playback device invalid");
        return false;
    }
    m_tonePlayerCallbacks = linphone_factory_create_player_cbs(linphone_factory_get());
    linphone_player_cbs_set_eof_reached(m_tonePlayerCallbacks, onTonePlayerEndOfFile);
    linphone_player_cbs_set_user_data(m_tonePlayerCallbacks, &m_toneEndOfFile);
    linphone_player_add_callbacks(m_tonePlayer, m_tonePlayerCallbacks);
    m_toneEndOfFile = false;
    if (linphone_player_open(m_tonePlayer, QFile::encodeName(m_toneFile).constData()) != 0
        || linphone_player_start(m_tonePlayer) != 0) {
        *error = QStringLiteral("the tone could not be played");
        closeTonePlayer();
        return false;
    }
    return true;
}

void LinphoneSipStack::closeTonePlayer()
{
    if (!m_tonePlayer)
        return;
    linphone_player_close(m_tonePlayer);
    linphone_player_remove_callbacks(m_tonePlayer, m_tonePlayerCallbacks);
    linphone_player_cbs_unref(m_tonePlayerCallbacks);
    linphone_player_unref(m_tonePlayer);
    m_tonePlayer = nullptr;
    m_tonePlayerCallbacks = nullptr;
    m_toneEndOfFile = false;
}

bool LinphoneSipStack::playTone(const QString &wavFile, QString *error)
{
    if (!onSipThread("playTone"))
        return false;
    if (!m_core) {
        *error = QStringLiteral("the SIP stack is not running");
        return false;
    }
    closeTonePlayer();
    m_toneFile = wavFile;
    return openTonePlayer(error);
}

void LinphoneSipStack::stopTone()
{
    if (!onSipThread("stopTone"))
        return;
    closeTonePlayer();
    m_toneFile.clear();
}

bool LinphoneSipStack::restartTone(QString *error)
{
    if (!onSipThread("restartTone"))
        return false;
    if (!m_tonePlayer || !m_core)
        return true;
    // A new player on the device the core has now, from the tone's start.
    closeTonePlayer();
    return openTonePlayer(error);
}

QList<SipSoundDevice> LinphoneSipStack::reloadSoundDevices()
{
    QList<SipSoundDevice> devices;
    if (!onSipThread("reloadSoundDevices") || !m_core)
        return devices;
    linphone_core_reload_sound_devices(m_core);
    bctbx_list_t *list = linphone_core_get_extended_audio_devices(m_core);
    for (bctbx_list_t *it = list; it; it = bctbx_list_next(it)) {
        const auto *device = static_cast<const LinphoneAudioDevice *>(bctbx_list_get_data(it));
        SipSoundDevice entry;
        entry.id = linphone_audio_device_get_id(device);
        entry.name = linphone_audio_device_get_device_name(device);
        entry.driver = linphone_audio_device_get_driver_name(device);
        entry.canCapture = linphone_audio_device_has_capability(device, LinphoneAudioDeviceCapabilityRecord);
        entry.canPlay = linphone_audio_device_has_capability(device, LinphoneAudioDeviceCapabilityPlay);
        devices.append(entry);
    }
    bctbx_list_free_with_data(list, reinterpret_cast<bctbx_list_free_func>(linphone_audio_device_unref));
    return devices;
}

bool LinphoneSipStack::setSoundDevice(bool playback, const QByteArray &id, QString *error)
{
    if (!onSipThread("setSoundDevice"))
        return false;
    if (!m_core) {
        *error = QStringLiteral("the SIP stack is not running");
        return false;
    }
    const LinphoneAudioDeviceCapabilities wanted =
            playback ? LinphoneAudioDeviceCapabilityPlay : LinphoneAudioDeviceCapabilityRecord;
    bctbx_list_t *list = linphone_core_get_extended_audio_devices(m_core);
    LinphoneAudioDevice *found = nullptr;
    for (bctbx_list_t *it = list; it && !found; it = bctbx_list_next(it)) {
        auto *device = static_cast<LinphoneAudioDevice *>(bctbx_list_get_data(it));
        if (id == linphone_audio_device_get_id(device) && linphone_audio_device_has_capability(device, wanted))
            found = device;
    }
    if (found) {
        const LinphoneAudioDevice *before = playback ? linphone_core_get_default_output_audio_device(m_core)
                                                     : linphone_core_get_default_input_audio_device(m_core);
        const bool changed = !before || id != linphone_audio_device_get_id(before);
        // The default serves the calls to come, the current one moves the
        // running calls.
        if (playback) {
            linphone_core_set_default_output_audio_device(m_core, found);
            linphone_core_set_output_audio_device(m_core, found);
        } else {
            linphone_core_set_default_input_audio_device(m_core, found);
            linphone_core_set_input_audio_device(m_core, found);
        }
        // PulseAudio streams cannot change their device in place: the
        // library only notes the new one. A call update restarts the
        // running calls' streams on it.
        for (const auto &[callId, entry] : m_calls) {
            if (changed && !entry->ended && linphone_call_get_state(entry->call) == LinphoneCallStateStreamsRunning) {
                qCDebug(lcLinphoneStack) << "Updating call" << callId << "to move its audio";
                linphone_call_update(entry->call, nullptr);
            }
        }
    } else {
        *error = QStringLiteral("no such sound device: ") + QString::fromUtf8(id);
    }
    bctbx_list_free_with_data(list, reinterpret_cast<bctbx_list_free_func>(linphone_audio_device_unref));
    return found != nullptr;
}

} // namespace vx
