/*
 * Makes and refreshes group entries from the server's records. Groups are created with the account
 * besides their path, and a record that marks a group as deleted hides the object instead of
 * removing it. Type and public address have their own rules for values that are missing.
 */
#include "service/factory/groupfactory.h"

#include <QUrl>

#include "contact.pb.h"
#include "data/account.h"
#include "data/chat/group.h"
#include "data/resource.h"

namespace service::factory {

bool GroupFactory::canCreate(const QString &path) const
{
    return data::resource::isGroup(path);
}

bool GroupFactory::canBuild(int itemCase) const
{
    return itemCase == vx::proto::contact::Contact::kGroupContact;
}

QSharedPointer<data::RosterItem> GroupFactory::create(const QString &path) const
{
    return data::Group::createShared(path, account());
}

QSharedPointer<data::RosterItem> GroupFactory::build(const vx::proto::contact::Contact &record) const
{
    const QString path = data::resource::canonicalPath(QString::fromStdString(record.name()));
    const auto &member = record.groupcontact();
    QSharedPointer<data::Group> group = existing<data::Group>(path);
    // Created directly under the canonical path, with the same arguments as in create().
    if (!group)
        group = data::Group::createShared(path, account());
    if (member.has_pin())
        group->setPin(QString::fromStdString(member.pin().value()));
    if (member.has_description())
        group->setDescription(QString::fromStdString(member.description().value()));
    if (member.has_uuid())
        group->setUuid(QString::fromStdString(member.uuid().value()));
    // Works both ways: a sent false shows a hidden group again.
    if (member.has_deleted())
        group->setIsHidden(member.deleted().value());
    switch (member.type()) {
    case vx::proto::chat::Group::PUBLIC:
        group->setType(data::Group::Public);
        break;
    case vx::proto::chat::Group::PRIVATE:
        group->setType(data::Group::Private);
        break;
    default:
        // 0 means the type was not sent and leaves the known type alone; another number without a
        // case above becomes Unknown.
        if (member.type() != 0)
            group->setType(data::Group::Unknown);
        break;
    }
    // An empty address counts as absent and does not clear the old one. The tolerant mode lets
    // QUrl mend small errors, such as a space in the address.
    if (member.has_publicurl() && !member.publicurl().value().empty())
        group->setPublicUrl(QUrl(QString::fromStdString(member.publicurl().value()), QUrl::TolerantMode));
    updateCommonFields(group, record, path);
    return group;
}

} // namespace service::factory
