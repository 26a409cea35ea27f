#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QTimer>

#include "data/call/phonecall.h"

namespace data {
class Account;
}

namespace data::call {

// Every current call of the signed-in user, whatever device it runs on, in
// row order; the answers views and services need about the set of calls
// (active, waiting, conference, swap, transfer); and the user's mute state.
// The account creates it as its child. The call service adds calls and
// moves them to the front; a call leaves by itself when it finishes. The
// list never talks to the server: every action it takes is a request
// signal of a call or of its own.
class PhonecallList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int callsCount READ callsCount NOTIFY callsCountChanged)
    Q_PROPERTY(data::call::PhonecallQmlProxy activeCall READ activeCallQml NOTIFY activeCallChanged)
    Q_PROPERTY(data::call::PhonecallQmlProxy waitingCall READ waitingCallQml NOTIFY activeCallChanged)
    Q_PROPERTY(bool allCallsOnSoftphone READ allCallsOnSoftphone NOTIFY callsCountChanged)
    Q_PROPERTY(bool isSystemCallInvolved READ isSystemCallInvolved NOTIFY callsCountChanged)
    Q_PROPERTY(bool canSwap READ canSwap NOTIFY activeCallChanged)
    Q_PROPERTY(bool allCallsOnSameDevice READ allCallsOnSameDevice NOTIFY callsCountChanged)
    Q_PROPERTY(bool isInConference READ isInConference NOTIFY callsCountChanged)
    Q_PROPERTY(bool isConferencePossible READ isConferencePossible NOTIFY callStatesChanged)
    Q_PROPERTY(bool allRinging READ allRinging NOTIFY callStatesChanged)
    Q_PROPERTY(bool hasOutboundRingingCall READ hasOutboundRingingCall NOTIFY callStatesChanged)
    Q_PROPERTY(bool hasAnyVideoInCall READ hasAnyVideoInCall NOTIFY hasAnyVideoInCallChanged)
    Q_PROPERTY(bool hasDoorbellCall READ hasDoorbellCall NOTIFY callStatesChanged)
    Q_PROPERTY(bool attendedTransferAvailable READ attendedTransferAvailable NOTIFY callStatesChanged)
    Q_PROPERTY(bool callWaitingEnabled READ callWaitingEnabled NOTIFY callWaitingEnabledChanged)
    Q_PROPERTY(QString transferCandidateNameOrNumber READ transferCandidateNameOrNumber NOTIFY callStatesChanged)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)

public:
    enum Role {
        PhonecallRole = Qt::UserRole,
        ConferenceStateRole
    };

    explicit PhonecallList(Account *account);
    ~PhonecallList() override;

    // The account's call list.
    static PhonecallList *of(Account *account);

    int rowCount(const QModelIndex &parent = {}) const override;
    // An empty call wrapper, not an invalid value, for rows and roles
    // outside the model.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void add(const PhonecallPtr &phonecall);
    void remove(qint64 id);
    void moveToFront(const PhonecallPtr &phonecall);

    int callsCount() const { return int(m_phonecalls.size()); }
    QList<PhonecallPtr> phonecalls() const { return m_phonecalls; }
    PhonecallPtr phonecallById(qint64 id) const;
    // With an empty device id, the active call of all devices.
    PhonecallPtr activeCallOnDevice(const QString &deviceId) const;
    PhonecallPtr activeCall() const { return activeCallOnDevice(QString()); }
    PhonecallPtr findWaitingCall() const;
    PhonecallPtr transferCandidate(qint64 id) const;
    QList<PhonecallPtr> phonecallsInState(Phonecall::PhoneStateType state) const;
    PhonecallPtr phonecallByParticipantNumber(const QString &number) const;
    QList<PhonecallPtr> phonecallsExcept(const QString &id) const;
    QList<PhonecallPtr> conferenceCalls() const;

    bool hasBusyCall() const;
    bool hasRingingCall() const;
    bool hasHoldCall() const;
    int busyCallCount() const;
    int holdCallCount() const;
    bool hasGroupCall() const;
    bool hasCallOnSoftphone() const;
    bool hasIncomingCallWhileIdle() const;
    int callsOnDeviceCount(const QString &deviceName) const;
    void updateConferenceFlags();

    PhonecallQmlProxy activeCallQml() const { return PhonecallQmlProxy(activeCall()); }
    PhonecallQmlProxy waitingCallQml() const { return PhonecallQmlProxy(findWaitingCall()); }
    bool allCallsOnSoftphone() const;
    bool isSystemCallInvolved() const;
    bool canSwap() const;
    bool allCallsOnSameDevice() const;
    bool isInConference() const;
    bool isConferencePossible() const;
    bool allRinging() const;
    bool hasOutboundRingingCall() const;
    bool hasAnyVideoInCall() const { return m_hasAnyVideoInCall; }
    bool hasDoorbellCall() const;
    bool attendedTransferAvailable() const;
    QString transferCandidateNameOrNumber() const;

    bool callWaitingEnabled() const { return m_callWaitingEnabled; }
    void setCallWaitingEnabled(bool enabled);
    bool muted() const { return m_muted; }
    void setMuted(bool muted);

public slots:
    void hangupAllCalls();
    void hangupOtherCalls(qint64 id);
    // Hangs up the other calls and accepts this one once they have left.
    void hangupAndAcceptPhonecallById(qint64 id);
    void holdOtherCalls(qint64 id);
    void swapCalls();
    // Finishes every call but temporary ones.
    void clear();
    void switchDevice(const QString &target);
    void onAudioOnlyChanged();

signals:
    void callStatesChanged();
    // Hides the model's cell-change signal of the same name on purpose;
    // C++ reaches that one as QAbstractItemModel::dataChanged.
    void dataChanged();
    void activeCallChanged();
    void callsCountChanged();
    void callWaitingEnabledChanged();
    void allCallsOnSameDeviceChanged();
    void newPhonecall(data::call::PhonecallPtr phonecall);
    // At once for a call with a server id, on idInitialized for a temporary one.
    void newPhonecallInitialized(data::call::PhonecallPtr phonecall);
    void doDialVoicemailBox();
    void doToggleVoicemailBoxRedirection();
    void doMute();
    void doUnmute();
    void mutedChanged(bool muteEnabled);
    void handsfreeChanged();
    void hasAnyVideoInCallChanged();
    void newConferenceCall();

private:
    int rowOf(const Phonecall *phonecall) const;
    void onPhonecallFinished(const QWeakPointer<Phonecall> &phonecall);
    void announceRowChanged(const Phonecall *phonecall);

    Account *m_account = nullptr;
    QList<PhonecallPtr> m_phonecalls;
    bool m_hasAnyVideoInCall = false;
    bool m_muted = false;
    bool m_callWaitingEnabled = false;
    QTimer m_conferenceTimer;
};

} // namespace data::call
