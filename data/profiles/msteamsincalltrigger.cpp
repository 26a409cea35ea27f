/*
 * Gives the Microsoft Teams call trigger its fixed texts and icon name; as there are no settings
 * to carry over, clone needs only the parent, and updateDisplayName sets the same caption as the
 * constructor.
 */
#include "msteamsincalltrigger.h"

namespace data::profile {

MsTeamsInCallTrigger::MsTeamsInCallTrigger(QObject *parent) : AbstractProfileTrigger(parent)
{
    setTexts(tr("Microsoft Teams In Call Trigger"), tr("Switch profile if Microsoft Teams is in a call"),
             QStringLiteral("computer"));
    setDisplayName(tr("Microsoft Teams In Call"));
}

MsTeamsInCallTrigger::~MsTeamsInCallTrigger() = default;

AbstractProfileTrigger *MsTeamsInCallTrigger::clone(QObject *parent) const
{
    return new MsTeamsInCallTrigger(parent);
}

void MsTeamsInCallTrigger::updateDisplayName()
{
    setDisplayName(tr("Microsoft Teams In Call"));
}

} // namespace data::profile
