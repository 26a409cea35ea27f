#include "data/call/phonecalllist.h"

#include <QLoggingCategory>

#include <algorithm>

#include "data/account.h"
#include "data/connectionstates.h"

Q_LOGGING_CATEGORY(lcPhonecallList, "data.PhonecallList")

namespace data::call {

namespace {

// The order in which states claim the active call.
constexpr Phonecall::PhoneStateType activeStateOrder[] = {Phonecall::Precall, Phonecall::Ringing, Phonecall::Busy,
                                                          Phonecall::Hold,    Phonecall::Hangup,  Phonecall::Postcall};

bool isOnDevice(const PhonecallPtr &call, const QString &deviceId)
{
    const DevicePtr device = call->preferredDevice();
    return device && device->id() == deviceId;
}

// How long a finished call outlives its row, so that the receivers of
// finished can still use it.
constexpr int finishedCallHoldMs = 1000;

} // namespace

PhonecallList::PhonecallList(Account *account) : QAbstractListModel(account), m_account(account)
{
    m_conferenceTimer.setSingleShot(true);
    m_conferenceTimer.setInterval(250);
    if (account) {
        connect(account, &Account::clearData, this, &PhonecallList::clear);
        connect(account, &Account::connectionStateChanged, this, [this] {
            if (isDisconnectedState(m_account->currentConnectionState()))
                clear();
        });
    }
    connect(this, &PhonecallList::callsCountChanged, this, [this] {
        if (m_phonecalls.isEmpty())
            setMuted(false);
    });
    connect(&m_conferenceTimer, &QTimer::timeout, this, [this] {
        if (isInConference())
            emit newConferenceCall();
    });
    connect(this, &PhonecallList::doDialVoicemailBox, this, [] { qCDebug(lcPhonecallList) << "dial voicemailbox"; });
    // One notice per burst of device and state changes.
    connect(
            this, &PhonecallList::allCallsOnSameDeviceChanged, this, [this] { m_conferenceTimer.start(); },
            Qt::QueuedConnection);
}

PhonecallList::~PhonecallList() = default;

PhonecallList *PhonecallList::of(Account *account)
{
    return account ? account->calls() : nullptr;
}

int PhonecallList::rowCount(const QModelIndex &) const
{
    return int(m_phonecalls.size());
}

QVariant PhonecallList::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row >= 0 && row < m_phonecalls.size() && m_phonecalls.at(row)) {
        if (role == PhonecallRole)
            return QVariant::fromValue(PhonecallQmlProxy(m_phonecalls.at(row)));
        if (role == ConferenceStateRole)
            return m_phonecalls.at(row)->inConference();
    }
    return QVariant::fromValue(PhonecallQmlProxy());
}

QHash<int, QByteArray> PhonecallList::roleNames() const
{
    return {{PhonecallRole, "phonecall"}, {ConferenceStateRole, "conferenceState"}};
}

int PhonecallList::rowOf(const Phonecall *phonecall) const
{
    for (int row = 0; row < m_phonecalls.size(); ++row) {
        if (m_phonecalls.at(row).data() == phonecall)
            return row;
    }
    return -1;
}

void PhonecallList::announceRowChanged(const Phonecall *phonecall)
{
    const int row = rowOf(phonecall);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit QAbstractItemModel::dataChanged(changed, changed, {PhonecallRole, ConferenceStateRole});
}

void PhonecallList::add(const PhonecallPtr &phonecall)
{
    if (!phonecall)
        return;
    Phonecall *call = phonecall.data();
    const int row = int(m_phonecalls.size());
    beginInsertRows({}, row, row);
    m_phonecalls.append(phonecall);
    endInsertRows();
    emit callsCountChanged();

    const QWeakPointer<Phonecall> weak = phonecall;
    connect(call, &Phonecall::finished, this, [this, weak] { onPhonecallFinished(weak); });
    connect(call, &Phonecall::stateChanged, this, &PhonecallList::callsCountChanged, Qt::QueuedConnection);
    connect(call, &Phonecall::stateChanged, this, &PhonecallList::allCallsOnSameDeviceChanged, Qt::QueuedConnection);
    connect(call, &Phonecall::stateChanged, this, &PhonecallList::callStatesChanged, Qt::QueuedConnection);
    connect(call, &Phonecall::finished, this, &PhonecallList::callStatesChanged, Qt::QueuedConnection);
    connect(call, &Phonecall::preferredDeviceChanged, this, &PhonecallList::allCallsOnSameDeviceChanged,
            Qt::QueuedConnection);
    connect(call, &Phonecall::audioOnlyChanged, this, &PhonecallList::onAudioOnlyChanged, Qt::QueuedConnection);
    // Filtered views of the list re-filter the row on these.
    connect(call, &Phonecall::stateChanged, this, [this, call] { announceRowChanged(call); });
    connect(call, &Phonecall::inConferenceChanged, this, [this, call] { announceRowChanged(call); });

    emit newPhonecall(phonecall);

    if (phonecall->isTemporaryCall()) {
        // Lives with the call and ends the watch after the first id.
        auto *context = new QObject(call);
        connect(call, &Phonecall::idInitialized, context, [this, call, weak, context] {
            disconnect(call, &Phonecall::idInitialized, context, nullptr);
            if (const PhonecallPtr strong = weak.toStrongRef())
                emit newPhonecallInitialized(strong);
            context->deleteLater();
        });
    } else {
        emit newPhonecallInitialized(phonecall);
    }

    emit activeCallChanged();
    emit allCallsOnSameDeviceChanged();
    emit dataChanged();
    onAudioOnlyChanged();
}

void PhonecallList::onPhonecallFinished(const QWeakPointer<Phonecall> &phonecall)
{
    const PhonecallPtr strong = phonecall.toStrongRef();
    if (!strong)
        return;
    remove(strong->id());
    QTimer::singleShot(finishedCallHoldMs, strong.data(), [held = strong]() mutable { held.reset(); });
}

void PhonecallList::remove(qint64 id)
{
    const PhonecallPtr phonecall = phonecallById(id);
    if (!phonecall)
        return;
    qCDebug(lcPhonecallList) << "Removing call id" << id;
    const int row = rowOf(phonecall.data());
    beginRemoveRows({}, row, row);
    m_phonecalls.removeAt(row);
    endRemoveRows();
    emit dataChanged();
    emit callsCountChanged();
    emit activeCallChanged();
    emit allCallsOnSameDeviceChanged();
    onAudioOnlyChanged();
}

void PhonecallList::clear()
{
    const QList<PhonecallPtr> calls = m_phonecalls;
    for (const PhonecallPtr &call : calls) {
        // A temporary call has no channel on the server yet; it stays.
        if (call->id() != -1)
            call->finish(false);
    }
    emit dataChanged();
    emit callsCountChanged();
    emit activeCallChanged();
}

void PhonecallList::moveToFront(const PhonecallPtr &phonecall)
{
    if (!phonecall || m_phonecalls.isEmpty())
        return;
    const int row = rowOf(phonecall.data());
    if (row <= 0)
        return;
    beginMoveRows({}, row, row, {}, 0);
    m_phonecalls.move(row, 0);
    endMoveRows();
    emit activeCallChanged();
}

PhonecallPtr PhonecallList::phonecallById(qint64 id) const
{
    for (const PhonecallPtr &call : m_phonecalls) {
        if (call->id() == id)
            return call;
    }
    return {};
}

PhonecallPtr PhonecallList::activeCallOnDevice(const QString &deviceId) const
{
    if (m_phonecalls.isEmpty())
        return {};
    if (m_phonecalls.size() == 1) {
        const PhonecallPtr &only = m_phonecalls.first();
        if (deviceId.isEmpty() || isOnDevice(only, deviceId))
            return only;
        return {};
    }
    for (const auto state : activeStateOrder) {
        for (const PhonecallPtr &call : m_phonecalls) {
            if (call->state() == state && (deviceId.isEmpty() || isOnDevice(call, deviceId)))
                return call;
        }
    }
    return {};
}

PhonecallPtr PhonecallList::findWaitingCall() const
{
    if (m_phonecalls.size() <= 1)
        return {};
    for (const PhonecallPtr &call : m_phonecalls) {
        if (call->state() == Phonecall::Ringing && !call->outbound())
            return call;
    }
    return {};
}

PhonecallPtr PhonecallList::transferCandidate(qint64 id) const
{
    const PhonecallPtr call = phonecallById(id);
    if (!call || !call->preferredDevice())
        return {};
    const QString deviceName = call->preferredDevice()->name();
    for (const PhonecallPtr &other : m_phonecalls) {
        if (other->id() != id && other->preferredDeviceName() == deviceName)
            return other;
    }
    return {};
}

QList<PhonecallPtr> PhonecallList::phonecallsInState(Phonecall::PhoneStateType state) const
{
    QList<PhonecallPtr> result;
    for (const PhonecallPtr &call : m_phonecalls) {
        if (call->state() == state)
            result.append(call);
    }
    return result;
}

PhonecallPtr PhonecallList::phonecallByParticipantNumber(const QString &number) const
{
    for (const PhonecallPtr &call : m_phonecalls) {
        if (call->participantNumber() == number)
            return call;
    }
    return {};
}

QList<PhonecallPtr> PhonecallList::phonecallsExcept(const QString &id) const
{
    const qint64 except = id.toLongLong();
    QList<PhonecallPtr> result;
    for (const PhonecallPtr &call : m_phonecalls) {
        if (call->id() != except)
            result.append(call);
    }
    return result;
}

QList<PhonecallPtr> PhonecallList::conferenceCalls() const
{
    QList<PhonecallPtr> result;
    for (const PhonecallPtr &call : m_phonecalls) {
        if (call->inConference())
            result.append(call);
    }
    return result;
}

bool PhonecallList::hasBusyCall() const
{
    return busyCallCount() > 0;
}

bool PhonecallList::hasRingingCall() const
{
    return std::any_of(m_phonecalls.cbegin(), m_phonecalls.cend(),
                       [](const PhonecallPtr &call) { return call->state() == Phonecall::Ringing; });
}

bool PhonecallList::hasHoldCall() const
{
    return holdCallCount() > 0;
}

int PhonecallList::busyCallCount() const
{
    return int(std::count_if(m_phonecalls.cbegin(), m_phonecalls.cend(),
                             [](const PhonecallPtr &call) { return call->state() == Phonecall::Busy; }));
}

int PhonecallList::holdCallCount() const
{
    return int(std::count_if(m_phonecalls.cbegin(), m_phonecalls.cend(),
                             [](const PhonecallPtr &call) { return call->state() == Phonecall::Hold; }));
}

bool PhonecallList::hasGroupCall() const
{
    return std::any_of(m_phonecalls.cbegin(), m_phonecalls.cend(),
                       [](const PhonecallPtr &call) { return call->isGroupCall() && !call->isTemporaryCall(); });
}

bool PhonecallList::hasCallOnSoftphone() const
{
    return std::any_of(m_phonecalls.cbegin(), m_phonecalls.cend(), [](const PhonecallPtr &call) {
        return call->preferredDevice() && call->preferredDevice()->isSoftphone();
    });
}

bool PhonecallList::hasIncomingCallWhileIdle() const
{
    const bool incoming = std::any_of(m_phonecalls.cbegin(), m_phonecalls.cend(), [](const PhonecallPtr &call) {
        return call->state() == Phonecall::Ringing && !call->outbound();
    });
    return incoming && !hasBusyCall();
}

int PhonecallList::callsOnDeviceCount(const QString &deviceName) const
{
    return int(std::count_if(m_phonecalls.cbegin(), m_phonecalls.cend(), [&deviceName](const PhonecallPtr &call) {
        return call->preferredDeviceName() == deviceName;
    }));
}

void PhonecallList::updateConferenceFlags()
{
    if (busyCallCount() < 2)
        return;
    const bool together = allCallsOnSameDevice();
    for (const PhonecallPtr &call : std::as_const(m_phonecalls))
        call->setInConference(together);
}

bool PhonecallList::allCallsOnSoftphone() const
{
    return std::all_of(m_phonecalls.cbegin(), m_phonecalls.cend(), [](const PhonecallPtr &call) {
        return !call->preferredDevice() || call->preferredDevice()->isSoftphone();
    });
}

bool PhonecallList::isSystemCallInvolved() const
{
    return std::any_of(m_phonecalls.cbegin(), m_phonecalls.cend(),
                       [](const PhonecallPtr &call) { return call->isSystemCall(); });
}

bool PhonecallList::canSwap() const
{
    return m_phonecalls.size() == 2 && busyCallCount() != 2 && !isSystemCallInvolved() && allCallsOnSoftphone();
}

bool PhonecallList::allCallsOnSameDevice() const
{
    if (m_phonecalls.isEmpty())
        return false;
    const QString first = m_phonecalls.first()->preferredDeviceName();
    return std::all_of(m_phonecalls.cbegin(), m_phonecalls.cend(),
                       [&first](const PhonecallPtr &call) { return call->preferredDeviceName() == first; });
}

bool PhonecallList::isInConference() const
{
    return busyCallCount() > 1 && allCallsOnSameDevice();
}

bool PhonecallList::isConferencePossible() const
{
    if (m_phonecalls.size() != 2 || !allCallsOnSameDevice() || !hasHoldCall() || !hasBusyCall()
        || isSystemCallInvolved() || hasDoorbellCall())
        return false;
    const PhonecallPtr active = activeCall();
    const DevicePtr device = active ? active->preferredDevice() : DevicePtr();
    return device && device->hasCapability(QStringLiteral("conference"));
}

bool PhonecallList::allRinging() const
{
    return std::all_of(m_phonecalls.cbegin(), m_phonecalls.cend(),
                       [](const PhonecallPtr &call) { return call->state() == Phonecall::Ringing; });
}

bool PhonecallList::hasOutboundRingingCall() const
{
    return std::any_of(m_phonecalls.cbegin(), m_phonecalls.cend(), [](const PhonecallPtr &call) {
        return call->state() == Phonecall::Ringing && call->outbound();
    });
}

bool PhonecallList::hasDoorbellCall() const
{
    return std::any_of(m_phonecalls.cbegin(), m_phonecalls.cend(),
                       [](const PhonecallPtr &call) { return call->isDoorbellCall(); });
}

bool PhonecallList::attendedTransferAvailable() const
{
    const PhonecallPtr active = activeCall();
    if (!active)
        return false;
    const QString deviceName = active->preferredDeviceName();
    if (callsOnDeviceCount(deviceName) != 2)
        return false;
    bool hold = false;
    bool busy = false;
    for (const PhonecallPtr &call : m_phonecalls) {
        if (call->preferredDeviceName() != deviceName)
            continue;
        hold = hold || call->state() == Phonecall::Hold;
        busy = busy || call->state() == Phonecall::Busy;
    }
    return hold && busy;
}

QString PhonecallList::transferCandidateNameOrNumber() const
{
    const PhonecallPtr active = activeCall();
    const PhonecallPtr candidate = active ? transferCandidate(active->id()) : PhonecallPtr();
    return candidate ? candidate->callDisplayName() : QString();
}

void PhonecallList::setCallWaitingEnabled(bool enabled)
{
    if (enabled == m_callWaitingEnabled)
        return;
    m_callWaitingEnabled = enabled;
    emit callWaitingEnabledChanged();
}

void PhonecallList::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    emit mutedChanged(muted);
}

void PhonecallList::hangupAllCalls()
{
    qCDebug(lcPhonecallList) << "PhonecallList::hangupAllCalls()";
    const QList<PhonecallPtr> calls = m_phonecalls;
    for (const PhonecallPtr &call : calls) {
        qCDebug(lcPhonecallList) << "hangup call:" << call->id();
        emit call->doHangup();
    }
}

void PhonecallList::hangupOtherCalls(qint64 id)
{
    qCDebug(lcPhonecallList) << "PhonecallList::hangupOtherCalls()";
    const QList<PhonecallPtr> calls = m_phonecalls;
    for (const PhonecallPtr &call : calls) {
        if (call->id() == id)
            continue;
        qCDebug(lcPhonecallList) << "hangup call:" << call->id();
        emit call->doHangup();
    }
}

void PhonecallList::hangupAndAcceptPhonecallById(qint64 id)
{
    qCDebug(lcPhonecallList) << "PhonecallList::hangupAndAcceptPhonecallById()";
    // Watches the count until at most one call is left, then ends itself.
    auto *context = new QObject();
    connect(this, &PhonecallList::callsCountChanged, context, [this, id, context] {
        if (m_phonecalls.size() > 1)
            return;
        disconnect(this, &PhonecallList::callsCountChanged, context, nullptr);
        if (const PhonecallPtr call = phonecallById(id))
            emit call->doAccept();
        context->deleteLater();
    });
    hangupOtherCalls(id);
}

void PhonecallList::holdOtherCalls(qint64 id)
{
    const QList<PhonecallPtr> calls = m_phonecalls;
    for (const PhonecallPtr &call : calls) {
        if (call->id() != id)
            emit call->doHold();
    }
}

void PhonecallList::swapCalls()
{
    const QList<PhonecallPtr> calls = m_phonecalls;
    for (const PhonecallPtr &call : calls) {
        if (call != activeCall() && call->state() == Phonecall::Hold)
            emit call->doUnhold();
    }
}

void PhonecallList::switchDevice(const QString &target)
{
    const PhonecallPtr call = activeCall();
    if (!call) {
        qCWarning(lcPhonecallList) << "No call found to switch device";
        return;
    }
    if (m_phonecalls.size() == 1 && call->state() == Phonecall::Hold) {
        qCDebug(lcPhonecallList) << "Switch device, transfer to" << target;
        emit call->doTransfer(target);
        return;
    }
    if (call->state() != Phonecall::Busy) {
        qCWarning(lcPhonecallList) << "Can not switch a call which is not busy";
        return;
    }
    // The call is the sender, so it exists whenever the handler runs.
    Phonecall *held = call.data();
    connect(
            held, &Phonecall::stateChanged, this,
            [held, target] {
                if (held->state() != Phonecall::Hold)
                    return;
                qCDebug(lcPhonecallList) << "Switch device, transfer to" << target;
                emit held->doTransfer(target);
            },
            Qt::SingleShotConnection);
    emit call->doHold();
}

void PhonecallList::onAudioOnlyChanged()
{
    const bool video = std::any_of(m_phonecalls.cbegin(), m_phonecalls.cend(),
                                   [](const PhonecallPtr &call) { return !call->audioOnly(); });
    if (video == m_hasAnyVideoInCall)
        return;
    m_hasAnyVideoInCall = video;
    emit hasAnyVideoInCallChanged();
}

} // namespace data::call
