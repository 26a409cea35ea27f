#include "ui/teamcontroller.h"

#include "data/account.h"
#include "data/roster/rosterlist.h"
#include "service/registry.h"
#include "service/settingsstore.h"

namespace ui {

namespace {
const QString kSelectedTeamKey = QStringLiteral("teamController~selectedTeam");
}

TeamController::TeamController() = default;
TeamController::~TeamController() = default;

void TeamController::initController()
{
    m_settings = registry()->get<service::SettingsStore>();
    connect(account()->roster(), &data::roster::RosterList::initialized, this, &TeamController::onRosterInitialized);
}

void TeamController::selectTeam(const QString &name)
{
    if (m_selectedTeam && m_selectedTeam->name() == name)
        return;
    m_selectedTeam = account()->roster()->find(name).objectCast<data::TeamEntry>();
    m_settings->setString(kSelectedTeamKey, name);
    emit selectedTeamChanged();
}

void TeamController::onRosterInitialized()
{
    const QString name = m_settings->value(kSelectedTeamKey, QString()).toString();
    m_selectedTeam = account()->roster()->find(name).objectCast<data::TeamEntry>();
    if (m_selectedTeam && m_selectedTeam->isHidden())
        m_selectedTeam.reset();
    emit selectedTeamChanged();
}

QString TeamController::getAgentStatus(const QString &name) const
{
    // Teams carry no member list yet: no agent is found.
    Q_UNUSED(name)
    return QString();
}

} // namespace ui
