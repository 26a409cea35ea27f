/*
 * Holds one factory per contact kind and sends each request to the first that accepts it. Paths
 * are matched through canCreate and records through canBuild, so kindOf and create agree on the
 * factory for a path, while build looks only at which member the record has set.
 */
#include "service/factory/contactfactorylist.h"

#include "contact.pb.h"
#include "data/rosteritem.h"
#include "service/factory/aiagentfactory.h"
#include "service/factory/doorbellfactory.h"
#include "service/factory/extensionswitchfactory.h"
#include "service/factory/groupfactory.h"
#include "service/factory/guestfactory.h"
#include "service/factory/phonebookfactory.h"
#include "service/factory/teamfactory.h"
#include "service/factory/userfactory.h"

namespace service::factory {

ContactFactoryList::ContactFactoryList(const QSharedPointer<data::Account> &account)
{
    // The position is the number kindOf returns, from 0 for users to 7 for AI agents. Reordering
    // changes these numbers, and also which factory wins if two accept the same path.
    m_factories = {
            new UserFactory(account),      new GroupFactory(account),   new TeamFactory(account),
            new PhonebookFactory(account), new GuestFactory(account),   new ExtensionSwitchFactory(account),
            new DoorbellFactory(account),  new AiAgentFactory(account),
    };
}

ContactFactoryList::~ContactFactoryList()
{
    // The list holds raw pointers, so the factories are freed here, through the base class's
    // virtual destructor.
    qDeleteAll(m_factories);
}

int ContactFactoryList::kindOf(const QString &path) const
{
    for (qsizetype i = 0; i < m_factories.size(); ++i) {
        if (m_factories.at(i)->canCreate(path))
            return int(i);
    }
    // Cannot be mistaken for an index, as those start at 0.
    return -1;
}

QSharedPointer<data::RosterItem> ContactFactoryList::create(const QString &path) const
{
    for (const AbstractContactFactory *factory : m_factories) {
        if (factory->canCreate(path))
            return factory->create(path);
    }
    return {};
}

QSharedPointer<data::RosterItem> ContactFactoryList::build(const vx::proto::contact::Contact &record) const
{
    // An unset member gives 0, which no field number can be, so such a record falls through to
    // null.
    const int itemCase = int(record.item_case());
    for (const AbstractContactFactory *factory : m_factories) {
        if (factory->canBuild(itemCase))
            return factory->build(record);
    }
    return {};
}

} // namespace service::factory
