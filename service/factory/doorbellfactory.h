/*
 * Declares the factory for doorbell entries; it inherits the base constructor, adds no state of
 * its own and overrides the four methods that ContactFactoryList calls.
 */
#pragma once

#include "service/factory/abstractcontactfactory.h"

namespace service::factory {

class DoorbellFactory : public AbstractContactFactory
{
public:
    using AbstractContactFactory::AbstractContactFactory;

    bool canCreate(const QString &path) const override;
    bool canBuild(int itemCase) const override;
    QSharedPointer<data::RosterItem> create(const QString &path) const override;
    QSharedPointer<data::RosterItem> build(const vx::proto::contact::Contact &record) const override;
};

} // namespace service::factory
