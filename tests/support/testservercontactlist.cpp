// The user's contact list as the server keeps it for the run: a contact put
// into a folder or taken out of it changes the list (the next list request
// shows it) and every session of the user hears the change.
#include <algorithm>

#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

// Gives "7" for "contacts/7", the whole string when there is no slash, and an empty string when
// the path ends in one. openFaxJob uses it too.
std::string lastSegment(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Points into m_contactList itself, so a change made through it shows in the next list. Null when
// no folder has the name.
vx::proto::contact::ContactFolder *TestServer::contactFolder(const std::string &name)
{
    for (auto &folder : *m_contactList.mutable_contactfolders()) {
        if (folder.name() == name)
            return &folder;
    }
    return nullptr;
}

// An unknown folder gives an empty list, just as an empty folder does.
QStringList TestServer::contactFolderMembers(const QString &name) const
{
    QStringList members;
    for (const auto &folder : m_contactList.contactfolders()) {
        if (folder.name() != name.toStdString())
            continue;
        for (const auto &item : folder.contactitems())
            members.append(QString::fromStdString(item.contact()));
    }
    return members;
}

bool TestServer::answerContactList(QWebSocket *socket, const ClientMessage &msg)
{
    const bool adding = msg.msg_case() == ClientMessage::kAddContactRequest;
    if (!adding && msg.msg_case() != ClientMessage::kRemoveContactRequest)
        return false;
    const std::string &parent = adding ? msg.addcontactrequest().parent() : msg.removecontactrequest().parent();
    const std::string &contact = adding ? msg.addcontactrequest().contact() : msg.removecontactrequest().contact();
    ServerMessage reply;
    reply.set_id(msg.id());
    vx::proto::contact::ContactFolder *folder = contactFolder(parent);
    const std::string segment = lastSegment(contact);
    // Contacts are compared by their last segment alone, here and in the search below, so the
    // prefix a request uses doesn't matter.
    const bool known = std::any_of(
            m_contactRecords.cbegin(), m_contactRecords.cend(),
            [&](const vx::proto::contact::Contact &record) { return lastSegment(record.name()) == segment; });
    // Removing needs a known contact as well. When the folder is missing too, the failure names
    // the folder.
    if (!folder || segment.empty() || !known) {
        reply.mutable_failure()->set_message(!folder ? "no such folder" : "no such contact");
        send(socket, reply);
        return true;
    }
    auto *items = folder->mutable_contactitems();
    const auto held = std::find_if(items->begin(), items->end(), [&](const vx::proto::contact::ContactItem &item) {
        return lastSegment(item.contact()) == segment;
    });
    ServerMessage event;
    auto *change = event.mutable_contactlistevent();
    if (adding) {
        reply.mutable_addcontactresponse();
        // Adding a contact that is there already still succeeds, but makes no second entry and
        // leaves the change unset.
        if (held == items->end()) {
            // Stored under "contacts/" whatever the prefix of the request: "people/7" is kept as
            // "contacts/7".
            const std::string path = "contacts/" + segment;
            folder->add_contactitems()->set_contact(path);
            change->mutable_contactadded()->set_folder(parent);
            change->mutable_contactadded()->mutable_item()->set_contact(path);
        }
    } else {
        reply.mutable_removecontactresponse();
        if (held != items->end()) {
            change->mutable_contactremoved()->set_folder(parent);
            // The path must be copied before the erase, which invalidates held. It is the path as
            // stored, not as requested.
            change->mutable_contactremoved()->set_contact(held->contact());
            items->erase(held);
        }
    }
    // The requester gets its answer before any session hears of the change.
    send(socket, reply);
    // A contact already in (or not in) the folder changes nothing.
    if (change->event_case() != vx::proto::contact::ContactListEvent::EVENT_NOT_SET)
        push(event);
    return true;
}

} // namespace vxtest
