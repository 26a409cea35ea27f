/*
 * Makes and refreshes AI agent entries, which carry nothing beyond the common fields.
 */
#include "service/factory/aiagentfactory.h"

#include "contact.pb.h"
#include "data/account.h"
#include "data/contacts/aiagent.h"
#include "data/resource.h"

namespace service::factory {

bool AiAgentFactory::canCreate(const QString &path) const
{
    return data::resource::isAiAgent(path);
}

bool AiAgentFactory::canBuild(int itemCase) const
{
    return itemCase == vx::proto::contact::Contact::kAiAgentContact;
}

QSharedPointer<data::RosterItem> AiAgentFactory::create(const QString &path) const
{
    return data::AiAgent::create(path);
}

QSharedPointer<data::RosterItem> AiAgentFactory::build(const vx::proto::contact::Contact &record) const
{
    const QString path = data::resource::canonicalPath(QString::fromStdString(record.name()));
    QSharedPointer<data::AiAgent> agent = existing<data::AiAgent>(path);
    // A new agent starts with the raw record name; updateCommonFields then replaces it with the
    // canonical path, the key used for the lookup above.
    if (!agent)
        agent = data::AiAgent::create(QString::fromStdString(record.name()));
    updateCommonFields(agent, record, path);
    return agent;
}

} // namespace service::factory
