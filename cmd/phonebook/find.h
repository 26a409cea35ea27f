#pragma once

#include <QString>

#include "cmd/command.h"

namespace vx::cmd::phonebook {

class Find : public Command
{
public:
    Find() : Command(QStringLiteral("phonebook"), QStringLiteral("Find")) {}

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }
    QString query() const { return m_query; }
    void setQuery(const QString &query) { m_query = query; }
    QString letter() const { return m_letter; }
    void setLetter(const QString &letter) { m_letter = letter; }
    int offset() const { return m_offset; }
    void setOffset(int offset) { m_offset = offset; }
    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }

    bool toProto(vx::proto::message::ClientMessage *message) const override;

private:
    QString m_name;
    QString m_type;
    QString m_query;
    QString m_letter;
    int m_offset = 0;
    int m_limit = 0;
};

} // namespace vx::cmd::phonebook
