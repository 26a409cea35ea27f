#pragma once

#include <QString>

#include "cmd/command.h"
#include "cmd/router/labellist.h"

namespace vx::proto::legacy {
class PhonebookEntry;
} // namespace vx::proto::legacy

namespace vx::cmd::phonebook {

class PhonebookEntry : public Command
{
public:
    PhonebookEntry() : Command(QStringLiteral("phonebook"), QStringLiteral("PhonebookEntry")) {}

    QString eventId() const { return m_eventId; }
    void setEventId(const QString &eventId) { m_eventId = eventId; }
    QString eventType() const { return m_eventType; }
    void setEventType(const QString &eventType) { m_eventType = eventType; }
    QString phonebookType() const { return m_phonebookType; }
    void setPhonebookType(const QString &phonebookType) { m_phonebookType = phonebookType; }
    QString phonebookName() const { return m_phonebookName; }
    void setPhonebookName(const QString &phonebookName) { m_phonebookName = phonebookName; }
    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString firstname() const { return m_firstname; }
    void setFirstname(const QString &firstname) { m_firstname = firstname; }
    QString surname() const { return m_surname; }
    void setSurname(const QString &surname) { m_surname = surname; }
    QString phone() const { return m_phone; }
    void setPhone(const QString &phone) { m_phone = phone; }
    QString fax() const { return m_fax; }
    void setFax(const QString &fax) { m_fax = fax; }
    QString mobile() const { return m_mobile; }
    void setMobile(const QString &mobile) { m_mobile = mobile; }
    QString homephone() const { return m_homephone; }
    void setHomephone(const QString &homephone) { m_homephone = homephone; }
    QString email() const { return m_email; }
    void setEmail(const QString &email) { m_email = email; }
    QString displayname() const { return m_displayname; }
    void setDisplayname(const QString &displayname) { m_displayname = displayname; }
    QString organisation() const { return m_organisation; }
    void setOrganisation(const QString &organisation) { m_organisation = organisation; }
    QString notes() const { return m_notes; }
    void setNotes(const QString &notes) { m_notes = notes; }
    router::LabelList labelList() const { return m_labelList; }
    router::LabelList &labelList() { return m_labelList; }
    void setLabelList(const router::LabelList &labelList) { m_labelList = labelList; }
    qint64 timestamp() const { return m_timestamp; }
    void setTimestamp(qint64 timestamp) { m_timestamp = timestamp; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;
    void toLegacyProto(vx::proto::legacy::PhonebookEntry *message) const;
    static void fromProto(PhonebookEntry &command, const vx::proto::legacy::PhonebookEntry &message);

private:
    QString m_eventId;
    QString m_eventType;
    QString m_phonebookType;
    QString m_phonebookName;
    QString m_type;
    int m_id = 0;
    QString m_firstname;
    QString m_surname;
    QString m_phone;
    QString m_fax;
    QString m_mobile;
    QString m_homephone;
    QString m_email;
    QString m_displayname;
    QString m_organisation;
    QString m_notes;
    router::LabelList m_labelList;
    qint64 m_timestamp = 0;
};

} // namespace vx::cmd::phonebook
