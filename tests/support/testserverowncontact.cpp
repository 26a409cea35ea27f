// The user's own contact on the test server: the status profiles, changes of
// the status text, the active profile and the picture, and the location name
// the contact shows after a location change. Every session of the user gets
// the changed record.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "proto/json.h"
#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

void TestServer::setProfiles(const QList<vx::proto::profile::Profile> &profiles)
{
    m_ownContact.profiles = profiles;
    m_ownContact.enabled = true;
}

bool TestServer::loadProfiles(const QString &path, QString *error)
{
    QJsonObject root;
    if (!readJsonObject(path, &root, error))
        return false;
    QList<vx::proto::profile::Profile> profiles;
    for (const auto &value : root.value(QStringLiteral("profiles")).toArray()) {
        vx::proto::profile::Profile profile;
        QString reason;
        if (!vx::proto::fromJson(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact), &profile, &reason)) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(path, reason);
            return false;
        }
        profiles.append(profile);
    }
    setProfiles(profiles);
    return true;
}

void TestServer::pushProfileList()
{
    ServerMessage msg;
    auto *event = msg.mutable_full_profile_list_event();
    for (const auto &profile : std::as_const(m_ownContact.profiles)) {
        auto *entry = event->add_entries();
        entry->set_name(profile.name());
        *entry->mutable_profile_info() = profile.profile_info();
    }
    push(msg);
}

std::string TestServer::ownContactName() const
{
    return "contacts/user-" + std::to_string(m_sessionResponse.user_info().identity().userid());
}

vx::proto::contact::Contact::UserContact *TestServer::ownUserContact()
{
    const std::string name = ownContactName();
    for (auto &record : m_contactRecords) {
        if (record.name() == name)
            return record.mutable_usercontact();
    }
    vx::proto::contact::Contact record;
    record.set_name(name);
    record.mutable_display_name()->set_value(m_sessionResponse.user_info().name());
    m_contactRecords.append(record);
    return m_contactRecords.last().mutable_usercontact();
}

bool TestServer::answerOwnContact(QWebSocket *socket, const ClientMessage &msg)
{
    if (msg.msg_case() != ClientMessage::kUpdateUserContactRequest)
        return false;
    const auto &request = msg.updateusercontactrequest();
    ServerMessage reply;
    reply.set_id(msg.id());
    const vx::proto::profile::Profile *chosen = nullptr;
    if (request.has_profile()) {
        for (const auto &profile : std::as_const(m_ownContact.profiles)) {
            if (profile.name() == request.profile().value())
                chosen = &profile;
        }
    }
    if (request.name() != ownContactName() || (request.has_profile() && !chosen)) {
        reply.mutable_failure()->set_message("no such contact or profile");
        send(socket, reply);
        return true;
    }
    reply.mutable_updateusercontactresponse();
    send(socket, reply);
    auto *own = ownUserContact();
    if (chosen)
        *own->mutable_profile_info() = chosen->profile_info();
    if (request.has_status_text())
        own->mutable_status_text()->set_value(request.status_text().value());
    // The picture is the record's own (the initials picture the client
    // makes for a user without one, or one the user chose); an empty one
    // takes it away.
    if (request.has_avatar()) {
        auto *record = contactRecord(ownContactName());
        if (request.avatar().value().empty())
            record->clear_avatar();
        else
            record->mutable_avatar()->set_value(request.avatar().value());
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        record->mutable_update_time()->set_seconds(now / 1000);
        record->mutable_update_time()->set_nanos(int(now % 1000) * 1000000);
    }
    // Every session of the user (and every colleague who watches the
    // contact) gets the record as it is now, not only the one that changed
    // it.
    if (const auto *record = contactRecord(ownContactName()))
        pushContactRecord(*record);
    return true;
}

void TestServer::pushOwnLocationName(QWebSocket *socket)
{
    if (!m_ownContact.enabled)
        return;
    std::string name;
    for (const auto &location : m_currentLocations.locations()) {
        // The dynamic location names the user's place; else the static one.
        if (!location.isstatic() || name.empty())
            name = location.name();
    }
    ownUserContact()->mutable_location_name()->set_value(name);
    Q_UNUSED(socket)
    if (const auto *record = contactRecord(ownContactName()))
        pushContactRecord(*record);
}

} // namespace vxtest
