#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

#include "contact.pb.h"
#include "legacy.pb.h"
#include "message.pb.h"

namespace vxtest {

class TestServer;

// The phones of the colleagues on SIP (telephonesip.h): what the telephone
// system asks of them. A call is named by its SIP Call-ID.
class SipFarEnds
{
public:
    virtual ~SipFarEnds() = default;
    // Whether the number is a colleague's phone registered on SIP.
    virtual bool hasPhone(const QString &number) const = 0;
    // The colleague's phone ends the call (a BYE, or a CANCEL while it rings).
    virtual void hangUp(const QString &callId) = 0;
    // The colleague's phone calls the user's softphone; false when it cannot.
    virtual bool callUser(const QString &fromNumber) = 0;
    // The colleague of the call leaves the user and calls the target instead.
    virtual bool transfer(const QString &callId, const QString &target) = 0;
    // The colleague's phone answers its ringing call now.
    virtual void answer(const QString &callId) = 0;
    // The system records the call's audio where it passes, at the
    // colleague's side of the line: starts (or goes on with) the recording
    // and returns its WAV file; empty when the call cannot be recorded.
    virtual QString startRecording(const QString &callId)
    {
        Q_UNUSED(callId);
        return {};
    }
    virtual void stopRecording(const QString &callId) { Q_UNUSED(callId); }
};

// The company's telephone system as the test server plays it: it knows every
// call on the user's devices, answers every call command the client sends
// and reports each call's life through channel events, followed by its
// journal entry, its record events and the pickup events of colleagues'
// ringing calls.
//
// Two kinds of device: a desk phone the system simulates itself (it rings,
// the far end answers after a moment, it holds and ends on command), and the
// built-in softphone, whose commands go back to the client as the softphone's
// remote-control commands while the SIP side (SipFarEnds) reports what
// really happens on the line.
class TelephoneSystem : public QObject
{
    Q_OBJECT
public:
    struct Party
    {
        QString number;
        QString name;
        // User name of a colleague; empty for an outside party.
        QString user;
        // The colleague's resource ("users/user-7"), or the trunk's.
        QString resource;
        // An extension of the system without a user (a doorbell): its
        // calls are internal.
        bool internal = false;
    };

    struct Call
    {
        qint64 id = 0;
        QString device;
        // The leg's channel: the desk phone's own name, or the SIP Call-ID.
        QString channel;
        QString chain;
        bool outbound = false;
        bool internal = false;
        Party party;
        // "ringing", "busy", "hold" or "hangup".
        QString state;
        qint64 startedMs = 0;
        qint64 busySinceMs = 0;
        // When the call ended (0 while it runs), the time it spent on hold
        // before the current hold, since when it is held (0: not held) and
        // how often it was put on hold.
        qint64 endedMs = 0;
        qint64 heldMs = 0;
        qint64 holdSinceMs = 0;
        int holdCount = 0;
        bool recording = false;
        bool recorded = false;
        bool picked = false;
        int recordNumber = 0;
        QString dtmf;
        QString callerName;
        // How the call ended: "hangup", "transfer", "noanswer"; "busy" or
        // "declined" when the user's softphone refused it before it rang.
        QString result;
        // The recording: its audio file on SIP (empty on the desk phone,
        // whose recording is made from its length), the time recorded so
        // far and, while recording, since when.
        QString recordFile;
        qint64 recordedMs = 0;
        qint64 recordingSinceMs = 0;
        // The call's entry in the event log, once the call ended.
        QString journalEvent;
    };

    // One command as it reached the system, with the answer it got.
    struct Command
    {
        QString name;
        QString device;
        QString argument;
        bool accepted = false;
        QString failure;
    };

    explicit TelephoneSystem(TestServer &server, QObject *parent = nullptr);
    ~TelephoneSystem() override;

    // The user: number, name and user name. Default 242 "Alice Example" alice.
    void setUser(const Party &user) { m_user = user; }
    Party user() const { return m_user; }
    // Everyone the system can connect a call to: the colleagues' user
    // contacts (extension, display name, user name) and queues.
    void setDirectory(const QList<vx::proto::contact::Contact> &contacts);
    void addParty(const Party &party);

    // The user's devices: `name` as channel events name them; commands name
    // a device by its id, or by its name when it has none.
    void addDeskPhone(const QString &name, const QString &id = QString());
    void addSoftphone(const QString &name, const QString &id = QString());
    bool isSoftphone(const QString &device) const { return m_softphones.contains(deviceName(device)); }
    bool isDevice(const QString &device) const
    {
        return m_softphones.contains(deviceName(device)) || m_deskPhones.contains(deviceName(device));
    }
    // The name of the device a command names by id or name.
    QString deviceName(const QString &device) const { return m_deviceIds.value(device, device); }
    void setSipFarEnds(SipFarEnds *farEnds) { m_sip = farEnds; }

    // The far end of a desk phone's call answers after this many ms.
    void setAnswerDelay(int ms) { m_answerDelay = ms; }
    int answerDelay() const { return m_answerDelay; }

    // For the test server: the answer to a call command, nothing for
    // other requests. An empty reply stands for "answered, nothing to say".
    std::optional<vx::proto::message::ServerMessage> answer(const vx::proto::message::ClientMessage &msg);

    // --- calls the system starts itself
    // A call on the user's desk phone in the given state ("busy" or
    // "hold"), as if it had run for `busySeconds`.
    qint64 seedCall(const QString &device, const Party &party, bool outbound, const QString &state, qint64 busySeconds,
                    qint64 id = 0);
    // The demo's two calls on the device: a connected one with an outside
    // number and a held one with a colleague, announced a second after each
    // synchronisation, so that every later connection of a client gets them
    // again as long as they run.
    void seedDemoCalls(const QString &device);
    // Runs the system's clock ahead by `ms` (the times it keeps of calls:
    // started, connected, held, ended), for tests of those times.
    void advanceClock(qint64 ms) { m_clockAheadMs += ms; }
    // Announces every live call again (a client that connected anew).
    void announceCalls();
    // A caller rings the user's device. On the softphone the colleague's
    // phone calls over SIP; false when that cannot be.
    bool ringUser(const QString &device, const Party &caller);
    // A call from `caller` rings at the colleague `colleagueNumber`: the
    // user may pick it up. Returns the pickup's event id.
    QString ringColleague(const Party &caller, const QString &colleagueNumber);
    void endColleagueRinging(const QString &eventId);
    // A voicemail the caller left; its journal entry follows at once.
    void leaveVoicemail(const Party &caller, int seconds);
    // A call on the device that was recorded for `seconds` and has ended:
    // its journal entry names its recording. Returns the call's id.
    qint64 seedRecordedCall(const QString &device, const Party &party, bool outbound, int seconds);
    // The same from a line of text, as a person at the system's console
    // types it: "call <number> [device]" (a colleague or outside caller
    // rings the user's device; by default the softphone when the caller
    // has a phone on the SIP side, otherwise the desk phone), "ring
    // <caller> <colleague>" (a call rings at a colleague's phone, whose
    // contact record shows it ringing until the call is gone),
    // "voicemail <caller> <seconds>", "hangup" (every call of the user's
    // ends from the other side). False for a line it cannot carry out.
    bool command(const QString &line);

    // --- the SIP side reports (telephonesip.cpp)
    // An INVITE between the user's softphone and a colleague's phone
    // reached the colleague (outbound) or left it (inbound).
    void sipRinging(const QString &callId, const QString &colleagueNumber, bool outbound);
    void sipAnswered(const QString &callId);
    void sipHeld(const QString &callId, bool held);
    void sipEnded(const QString &callId, bool answeredElsewhere = false);
    // The user's softphone refused a colleague's INVITE before it rang (as
    // busy beside a video call, or declined beside another call): the
    // system rang it and had to end it, unanswered, with `result` ("busy"
    // or "declined"), a missed call in the user's journal.
    void sipRefused(const QString &callId, const QString &colleagueNumber, const QString &result);
    void sipDtmf(const QString &callId, QChar digit);

    // --- records
    QList<Call> calls() const { return m_calls; }
    std::optional<Call> call(qint64 id) const;
    std::optional<Call> callOnChannel(const QString &channel) const;
    QList<Command> commands() const { return m_commands; }
    // The voicemails in the box: id, folder.
    QHash<QString, QString> voicemailFolders() const;
    // The event-log names of the voicemails' journal entries, oldest first.
    QStringList voicemailEvents() const;

    // --- the audio of voicemails and recordings (callaudio.cpp)
    // The user's voicemail box: its number (the user's number), as the
    // session's user record names it.
    QString mailbox() const { return m_user.number; }
    // An address below "/audio/" on the sign-in server for a download the
    // system answered: the WAV bytes, nothing for another path. Counts the
    // download.
    std::optional<QByteArray> audioDownload(const QByteArray &path);
    // The asset names of the audio downloaded so far, in order.
    QStringList audioDownloads() const { return m_audioDownloads; }
    // A WAV file of a recorded call or a left message: 16-bit mono at 16 kHz,
    // `milliseconds` long, of two tones taking turns each `turnMs`.
    static QByteArray wavOfTones(qint64 milliseconds, int firstHz, int secondHz, int turnMs);

signals:
    // A call's state changed; "hangup" last.
    void callChanged(qint64 id, const QString &state);
    void commandHandled(const QString &name, bool accepted);

private:
    using ServerMessage = vx::proto::message::ServerMessage;
    using ClientMessage = vx::proto::message::ClientMessage;

    struct Voicemail
    {
        QString id;
        QString folder;
        int seconds = 0;
        Party caller;
        QString journalEvent;
        // The message as the caller spoke it.
        QByteArray audio;
    };
    struct Pickup
    {
        QString eventId;
        Party caller;
        QString colleague;
        // The colleague's phone state before the call rang there, which its
        // contact record gets back when the ringing ends.
        int phoneStateBefore = -1;
    };

    // The phone state in the contact record of the colleague with that
    // extension, sent to every session; the state before, or -1 when no
    // record has the extension.
    int setColleaguePhoneState(const QString &extension, int state);

    // The system's clock (ms since the epoch): the wall clock, plus what a
    // test advanced it by.
    qint64 now() const;
    // Keeps the call's hold time and count for a change to `state`.
    void countHold(Call &call, const QString &state);
    Call *find(qint64 id);
    Call *findChannel(const QString &device, const QString &channel);
    Party party(const QString &number) const;
    Call &newCall(const QString &device, const QString &channel, bool outbound, const Party &party);
    void setState(Call &call, const QString &state);
    void pushEvent(const Call &call, const QString &type);
    void end(qint64 id, const QString &result);
    // Logs the ended call's journal entry; its event name.
    QString pushJournal(const Call &call);
    void pushRecordEvent(const Call &call, const QString &type);
    void forward(const ServerMessage &command);
    ServerMessage success(const QString &message = QString()) const;
    ServerMessage failure(const QString &message) const;
    ServerMessage record(const QString &name, const QString &device, const QString &argument,
                         const ServerMessage &reply);
    QList<Call *> liveCalls(const QString &device);

    ServerMessage dial(const vx::proto::legacy::Dial &dial);
    ServerMessage hangup(const vx::proto::legacy::Hangup &hangup);
    ServerMessage offhook(const vx::proto::legacy::Offhook &offhook);
    ServerMessage hold(const vx::proto::legacy::Hold &hold);
    ServerMessage blindTransfer(const vx::proto::legacy::Transfer &transfer);
    ServerMessage attendedTransfer(const vx::proto::legacy::PhoneTransfer &transfer);
    ServerMessage conference(const vx::proto::legacy::Conference &conference);
    ServerMessage dtmf(const vx::proto::legacy::Dtmf &dtmf);
    ServerMessage pickup(const vx::proto::legacy::Pickup &pickup);
    ServerMessage findChain(const vx::proto::legacy::FindChain &find);
    ServerMessage startRecord(const std::string &channel, bool start);
    ServerMessage findRecord(const vx::proto::legacy::FindRecord &find);
    ServerMessage findVoicemail(const vx::proto::legacy::FindVoicemailbox &find);
    ServerMessage moveVoicemail(const vx::proto::legacy::Move &move);
    ServerMessage callerIdUpdate(const vx::proto::legacy::CallerIdUpdate &update);
    // The asset request of a voicemail ("voicemail/<box>/<id>") or a
    // recording ("recording/<record id>/<rule>/<file>"); nothing for other
    // names (a chat file's).
    std::optional<ServerMessage> audioAsset(const std::string &name);
    // The recorded call of "rec-<id>", live or ended.
    const Call *recordedCall(const QString &recordId) const;
    QByteArray recordingAudio(const Call &call) const;

    TestServer &m_server;
    SipFarEnds *m_sip = nullptr;
    Party m_user{QStringLiteral("242"), QStringLiteral("Alice Example"), QStringLiteral("alice"),
                 QStringLiteral("users/user-42")};
    QHash<QString, Party> m_directory;
    qint64 m_clockAheadMs = 0;
    QStringList m_deskPhones;
    QStringList m_softphones;
    QHash<QString, QString> m_deviceIds;
    QList<Call> m_calls;
    QList<Call> m_ended;
    QList<Command> m_commands;
    QList<Voicemail> m_voicemails;
    QList<Pickup> m_pickups;
    // Softphone dials sent back to the client, waiting for their INVITE.
    QStringList m_pendingSoftphoneDials;
    // Callers whose call the user picked up on the softphone: their call
    // reaches it next, and the system takes it off hook there.
    QStringList m_pendingSoftphonePickups;
    int m_answerDelay = 1500;
    qint64 m_nextCallId = 9201;
    quint64 m_nextCommandId = 60001;
    int m_nextPickup = 1;
    int m_nextVoicemail = 1;
    QStringList m_audioDownloads;
};

} // namespace vxtest
