#pragma once

#include "cmd/commandlist.h"
#include "cmd/phonecall/phonecallrecord.h"

namespace vx::proto::legacy {
class PhonecallRecordList;
} // namespace vx::proto::legacy

namespace vx::cmd::phonecall {

class PhonecallRecordList : public CommandList<PhonecallRecord>
{
public:
    PhonecallRecordList()
        : CommandList<PhonecallRecord>(QStringLiteral("phonecall"), QStringLiteral("PhonecallRecordList"))
    {}

    static void fromProto(PhonecallRecordList &command, const vx::proto::legacy::PhonecallRecordList &message);
};

} // namespace vx::cmd::phonecall
