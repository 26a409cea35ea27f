/*
 * Makes and refreshes doorbell entries from the server's records. The fields of the doorbell
 * member are applied one by one and only when sent, so a partial record leaves the rest of a known
 * doorbell as it was; the common fields follow at the end.
 */
#include "service/factory/doorbellfactory.h"

#include "contact.pb.h"
#include "data/account.h"
#include "data/linekeys/doorbell.h"
#include "data/phonestate.h"
#include "data/resource.h"

namespace service::factory {

bool DoorbellFactory::canCreate(const QString &path) const
{
    return data::resource::isDoorbell(path);
}

bool DoorbellFactory::canBuild(int itemCase) const
{
    return itemCase == vx::proto::contact::Contact::kDoorbellContact;
}

QSharedPointer<data::RosterItem> DoorbellFactory::create(const QString &path) const
{
    return data::Doorbell::create(path);
}

QSharedPointer<data::RosterItem> DoorbellFactory::build(const vx::proto::contact::Contact &record) const
{
    const QString path = data::resource::canonicalPath(QString::fromStdString(record.name()));
    const auto &member = record.doorbellcontact();
    QSharedPointer<data::Doorbell> doorbell = existing<data::Doorbell>(path);
    // The raw record name serves only until updateCommonFields sets the canonical path.
    if (!doorbell)
        doorbell = data::Doorbell::create(QString::fromStdString(record.name()));
    if (member.has_video_url())
        doorbell->setVideoUrl(QString::fromStdString(member.video_url().value()));
    if (member.has_image_url())
        doorbell->setImageUrl(QString::fromStdString(member.image_url().value()));
    if (member.has_extension())
        doorbell->setPhoneNumber(QString::fromStdString(member.extension().value()));
    // Presence is tested apart from the value, so a sent false does take the permission away.
    if (member.has_can_open_door())
        doorbell->setCanOpen(member.can_open_door().value());
    // 0 means the record gives no phone state; the doorbell then keeps the one it has.
    if (member.phone_state() != 0) {
        // The state is a new object, given to the doorbell only once its type is set.
        const data::PhoneStatePtr state = data::PhoneState::create();
        state->setType(phoneStateTypeOf(member.phone_state()));
        doorbell->setPhoneState(state);
    }
    updateCommonFields(doorbell, record, path);
    return doorbell;
}

} // namespace service::factory
