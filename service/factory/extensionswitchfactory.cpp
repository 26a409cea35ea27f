/*
 * Makes and refreshes extension switch entries. As with the other kinds, the roster's object is
 * updated in place if there is one, and fields the record does not send keep their value.
 */
#include "service/factory/extensionswitchfactory.h"

#include "contact.pb.h"
#include "data/account.h"
#include "data/linekeys/extensionswitch.h"
#include "data/resource.h"

namespace service::factory {

bool ExtensionSwitchFactory::canCreate(const QString &path) const
{
    return data::resource::isExtensionSwitch(path);
}

bool ExtensionSwitchFactory::canBuild(int itemCase) const
{
    return itemCase == vx::proto::contact::Contact::kExtensionSwitchContact;
}

QSharedPointer<data::RosterItem> ExtensionSwitchFactory::create(const QString &path) const
{
    return data::ExtensionSwitch::create(path);
}

QSharedPointer<data::RosterItem> ExtensionSwitchFactory::build(const vx::proto::contact::Contact &record) const
{
    const QString path = data::resource::canonicalPath(QString::fromStdString(record.name()));
    const auto &member = record.extensionswitchcontact();
    QSharedPointer<data::ExtensionSwitch> extensionSwitch = existing<data::ExtensionSwitch>(path);
    // Null also when the roster holds an object of another class under this path; a new switch is
    // then made beside it, and the roster is not touched.
    if (!extensionSwitch)
        extensionSwitch = data::ExtensionSwitch::create(QString::fromStdString(record.name()));
    // The wrapper tells "not sent" from a sent zero or false, so switching off gets through as
    // well.
    if (member.has_state())
        extensionSwitch->setState(member.state().value());
    if (member.has_extension())
        extensionSwitch->setExtension(QString::fromStdString(member.extension().value()));
    updateCommonFields(extensionSwitch, record, path);
    return extensionSwitch;
}

} // namespace service::factory
