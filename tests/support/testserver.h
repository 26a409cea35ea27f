#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "asset.pb.h"
#include "call.pb.h"
#include "chat.pb.h"
#include "contact.pb.h"
#include "event.pb.h"
#include "legacy.pb.h"
#include "message.pb.h"
#include "profile.pb.h"
#include "session.pb.h"
#include "team.pb.h"
#include "whatsapp.pb.h"

class QWebSocket;
class QWebSocketServer;

namespace vxtest {

// The last segment of a path: "contacts/user-7" and "users/user-7" name the
// same contact.
std::string lastSegment(const std::string &path);

class TcpRelay;
class FaxUploadServer;
class TelephoneSystem;
struct LineKeySets;

// Claims of the API token the test server issues. The defaults match
// nothing; tests fill in what the client under test expects.
struct TokenClaims
{
    QString instance = QStringLiteral("testinstance");
    QString workstation;
    QString clientVersion;
    QString tokenDurability = QStringLiteral("DURABILITY_EXTENDED");
    QStringList clientFeatures;
    QByteArray appInfoJson = "{}";
    QString identity = QStringLiteral("alice");
    QString applianceId = QStringLiteral("appliance-1");
    QString clientIdentifier = QStringLiteral("client-1");
    qint64 validForSeconds = 3600;
};

// A server of the wire protocol for tests: wss:// on 127.0.0.1 with a
// certificate made at start, reached through a relay that can freeze the
// link. It checks the token in "Sec-WebSocket-Protocol", answers
// createSessionRequest from a fixture, serves the event stream, answers other
// requests through a scripted handler, pushes frames, records every frame
// the client sent and drops or freezes the link on command.
class TestServer : public QObject
{
    Q_OBJECT
public:
    explicit TestServer(QObject *parent = nullptr);
    ~TestServer() override;

    // Makes the certificate and starts listening; false with a reason on
    // failure.
    bool start(QString *error = nullptr);
    // Before start(): a folder that keeps the server from one run to the
    // next, as the company's server keeps its data over a restart: the CA
    // and the server's key, the port, the tokens issued and the events
    // appended to the log.
    void setStateDirectory(const QString &dir) { m_stateDir = dir; }

    // The CA that signed the server certificate; clients must trust it.
    QList<QSslCertificate> caCertificates() const { return m_caCertificates; }
    // The folder of ca.pem, and of server.pem and server.key (for
    // 127.0.0.1), which further servers of the test may use too.
    QString certificateDir() const { return m_dir.path(); }

    quint16 port() const;
    QString wsUrl() const;

    // Issues a token for this server and accepts only it from now on.
    QString issueToken(const TokenClaims &claims);
    void setAcceptedToken(const QString &token) { m_acceptedToken = token; }
    QString acceptedToken() const { return m_acceptedToken; }
    // Keeps accepting the token besides the one issued last: a user signed
    // in on two machines holds two tokens.
    void acceptAlso(const QString &token) { m_alsoAccepted.insert(token); }
    bool accepts(const QString &token) const
    {
        return !token.isEmpty() && (token == m_acceptedToken || m_alsoAccepted.contains(token));
    }
    static QString makeToken(const QJsonObject &payload);
    // A demo or fixture file's bytes, or its JSON object; false with the
    // reason in error when it cannot be read or parsed.
    static bool readFile(const QString &path, QByteArray *data, QString *error);
    static bool readJsonObject(const QString &path, QJsonObject *root, QString *error);

    // --- session
    void setSessionResponse(const vx::proto::api::CreateSessionResponse &response);
    // Whether the user allows a second call while one runs (the session's
    // user record; set after setSessionResponse): without it the client
    // leaves a second inbound call aside.
    void setCallWaiting(bool allowed)
    {
        m_sessionResponse.mutable_user_info()->mutable_identity()->set_callwaiting(allowed);
    }
    static vx::proto::api::CreateSessionResponse makeSessionResponse(int userId, const QStringList &roletypes,
                                                                     bool debug, const QString &features);
    // Off: createSessionRequest gets no answer (the client stays in HandShake).
    void setAnswerSession(bool answer) { m_answerSession = answer; }
    // The answer to the next request of that case is lost on its way: the
    // server serves the request as always (its state changes), but the
    // frames that answer it (those with its id) do not leave; the event
    // stream such a request asks for is not served. Once per call.
    void dropAnswerOnce(vx::proto::message::ClientMessage::MsgCase msgCase) { m_dropAnswers.append(int(msgCase)); }
    // The user's telephony devices: one static location "Office" of the
    // session's user info holds them (set after setSessionResponse). Channel
    // events name a device by its name.
    void setUserDevices(const QList<vx::proto::legacy::Phonedevice> &devices);

    // --- event stream
    // The event log: events/event-1 .. events/event-count; payloads from the
    // generator (default: chat text messages).
    void setEventCount(quint64 count)
    {
        m_eventCount = count;
        m_generatedNames.clear();
    }
    quint64 eventCount() const { return m_eventCount; }
    void setEventGenerator(std::function<void(quint64 number, vx::proto::event::Event &event)> generator)
    {
        m_eventGenerator = std::move(generator);
        m_generatedNames.clear();
    }
    // Appends an event to the log after the generated ones, as the server
    // records what its users do: named "events/event-<position>" when it
    // has no name, stamped now when it has no time. Every client whose
    // replay has caught up gets it at once; a client still replaying gets
    // it with its replay. Returns the event's name.
    QString appendEvent(vx::proto::event::Event event);
    // Appends several events as appendEvent does, and a client whose replay
    // has caught up gets them in one frame.
    QStringList appendEvents(QList<vx::proto::event::Event> events);
    // The events appended so far, oldest first.
    QList<vx::proto::event::Event> appendedEvents() const { return m_appended; }
    // The log's length: generated and appended events.
    quint64 logSize() const { return m_eventCount + quint64(m_appended.size()); }
    // The log's event at a position (from 1).
    vx::proto::event::Event eventAt(quint64 position) const;
    // The position after which a client that last saw `name` resumes: the
    // position of the event of that name; for a name the log does not hold,
    // the number it ends in.
    quint64 resumePosition(const QString &name) const;
    // The resource name of the signed-in user ("users/user-<id>").
    QString ownUserName() const;
    void setEventsPerFrame(int count) { m_eventsPerFrame = qMax(1, count); }
    // Off: getEventsRequest is answered with a Failure instead.
    void setServeEvents(bool serve) { m_serveEvents = serve; }
    // Overrides the last_known_event of the GetEventsResponse.
    void setReportedLastKnown(const QString &name) { m_reportedLastKnown = name; }

    // --- scripted answers: return a reply (its id is set by the server), or
    // nothing to stay silent. Runs before the built-in answers; a reply
    // replaces them.
    using Handler =
            std::function<std::optional<vx::proto::message::ServerMessage>(const vx::proto::message::ClientMessage &)>;
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // --- the user's own contact (testserverowncontact.cpp), once profiles
    // or contacts are set: an UpdateUserContactRequest for the own contact
    // is answered and changes its record (the named profile's display name,
    // icon and colour, the status text, the picture), which then goes to
    // every session of the user as a contact change; an unknown profile or
    // another contact fails. With profiles, a location change also sends
    // the record with the new location name.
    void setProfiles(const QList<vx::proto::profile::Profile> &profiles);
    // Reads {"profiles": [<Profile>]}.
    bool loadProfiles(const QString &path, QString *error = nullptr);
    // Sends the full profile list to every connected client.
    void pushProfileList();

    // --- teams (testserverteams.cpp), answered when the handler does not
    // answer first. A queue has its agents and waiting calls: a
    // subscription is answered and followed by the events it asks for; the
    // changes below are pushed to the subscribed parts. getQueuePauseReasons
    // is answered with the reasons. A transfer of a listed waiting call is
    // answered with a success, drops the call from its queue and rings the
    // pickup device with a new call from the caller's number. Agent login,
    // logout, pause and unpause are answered with a success and push the
    // agent's new queue member state (case 119).
    void setQueue(const QString &name, const QString &displayName,
                  const QList<vx::proto::team::QueueMemberState> &members,
                  const QList<vx::proto::team::QueueCallEntry> &calls);
    void setQueueMembers(const QString &name, const QList<vx::proto::team::QueueMemberState> &members);
    void setQueueCalls(const QString &name, const QList<vx::proto::team::QueueCallEntry> &calls);
    void setPauseReasons(const QStringList &reasons);
    // Reads {"pauseReasons": [...], "ownStates": [<legacy QueueMemberState>],
    // "queues": [{"name", "displayName", "members": [{"name", "dynamic",
    // "loggedin", "paused", "pauseReason"}], "calls": [{"phonecall",
    // "displayName", "number", "secondsAgo"}]}]}; the own states go into
    // the session's user record.
    bool loadTeams(const QString &path, QString *error = nullptr);
    void setPickupDevice(const QString &device) { m_teams.pickupDevice = device; }
    // Off: agent commands are answered without the pushed member state.
    void setPushAgentStates(bool push) { m_teams.pushAgentStates = push; }
    // The name of the queue's last subscription with its two flags; empty
    // flags list when never subscribed.
    QList<bool> queueSubscription(const QString &name) const { return m_teams.subscriptions.value(name); }
    // On (testserverteamstate.cpp): the agent commands change the agents'
    // states for the run instead: the queue's member list, and the user's
    // own state in the session's user record, pushed to every session; an
    // unknown team or agent, a static member and a pause or resume while
    // logged out fail.
    void setTeamState(bool on) { m_teams.keepStates = on; }
    // A member's state in the queue's list as it is now.
    std::optional<vx::proto::team::QueueMemberState> queueMember(const QString &queue, const QString &member) const;
    // The user's own states, as the next session starts with them.
    vx::proto::legacy::QueueMemberStates ownQueueStates() const
    {
        return m_sessionResponse.user_info().queuememberstates();
    }

    // --- mobile pairing: StartPairing is answered with this code and
    // lifetime (in seconds), Unpair with a success; a non-empty failure text
    // answers either with a Failure instead.
    void setPairingAnswer(const QString &qrCode, int lifetime)
    {
        m_pairingQrCode = qrCode;
        m_pairingLifetime = lifetime;
    }
    void setPairingFailure(const QString &message) { m_pairingFailure = message; }
    void setUnpairFailure(const QString &message) { m_unpairFailure = message; }
    // The device names of the StartPairing and Unpair requests received, in
    // order.
    QStringList pairingRequests() const;
    QStringList unpairRequests() const;

    // --- outbound routes, answered when the handler does not answer first:
    // getOutboundRoutesRequest with these routes; setOutboundRouteRequest
    // with OUTCOME_NOTFOUND for a name none of them has, otherwise with a
    // success followed by a change event naming the route (an empty name
    // stands for the user's own identity, the route of an empty name).
    // The session answer names the active route.
    void setOutboundRoutes(const QList<vx::proto::call::OutboundRoute> &routes);
    // Reads {"outboundRoutes": [<OutboundRoute>, ...]} in the schema's JSON
    // mapping.
    bool loadOutboundRoutes(const QString &path, QString *error = nullptr);
    vx::proto::call::OutboundRoute activeOutboundRoute() const { return m_activeRoute; }

    // --- locations, answered when the handler does not answer first: the
    // request for all locations with these; a change of location with a
    // success and then the new current locations (the static location of
    // the session's user info and the chosen one); a logout and a follow-me
    // save with a success and then the current locations as they are now.
    // Reads {"locations": [<Location>, ...]} in the schema's JSON mapping.
    bool loadLocations(const QString &path, QString *error = nullptr);
    void setActiveOutboundRoute(const vx::proto::call::OutboundRoute &route) { m_activeRoute = route; }

    // --- line keys (testserverlinekeys.cpp), answered when the handler does
    // not answer first: a load of ".../devices/device-<id>/blfset" with the
    // device's own set and the administrator's default, a save replacing
    // the device's own set and echoing it. A device not in the file has an
    // empty set of its own. Reads {"devices": [{"device": <id>,
    // "adminBlfSet": <BlfSet>, "blfSet": <BlfSet>}]} in the schema's JSON
    // mapping.
    bool loadLineKeys(const QString &path, QString *error = nullptr);

    // --- contacts, answered when the handler does not answer first. The
    // list answers getContactListRequest. Subscription and contact-detail
    // requests are accepted, and the records of the contacts they name (one
    // record per contact) follow in a contact change event.
    void setContacts(const vx::proto::contact::ContactList &list, const QList<vx::proto::contact::Contact> &records);
    // Reads list and records from a JSON file in the schema's JSON mapping:
    // {"contactList": <ContactList>, "contacts": [<Contact>, ...]}.
    bool loadContacts(const QString &path, QString *error = nullptr);
    bool hasContacts() const { return m_hasContacts; }
    // A contact put into a folder of the list or taken out of it
    // (testservercontactlist.cpp) is answered and changes the list; every
    // session hears it as a contact list event. An unknown folder or a
    // contact without a record fails. The contacts of a folder as they
    // are now:
    QStringList contactFolderMembers(const QString &folder) const;
    QList<vx::proto::contact::Contact> contactRecords() const { return m_contactRecords; }

    // --- the telephone system (telephonesystem.h), created on first use:
    // from then on it answers the call commands the handler leaves.
    TelephoneSystem *telephone();
    // The sign-in server's downloads of voicemail and recording audio
    // (callaudio.cpp): the bytes for a path below "/audio/", once the
    // telephone system answered its asset request.
    std::optional<QByteArray> callAudio(const QByteArray &path);
    // The user's voicemail box in the session's user record (set after
    // setSessionResponse).
    void setVoicemailbox(const QString &mailbox, const QString &name);

    // --- phonebooks, answered when the handler does not answer first: the
    // company phonebook and one private phonebook per user name, with pages
    // (total, offset, scroll; a letter starts the page 30 rows before the
    // first name with that initial), searches (type "all": the company's
    // and the named user's entries whose display name holds the query),
    // create, update and delete, saving from a call, copy and move. New
    // entries get ids from 1000 on. An unknown id is answered with a Failure.
    using PhonebookRecord = vx::proto::legacy::PhonebookEntry;
    void setCompanyPhonebook(const QList<PhonebookRecord> &entries);
    // A company phonebook of `total` entries made on demand, never stored;
    // the generator gets the row and must give rows in name order. Entry
    // commands on it are refused.
    void setGeneratedCompanyPhonebook(int total, std::function<PhonebookRecord(int row)> generator);
    void setPrivatePhonebook(const QString &user, const QList<PhonebookRecord> &entries);
    QList<PhonebookRecord> companyPhonebook() const { return m_company; }
    QList<PhonebookRecord> privatePhonebook(const QString &user) const { return m_private.value(user); }
    // Reads {"company": [<PhonebookEntry>], "private": {"<user>": [...]}}
    // in the schema's JSON mapping.
    bool loadPhonebooks(const QString &path, QString *error = nullptr);
    bool hasPhonebooks() const { return m_hasPhonebooks; }
    // On: phonebook commands get no answer at all.
    void setPhonebookSilent(bool silent) { m_phonebookSilent = silent; }
    // On: the answers to listing requests are kept back until
    // releasePhonebookAnswers() sends them, oldest first or newest first;
    // with a count, only that many of them from that end.
    void setHoldPhonebookListings(bool hold) { m_holdPhonebookListings = hold; }
    void releasePhonebookAnswers(bool newestFirst = false, int count = -1);
    int heldPhonebookAnswers() const { return int(m_heldPhonebookAnswers.size()); }

    // --- fax (testserverfax.cpp), answered when the handler does not
    // answer first. The asset request under "faxserver/waiting/" (case 50)
    // is answered with an upload URL on the fax upload endpoint (host
    // "upload.invalid", which the client replaces with its login host), the
    // object name "faxserver/waiting/<n>" (n counts from 40) or the one set,
    // and the display name set; a Failure with the text; or silence.
    // NewJobInfo and CancelJob are answered with a success, a Failure or
    // silence. The endpoint records every POST and answers it with the
    // status set, at once or, while held, on release.
    enum class FaxAnswer {
        Answer,
        Failure,
        Silence
    };
    struct FaxUpload
    {
        QByteArray path;
        QByteArray contentType;
        QByteArray body;
        // The multipart body split at its boundaries: headers and content of
        // each form field.
        struct Field
        {
            QByteArray headers;
            QByteArray content;
        };
        QList<Field> fields() const;
    };
    // Starts the HTTPS upload endpoint on 127.0.0.1 (with the server's
    // certificate); false on failure.
    bool startFaxUploads();
    quint16 faxUploadPort() const;
    void setFaxAssetAnswer(FaxAnswer answer, const QString &failure = QString())
    {
        m_fax.assetAnswer = answer;
        m_fax.assetFailure = failure;
    }
    // Empty: generated names.
    void setFaxObjectName(const QString &name) { m_fax.objectName = name; }
    void setFaxDisplayName(const QString &name) { m_fax.displayName = name; }
    void setFaxJobAnswer(FaxAnswer answer, const QString &failure = QString())
    {
        m_fax.jobAnswer = answer;
        m_fax.jobFailure = failure;
    }
    void setFaxUploadStatus(int status);
    void setHoldFaxUploads(bool hold);
    void releaseFaxUploads();
    QList<FaxUpload> faxUploads() const;
    // The fax commands received, in order.
    QList<vx::proto::legacy::NewJobInfo> faxJobs() const;
    QStringList faxCancellations() const;
    // The fax device extension of the session's user record (empty: none).
    void setFaxDevice(const QString &extension);
    int faxAssetRequests() const;
    // On (testserverfaxstate.cpp): the fax jobs are kept for the run
    // instead of the answers set: an asset request opens a job, its upload
    // to the sign-in server stores the document, NewJobInfo sends the job
    // (logged as an outgoing fax in the journal) and CancelJob drops it;
    // unknown jobs, a job without document or number and a job sent or
    // cancelled already fail.
    void setFaxState(bool on) { m_fax.keepJobs = on; }
    struct FaxJob
    {
        // The uploaded document (the form's file field).
        QByteArray document;
        bool uploaded = false;
        // "waiting", "sent" or "cancelled".
        QString state = QStringLiteral("waiting");
        QString number;
        QString title;
        // The journal entry of the sent fax.
        QString journalEvent;
    };
    // The job by its id (the last segment of its object name).
    std::optional<FaxJob> faxJob(const QString &id) const;
    // The sign-in server's upload of a kept fax job's document (true when it
    // was one).
    bool takeFaxUpload(const QByteArray &path, const QByteArray &contentType, const QByteArray &body);

    // --- messenger conversations (testservermessenger.cpp)
    // Once any of these is set the server answers the messenger requests:
    // the templates with the list set; a text with a SendMessageResponse
    // naming its line's event, which joins the event log and reaches every
    // session (from the user, to the team's messenger path, for the number
    // of the target's "tel-" segment), or a Failure when its text is the
    // refused one; a template with the outcome set; a handled mark
    // (UpdateJournalAnnotationRequest) with a success, a Failure with the
    // text, or silence; an asset request below a messenger path with the
    // upload address set, its "%1" counting the assets from 1.
    enum class MessengerAnswer {
        Answer,
        Failure,
        Silence
    };
    void setMessengerTemplates(const QList<vx::proto::whatsapp::Template> &templates);
    void setMessengerRefusedText(const QString &text);
    void setMessengerTemplateOutcome(vx::proto::whatsapp::SendTemplatedMessageResponse::Outcome outcome);
    void setMessengerMarkAnswer(MessengerAnswer answer, const QString &failure = QString());
    void setMessengerAssetUrl(const QString &pattern);
    // Answers every asset fetch (GetAssetRequest) with the download address
    // set, its "%1" the last segment of the asked name; empty: no answer.
    void setMessengerDownloadUrl(const QString &pattern);
    // Back to the defaults above (no templates, nothing refused, no upload
    // address), still answering.
    void resetMessenger();
    // A messenger event as the event stream carries it (payload 80).
    static vx::proto::event::Event messengerEvent(const QString &name, const QString &source, const QString &target,
                                                  const QString &number, qint64 timeMs);
    // Sends the events to every connected client in one frame.
    void pushMessengerEvents(const QList<vx::proto::event::Event> &events);
    // Conversations and templates from a JSON file: {"templates": [{"id",
    // "caption", "body", "placeholders": [{"key", "example"}]}],
    // "conversations": [{"number", "displayName", "team", "lines":
    // [{"minutesAgo", "inbound", "text", "agent"}]}]}. The lines join the
    // end of the event log; the templates are answered.
    bool loadMessenger(const QString &path, QString *error = nullptr);

    // --- chat kept for the run (testserverchat.cpp), answered when the
    // handler does not answer first, once switched on: a text gets the name
    // of its event in the log, which then reaches every session of the user
    // (a text without target or text fails); seen and displayed markers go
    // into the log; a deletion of an own text of the last 8 hours succeeds
    // and logs the deletion (an unknown or foreign one: OUTCOME_ERROR, an
    // older one: OUTCOME_TOO_OLD); a reaction to a known text succeeds and
    // is logged. A file's asset request (parent "<conversation>/assets/")
    // is answered with an address on the sign-in server's upload endpoint;
    // the completed upload logs the file's event (target
    // "<conversation>/assets"), whose name the client fetches
    // (GetAssetRequest: an address below "/download/") and deletes
    // (DeleteAssetRequest: logs the removal). Typing goes to onChatTyping.
    void setChatState(bool on) { m_chat.enabled = on; }
    // How the chat state answers the next text requests, one way per request
    // in turn; the requests after them are stored and answered at once.
    enum class TextAnswer {
        // Stored at once, answered after the delay.
        Late,
        // Stored at once and answered twice.
        Twice,
        // Neither stored nor answered: the server lost it.
        Never,
        // Stored after the delay and answered then, on the link that
        // carried it if that still stands.
        StoredLate,
    };
    void answerNextText(TextAnswer answer, int delayMs = 0) { m_chat.textAnswers.append({answer, delayMs}); }
    // The user's texts in the log of the run (their events), oldest first:
    // those of the client's requests and those of postChatText.
    QList<vx::proto::event::Event> ownChatTexts() const;
    // Hears every chat event the user's requests logged, after the answer.
    void onChatEvent(std::function<void(const vx::proto::event::Event &)> listener)
    {
        m_chat.onEvent = std::move(listener);
    }
    void onChatTyping(std::function<void(const QString &target)> listener) { m_chat.onTyping = std::move(listener); }
    // A colleague who answers a text sent to them after `delayMs`: marks
    // it seen and types at half the time, then reacts to it with a thumb
    // and replies with colleagueReply(text). A file sent to them is marked
    // seen.
    void addAnsweringColleague(const QString &colleague, int delayMs = 1500);
    static QString colleagueReply(const QString &text);
    // A logged event by name (the appended events only).
    std::optional<vx::proto::event::Event> chatEvent(const QString &name) const;
    // What others do: a colleague's text, marker, reaction (logged) and
    // typing (live only).
    // A text dated `atMs` (0: now); from the user, it is a text the user
    // sent from another session.
    QString postChatText(const QString &from, const QString &to, const QString &text, qint64 atMs = 0);
    void postChatMarker(const QString &from, const QString &to, bool seen);
    void postChatReaction(const QString &from, const QString &to, const QString &name, const QString &emoji);
    void postTyping(const QString &from, const QString &to);
    // The sign-in server's upload and download endpoints: a completed chat
    // upload (true when it was one), and a stored file's bytes.
    bool takeChatUpload(const QByteArray &path, const QByteArray &contentType, const QByteArray &body);
    std::optional<QByteArray> chatDownload(const QByteArray &path) const;
    // The same for messenger files: the upload to "/upload/messenger-<n>"
    // (the address of the asset answer, setMessengerFiles) is kept, and
    // "/download/messenger-<n>" serves it.
    bool takeMessengerUpload(const QByteArray &path, const QByteArray &contentType, const QByteArray &body);
    std::optional<QByteArray> messengerDownload(const QByteArray &path) const;
    // Messenger files on the sign-in server: each asset answer names an
    // upload address there and the asset "<parent>messenger-<n>", whose
    // fetch answers the download address.
    void setMessengerFiles();
    // The stored files' bytes by their event names.
    QHash<QString, QByteArray> chatFiles() const { return m_chat.files; }
    // A file a colleague sends: stored and logged as its event (target
    // "<to>/assets"), announcing its size; the event's name.
    QString postChatFile(const QString &from, const QString &to, const QString &displayName, const QByteArray &content);
    // How the sign-in server delivers the stored files from now on, and the
    // size their asset answers announce: -1 the file's own, 0 none (as the
    // answers of voicemail and recordings), any other a size out of step
    // with the file (a record that outlived a change of its file).
    enum class FileDelivery {
        // With its Content-Length, as a deployment does.
        Whole,
        // Without a Content-Length, ended by closing the connection, as a
        // server that streams what it reads.
        Unsized,
        // Without a Content-Length, closed after half of the file, as a
        // proxy in front of the server leaves a transfer it cuts.
        CutShort,
    };
    void setChatFileDelivery(FileDelivery delivery, qint64 announcedSize = -1)
    {
        m_chat.delivery = delivery;
        m_chat.announcedSize = announcedSize;
    }
    FileDelivery chatFileDelivery() const { return m_chat.delivery; }

    // --- the call journal kept for the run (testserverjournal.cpp),
    // answered when the handler does not answer first, once switched on:
    // the label list (FindAllLabels) with the labels set; a note or label
    // change of a journal entry in the log (named by its event or record)
    // succeeds and is logged as a note event (an unknown entry:
    // OUTCOME_NOTFOUND, a label not in the list: OUTCOME_LABEL_NOTFOUND); a
    // handled mark of a known entry succeeds and is logged (an unknown one
    // fails).
    void setJournalState(bool on) { m_journal.enabled = on; }
    void setJournalLabels(const QStringList &labels) { m_journal.labels = labels; }
    // The notes and label changes accepted, in order.
    QList<vx::proto::call::JournalNote> journalNotes() const { return m_journal.notes; }
    // A call's journal entry joins the log (from `source` to the user, or
    // to `target`); its event name.
    QString postJournalEntry(const vx::proto::call::JournalEntry &entry, const QString &source,
                             const QString &target = QString());
    // The log's newest journal entry event of that name or record.
    std::optional<vx::proto::event::Event> journalEntryEvent(const QString &nameOrRecord) const;

    // --- extension switches and doorbells of the contact records
    // (testserverswitches.cpp), answered when the handler does not answer
    // first, once switched on: a switch's state or picture change updates
    // its record, which goes to every session, and a state change is
    // logged (ExtensionSwitchLog, from the user); a doorbell's picture
    // likewise; a door opens (answered) when its record allows it. Unknown
    // names and a door that cannot be opened fail.
    void setSwitchState(bool on) { m_switches.enabled = on; }
    // The doors opened, in order.
    QStringList openedDoors() const { return m_switches.openedDoors; }
    // The contact record of that name as it is now, or null.
    vx::proto::contact::Contact *contactRecord(const std::string &name);
    // Sends the record to every session as a contact change.
    void pushContactRecord(const vx::proto::contact::Contact &record);

    // --- chat groups (testservergroups.cpp), answered with the chat state
    // and the contacts: a new group (named "groups/group-<n>", n from 500)
    // gets a contact record ("contacts/group-<n>") and a folder of its
    // members in the list, the creator first; title, picture, type and
    // description changes update the record; members join and leave, and a
    // member mutes the group. Every change goes to every session (the
    // record as contact change, the folder as contact list event) and joins,
    // leaves and mutes are logged as participant events. The user who
    // leaves gets the group's record as deleted. Unknown groups, members
    // and contacts fail.
    std::optional<vx::proto::chat::Group> chatGroup(const QString &name) const;
    // The member segments ("user-7") of a group, in the order they joined.
    QStringList chatGroupMembers(const QString &name) const;

    // --- the user's own account (testserveraccount.cpp), answered when
    // the handler does not answer first, once switched on: a preferred
    // device of the user's devices (by its "devices/device-<id>") is kept,
    // another one fails; a redirection of the own calls (ModifyOwn) goes
    // into the own contact record, which every session then gets (an empty
    // target switches it off); a team's new avatar (UpdateQueueRequest)
    // goes into the team's contact record, likewise sent to every session
    // (an unknown team fails).
    void setAccountState(bool on) { m_accountEnabled = on; }
    QString preferredDevice() const { return m_preferredDevice; }
    // The redirection of the own contact record ("" when off).
    QString ownRedirection();

    // --- the user's identity and sessions (testserveridentity.cpp),
    // answered when the handler does not answer first, once switched on:
    // - a new password that meets the rules (8 to 49 characters with a
    //   lower-case and an upper-case letter and a digit) is accepted and
    //   replaces the stored one; another one fails and leaves the old one.
    //   The browser sign-in of the test provider asks for no password, so
    //   the new one is not checked at the next sign-in. The server keeps a
    //   salted digest only, and the recorded frame
    //   (received()) has the password taken out.
    // - the PIN (GetPinRequest) is answered when one is set, otherwise
    //   fails; it is shown to the user, so it is held as it is, in memory
    //   only (never in the state folder or a log).
    // - call data for a call channel (SetDatevData) is kept for a live call
    //   of the telephone system; another channel fails.
    // - a dial preparation (PrepareDial) succeeds for a target on one of
    //   the user's devices (by "devices/device-<id>" or its name); no
    //   target or another device fails.
    // - a push registration (PushInfo) with token and vendor is kept for
    //   the session that sent it (its secret as a digest); one without
    //   fails.
    // - the sessions: every session of the user hears the user's sessions
    //   (ClientChangeEvents, from the claims of each session's token) when
    //   one signs in or goes; a takeover by a waiting thin client
    //   (ConnectThinClientRequest) succeeds for another online session of
    //   the user that waits as thin client, which is then given a token of
    //   its own for the session (BecomeSessionEvent); else OUTCOME_ERROR.
    void setIdentityState(bool on) { m_identity.enabled = on; }
    void setPassword(const QString &password);
    bool passwordMatches(const QString &password) const;
    void setPin(const QString &pin) { m_identity.pin = pin; }
    // The call data kept for a channel.
    QString callData(const QString &channel) const { return m_identity.callData.value(channel); }
    // The push registrations kept: "<vendor> <token>" per session.
    QStringList pushRegistrations() const;
    // The sessions of the user as the server reports them.
    QList<vx::proto::session::ClientChangeEvent> userSessions() const;

    // On: a request nothing here answers gets a Failure at once ("not
    // supported by this server"), as the company's server refuses what it
    // cannot do; events and replies of the client stay unanswered.
    void setFailUnanswered(bool on) { m_failUnanswered = on; }
    // Requests of this case are answered by a part of its own listening on
    // messageReceived (the media relay): the server leaves them alone.
    void setAnsweredElsewhere(int msgCase) { m_answeredElsewhere.insert(msgCase); }
    static bool isClientEvent(const vx::proto::message::ClientMessage &msg);

    // --- commands
    void push(const vx::proto::message::ServerMessage &msg);
    void pushRaw(const QByteArray &bytes);
    void sendApiError(int outcome, int retryLater);
    // Drops every link without a close handshake.
    void dropConnections();
    // Stops and resumes the relay: while frozen nothing passes either way,
    // pongs included.
    void freeze();
    void thaw();
    bool isFrozen() const;
    // Goes away as a server does when it stops: the port refuses new
    // connections and every link drops. listenAgain takes the same port
    // back, so tokens naming it stay good.
    void stopListening();
    bool listenAgain();

    // The server side of TLS with the certificate the test CA signed, for
    // further endpoints of the same server.
    QSslConfiguration tlsConfiguration() const;

    // --- records
    QList<vx::proto::message::ClientMessage> received() const { return m_received; }
    QList<vx::proto::message::ClientMessage> receivedOfCase(int msgCase) const;
    // The numbers the client asked to dial, oldest first.
    QStringList dialledNumbers() const;
    void clearReceived() { m_received.clear(); }
    int connectionCount() const { return m_connectionCount; }
    int rejectedCount() const { return m_rejectedCount; }
    int openConnections() const;
    QList<QByteArray> protocolHeaders() const { return m_protocolHeaders; }

signals:
    void faxUploadReceived();
    void clientConnected();
    void clientDisconnected();
    void connectionRejected();
    void messageReceived(vx::proto::message::ClientMessage msg);
    void replayFinished();

private:
    void onNewConnection();
    void onBinaryMessage(QWebSocket *socket, const QByteArray &bytes);
    void send(QWebSocket *socket, const vx::proto::message::ServerMessage &msg);
    void serveEvents(QWebSocket *socket, quint64 requestId, const std::string &lastCached);
    // Sends events to every client whose replay has caught up.
    void pushLive(const QList<vx::proto::event::Event> &events);
    // Names, stamps and records an event of the log; returns its name.
    QString logEvent(vx::proto::event::Event &event);
    void pushLiveMessage(const vx::proto::message::ServerMessage &msg);
    // Answers the folder changes of the contact list; false for other
    // messages.
    bool answerContactList(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    vx::proto::contact::ContactFolder *contactFolder(const std::string &name);
    bool answerGroups(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    static std::string groupRecordName(const std::string &group);
    void pushGroupRecord(const std::string &group, bool deleted);
    // Logs a member's join (kind 0), mute change (1) or leave (2).
    QString logParticipantEvent(const std::string &group, const std::string &member, int kind);
    void addGroupMember(const std::string &group, const std::string &member);
    bool answerAccount(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    bool answerIdentity(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    // Sends the user's sessions to every session (identity state on).
    void pushUserSessions();
    // The copy of a frame the server records: without secrets.
    static vx::proto::message::ClientMessage recordedCopy(const vx::proto::message::ClientMessage &msg);
    bool isUserDevice(const std::string &name) const;
    // Sends the records of the named contacts in one contact change event.
    void sendContactRecords(QWebSocket *socket, const QSet<QString> &contacts);
    bool makeCertificates(QString *error);
    QByteArray readState(const QString &name) const;
    void writeState(const QString &name, const QByteArray &bytes, bool append) const;
    void loadState();
    std::optional<vx::proto::message::ServerMessage> answerPhonebook(const vx::proto::message::ClientMessage &msg);
    // Answers the route requests; false for other messages.
    bool answerOutboundRoutes(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    bool answerTeams(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    bool answerAgentCommand(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    // The resource ("users/user-<n>") of the user with that user name, or
    // empty.
    std::string agentResource(const std::string &username) const;
    // Answers the fax requests; false for other messages.
    bool answerFax(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    bool answerFaxJob(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    void openFaxJob(const QString &objectName);
    bool answerJournalState(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    bool answerSwitches(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    // Answers the chat requests kept for the run; false for other messages.
    bool answerChatState(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    QString appendChatEvent(vx::proto::event::Event event);
    void answerAsColleague(const vx::proto::event::Event &event);
    void pushQueue(const QString &name, bool members, bool calls);
    // Answers the messenger requests; false for other messages.
    bool answerMessenger(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    // Answers changes of the own contact; false for other messages.
    bool answerOwnContact(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    void pushOwnLocationName(QWebSocket *socket);
    std::string ownContactName() const;
    vx::proto::contact::Contact::UserContact *ownUserContact();
    // Answers the location requests; false for other messages.
    bool answerLocations(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    // Answers the call commands; false for other messages.
    bool answerCalls(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    // Answers the line-key requests; false for other messages.
    bool answerLineKeys(QWebSocket *socket, const vx::proto::message::ClientMessage &msg);
    int companySize() const;
    PhonebookRecord companyRow(int row) const;

    QTemporaryDir m_dir;
    QString m_stateDir;
    QList<QSslCertificate> m_caCertificates;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QWebSocketServer *m_server = nullptr;
    std::unique_ptr<TcpRelay> m_relay;
    QList<QPointer<QWebSocket>> m_clients;
    QString m_acceptedToken;
    QSet<QString> m_alsoAccepted;
    vx::proto::api::CreateSessionResponse m_sessionResponse;
    bool m_answerSession = true;
    QList<int> m_dropAnswers;
    // While a request whose answer is lost is handled: its id.
    std::optional<quint64> m_droppedId;
    bool m_failUnanswered = false;
    QSet<int> m_answeredElsewhere;
    quint64 m_eventCount = 0;
    int m_eventsPerFrame = 500;
    bool m_serveEvents = true;
    QString m_reportedLastKnown;
    std::function<void(quint64, vx::proto::event::Event &)> m_eventGenerator;
    QList<vx::proto::event::Event> m_appended;
    QHash<QString, quint64> m_appendedNames;
    // The names of the generated events by position, made on the first
    // resume from a name that does not end in its own position.
    mutable QHash<QString, quint64> m_generatedNames;
    // The clients whose replay has caught up: they get new events live.
    QSet<QWebSocket *> m_liveClients;
    Handler m_handler;
    bool m_hasContacts = false;
    vx::proto::contact::ContactList m_contactList;
    QList<vx::proto::contact::Contact> m_contactRecords;
    bool m_hasPhonebooks = false;
    bool m_phonebookSilent = false;
    bool m_holdPhonebookListings = false;
    QList<QPair<QPointer<QWebSocket>, vx::proto::message::ServerMessage>> m_heldPhonebookAnswers;
    QList<PhonebookRecord> m_company;
    int m_generatedTotal = 0;
    std::function<PhonebookRecord(int)> m_companyGenerator;
    QHash<QString, QList<PhonebookRecord>> m_private;
    int m_nextPhonebookId = 1000;
    QList<vx::proto::message::ClientMessage> m_received;
    QList<QByteArray> m_protocolHeaders;
    int m_connectionCount = 0;
    int m_rejectedCount = 0;
    quint16 m_stoppedPort = 0;
    QString m_pairingQrCode;
    int m_pairingLifetime = 300;
    QString m_pairingFailure;
    QString m_unpairFailure;
    bool m_hasOutboundRoutes = false;
    QList<vx::proto::call::OutboundRoute> m_outboundRoutes;
    vx::proto::call::OutboundRoute m_activeRoute;

    struct Queue
    {
        QString displayName;
        QList<vx::proto::team::QueueMemberState> members;
        QList<vx::proto::team::QueueCallEntry> calls;
    };
    struct Teams
    {
        bool enabled = false;
        QHash<QString, Queue> queues;
        QHash<QString, QList<bool>> subscriptions;
        QStringList pauseReasons;
        QString pickupDevice = QStringLiteral("desk");
        bool pushAgentStates = true;
        bool keepStates = false;
        qint64 nextCallId = 9000;
    } m_teams;
    struct Fax
    {
        FaxAnswer assetAnswer = FaxAnswer::Answer;
        QString assetFailure;
        QString objectName;
        QString displayName;
        FaxAnswer jobAnswer = FaxAnswer::Answer;
        QString jobFailure;
        int nextJob = 40;
        FaxUploadServer *uploads = nullptr;
        bool keepJobs = false;
        QHash<QString, FaxJob> jobs;
    } m_fax;
    struct Messenger
    {
        bool enabled = false;
        QList<vx::proto::whatsapp::Template> templates;
        QString refusedText;
        vx::proto::whatsapp::SendTemplatedMessageResponse::Outcome templateOutcome =
                vx::proto::whatsapp::SendTemplatedMessageResponse::OUTCOME_SUCCESS;
        MessengerAnswer markAnswer = MessengerAnswer::Answer;
        QString markFailure;
        QString assetUrl;
        QString downloadUrl;
        // The uploaded files by their asset's last segment ("messenger-<n>").
        QHash<QString, QByteArray> files;
        bool namedAssets = false;
        int nextAsset = 1;
        int nextSent = 1;
    } m_messenger;
    struct Switches
    {
        bool enabled = false;
        QStringList openedDoors;
    } m_switches;
    struct Journal
    {
        bool enabled = false;
        QStringList labels;
        QList<vx::proto::call::JournalNote> notes;
    } m_journal;
    struct ChatAsset
    {
        QString conversation;
        vx::proto::asset::FileAsset file;
    };
    struct Chat
    {
        bool enabled = false;
        int nextAsset = 1;
        QHash<int, ChatAsset> pendingAssets;
        QHash<QString, QByteArray> files;
        FileDelivery delivery = FileDelivery::Whole;
        qint64 announcedSize = -1;
        std::function<void(const vx::proto::event::Event &)> onEvent;
        std::function<void(const QString &)> onTyping;
        QHash<QString, int> answering;
        QList<QPair<TextAnswer, int>> textAnswers;
        // The events of texts stored before their late answer, by request.
        QHash<quint64, QString> lateNames;
    } m_chat;
    void storeChatText(QWebSocket *socket, const vx::proto::message::ClientMessage &msg, bool answer, int answers);
    struct OwnContact
    {
        bool enabled = false;
        QList<vx::proto::profile::Profile> profiles;
    } m_ownContact;
    bool m_hasLocations = false;
    vx::proto::legacy::LocationList m_allLocations;
    vx::proto::legacy::LocationList m_currentLocations;
    std::shared_ptr<LineKeySets> m_lineKeys;
    std::unique_ptr<TelephoneSystem> m_telephone;
    struct ChatGroup
    {
        vx::proto::chat::Group group;
        QStringList members;
        QHash<QString, vx::proto::chat::Participant> muted;
    };
    std::map<std::string, ChatGroup> m_groups;
    int m_nextGroup = 500;
    bool m_accountEnabled = false;
    QString m_preferredDevice;
    struct Identity
    {
        bool enabled = false;
        QByteArray passwordSalt;
        QByteArray passwordDigest;
        QString pin;
        QHash<QString, QString> callData;
        struct PushRegistration
        {
            QString token;
            QString vendor;
            QByteArray secretDigest;
        };
        // By the session's client identifier.
        QHash<QString, PushRegistration> pushRegistrations;
        std::map<std::string, vx::proto::session::ClientChangeEvent> sessions;
    } m_identity;
};

} // namespace vxtest
