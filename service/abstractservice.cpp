#include "abstractservice.h"

#include "data/account.h"
#include "data/environment.h"
#include "registry.h"

namespace service {

AbstractService::AbstractService() : QObject(nullptr) {}

AbstractService::~AbstractService() = default;

data::Account *AbstractService::account() const
{
    return m_registry ? m_registry->account().data() : nullptr;
}

void AbstractService::initialize()
{
    m_initialized = true;
}

void AbstractService::configure() {}

void AbstractService::stop() {}

void AbstractDynamicService::initialize()
{
    AbstractService::initialize();
    connect(account()->environment(), &data::Environment::featureFlagsChanged, this,
            &AbstractDynamicService::onFeatureFlagsChanged);
    initService();
}

void AbstractDynamicService::initService() {}
void AbstractDynamicService::activate() {}
void AbstractDynamicService::deactivate() {}
QString AbstractDynamicService::enablingFeatureFlag()
{
    return {};
}
QString AbstractDynamicService::disablingFeatureFlag()
{
    return {};
}

void AbstractDynamicService::onFeatureFlagsChanged()
{
    const QString enabling = enablingFeatureFlag();
    const QString disabling = disablingFeatureFlag();
    if (enabling.isEmpty() && disabling.isEmpty()) {
        if (!m_active) {
            activate();
            m_active = true;
        }
        return;
    }
    const auto flags = account()->environment()->serverFeatureFlags();
    for (const QString &flag : flags) {
        if (m_active && flag == disabling) {
            deactivate();
            m_active = false;
            continue;
        }
        if (!m_active && flag == enabling) {
            activate();
            m_active = true;
            return;
        }
    }
}

} // namespace service
