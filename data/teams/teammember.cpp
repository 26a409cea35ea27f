/*
 * Ties a weakly held roster user to a presence object of its own, created here as a child.
 */
#include "data/teams/teammember.h"

namespace data::queue {

TeamMember::TeamMember(const RosterUserPtr &user, QObject *parent)
    : QObject(parent), m_user(user), m_presence(new TeamPresence(this))
{}

TeamMember::~TeamMember() = default;

} // namespace data::queue
