#include "ipcservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "data/account.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "service/mainwindowactivation.h"
#include "service/registry.h"
#include "service/settingsstore.h"

Q_LOGGING_CATEGORY(lcIpc, "service.IpcService")

namespace service {

namespace {

constexpr int kOperationOffset = 1020;
constexpr int kConnectTimeoutMs = 3000;
constexpr int kAnswerTimeoutMs = 5000;
constexpr char kAccepted = '1';
constexpr char kRefused = '0';

void reportFailure(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
}

// The longest path a local socket address holds (sun_path less its end).
constexpr qsizetype kMaxSocketPath = sizeof(sockaddr_un::sun_path) - 1;

// A link itself counts only where `followLinks` (the session's runtime
// directory may be reached through one; the folder under /tmp may not).
bool isPrivateDirectory(const QByteArray &path, bool followLinks)
{
    struct stat info
    {};
    const int found = followLinks ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info);
    return found == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// A folder of this user's only under a short path, made when missing: for a
// user directory too deep for a socket address. One that someone else made
// or opened up is not used.
QString shortPrivateDirectory()
{
    const QByteArray path = "/tmp/vesmor-" + QByteArray::number(::getuid());
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    if (!isPrivateDirectory(path, false)) {
        qCWarning(lcIpc).noquote() << QFile::decodeName(path) << "is not a folder of this user only";
        return QString();
    }
    return QFile::decodeName(path);
}

// A directory only this user can enter whose path leaves room for the
// socket's name: the runtime directory of the session when it is one, else
// the (private) user directory, else a private folder under /tmp.
QString linkDirectory(qsizetype nameLength)
{
    const auto fits = [nameLength](const QString &dir) {
        return QFile::encodeName(dir).size() + 1 + nameLength <= kMaxSocketPath;
    };
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateDirectory(runtime, true) && fits(QFile::decodeName(runtime)))
        return QFile::decodeName(runtime);
    const QString userDir = SettingsStore::userDirectory().absolutePath();
    if (fits(userDir))
        return userDir;
    const QString shortDir = shortPrivateDirectory();
    return shortDir.isEmpty() ? userDir : shortDir;
}

// A socket file that someone else owns or others may open is not the
// running copy's: nothing is handed to it.
bool isPrivateSocket(const QString &path, QString *problem)
{
    struct stat info
    {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        *problem = QStringLiteral("no running copy listens at %1 (%2)")
                           .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (!S_ISSOCK(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        *problem = QStringLiteral("%1 is not a socket of this user only").arg(path);
        return false;
    }
    return true;
}

bool peerIsThisUser(const QLocalSocket *socket)
{
    struct ucred credentials
    {};
    socklen_t length = sizeof credentials;
    return ::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0
           && credentials.uid == ::getuid();
}

QByteArray encodeRequest(IpcService::IpcOperation operation, const QString &number)
{
    QByteArray record(IpcService::kSegmentSize, '\0');
    const QList<uint> codePoints = number.toUcs4();
    auto *target = reinterpret_cast<quint32 *>(record.data());
    for (qsizetype i = 0; i < codePoints.size() && i < IpcService::kMaxNumberLength; ++i)
        target[i] = codePoints.at(i);
    const qint32 op = operation;
    std::memcpy(record.data() + kOperationOffset, &op, sizeof op);
    return record;
}

QString decodeNumber(const QByteArray &record)
{
    const auto *codePoints = reinterpret_cast<const quint32 *>(record.constData());
    QString number;
    for (int i = 0; i < IpcService::kMaxNumberLength && codePoints[i] != 0; ++i) {
        const char32_t codePoint = codePoints[i];
        number += QString::fromUcs4(&codePoint, 1);
    }
    return number;
}

// Hands one request to the running copy; false when none could be reached
// or it refused the request (one is pending already, or it is malformed).
bool send(IpcService::IpcOperation operation, const QString &number)
{
    const QString path = IpcService::segmentKey();
    QString problem;
    if (!isPrivateSocket(path, &problem)) {
        qCCritical(lcIpc).noquote() << "IPC Problem: " + problem;
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        qCCritical(lcIpc).noquote() << "IPC Problem: " + socket.errorString();
        return false;
    }
    socket.write(encodeRequest(operation, number));
    if (!socket.waitForBytesWritten(kConnectTimeoutMs) && socket.bytesToWrite() > 0) {
        qCCritical(lcIpc).noquote() << "IPC Problem: " + socket.errorString();
        return false;
    }
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(kAnswerTimeoutMs)) {
        // Written whole: the running copy reads it when its event loop gets
        // to it, even after this copy has ended.
        qCWarning(lcIpc) << "The running copy did not confirm the request in time";
        return true;
    }
    char answer = kRefused;
    socket.getChar(&answer);
    return answer == kAccepted;
}

} // namespace

QString IpcService::segmentKey()
{
    const QByteArray dir = SettingsStore::userDirectory().absolutePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(dir, QCryptographicHash::Sha256).toHex().left(24);
    const QString name = QStringLiteral("vesmor-ipc-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
    return QDir(linkDirectory(name.size())).absoluteFilePath(name);
}

bool IpcService::isDialString(const QString &number)
{
    static const QRegularExpression dialString(QStringLiteral("^[0-9+*# ./()-]+$"));
    return dialString.match(number).hasMatch();
}

IpcService::IpcService() : m_server(new QLocalServer(this)), m_timer(new QTimer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_timer->setInterval(1000);
    m_timer->setSingleShot(false);
}

IpcService::~IpcService() = default;

bool IpcService::putDial(const QString &rawNumber)
{
    const QString number = QString::fromUtf8(QByteArray::fromPercentEncoding(rawNumber.toLocal8Bit())).trimmed();
    if (number.size() > kMaxNumberLength) {
        qCWarning(lcIpc) << "Will not dial, string to long";
        return false;
    }
    if (!isDialString(number)) {
        qCWarning(lcIpc) << "Will not dial, not a phone number";
        return false;
    }
    const bool put = send(IpcDial, number);
    qCInfo(lcIpc) << "Put operation to IPC memory: dial" << rawNumber;
    return put;
}

bool IpcService::putActivate()
{
    const bool put = send(IpcActivate, QString());
    qCInfo(lcIpc) << "Put operation to IPC memory: activate";
    return put;
}

int IpcService::runExecCommand()
{
    QCommandLineParser parser;
    const QCommandLineOption exec(
            {QStringLiteral("exec"), QStringLiteral("execArg")},
            QCoreApplication::translate("main", "execute a command in a already running vesmor client"),
            QCoreApplication::translate("main", "arguments, eg dial,*100"));
    parser.addOption(exec);
    parser.parse(QCoreApplication::arguments());
    const QStringList parts = parser.value(exec).split(QLatin1Char(','));
    bool ok = false;
    if (parts.value(0) == QLatin1String("dial") && parts.size() > 1) {
        ok = putDial(parts.at(1));
    } else if (parts.value(0) == QLatin1String("open")) {
        ok = putActivate();
    } else {
        qCCritical(lcIpc) << "Invalid commandline";
        reportFailure("Invalid commandline");
        return 2;
    }
    if (!ok) {
        reportFailure("The request could not be handed to a running vesmor Client.");
        return 1;
    }
    return 0;
}

bool IpcService::listen()
{
    const QString path = segmentKey();
    if (m_server->listen(path))
        return true;
    if (m_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // Left by a copy that crashed, unless a live one still answers there.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(500)) {
        probe.abort();
        return false;
    }
    QLocalServer::removeServer(path);
    return m_server->listen(path);
}

void IpcService::initialize()
{
    AbstractService::initialize();
    if (!listen()) {
        qCCritical(lcIpc).noquote() << "IPC Problem" << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &IpcService::onNewConnection);
    connect(m_timer, &QTimer::timeout, this, &IpcService::onTimer);
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady)
            m_timer->start();
    });
    if (account()->storeState() == data::Account::StoreReady)
        m_timer->start();
    qCDebug(lcIpc) << "Initialized shared memory IPC";
}

void IpcService::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket)) {
            qCWarning(lcIpc) << "Refusing a request from another user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void IpcService::onReadyRead(QLocalSocket *socket)
{
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    if (socket->bytesAvailable() < kSegmentSize)
        return;
    const QByteArray record = socket->read(kSegmentSize);
    socket->setProperty("answered", true);
    qint32 operation = IpcNone;
    std::memcpy(&operation, record.constData() + kOperationOffset, sizeof operation);
    const QString number = decodeNumber(record);

    bool accepted = false;
    if (operation != IpcDial && operation != IpcActivate) {
        qCWarning(lcIpc) << "Refusing a request with the unknown operation" << operation;
    } else if (operation == IpcDial && !isDialString(number)) {
        qCWarning(lcIpc) << "Refusing a dial request that is not a phone number";
    } else if (m_pending != IpcNone || m_holding) {
        qCInfo(lcIpc) << "A request is pending, dropping the new one";
    } else {
        m_pending = IpcOperation(operation);
        m_pendingNumber = operation == IpcDial ? number : QString();
        accepted = true;
    }
    socket->putChar(accepted ? kAccepted : kRefused);
    socket->flush();
    socket->disconnectFromServer();
    // Once the database is ready, a request is carried out right away. A
    // dial keeps its place taken until the next poll, a whole interval
    // later, as if it had waited for that poll: a second request within that
    // second (a dial given twice) is dropped instead of calling again.
    if (accepted && m_timer->isActive()) {
        if (m_pending == IpcDial) {
            m_holding = true;
            m_timer->start();
        }
        carryOut();
    }
}

void IpcService::onTimer()
{
    m_holding = false;
    carryOut();
}

void IpcService::carryOut()
{
    const IpcOperation operation = m_pending;
    const QString number = m_pendingNumber;
    m_pending = IpcNone;
    m_pendingNumber.clear();
    if (operation == IpcDial) {
        // The call goes out from the selected device; without one the
        // request is dropped.
        const data::DevicePtr device =
                account()->devices() ? account()->devices()->selectedDevicePtr() : data::DevicePtr();
        if (device) {
            qCDebug(lcIpc) << "IPC Dial";
            emit dialRequested(number);
            emit device->doDial(number, QString());
        } else {
            qCInfo(lcIpc) << "No device selected, dropping the dial request";
        }
    } else if (operation == IpcActivate) {
        qCDebug(lcIpc) << "IPC Activate";
        for (const auto &service : registry()->sortedServices()) {
            if (auto *activation = dynamic_cast<MainWindowActivation *>(service.data())) {
                activation->activateMainWindow();
                break;
            }
        }
    }
}

void IpcService::stop()
{
    m_timer->stop();
    m_server->close();
    AbstractService::stop();
}

} // namespace service
