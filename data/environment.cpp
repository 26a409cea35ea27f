#include "environment.h"

namespace data {

Environment::Environment(QObject *parent) : QObject(parent) {}

void Environment::setServerFeatureFlags(const QSet<QString> &flags)
{
    m_serverFeatureFlags = flags;
    emit featureFlagsChanged();
}

} // namespace data
