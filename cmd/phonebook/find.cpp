#include "find.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phonebook {

bool Find::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *getPhonebookRequest = message->mutable_getphonebookrequest();
    getPhonebookRequest->set_name(m_name.toStdString());
    getPhonebookRequest->set_type(m_type.toStdString());
    getPhonebookRequest->set_query(m_query.toStdString());
    getPhonebookRequest->set_letter(m_letter.toStdString());
    getPhonebookRequest->set_offset(m_offset);
    getPhonebookRequest->set_limit(m_limit);
    return true;
}

} // namespace vx::cmd::phonebook
