#pragma once

#include "data/profiles/abstractprofiletrigger.h"

namespace data::profile {

// Switches to the profile while Microsoft Teams is in a call. It has no
// settings; its enabled flag does not count as a change of the profile.
class MsTeamsInCallTrigger : public AbstractProfileTrigger
{
    Q_OBJECT
public:
    explicit MsTeamsInCallTrigger(QObject *parent);
    ~MsTeamsInCallTrigger() override;

    // A fresh trigger: new id, enabled.
    AbstractProfileTrigger *clone(QObject *parent) const override;
    void updateDisplayName() override;
};

} // namespace data::profile
