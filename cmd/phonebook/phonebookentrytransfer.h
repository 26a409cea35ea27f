#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::phonebook {

// What copying and moving a phonebook entry both carry: the entry and the
// phonebooks it comes from and goes to.
class PhonebookEntryTransfer : public Command
{
public:
    int phonebookEntryId() const { return m_phonebookEntryId; }
    void setPhonebookEntryId(int phonebookEntryId) { m_phonebookEntryId = phonebookEntryId; }
    QString sourceType() const { return m_sourceType; }
    void setSourceType(const QString &sourceType) { m_sourceType = sourceType; }
    QString sourceName() const { return m_sourceName; }
    void setSourceName(const QString &sourceName) { m_sourceName = sourceName; }
    QString targetType() const { return m_targetType; }
    void setTargetType(const QString &targetType) { m_targetType = targetType; }
    QString targetName() const { return m_targetName; }
    void setTargetName(const QString &targetName) { m_targetName = targetName; }

protected:
    explicit PhonebookEntryTransfer(const QString &name) : Command(QStringLiteral("phonebook"), name) {}

    // Fills the copy or move request of the wire schema; both have the same fields.
    template<typename Request> void fill(Request *request) const
    {
        request->set_phonebookentryid(m_phonebookEntryId);
        request->set_sourcetype(m_sourceType.toStdString());
        request->set_sourcename(m_sourceName.toStdString());
        request->set_targettype(m_targetType.toStdString());
        request->set_targetname(m_targetName.toStdString());
    }

private:
    int m_phonebookEntryId = 0;
    QString m_sourceType;
    QString m_sourceName;
    QString m_targetType;
    QString m_targetName;
};

} // namespace vx::cmd::phonebook
