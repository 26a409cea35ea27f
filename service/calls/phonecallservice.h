#pragma once

#include <QSharedPointer>
#include <QString>

#include "data/call/phonecall.h"
#include "data/phonebookentry.h"
#include "data/rosteritem.h"
#include "data/telephony/outboundrule.h"
#include "service/callparticipantinterface.h"
#include "util/serviceref.h"

namespace vx::cmd::base {
class ChannelEvent;
class Dial;
} // namespace vx::cmd::base

namespace data {
class PhonecallChain;
class RosterUser;
namespace ui {
class MediaStream;
}
} // namespace data

namespace service {

class ConnectionService;
class ToastService;

// Keeps the account's call list in step with the server's channel events on
// all of the user's devices and turns every call action of the user into a
// legacy command. The answers to the commands only complete their requests
// or report failures; the calls change by the channel events that follow.
class PhonecallService : public CallParticipantInterface
{
    Q_OBJECT
public:
    PhonecallService();
    ~PhonecallService() override;

    void initialize() override;
    void stop() override;

    // A call the client shows before the server reports it (id -1); cleaned
    // up when no server id arrives within TemporaryCallTimeoutMs. Not yet
    // listed: the caller adds it.
    data::call::PhonecallPtr createTemporaryCall(const QString &number, const QString &device, bool internal,
                                                 const data::ContactPtr &participant, bool outbound, bool fromPush);
    // The one temporary call (every dial path refuses while it exists), or
    // none.
    data::call::PhonecallPtr temporaryCall() const;
    // Wires the call's requests to the call control and puts it at the front
    // of the account's call list.
    void addPhonecall(const data::call::PhonecallPtr &call);
    // A dial on this client's own softphone comes back from the server as
    // its command to the softphone: the dial's call is listed (and its views
    // built) once the softphone has dialled, so that the INVITE leaves
    // first, and at the latest PendingDialShowMs after the request left.
    bool hasPendingDial() const;
    static constexpr int PendingDialShowMs = 16;
    // The softphone has dialled number on device at the server's command:
    // lists the dial's call now, the temporary call of this client's own
    // dial or, for a dial made elsewhere, a new one.
    void showSoftphoneDial(const QString &number, const QString &device);
    // The first listed call whose channel on its preferred device is channel.
    data::call::PhonecallPtr findCallByChannel(const QString &channel) const;

    // The caller's name on the server for the call's current channel.
    void sendCallerIdUpdate(const data::call::PhonecallPtr &call, const QString &name) override;
    void applyPhonebookEntry(const data::call::PhonecallPtr &call, const data::PhonebookEntryPtr &entry) override;
    void refreshParticipantAvatar(const data::call::PhonecallPtr &call) override;

    void handleChannelEvent(const vx::cmd::base::ChannelEvent &event);

    // The time-out of a temporary call; tests shorten it.
    void setTemporaryCallTimeout(int ms) { m_temporaryCallTimeoutMs = ms; }
    static constexpr int TemporaryCallTimeoutMs = 30000;
    static constexpr int HangupCleanupMs = 2500;
    static constexpr int FetchVCardDialTimeoutMs = 5000;

signals:
    void doSendDial(QSharedPointer<vx::cmd::base::Dial> dial, data::call::PhonecallPtr temporaryCall);
    void conferenceChanged(data::call::PhonecallPtr call, data::call::PhonecallPtr callToGroupWith);
    void conferenceClosed();
    void willSendOffhook();
    void establishCallFailed(bool outbound);
    void tempCallCreated();
    // The softphone plays its busy tone.
    void playBusyRequested();
    // The softphone takes the call over by dialling its resume code.
    void resumeCallRequested(const QString &channel, qint64 phonecallId);

public slots:
    void fetchVCardAndDial(const QString &userBareJid);
    void dialViaSettings(const QString &viaSettings, const QString &name);
    void dialViaSettings(const QString &viaSettings);
    void onRosterItemAdded(const data::RosterItemPtr &item);
    void onSelectedDeviceChanged();
    void dial(const QString &number, const QString &deviceName, const QString &forceSetPrefix);
    void dial(const QString &number, const QString &deviceName);
    void dial(const QString &number);
    void acceptCall(data::call::Phonecall *phonecall);
    void hangupCall(data::call::Phonecall *phonecall);
    void holdCall(data::call::Phonecall *phonecall);
    void unholdCall(data::call::Phonecall *phonecall);
    void transferCall(data::call::Phonecall *phonecall, const QString &target);
    void attendedTransferCall(data::call::Phonecall *phonecall);
    void transferBoth(data::call::Phonecall *phonecall, const QString &target);
    void createConference(data::call::Phonecall *phonecall);
    void sendDtmf(data::call::Phonecall *phonecall, const QString &dtmfDigits);
    void fetchChain(data::PhonecallChain *phonecallChain);
    void onStreamAdded(const QSharedPointer<data::ui::MediaStream> &stream);
    void onStreamRemoved(const QSharedPointer<data::ui::MediaStream> &stream);
    void onSendDial(QSharedPointer<vx::cmd::base::Dial> dial, data::call::PhonecallPtr temporaryCall);

private:
    // Whether the dial got as far as its temporary call.
    bool dialChecked(const QString &number, const QString &deviceName, const QString &forceSetPrefix);
    // The refusals of every dial before its temporary call is made: the
    // selected device is a mobile phone only, or a group call runs. Tells
    // the user why.
    bool dialRefused();
    // The temporary call of an outbound dial to number on device, named
    // after the roster's entry of the number.
    data::call::PhonecallPtr createOutboundTemporaryCall(const QString &number, const QString &device);
    // Lists the dial's call now, if it still waits; the one place that
    // releases it.
    void showPendingDial();
    void dialRosterUser(const QSharedPointer<data::RosterUser> &user);
    // A colleague's call met before the contact list named its party by
    // number only: the listed entry of that number takes its place.
    void adoptListedParticipant(const data::RosterItemPtr &item);
    bool hasCallAwaitingItsParty() const;
    // The dial prefix of an external number under the active outbound
    // route, or the forced one; empty without a route.
    QString outboundPrefix(const QString &forceSetPrefix) const;
    QString transferPrefix() const;
    // The rule of the controller's active route (named in *route), or null.
    data::OutboundRulePtr activeOutboundRule(QString *route) const;
    void createPhonecall(const vx::cmd::base::ChannelEvent &event);
    void initPhonecall(const data::call::PhonecallPtr &call, const vx::cmd::base::ChannelEvent &event);
    void updatePhonecall(const data::call::PhonecallPtr &call, const vx::cmd::base::ChannelEvent &event);
    void replaceLabels(const data::call::PhonecallPtr &call, const vx::cmd::base::ChannelEvent &event) const;
    void resolvePreferredDevice(const data::call::PhonecallPtr &call, const QString &device) const;
    void updateCurrentDevice(const data::call::PhonecallPtr &call) const;
    data::call::PhonecallPtr strongCall(data::call::Phonecall *phonecall) const;
    data::DevicePtr deviceForJoiningHeldCall(data::call::Phonecall *phonecall, const QString &capability,
                                             const char *notBusy, const char *noCapability, const char *noHeldCall);
    void sendHold(data::call::Phonecall *phonecall, int expectedState, const char *wrongState,
                  const char *noCapability);
    // Ends a call whose set-up failed: busy tone and establishCallFailed.
    void failCall(const data::call::PhonecallPtr &call);
    void toast(const QString &message, const QString &tag);
    bool hasSoftphone() const;

    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<ToastService> m_toastService;
    data::ContactPtr m_pendingDialParticipant;
    // The dial's call not listed yet (see hasPendingDial()).
    data::call::PhonecallPtr m_pendingDial;
    int m_temporaryCallTimeoutMs = TemporaryCallTimeoutMs;
};

} // namespace service
