#pragma once

#include "data/rosteritem.h"

namespace data {

class AiAgent;
using AiAgentPtr = QSharedPointer<AiAgent>;

// An automated agent of the telephony system shown in the roster. QML sees
// it through RosterItemQmlProxy.
class AiAgent : public RosterItem
{
    Q_OBJECT
public:
    explicit AiAgent(const QString &name);
    ~AiAgent() override;

    static AiAgentPtr create(const QString &name);
};

} // namespace data

Q_DECLARE_METATYPE(data::AiAgentPtr)
