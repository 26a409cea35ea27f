#pragma once

#include "cmd/commandlist.h"
#include "cmd/phonebook/phonebookentry.h"

namespace vx::proto::legacy {
class PhonebookList;
} // namespace vx::proto::legacy

namespace vx::cmd::phonebook {

class PhonebookList : public CommandList<PhonebookEntry>
{
public:
    PhonebookList() : CommandList<PhonebookEntry>(QStringLiteral("phonebook"), QStringLiteral("PhonebookList")) {}

    int total() const { return m_total; }
    void setTotal(int total) { m_total = total; }
    int offset() const { return m_offset; }
    void setOffset(int offset) { m_offset = offset; }
    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }
    int scroll() const { return m_scroll; }
    void setScroll(int scroll) { m_scroll = scroll; }

    static void fromProto(PhonebookList &command, const vx::proto::legacy::PhonebookList &message);

private:
    int m_total = 0;
    int m_offset = 0;
    int m_limit = 0;
    int m_scroll = 0;
};

} // namespace vx::cmd::phonebook
