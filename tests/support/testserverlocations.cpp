// The location commands of the test server: all locations, changing and
// leaving the dynamic location, and follow-me saves.
#include <QFile>

#include "proto/json.h"
#include "testserver.h"
#include "user.pb.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// The location id the client names as "locations/location-<id>".
int locationIdOf(const std::string &name)
{
    // "locations/location-12" gives 12. Another prefix, no number or trailing text, as in
    // "locations/location-12x", gives -1.
    const std::string prefix = "locations/location-";
    if (name.rfind(prefix, 0) != 0)
        return -1;
    bool ok = false;
    const int id = QString::fromStdString(name.substr(prefix.size())).toInt(&ok);
    return ok ? id : -1;
}

// Takes the follow-me values of the saved devices into the stored ones.
void applyFollowMe(vx::proto::legacy::Location *stored, const vx::proto::legacy::Location &saved)
{
    // Devices are matched by name. A saved device that is not stored is passed over, and a stored
    // one that was not saved keeps its values, so no device is added or removed.
    for (auto &entry : *stored->mutable_deviceentries()) {
        for (const auto &change : saved.deviceentries()) {
            if (change.phonedevice().name() != entry.phonedevice().name())
                continue;
            entry.set_delayinternal(change.delayinternal());
            entry.set_timeoutinternal(change.timeoutinternal());
            entry.set_delayexternal(change.delayexternal());
            entry.set_timeoutexternal(change.timeoutexternal());
            entry.set_delayqueue(change.delayqueue());
            entry.set_timeoutqueue(change.timeoutqueue());
            entry.mutable_phonedevice()->set_gsmonly(change.phonedevice().gsmonly());
        }
    }
}

} // namespace

// Reads into a local list first, so that a file that cannot be read or converted leaves the known
// locations and m_hasLocations as they were.
bool TestServer::loadLocations(const QString &path, QString *error)
{
    QByteArray data;
    if (!readFile(path, &data, error))
        return false;
    vx::proto::legacy::LocationList all;
    QString reason;
    if (!vx::proto::fromJson(data, &all, &reason)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, reason);
        return false;
    }
    m_allLocations = all;
    m_hasLocations = true;
    return true;
}

bool TestServer::answerLocations(QWebSocket *socket, const ClientMessage &msg)
{
    // While the current list is empty it is filled from the session response, so that a first
    // change starts from the locations the user logged in with.
    if (m_currentLocations.locations_size() == 0)
        m_currentLocations = m_sessionResponse.user_info().locationlist();
    // Returns a filtered copy and leaves m_currentLocations alone until a case assigns the result.
    const auto staticOnly = [this] {
        vx::proto::legacy::LocationList list;
        for (const auto &location : m_currentLocations.locations()) {
            if (location.isstatic())
                *list.add_locations() = location;
        }
        return list;
    };
    // Every session of the user hears of the new locations.
    const auto pushCurrent = [this] {
        ServerMessage pushed;
        // The same event type serves a change, a logout and a follow-me save; the full list that
        // comes with it tells the sessions what holds now.
        pushed.mutable_setlocation()->set_eventtype("changeLocation");
        *pushed.mutable_setlocation()->mutable_locationlist() = m_currentLocations;
        push(pushed);
    };
    ServerMessage reply;
    reply.set_id(msg.id());
    switch (msg.msg_case()) {
    case ClientMessage::kGetDynamicLocationsRequest:
        *reply.mutable_locationlist() = m_allLocations;
        send(socket, reply);
        return true;
    case ClientMessage::kChangeUserLocationRequest: {
        const int id = locationIdOf(msg.changeuserlocationrequest().name());
        const auto chosen = std::find_if(m_allLocations.locations().cbegin(), m_allLocations.locations().cend(),
                                         [id](const vx::proto::legacy::Location &each) { return each.id() == id; });
        auto *answer = reply.mutable_changeuserlocationresponse();
        // Only a known dynamic location can be chosen. A static one is refused, as it is in the
        // current list by itself and would otherwise stand there twice.
        if (chosen == m_allLocations.locations().cend() || chosen->isstatic()) {
            answer->set_outcome(vx::proto::user::ChangeUserLocationResponse::OUTCOME_FAILED);
            send(socket, reply);
            return true;
        }
        answer->set_outcome(vx::proto::user::ChangeUserLocationResponse::OUTCOME_SUCCESS);
        send(socket, reply);
        // Dropping the old dynamic location before adding the new one keeps it to one at a time:
        // static 1 and dynamic 7 with 9 chosen become 1 and 9. The iterator points into
        // m_allLocations, so this assignment does not disturb it.
        m_currentLocations = staticOnly();
        *m_currentLocations.add_locations() = *chosen;
        pushCurrent();
        pushOwnLocationName(socket);
        return true;
    }
    case ClientMessage::kLogoutUser:
        reply.mutable_success();
        send(socket, reply);
        // Logging out of a location is the same change without a new one: the static locations
        // remain.
        m_currentLocations = staticOnly();
        pushCurrent();
        pushOwnLocationName(socket);
        return true;
    case ClientMessage::kSetLocation:
        for (const auto &saved : msg.setlocation().locationlist().locations()) {
            for (auto &stored : *m_currentLocations.mutable_locations()) {
                // Both id and kind must agree before values are taken over. Saved locations
                // without a match are ignored, and the request still succeeds.
                if (stored.id() == saved.id() && stored.isstatic() == saved.isstatic())
                    applyFollowMe(&stored, saved);
            }
        }
        reply.mutable_success();
        send(socket, reply);
        // The values changed but not the set of locations, so the location name is not pushed here
        // as it is in the two cases above.
        pushCurrent();
        return true;
    default:
        return false;
    }
}

} // namespace vxtest
