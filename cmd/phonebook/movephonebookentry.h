#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::phonebook {

class MovePhonebookEntry : public Command
{
public:
    MovePhonebookEntry()
        : Command(QStringLiteral("phonebook"), QStringLiteral("MovePhonebookEntry"))
    {
    }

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

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    int m_phonebookEntryId = 0;
    QString m_sourceType;
    QString m_sourceName;
    QString m_targetType;
    QString m_targetName;
};

} // namespace vx::cmd::phonebook
