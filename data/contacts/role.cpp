#include "role.h"

#include <algorithm>

#include "data/contact.h"

namespace data {

Role::Role(QObject *parent) : QObject(parent)
{
    if (!parent)
        keepCppOwnership(this);
}

void Role::setId(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    emit idChanged();
}

void Role::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void Role::setDisplayName(const QString &displayName)
{
    if (displayName == m_displayName)
        return;
    m_displayName = displayName;
    emit displayNameChanged();
}

void Role::sortByDisplayName(QList<RolePtr> &roles)
{
    std::sort(roles.begin(), roles.end(), [](const RolePtr &a, const RolePtr &b) {
        const QString left = a ? a->displayName().toLower() : QString();
        const QString right = b ? b->displayName().toLower() : QString();
        return left < right;
    });
}

} // namespace data
