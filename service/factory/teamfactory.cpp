/*
 * Makes and refreshes team entries, which the server's records and paths call queues. Only the
 * fields a record sends are changed on a known team.
 */
#include "service/factory/teamfactory.h"

#include "contact.pb.h"
#include "data/account.h"
#include "data/resource.h"
#include "data/teams/teamentry.h"

namespace service::factory {

bool TeamFactory::canCreate(const QString &path) const
{
    return data::resource::isQueue(path);
}

bool TeamFactory::canBuild(int itemCase) const
{
    return itemCase == vx::proto::contact::Contact::kQueueContact;
}

QSharedPointer<data::RosterItem> TeamFactory::create(const QString &path) const
{
    return data::TeamEntry::createShared(path);
}

QSharedPointer<data::RosterItem> TeamFactory::build(const vx::proto::contact::Contact &record) const
{
    const QString path = data::resource::canonicalPath(QString::fromStdString(record.name()));
    const auto &member = record.queuecontact();
    QSharedPointer<data::TeamEntry> team = existing<data::TeamEntry>(path);
    if (!team)
        team = data::TeamEntry::createShared(QString::fromStdString(record.name()));
    // The field itself is named has_waba: has_has_waba() asks whether it was sent, has_waba()
    // reads it. A sent false is therefore stored.
    if (member.has_has_waba())
        team->setHasWaba(member.has_waba().value());
    if (member.has_extension())
        team->setPhoneNumber(QString::fromStdString(member.extension().value()));
    // Also replaces the raw record name a new team was created with by the canonical path.
    updateCommonFields(team, record, path);
    return team;
}

} // namespace service::factory
