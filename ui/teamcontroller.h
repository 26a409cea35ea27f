#pragma once

#include <QString>

#include "data/teamentry.h"
#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class SettingsStore;
}

namespace ui {

// The team view's controller: which team is selected (remembered across
// restarts) and the status line of each agent in its agent list.
class TeamController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(data::TeamEntryQmlProxy selectedTeam READ selectedTeam NOTIFY selectedTeamChanged)
public:
    TeamController();
    ~TeamController() override;

    data::TeamEntryQmlProxy selectedTeam() const { return data::TeamEntryQmlProxy(m_selectedTeam); }

    Q_INVOKABLE void selectTeam(const QString &name);
    // The status line of the agent with that resource name in the selected
    // team; empty without a selected team or such a member.
    Q_INVOKABLE QString getAgentStatus(const QString &name) const;

public slots:
    void initController() override;

signals:
    void selectedTeamChanged();

private slots:
    void onRosterInitialized();

private:
    util::ServiceRef<service::SettingsStore> m_settings;
    data::TeamPtr m_selectedTeam;
};

} // namespace ui
