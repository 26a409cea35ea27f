#include "phonebookentry.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phonebook {

bool PhonebookEntry::toProto(vx::proto::message::ClientMessage *message) const
{
    toLegacyProto(message->mutable_phonebookentry());
    return true;
}

void PhonebookEntry::toLegacyProto(vx::proto::legacy::PhonebookEntry *message) const
{
    message->set_eventid(m_eventId.toStdString());
    message->set_eventtype(m_eventType.toStdString());
    message->set_phonebooktype(m_phonebookType.toStdString());
    message->set_phonebookname(m_phonebookName.toStdString());
    message->set_type(m_type.toStdString());
    message->set_id(m_id);
    message->set_firstname(m_firstname.toStdString());
    message->set_surname(m_surname.toStdString());
    message->set_phone(m_phone.toStdString());
    message->set_fax(m_fax.toStdString());
    message->set_mobile(m_mobile.toStdString());
    message->set_homephone(m_homephone.toStdString());
    message->set_email(m_email.toStdString());
    message->set_displayname(m_displayname.toStdString());
    message->set_organisation(m_organisation.toStdString());
    message->set_notes(m_notes.toStdString());
    message->set_timestamp(static_cast<quint64>(m_timestamp));
    // Present even without labels: the server reads an empty list as "none".
    auto *labels = message->mutable_labellist();
    for (const auto &label : m_labelList.list()) {
        auto *record = labels->add_labels();
        record->set_id(label.id());
        record->set_displayname(label.displayName().toStdString());
        record->set_type(label.type().toStdString());
        record->set_value(label.value().toStdString());
        record->set_visible(label.visible());
    }
}

void PhonebookEntry::fromProto(PhonebookEntry &command, const vx::proto::legacy::PhonebookEntry &message)
{
    command.setEventId(QString::fromStdString(message.eventid()));
    command.setEventType(QString::fromStdString(message.eventtype()));
    command.setPhonebookType(QString::fromStdString(message.phonebooktype()));
    command.setPhonebookName(QString::fromStdString(message.phonebookname()));
    command.setType(QString::fromStdString(message.type()));
    command.setId(message.id());
    command.setFirstname(QString::fromStdString(message.firstname()));
    command.setSurname(QString::fromStdString(message.surname()));
    command.setPhone(QString::fromStdString(message.phone()));
    command.setFax(QString::fromStdString(message.fax()));
    command.setMobile(QString::fromStdString(message.mobile()));
    command.setHomephone(QString::fromStdString(message.homephone()));
    command.setEmail(QString::fromStdString(message.email()));
    command.setDisplayname(QString::fromStdString(message.displayname()));
    command.setOrganisation(QString::fromStdString(message.organisation()));
    command.setNotes(QString::fromStdString(message.notes()));
    command.setTimestamp(static_cast<qint64>(message.timestamp()));
    router::LabelList::fromProto(command.labelList(), message.labellist());
}

} // namespace vx::cmd::phonebook
