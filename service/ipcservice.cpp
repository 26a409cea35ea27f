#include "ipcservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QSharedMemory>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "data/account.h"
#include "service/mainwindowactivation.h"
#include "service/registry.h"
#include "service/settingsstore.h"

Q_LOGGING_CATEGORY(lcIpc, "service.IpcService")

namespace service {

namespace {

constexpr int kOperationOffset = 1020;

qint32 &operationField(void *data)
{
    return *reinterpret_cast<qint32 *>(static_cast<char *>(data) + kOperationOffset);
}

// Attaches a sender's handle; false (with the error logged) when no copy
// holds the segment or its lock cannot be taken.
bool attachAndLock(QSharedMemory &memory)
{
    if (!memory.attach(QSharedMemory::ReadWrite) || !memory.lock()) {
        qCCritical(lcIpc).noquote() << "IPC Problem: " + memory.errorString();
        return false;
    }
    return true;
}

void reportFailure(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
}

} // namespace

QString IpcService::segmentKey()
{
    const QByteArray dir = SettingsStore::userDirectory().absolutePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(dir, QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("vesmor-ipc-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

IpcService::IpcService()
    : m_memory(new QSharedMemory(segmentKey(), this)), m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    m_timer->setSingleShot(false);
}

IpcService::~IpcService() = default;

bool IpcService::putDial(const QString &rawNumber)
{
    const QString number =
        QString::fromUtf8(QByteArray::fromPercentEncoding(rawNumber.toLocal8Bit())).trimmed();
    if (number.size() > kMaxNumberLength) {
        qCWarning(lcIpc) << "Will not dial, string to long";
        return false;
    }
    QSharedMemory memory(segmentKey());
    if (!attachAndLock(memory))
        return false;
    bool put = false;
    if (operationField(memory.data()) == IpcNone) {
        std::memset(memory.data(), 0, kOperationOffset);
        const QList<uint> codePoints = number.toUcs4();
        auto *target = static_cast<quint32 *>(memory.data());
        for (qsizetype i = 0; i < codePoints.size() && i < kMaxNumberLength; ++i)
            target[i] = codePoints.at(i);
        operationField(memory.data()) = IpcDial;
        put = true;
    }
    memory.unlock();
    qCInfo(lcIpc) << "Put operation to IPC memory: dial" << rawNumber;
    memory.detach();
    return put;
}

bool IpcService::putActivate()
{
    QSharedMemory memory(segmentKey());
    if (!attachAndLock(memory))
        return false;
    bool put = false;
    if (operationField(memory.data()) == IpcNone) {
        operationField(memory.data()) = IpcActivate;
        put = true;
    }
    memory.unlock();
    qCInfo(lcIpc) << "Put operation to IPC memory: activate";
    memory.detach();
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

void IpcService::initialize()
{
    AbstractService::initialize();
    if (!m_memory->attach(QSharedMemory::ReadWrite) && !m_memory->create(kSegmentSize, QSharedMemory::ReadWrite)) {
        qCCritical(lcIpc).noquote() << "IPC Problem" << m_memory->errorString();
        return;
    }
    if (!m_memory->lock())
        return;
    operationField(m_memory->data()) = IpcNone;
    m_memory->unlock();
    connect(m_timer, &QTimer::timeout, this, &IpcService::onTimer);
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady)
            m_timer->start();
    });
    if (account()->storeState() == data::Account::StoreReady)
        m_timer->start();
    qCDebug(lcIpc) << "Initialized shared memory IPC";
}

void IpcService::onTimer()
{
    if (!m_memory->isAttached() || !m_memory->lock())
        return;
    qint32 &operation = operationField(m_memory->data());
    if (operation == IpcDial) {
        const auto *codePoints = static_cast<const quint32 *>(m_memory->constData());
        int length = 0;
        while (length < kMaxNumberLength && codePoints[length] != 0)
            ++length;
        const QString number = QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints), length);
        operation = IpcNone;
        m_memory->unlock();
        qCDebug(lcIpc) << "IPC Dial";
        emit dialRequested(number);
        return;
    }
    if (operation == IpcActivate) {
        operation = IpcNone;
        m_memory->unlock();
        qCDebug(lcIpc) << "IPC Activate";
        for (const auto &service : registry()->sortedServices()) {
            if (auto *activation = dynamic_cast<MainWindowActivation *>(service.data())) {
                activation->activateMainWindow();
                break;
            }
        }
        return;
    }
    m_memory->unlock();
}

void IpcService::stop()
{
    m_timer->stop();
    AbstractService::stop();
}

} // namespace service
